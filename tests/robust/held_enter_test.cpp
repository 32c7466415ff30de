#include <gtest/gtest.h>

#include <algorithm>

#include "checked_game.h"
#include "platform/key_codes.h"
#include "screens.h"

namespace {

using platform::keys::kEnter;

struct Repeat {
    const char* name;
    std::int64_t gap_us;
    bool released;  // each repeat a press and a release, or presses only
};

const Repeat kRepeats[] = {
    {"presses at 30 a second", 33'333, false},
    {"press and release pairs at 30 a second", 33'333, true},
    {"presses at 100 a second", 10'000, false},
};

constexpr double kHeldSeconds = 5;

}  // namespace

// From location 4 a command "E" typed again would walk on east; held Enter
// must send it once, and every repeat after it is an empty command.
TEST(HeldEnter, RepeatsSendTheCommandOnceThenEmptyCommands) {
    for (const Repeat& repeat : kRepeats) {
        SCOPED_TRACE(repeat.name);
        headless::KeyScript script;
        script.type("  ").wait_seconds(1).type("e");
        for (std::int64_t t = 0; t < static_cast<std::int64_t>(kHeldSeconds * 1e6); t += repeat.gap_us) {
            script.press(kEnter);
            if (repeat.released) script.release(kEnter);
            script.wait_us(repeat.gap_us);
        }
        if (!repeat.released) script.release(kEnter);
        script.wait_seconds(2);
        const int held = script.checkpoint();
        script.command("w").wait_seconds(1);

        robust::PlayOptions options;
        options.after_start_up = [](game::GameState& state) { state.location = 4; };
        const robust::Played played = robust::play_checked(script, options);
        ASSERT_EQ(played.fault(), std::nullopt);
        EXPECT_FALSE(played.exit_status);
        const auto rows = played.checkpoint(held).rows;
        EXPECT_NE(std::find(rows.begin(), rows.end(), robust::kHelpHint), rows.end());
        EXPECT_EQ(std::count(rows.begin(), rows.end(), ">"), 1) << "one empty prompt";
        EXPECT_EQ(played.state.location, 4) << "one step east, one back west";
        EXPECT_GT(played.turns, 10) << "the repeats were taken as empty commands";
    }
}
