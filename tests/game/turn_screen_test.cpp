/*
 * Draws the turn screen on a fresh headless fixture and reads its rows back as text. One test
 * compares the compass rows and the prompt row of every location against kLayouts. One checks the
 * title block at the fixture's default location. The last checks that an item's line sits right
 * above the prompt until the item is flagged as taken.
 */
#include <gtest/gtest.h>

#include "game/turn_screen.h"
#include "game_fixture.h"

namespace {

// The letters the compass shows at each location, and the row of the prompt
// that follows the description (with every item still lying where it lies).
struct Layout {
    int location;
    const char* letters;
    // Row of the cursor after drawing, where the description ends; it differs by location.
    int prompt_row;
};

constexpr Layout kLayouts[] = {
    {1, "E", 26},   {2, "NW", 24},   {3, "NS", 26},  {4, "ES", 22},  {5, "WE", 22},  {6, "NWES", 23},  {7, "ES", 23},
    {8, "WES", 22}, {9, "NWS", 25},  {10, "NW", 25}, {11, "NE", 22}, {12, "WE", 24}, {13, "WES", 23},  {14, "N", 26},
    {15, "WS", 24}, {16, "NE", 23},  {17, "WS", 26}, {18, "NS", 25}, {19, "NS", 23}, {20, "NWES", 22}, {21, "WS", 24},
    {22, "NW", 25}, {23, "NWE", 22}, {24, "NE", 25}, {25, "ES", 22},
};

std::string expected_middle_row(bool west, bool east) {
    // A left arm of 36 characters, then W or a blank at column 37, " + ", E or a blank at column
    // 41, then the right arm.
    return std::string("*---------------------------------* ") + (west ? "W" : " ") + " + " + (east ? "E" : " ") +
           " *------------------------------------*";
}

}  // namespace

TEST(TurnScreen, CompassAndPromptRowOfEveryLocation) {
    for (const Layout& layout : kLayouts) {
        GameFixture f;
        f.game.state.location = layout.location;
        game::draw_turn_screen(f.game);
        const std::string letters = layout.letters;
        const auto has = [&](char c) { return letters.find(c) != std::string::npos; };
        SCOPED_TRACE("location " + std::to_string(layout.location));
        // Without its letter, a compass row compares as empty.
        EXPECT_EQ(f.row(13), has('N') ? std::string(38, ' ') + "N" : "");
        EXPECT_EQ(f.row(14), expected_middle_row(has('W'), has('E')));
        EXPECT_EQ(f.row(15), has('S') ? std::string(38, ' ') + "S" : "");
        EXPECT_EQ(f.row(16), "");
        EXPECT_EQ(f.row(17), "If you are stuck just type HELP.");
        EXPECT_EQ(f.row(19), std::string(72, '_'));
        EXPECT_EQ(f.platform.cursor_row(), layout.prompt_row);
        EXPECT_EQ(f.platform.cursor_column(), 1);
    }
}

TEST(TurnScreen, TitleBlock) {
    GameFixture f;
    game::draw_turn_screen(f.game);
    EXPECT_EQ(f.row(1), "");
    EXPECT_EQ(f.row(2), "");
    EXPECT_EQ(f.row(6), std::string(29, ' ') + "DORWICK VUZA TO VEVU");
    // Index 33 is column 34 counted from 1.
    EXPECT_EQ(f.row(8).find_first_not_of(' '), 33u) << "credit lines start in column 34";
    // The 18-character credit row 11, starting in column 34, ends in column 51: 33 leading spaces
    // plus 18.
    EXPECT_EQ(f.row(11).size(), 51u);
    EXPECT_EQ(f.row(11).find_first_not_of(' '), 33u);
}

TEST(TurnScreen, ItemLinesShowUntilTheItemIsTaken) {
    const struct {
        int location;
        game::Item item;
        const char* line;
    } cases[] = {
        {3, game::kFlag, "You see the lame FLAG laying on the ground."},
        {12, game::kBasketBall, "An old worn out BASKET BALL is by the net."},
        {15, game::kBrick, "You see a BRICK this can fun."},
        {17, game::kHotSauce, "You see a bottle of HOT SAUCE by the sink."},
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.game.state.location = c.location;
        game::draw_turn_screen(f.game);
        // The item line is the last line drawn before the prompt.
        const int prompt_row = f.platform.cursor_row();
        EXPECT_EQ(f.row(prompt_row - 1), c.line);
        // Once the item is flagged, the redraw leaves its line out, so the prompt moves up one row
        // and sits right under the 72-underscore rule.
        f.game.state.item_flags[c.item] = true;
        game::draw_turn_screen(f.game);
        EXPECT_EQ(f.platform.cursor_row(), prompt_row - 1) << "location " << c.location;
        EXPECT_EQ(f.row(prompt_row - 2), std::string(72, '_'));
    }
}
