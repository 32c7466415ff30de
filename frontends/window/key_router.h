#pragma once

#include <array>

#include "frontends/window/key_meaning.h"

namespace window {

// Where the key router sends what the keys ask for.
class KeyTarget {
public:
    virtual ~KeyTarget() = default;
    virtual void press(int code) = 0;
    virtual void release(int code) = 0;
    virtual void set_paused(bool paused) = 0;
    virtual void end_now() = 0;
    virtual void cycle_display() = 0;
    // A modal box that is up takes every key; true when it took this one.
    virtual bool box_takes(const KeyMeaning& meaning) = 0;
};

// Turns key presses and releases of physical keys (X key codes) into what
// they mean. A release gives the negative of the code its key's press gave,
// whatever the modifiers are by then, and nothing when the press gave none.
class KeyRouter {
public:
    explicit KeyRouter(KeyTarget& target) : target_(target) {}

    void press(unsigned keycode, const KeyMeaning& meaning);
    void release(unsigned keycode);

private:
    int& pressed_code(unsigned keycode) { return pressed_codes_[keycode & 0xFF]; }

    KeyTarget& target_;
    std::array<int, 256> pressed_codes_{};
    bool paused_ = false;
};

}  // namespace window
