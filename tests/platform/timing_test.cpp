/*
 * Tests the platform's timing on the virtual host: time_of_day at a given resolution and across
 * midnight, the pacing of limit_rate, the hand-over from automatic display to present_frame, and
 * the waits of wait_for_key and end_program, pausing included. Some tests drive a
 * PlatformFixture's host clock by hand. The others run a game body under run_headless or a
 * VirtualScreen against a KeyScript, and inspect the frames and checkpoints that come back.
 */
#include <gtest/gtest.h>

#include "frontends/headless/headless_run.h"
#include "platform/key_codes.h"
#include "platform_fixture.h"

using headless::KeyScript;

TEST(TimeOfDay, WholeMillisecondsAndMidnight) {
    // The day starts 86'399'998 ms in, two milliseconds before midnight, so two 1 ms sleeps wrap
    // the reading to 0.
    PlatformFixture f(86'399'998);
    EXPECT_DOUBLE_EQ(f.platform.time_of_day(0.001), 86399.998);
    f.host.sleep_us(1'000);
    EXPECT_DOUBLE_EQ(f.platform.time_of_day(0.001), 86399.999);
    f.host.sleep_us(1'000);
    EXPECT_DOUBLE_EQ(f.platform.time_of_day(0.001), 0.0);
    f.host.sleep_us(1'500);
    // By now 1.5 ms have passed since midnight, and only the whole millisecond shows.
    EXPECT_DOUBLE_EQ(f.platform.time_of_day(0.001), 0.001) << "part of a millisecond is not counted";
    // The same 1.5 ms reads as 0 at a resolution of one second.
    EXPECT_DOUBLE_EQ(f.platform.time_of_day(1), 0.0);
}

TEST(LimitRate, PacesCallsAndResetsWhenLate) {
    PlatformFixture f;
    auto& p = f.platform;
    const auto t0 = f.host.clock_us();
    // At 30 calls a second the period is 33'333.3 µs. Targets are counted from the reference and
    // rounded up to whole microseconds: 1/30 s gives 33'334 and 2/30 s gives 66'667.
    p.limit_rate(30);
    EXPECT_EQ(f.host.clock_us(), t0) << "the first call returns at once";
    p.limit_rate(30);
    EXPECT_EQ(f.host.clock_us(), t0 + 33'334);
    p.limit_rate(30);
    EXPECT_EQ(f.host.clock_us(), t0 + 66'667);
    // 20 ms of work before the third call only shortens its wait to 13'333 µs, because the target
    // stays at t0 + 100'000.
    f.host.sleep_us(20'000);
    p.limit_rate(30);
    EXPECT_EQ(f.host.clock_us(), t0 + 100'000) << "a slow pass is caught up, not added";
    // The clock reaches t0 + 173'333 µs, 40 ms past the next target at t0 + 133'334, so this call
    // counts as late.
    f.host.sleep_us(33'333 + 40'000);
    const auto late = f.host.clock_us();
    p.limit_rate(30);
    EXPECT_EQ(f.host.clock_us(), late) << "a late call returns at once";
    p.limit_rate(30);
    EXPECT_EQ(f.host.clock_us(), late + 33'334) << "and the reference restarts from it";
}

// The first present_frame shows the page at once and turns automatic display off. After that,
// printed text stays unseen until the next present_frame, even after 200 ms. auto_display_on
// brings the automatic frames back within 40 ms.
TEST(PresentFrame, FirstCallHandsOverFromAutomaticDisplay) {
    PlatformFixture f;
    auto& p = f.platform;
    p.print_text("first", platform::LineEnd::kNone);
    const auto frames = f.host.frames_shown();
    p.present_frame();
    EXPECT_FALSE(p.auto_display());
    EXPECT_EQ(f.host.frames_shown(), frames + 1);
    EXPECT_EQ(headless::rows_of(f.host.last_frame())[0], "first");
    p.print_text(" second", platform::LineEnd::kNone);
    f.host.sleep_us(200'000);
    EXPECT_EQ(headless::rows_of(f.host.last_frame())[0], "first") << "automatic display is off";
    p.present_frame();
    EXPECT_EQ(headless::rows_of(f.host.last_frame())[0], "first second");
    p.auto_display_on();
    p.print_text("!", platform::LineEnd::kNone);
    f.host.sleep_us(40'000);
    EXPECT_EQ(headless::rows_of(f.host.last_frame())[0], "first second!");
}

TEST(Waits, WaitForKeyTakesNothingAndEndProgramWantsANewKey) {
    KeyScript script;
    // The 'x' comes after one second and the Shift after two. The checkpoint follows the closing
    // second, so it falls between the Shift and the 'y'.
    script.wait_seconds(1).stroke('x').wait_seconds(1).stroke(platform::keys::kShift).wait_seconds(1);
    const int before_end = script.checkpoint();
    script.stroke('y');
    const auto result = headless::run_headless(script, [](platform::TextPlatform& p) {
        p.set_screen_mode(platform::kScreenMode640x480);
        p.print_text("hello", platform::LineEnd::kNewLine);
        p.wait_for_key();
        // end_program asks for a new key, so the 'x' read here cannot end the prompt. Only the
        // later 'y' can.
        EXPECT_EQ(p.read_key(), "x") << "wait_for_key leaves the key in the buffer";
        p.end_program();
    });
    ASSERT_EQ(result.exit_status, 0);
    ASSERT_GT(result.checkpoints.size(), static_cast<std::size_t>(before_end))
        << "the game ended before the checkpoint";
    EXPECT_EQ(result.checkpoints[before_end].rows[29], "Press any key to continue");
    EXPECT_EQ(result.checkpoints[before_end].rows[0], "hello");
    // The program ended no earlier than 3.1 s, so it ended after the 'y' that follows the
    // checkpoint and not at the Shift.
    EXPECT_GE(result.ended_at_us, 3'100'000) << "Shift alone does not end the end prompt";
}

TEST(Waits, KeysTypedBeforeEndProgramAreDiscarded) {
    KeyScript script;
    // The 'a' and 'b' land while the game spends a second in its two limit_rate calls. The script
    // then ends without a key for the end prompt.
    script.stroke('a').stroke('b').wait_seconds(2);
    const auto result = headless::run_headless(script, [](platform::TextPlatform& p) {
        p.set_screen_mode(platform::kScreenMode640x480);
        p.limit_rate(1);
        p.limit_rate(1);
        p.end_program();
    });
    EXPECT_FALSE(result.exit_status.has_value()) << "the program still waits for a new key";
}

TEST(Pause, HoldsTheGameAtItsNextCall) {
    KeyScript script;
    // Pausing at 0.5 s stops the game at its next call. By the resume at 10.5 s the time is
    // already past 2.0, so the loop ends at its first check.
    script.wait_seconds(0.5).pause().wait_seconds(10).resume().wait_seconds(1);
    const auto result = headless::run_headless(
        script,
        [](platform::TextPlatform& p) {
        p.set_screen_mode(platform::kScreenMode640x480);
        while (p.time_of_day(0.001) < 2.0) p.limit_rate(30);
        p.print_text("done", platform::LineEnd::kNewLine);
        const double t = p.time_of_day(0.001);
        EXPECT_GE(t, 10.5);
        EXPECT_LT(t, 10.6);
        p.end_program();
        },
        headless::RunOptions{.start_time_of_day_ms = 0, .linger_us = 2'000'000, .box_answers = {}});
    EXPECT_EQ(result.last.rows[0], "done");
}

// The headless clock's yields stay short only while there is something to
// drain, so an hour's wait for a key stays cheap with codes left in the ring.
TEST(VirtualClock, LongWaitForAKeyCostsFewPollsWithCodesInTheRing) {
    KeyScript script;
    // read_key takes the 'g' in the first loop, yet read_key_code still finds it in the ring. So a
    // code sits in the ring throughout the hour's wait for the 'o'.
    script.stroke('g').wait_seconds(3600).stroke('o');
    std::int64_t polls = 0;
    const auto result = headless::run_headless(script, [&](platform::TextPlatform& p) {
        p.set_screen_mode(platform::kScreenMode640x480);
        while (p.read_key().empty()) ++polls;
        EXPECT_EQ(p.read_key_code(), 'g') << "the ring still holds the first key";
        while (p.read_key().empty()) ++polls;
        p.end_program();
    });
    // This allows fewer than one poll per 8 ms over the hour, i.e. under 450'000 polls.
    EXPECT_LT(polls, 3600 * 1000 / 8) << "a yield grows to half a frame while nothing is drained";
    EXPECT_FALSE(result.exit_status.has_value());
}

// The keys typed before the end prompt are thrown away before it can be seen,
// so that a key pressed at the sight of it is never thrown away with them.
TEST(Waits, AKeyPressedAtTheSightOfTheEndPromptEndsTheProgram) {
    // No scripted events and a 2 s linger; keys come only from the frame callback below.
    headless::VirtualScreen screen(0, {}, 2'000'000);
    platform::TextPlatform& p = screen.platform;
    std::vector<std::string> shown_last_rows;
    bool pressed = false;
    // Presses 'k' once, on the first frame whose last row shows the prompt, so the key arrives
    // only after the prompt is visible.
    screen.host.on_frame([&](const platform::CellGrid& cells) {
        shown_last_rows.push_back(headless::rows_of(cells)[platform::kRows - 1]);
        if (!pressed && shown_last_rows.back() == "Press any key to continue") {
            pressed = true;
            p.keyboard().press('k');
        }
    });
    p.set_screen_mode(platform::kScreenMode640x480);
    p.keyboard().press('a');
    p.keyboard().press('b');
    // end_program throws ProgramEnded only if 'k' reached it after 'a' and 'b' were discarded.
    EXPECT_THROW(p.end_program(), headless::ProgramEnded) << "the key pressed at the sight of the prompt was lost";
    ASSERT_GE(shown_last_rows.size(), 2u);
    EXPECT_EQ(shown_last_rows.front(), "") << "the screen was taken from automatic display before the prompt";
    EXPECT_EQ(shown_last_rows.back(), "Press any key to continue");
}
