/*
 * Builds a list of timed key events on a virtual clock: each call stamps its event with the
 * current time, and only the stroke and wait calls move that time forward.
 */
#include "frontends/headless/key_script.h"

#include <cmath>

#include "platform/key_codes.h"

namespace headless {

void KeyScript::add(ScriptEvent::Kind kind, int value) { events_.push_back(ScriptEvent{kind, now_us_, value}); }

KeyScript& KeyScript::press(int code) {
    add(ScriptEvent::Kind::Press, code);
    return *this;
}

KeyScript& KeyScript::release(int code) {
    add(ScriptEvent::Kind::Release, code);
    return *this;
}

// The release comes kHoldUs after the press and the next event kKeyGapUs after the press, so with
// 40 ms and 100 ms each stroke takes 0.1 s of virtual time.
KeyScript& KeyScript::stroke(int code) {
    press(code);
    now_us_ += kHoldUs;
    release(code);
    now_us_ += kKeyGapUs - kHoldUs;
    return *this;
}

KeyScript& KeyScript::type(std::string_view text) {
    // Casting through unsigned char keeps bytes above 127 as codes 128 to 255 instead of negative
    // ints.
    for (const char c : text) stroke(static_cast<unsigned char>(c));
    return *this;
}

KeyScript& KeyScript::enter() { return stroke(platform::keys::kEnter); }

KeyScript& KeyScript::backspace() { return stroke(platform::keys::kBackspace); }

KeyScript& KeyScript::command(std::string_view text) { return type(text).enter(); }

KeyScript& KeyScript::wait_us(std::int64_t duration) {
    now_us_ += duration;
    return *this;
}

KeyScript& KeyScript::wait_seconds(double seconds) { return wait_us(std::llround(seconds * 1e6)); }

KeyScript& KeyScript::pause() {
    add(ScriptEvent::Kind::Pause, 0);
    return *this;
}

KeyScript& KeyScript::resume() {
    add(ScriptEvent::Kind::Resume, 0);
    return *this;
}

int KeyScript::checkpoint() {
    add(ScriptEvent::Kind::Checkpoint, checkpoints_);
    return checkpoints_++;
}

}  // namespace headless
