/*
 * Builds a list of key steps (press, release, wait, pause, resume) and tracks its presses and
 * total wait. The current gap sets how long each later stroke is held and how long it pauses
 * before the next. A finished piece can be appended to another, read back as a signed code list,
 * or replayed in order into a KeyScript.
 */
#include "key_piece.h"

#include <algorithm>

namespace robust {

void KeyPiece::set_gap_us(std::int64_t gap_us) {
    // A negative gap counts as 0. The hold is half the gap, capped at 40 ms: a gap of 80'000 gives
    // a 40'000 hold, and a gap of 30'000 gives 15'000.
    gap_us_ = std::max<std::int64_t>(gap_us, 0);
    hold_us_ = std::min(kLongestHoldUs, gap_us_ / 2);
}

KeyPiece& KeyPiece::press(int code) {
    steps_.push_back({Step::Kind::Press, code});
    // Only presses are counted, so a stroke adds one.
    ++presses_;
    return *this;
}

KeyPiece& KeyPiece::release(int code) {
    steps_.push_back({Step::Kind::Release, code});
    return *this;
}

KeyPiece& KeyPiece::stroke(int code) {
    press(code);
    wait_us(hold_us_);
    release(code);
    // The remaining gap follows the release, so a whole stroke lasts exactly the gap. With a gap
    // of 0 both waits are dropped and the press and release share one instant.
    return wait_us(gap_us_ - hold_us_);
}

KeyPiece& KeyPiece::type(std::string_view text) {
    // The unsigned cast keeps bytes above 127 as codes 128 to 255 instead of negative values.
    for (const char c : text) stroke(static_cast<unsigned char>(c));
    return *this;
}

KeyPiece& KeyPiece::wait_us(std::int64_t duration) {
    // Zero or negative waits add no step and no time.
    if (duration <= 0) return *this;
    steps_.push_back({Step::Kind::Wait, duration});
    duration_us_ += duration;
    return *this;
}

KeyPiece& KeyPiece::pause() {
    steps_.push_back({Step::Kind::Pause, 0});
    return *this;
}

KeyPiece& KeyPiece::resume() {
    steps_.push_back({Step::Kind::Resume, 0});
    return *this;
}

KeyPiece& KeyPiece::append(const KeyPiece& other) {
    steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
    duration_us_ += other.duration_us_;
    presses_ += other.presses_;
    return *this;
}

std::vector<int> KeyPiece::codes() const {
    std::vector<int> out;
    for (const Step& step : steps_) {
        if (step.kind == Step::Kind::Press) out.push_back(static_cast<int>(step.value));
        // A release becomes the negative of its code.
        if (step.kind == Step::Kind::Release) out.push_back(-static_cast<int>(step.value));
    }
    return out;
}

// The count of presses and the duration are not passed on, only the steps in their order.
void KeyPiece::append_to(headless::KeyScript& script) const {
    for (const Step& step : steps_) {
        switch (step.kind) {
            case Step::Kind::Press:
                script.press(static_cast<int>(step.value));
                break;
            case Step::Kind::Release:
                script.release(static_cast<int>(step.value));
                break;
            case Step::Kind::Wait:
                script.wait_us(step.value);
                break;
            case Step::Kind::Pause:
                script.pause();
                break;
            case Step::Kind::Resume:
                script.resume();
                break;
        }
    }
}

}  // namespace robust
