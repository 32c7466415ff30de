#pragma once

#include <memory>

#include "frontends/window/key_router.h"

struct _XDisplay;

namespace window {

// A connection of our own to the X display that listens to the game window's
// key events. freeglut never passes on Pause or Break and says nothing about
// which physical key a release belongs to; X key events say both. It also
// hears when another program destroys the window, which freeglut ignores.
class KeyWatcher {
public:
    // nullptr when the display cannot be opened.
    static std::unique_ptr<KeyWatcher> open(const char* display_name);
    ~KeyWatcher();
    KeyWatcher(const KeyWatcher&) = delete;
    KeyWatcher& operator=(const KeyWatcher&) = delete;

    void watch(unsigned long window);
    // Passes every key event that has arrived to the router; never waits.
    // False once the window has been destroyed.
    [[nodiscard]] bool drain(KeyRouter& router);

private:
    explicit KeyWatcher(_XDisplay* display) : display_(display) {}

    _XDisplay* display_;
};

}  // namespace window
