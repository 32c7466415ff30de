/*
 * Checks countdown_text on milliseconds left: right-aligned minutes, a colon, then seconds to
 * three places with a blank tens digit, so 60 000 shows "   1: 0.000".
 */
#include <gtest/gtest.h>

#include "game/command_input.h"

TEST(Countdown, MinutesAndSecondsOfTheTimeLeft) {
    const struct {
        long long left_ms;
        const char* shown;
    } cases[] = {
        {3'599'000, "  59:59.000"}, {3'598'950, "  59:58.950"}, {60'000, "   1: 0.000"}, {59'999, "   0:59.999"},
        {7'500, "   0: 7.500"},     {400, "   0: 0.400"},       {0, "   0: 0.000"},      {-16, "   0:-0.016"},
        {1'799'000, "  29:59.000"}, {1'799'010, "  29:59.010"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::countdown_text(c.left_ms), c.shown) << c.left_ms;
}
