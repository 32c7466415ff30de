/*
 * Sends each press to the target by its meaning and records, per X key code, the code the target
 * got, so a release can return that code. Break and display cycling skip a shown box, and Pause
 * pauses until a non-modifier key ends it.
 */
#include "frontends/window/key_router.h"

#include "platform/key_codes.h"

namespace window {

void KeyRouter::press(unsigned keycode, const KeyMeaning& meaning) {
    using Kind = KeyMeaning::Kind;
    // Cleared first, so a press that delivers no code makes its release do nothing.
    pressed_code(keycode) = 0;
    switch (meaning.kind) {
        case Kind::Break:
            return target_.end_now();
        case Kind::CycleDisplay:
            return target_.cycle_display();
        default:
            break;
    }
    if (target_.box_takes(meaning)) return;
    if (meaning.kind == Kind::Pause) {
        paused_ = true;
        return target_.set_paused(true);
    }
    const bool modifier = meaning.kind == Kind::Code && platform::keys::is_modifier(meaning.code);
    if (paused_ && !modifier) {
        // The key that ends a pause is spent on it, and so is its release.
        paused_ = false;
        return target_.set_paused(false);
    }
    target_.press(meaning.code);
    pressed_code(keycode) = meaning.code;
}

void KeyRouter::release(unsigned keycode) {
    const int code = pressed_code(keycode);
    if (code == 0) return;
    pressed_code(keycode) = 0;
    target_.release(code);
}

}  // namespace window
