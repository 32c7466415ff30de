#pragma once

#include <memory>
#include <utility>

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

    // For a thread that sleeps until events come: the connection's
    // descriptor, and whether events have arrived that Xlib has read already.
    int descriptor() const;
    bool has_events() const;

    // The width and height of the display's default screen, the size of a
    // full-screen window.
    std::pair<int, int> screen_size() const;

    // Whether the window has been destroyed, once the X server has sent this
    // connection everything up to now. For the X error handler of another
    // connection: Xlib takes no requests on a connection from inside its own
    // error handler, so for this one it answers only from what it has seen.
    bool destroyed(const _XDisplay* refused_on);

private:
    explicit KeyWatcher(_XDisplay* display) : display_(display) {}

    _XDisplay* display_;
    unsigned long window_ = 0;
    bool destroyed_ = false;
};

}  // namespace window
