/*
 * Runs a second Xlib connection that selects key and structure events on the game window after
 * watch. drain turns each press into a keysym and Latin-1 byte with Ctrl masked out and hands it
 * to the router, and notes a DestroyNotify in destroyed_, which destroyed also reads. descriptor
 * and has_events let a caller poll this connection alongside others.
 */
#include "frontends/window/key_watcher.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace window {

std::unique_ptr<KeyWatcher> KeyWatcher::open(const char* display_name) {
    Display* display = XOpenDisplay(display_name);
    if (display == nullptr) return nullptr;
    return std::unique_ptr<KeyWatcher>(new KeyWatcher(display));
}

KeyWatcher::~KeyWatcher() { XCloseDisplay(display_); }

void KeyWatcher::watch(unsigned long window) {
    window_ = window;
    // Without detectable auto-repeat a held key reports a release before each
    // repeated press; with it, a held key repeats its press as a keyboard does.
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display_, True, &supported);
    XSelectInput(display_, window, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
    XFlush(display_);
}

bool KeyWatcher::drain(KeyRouter& router) {
    // XPending flushes and reads only what is already available, so the loop never blocks.
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == DestroyNotify) {
            destroyed_ = true;
            return false;
        }
        // A new keyboard layout (setxkbmap while the game runs) changes what the keys give.
        if (event.type == MappingNotify) XRefreshKeyboardMapping(&event.xmapping);
        if (event.type == KeyRelease) {
            router.release(event.xkey.keycode);
        } else if (event.type == KeyPress) {
            XKeyEvent key = event.xkey;
            const bool ctrl = (key.state & ControlMask) != 0;
            const bool alt = (key.state & Mod1Mask) != 0;
            // Clearing Ctrl makes XLookupString give the plain letter, so Ctrl+H gives 'h' rather
            // than control byte 8. Ctrl still reaches meaning_of through ctrl.
            key.state &= ~static_cast<unsigned>(ControlMask);
            char text[8];
            KeySym keysym = NoSymbol;
            const int length = XLookupString(&key, text, sizeof text, &keysym, nullptr);
            // Only a one-byte result counts as a character; an empty or longer result gives 0.
            const int character = length == 1 ? static_cast<unsigned char>(text[0]) : 0;
            router.press(key.keycode, meaning_of(keysym, character, ctrl, alt));
        }
    }
    return true;
}

int KeyWatcher::descriptor() const { return ConnectionNumber(display_); }

bool KeyWatcher::has_events() const { return XPending(display_) > 0; }

std::pair<int, int> KeyWatcher::screen_size() const {
    const int screen = DefaultScreen(display_);
    return {DisplayWidth(display_, screen), DisplayHeight(display_, screen)};
}

bool KeyWatcher::destroyed(const _XDisplay* refused_on) {
    // Answers from what it has seen in three cases: the destroy is already known, the refused
    // request came on this very connection (where no round trip may be made), or watch has not yet
    // named a window.
    if (destroyed_ || refused_on == display_ || window_ == 0) return destroyed_;
    XSync(display_, False);
    XEvent event;
    destroyed_ = XCheckTypedWindowEvent(display_, window_, DestroyNotify, &event) == True;
    return destroyed_;
}

}  // namespace window
