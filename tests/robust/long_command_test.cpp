#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checked_game.h"
#include "command_phrases.h"
#include "platform/keyboard.h"
#include "screens.h"

namespace {

constexpr std::size_t kPasted = 100'000;
constexpr std::size_t kRingHolds = platform::KeyCodeRing::kSlots - 1;

// Letters of both cases and spaces, in a pattern that no row of 80 repeats.
std::string pasted_text() {
    std::string text;
    for (std::size_t i = 0; i < kPasted; ++i) {
        const std::size_t k = i % 27;
        text += k == 26 ? ' ' : static_cast<char>(((i / 27) % 2 ? 'a' : 'A') + k);
    }
    return text;
}

}  // namespace

// A paste arrives far faster than the command input takes codes, one a pass:
// the key-code ring keeps its newest codes and the echo wraps and scrolls the
// text view. The long command matches nothing and the screen comes back.
TEST(LongCommand, PastedHundredThousandCharactersKeepTheRingsTailAndChangeNothing) {
    const std::string pasted = pasted_text();
    std::vector<int> codes;
    headless::KeyScript script;
    script.type("  ").wait_seconds(1);
    const int before = script.checkpoint();
    for (const char c : pasted) {
        script.press(c).release(c);
        codes.push_back(c);
        codes.push_back(-c);
    }
    script.wait_seconds(300);  // time for the game to take every code kept
    const int typed = script.checkpoint();
    script.enter().wait_seconds(1);
    const int after = script.checkpoint();

    const robust::Played played = robust::play_checked(script);
    ASSERT_EQ(played.fault(), std::nullopt);
    EXPECT_FALSE(played.exit_status);
    EXPECT_EQ(played.codes_dropped, codes.size() - kRingHolds);

    // The echo starts on its own row and wraps every 80 columns; the text view
    // has scrolled so that its last row stands on row 28 and row 29 is empty.
    const std::string echo = robust::typed_text(std::span<const int>(codes).subspan(codes.size() - kRingHolds));
    std::vector<std::string> echo_rows;
    for (std::size_t at = 0; at < echo.size(); at += 80) {
        std::string row = echo.substr(at, 80);
        row.erase(row.find_last_not_of(' ') + 1);
        echo_rows.push_back(row);
    }
    const headless::Screenshot shot = played.checkpoint(typed);
    for (int row = 28; row >= 3; --row)
        EXPECT_EQ(shot.rows[static_cast<std::size_t>(row - 1)],
                  echo_rows[echo_rows.size() - static_cast<std::size_t>(29 - row)])
            << "row " << row;
    EXPECT_EQ(shot.rows[28], "");

    EXPECT_EQ(robust::rows_but_countdown(played.checkpoint(after)),
              robust::rows_but_countdown(played.checkpoint(before)));
    EXPECT_EQ(played.state.location, 1);
}
