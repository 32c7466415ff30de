/*
 * Checks the string helpers: upper_case changes only ASCII a to z, the trims strip only spaces,
 * left_part and spaces clamp their counts, and find_text gives a 1-based, case-sensitive position,
 * with 0 for no match.
 */
#include <gtest/gtest.h>

#include "platform/strings.h"

using namespace platform;

TEST(Strings, UpperCaseChangesOnlyAsciiLetters) {
    EXPECT_EQ(upper_case("go north 1!"), "GO NORTH 1!");
    // 0xE4 lies outside ASCII, and '{' and '`' sit just past the ends of the letter ranges, so
    // none of them may change.
    EXPECT_EQ(upper_case("\xE4z{`"), "\xE4Z{`");
}

TEST(Strings, TrimRemovesOnlySpaces) {
    EXPECT_EQ(trim_left("  a b  "), "a b  ");
    EXPECT_EQ(trim_right("  a b  "), "  a b");
    EXPECT_EQ(trim_left("\ta"), "\ta");
    EXPECT_EQ(trim_right("   "), "");
    EXPECT_EQ(trim_left(""), "");
}

TEST(Strings, LeftPartClampsItsCount) {
    EXPECT_EQ(left_part("NORTH", 3), "NOR");
    EXPECT_EQ(left_part("NORTH", -1), "");
    EXPECT_EQ(left_part("NORTH", 99), "NORTH");
}

TEST(Strings, SpacesAndFindText) {
    EXPECT_EQ(spaces(3), "   ");
    EXPECT_EQ(spaces(0), "");
    EXPECT_EQ(spaces(-4), "");
    // "EAST" begins at index 14 of the text, so the 1-based answer is 15.
    EXPECT_EQ(find_text("NORTH, SOUTH, EAST, OR WEST", "EAST"), 15);
    EXPECT_EQ(find_text("EAST", "EAST"), 1);
    EXPECT_EQ(find_text("NORTH OR WEST", "north"), 0);
    EXPECT_EQ(find_text("NORTH", "SOUTH"), 0);
}
