#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "frontends/headless/key_script.h"

namespace robust {

// A run of key events laid out one after another, at a pace that can change
// midway: a stroke is a press, a hold and a release, then a gap before the
// next key. Built apart from a script so that it can be judged before use.
class KeyPiece {
public:
    static constexpr std::int64_t kPlayerGapUs = 80'000;
    static constexpr std::int64_t kLongestHoldUs = 40'000;

    struct Step {
        enum class Kind { Press, Release, Wait, Pause, Resume };
        Kind kind;
        std::int64_t value;  // the key code, or the wait in microseconds
    };

    explicit KeyPiece(std::int64_t gap_us = kPlayerGapUs) { set_gap_us(gap_us); }

    void set_gap_us(std::int64_t gap_us);
    KeyPiece& press(int code);
    KeyPiece& release(int code);
    KeyPiece& stroke(int code);
    KeyPiece& type(std::string_view text);
    KeyPiece& wait_us(std::int64_t duration);
    KeyPiece& pause();
    KeyPiece& resume();
    KeyPiece& append(const KeyPiece& other);

    const std::vector<Step>& steps() const { return steps_; }
    // The codes in the order the key-code ring gets them: a release is negative.
    std::vector<int> codes() const;
    int presses() const { return presses_; }
    std::int64_t duration_us() const { return duration_us_; }

    void append_to(headless::KeyScript& script) const;

private:
    std::vector<Step> steps_;
    std::int64_t gap_us_ = kPlayerGapUs;
    std::int64_t hold_us_ = kLongestHoldUs;
    std::int64_t duration_us_ = 0;
    int presses_ = 0;
};

}  // namespace robust
