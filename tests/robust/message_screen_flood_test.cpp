#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checked_game.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "screens.h"

namespace {

namespace keys = platform::keys;

constexpr int kFloodPresses = 20'000;
constexpr std::uint64_t kRingHolds = platform::KeyCodeRing::kSlots - 1;
// The first command input after the flood empties a full key-code ring, one
// code and one brief yield at a time.
constexpr double kEmptyingSeconds = 1;

struct Flood {
    const char* name;
    const char* command;
    const char* first_row;  // what the waiting screen shows on row 1
    std::vector<int> keys;  // pressed and released in turn, all at one instant
};

const Flood kFloods[] = {
    // The first press ends the help screen's first wait; the character buffer
    // fills and is emptied, and the screen waits for one more key. Quitting
    // keys and Enter among the flood never become a command.
    {"help screen, every kind of key",
     "help",
     "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME...",
     {'q', 'u', 'i', 't', keys::kEnter, 'Q', keys::kEnter, keys::kF1, keys::kLeft, keys::kShift, '7', keys::kBackspace,
      keys::kEscape, ' ', keys::kControl, keys::kDelete}},
    // Modifier keys alone never reach the character buffer, so the inventory
    // screen waits on while they fill the key-code ring.
    {"inventory screen, modifier keys alone", "i", "INVENTORY...", {keys::kShift, keys::kControl, keys::kAlt}},
};

}  // namespace

TEST(MessageScreenFlood, WaitingScreenOutlastsTwentyThousandPressesAndOneKeyLeavesIt) {
    for (const Flood& flood : kFloods) {
        SCOPED_TRACE(flood.name);
        headless::KeyScript script;
        script.type("  ").wait_seconds(1);
        const int prompt = script.checkpoint();
        script.command(flood.command).wait_seconds(1);
        const int shown = script.checkpoint();
        for (int i = 0; i < kFloodPresses; ++i) {
            const int key = flood.keys[static_cast<std::size_t>(i) % flood.keys.size()];
            script.press(key).release(key);
        }
        script.wait_seconds(1);
        const int flooded = script.checkpoint();
        script.stroke('x').wait_seconds(kEmptyingSeconds);
        const int left = script.checkpoint();
        script.command("e").wait_seconds(1);

        const robust::Played played = robust::play_checked(script);
        ASSERT_EQ(played.fault(), std::nullopt);
        EXPECT_FALSE(played.exit_status);
        EXPECT_EQ(played.checkpoint(shown).rows[0], flood.first_row);
        EXPECT_EQ(played.checkpoint(flooded).rows, played.checkpoint(shown).rows);
        EXPECT_EQ(robust::rows_but_countdown(played.checkpoint(left)),
                  robust::rows_but_countdown(played.checkpoint(prompt)));
        // The release of Enter waits in the ring before the flood, and the press
        // that leaves the screen finds the ring still full; its release comes
        // once the next command input has begun to empty it. The full ring
        // drops exactly its oldest codes, one for each code beyond its size.
        EXPECT_EQ(played.codes_dropped, 1 + 2 * kFloodPresses + 1 - kRingHolds);
        EXPECT_EQ(played.state.location, 2) << "the command after the flood was lost";
    }
}
