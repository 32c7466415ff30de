/*
 * Tests KeyRouter, which turns presses and releases of physical keys, each with its KeyMeaning,
 * into calls on a KeyTarget. RecordingTarget writes each call as one word, so a test compares the
 * whole sequence at once. The unsigned constants only name physical keys to the router; they just
 * need to differ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/window/key_router.h"
#include "platform/key_codes.h"

using window::KeyMeaning;
using Kind = KeyMeaning::Kind;

namespace {

// Records what the router asks for, one word per call.
struct RecordingTarget final : window::KeyTarget {
    void press(int code) override { calls.push_back("+" + std::to_string(code)); }
    // A release is recorded as the negated code, so releasing 'A' reads "-65".
    void release(int code) override { calls.push_back(std::to_string(-code)); }
    void set_paused(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void end_now() override { calls.push_back("end"); }
    void cycle_display() override { calls.push_back("cycle"); }
    // Records "box" only when a box is up, and takes the key only then.
    bool box_takes(const KeyMeaning&) override {
        if (box_up) calls.push_back("box");
        return box_up;
    }

    std::vector<std::string> calls;
    bool box_up = false;
};

constexpr KeyMeaning code(int c) { return {Kind::Code, c}; }
constexpr unsigned kKeyA = 38;
constexpr unsigned kKeyB = 56;
constexpr unsigned kPauseKey = 127;
constexpr unsigned kShiftKey = 50;

using Calls = std::vector<std::string>;

}  // namespace

// Each release gives the code its own press gave: A still releases 65 after Shift is let go, and
// B, never pressed, gives nothing.
TEST(KeyRouter, AReleaseGivesBackWhatItsKeysPressGave) {
    RecordingTarget target;
    window::KeyRouter router(target);
    router.press(kShiftKey, code(platform::keys::kShift));
    router.press(kKeyA, code('A'));
    router.release(kShiftKey);
    router.release(kKeyA);  // now it would read as 'a'
    router.release(kKeyB);  // never pressed
    EXPECT_EQ(target.calls, (Calls{"+100016", "+65", "-100016", "-65"}));
}

// A second press without a release, as a held key repeats, is passed on again.
TEST(KeyRouter, AHeldKeyRepeatsItsPress) {
    RecordingTarget target;
    window::KeyRouter router(target);
    router.press(kKeyA, code('a'));
    router.press(kKeyA, code('a'));
    router.release(kKeyA);
    EXPECT_EQ(target.calls, (Calls{"+97", "+97", "-97"}));
}

// Each Pause press calls set_paused(true). Shift passes through without ending the pause; 'a' ends
// it with "resume", but its press and release are dropped, and 'b' then goes through as usual.
TEST(KeyRouter, PauseHoldsUntilAnotherKeyWhichIsSpent) {
    RecordingTarget target;
    window::KeyRouter router(target);
    router.press(kPauseKey, {Kind::Pause});
    router.release(kPauseKey);
    router.press(kPauseKey, {Kind::Pause});
    router.press(kShiftKey, code(platform::keys::kShift));  // a modifier does not end the pause
    router.press(kKeyA, code('a'));
    router.release(kKeyA);
    router.press(kKeyB, code('b'));
    EXPECT_EQ(target.calls, (Calls{"pause", "pause", "+100016", "resume", "+98"}));
}

// With a box up, CycleDisplay and Break still reach the target directly, while 'y' is offered to
// the box, which takes it, so no press is queued. None of the three releases reach the target.
TEST(KeyRouter, KeysHandledByTheFrontEndEnterNoQueue) {
    RecordingTarget target;
    window::KeyRouter router(target);
    target.box_up = true;
    router.press(kKeyA, {Kind::CycleDisplay});
    router.release(kKeyA);
    router.press(kKeyA, code('y'));
    router.release(kKeyA);
    router.press(kPauseKey, {Kind::Break});
    router.release(kPauseKey);
    EXPECT_EQ(target.calls, (Calls{"cycle", "box", "end"}));
}
