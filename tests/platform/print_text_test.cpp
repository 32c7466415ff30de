/*
 * Drives TextPlatform through PlatformFixture and reads its 80-column page back by row. The
 * print_text tests fix wrapping at column 80, the held cursor after a full row, moving a piece
 * that does not fit, and scrolling from row 29 while row 30 stays. The rest cover colours, page
 * copies and the error box.
 */
#include <gtest/gtest.h>

#include "platform_fixture.h"

using platform::spaces;

TEST(PrintText, EightyCharactersFillOneRowAndTakeOneNewLine) {
    PlatformFixture f;
    f.platform.print_text(std::string(80, 'a'), platform::LineEnd::kNewLine);
    EXPECT_EQ(f.row(1), std::string(80, 'a'));
    // Filling the row to column 80 and then ending the line moves down one row, not two.
    EXPECT_EQ(f.cursor(), std::make_pair(2, 1));
}

TEST(PrintText, EightyFourCharactersWrapAtColumnEighty) {
    PlatformFixture f;
    f.platform.print_text(std::string(80, 'a') + "bcde", platform::LineEnd::kNewLine);
    EXPECT_EQ(f.row(1), std::string(80, 'a'));
    EXPECT_EQ(f.row(2), "bcde");
    EXPECT_EQ(f.cursor(), std::make_pair(3, 1));
}

TEST(PrintText, TextThatDoesNotFitStartsANewLine) {
    PlatformFixture f;
    f.platform.print_text("> ", platform::LineEnd::kNone);
    // 2 + 78 is exactly 80, so both pieces share row 1.
    f.platform.print_text(std::string(78, 'x'), platform::LineEnd::kNone);
    EXPECT_EQ(f.row(1), "> " + std::string(78, 'x'));
    f.platform.locate_cursor(3, 1);
    f.platform.print_text("> ", platform::LineEnd::kNone);
    // 2 + 79 overflows by one, so the whole piece moves to row 4, and row 3 keeps only the prompt,
    // its trailing space reading as blank.
    f.platform.print_text(std::string(79, 'y'), platform::LineEnd::kNewLine);
    EXPECT_EQ(f.row(3), ">");
    EXPECT_EQ(f.row(4), std::string(79, 'y'));
    EXPECT_EQ(f.cursor(), std::make_pair(5, 1));
}

TEST(PrintText, HeldCursorAtColumnEighty) {
    PlatformFixture f;
    f.platform.print_text(std::string(80, 'a'), platform::LineEnd::kNone);
    EXPECT_EQ(f.cursor(), std::make_pair(2, 1)) << "a held cursor reads as the next row";
    EXPECT_TRUE(f.platform.cursor().held);
    f.platform.print_text("", platform::LineEnd::kNone);
    EXPECT_TRUE(f.platform.cursor().held) << "an empty text without end of line keeps it held";
    f.platform.print_text("", platform::LineEnd::kNewLine);
    f.platform.print_text("b", platform::LineEnd::kNewLine);
    EXPECT_EQ(f.row(2), "b") << "exactly one new line releases the held cursor";

    f.platform.print_text(std::string(80, 'c'), platform::LineEnd::kNone);
    f.platform.print_text("d", platform::LineEnd::kNewLine);
    EXPECT_EQ(f.row(3), std::string(80, 'c'));
    EXPECT_EQ(f.row(4), "d") << "a non-empty text on a held cursor starts the next row";
}

// The five pieces add up to 80 columns, so the last one leaves the cursor held and its new line
// releases it once. The line of spaces then lands on row 2 and moves the cursor to row 3.
TEST(PrintText, CompassRowOfFivePiecesLeavesNoEmptyRow) {
    PlatformFixture f;
    f.platform.print_text("*---------------------------------* ", platform::LineEnd::kNone);
    f.platform.print_text(" ", platform::LineEnd::kNone);
    f.platform.print_text(" + ", platform::LineEnd::kNone);
    f.platform.print_text("E", platform::LineEnd::kNone);
    f.platform.print_text(" *------------------------------------*", platform::LineEnd::kNewLine);
    f.platform.print_text(spaces(38), platform::LineEnd::kNewLine);
    EXPECT_EQ(f.row(1).size(), 80u);
    EXPECT_EQ(f.cursor(), std::make_pair(3, 1));
}

TEST(PrintText, NewLineOnRow29ScrollsTheTextViewOnly) {
    PlatformFixture f;
    f.platform.locate_cursor(30, 1);
    f.platform.print_text("bottom", platform::LineEnd::kNone);
    f.platform.locate_cursor(1, 1);
    // The new line on row 29 scrolls rows 1 to 29 up by one, dropping "row 1" and leaving row 29
    // blank with the cursor on it.
    for (int r = 1; r <= 29; ++r) f.platform.print_text("row " + std::to_string(r), platform::LineEnd::kNewLine);
    EXPECT_EQ(f.row(1), "row 2");
    EXPECT_EQ(f.row(28), "row 29");
    EXPECT_EQ(f.row(29), "");
    EXPECT_EQ(f.row(30), "bottom");
    EXPECT_EQ(f.cursor(), std::make_pair(29, 1));
}

TEST(PrintText, ColoursPaintGlyphAndCell) {
    PlatformFixture f;
    f.platform.set_colors(2, 0);
    // Clearing after set_colors paints every cell, so even the cell next to the A carries colours
    // 2 and 0.
    f.platform.clear_screen();
    f.platform.print_text("A", platform::LineEnd::kNone);
    const auto cell = f.platform.page(0).get(1, 1);
    EXPECT_EQ(cell, (platform::Cell{'A', 2, 0}));
    EXPECT_EQ(f.platform.page(0).get(1, 2), (platform::Cell{' ', 2, 0}));
}

TEST(CopyPage, SavesAndRestoresTheScreenButNotTheCursor) {
    PlatformFixture f;
    f.platform.print_text("saved", platform::LineEnd::kNewLine);
    // Page 1 keeps the copy. Copying it back restores the text only, so the cursor stays at column
    // 6, where "other" ended.
    f.platform.copy_page(0, 1);
    f.platform.clear_screen();
    f.platform.print_text("other", platform::LineEnd::kNone);
    f.platform.copy_page(1, 0);
    EXPECT_EQ(f.row(1), "saved");
    EXPECT_EQ(f.cursor(), std::make_pair(1, 6));
}

TEST(Errors, IllegalCallsShowTheBoxWithTheCallersLine) {
    PlatformFixture f;
    // Each of the four illegal calls raises a box, and with no answers queued the program goes on;
    // the first box must name the line of the locate_cursor call.
    const int line = __LINE__ + 1;
    f.platform.locate_cursor(31, 1);
    f.platform.limit_rate(0);
    EXPECT_EQ(f.platform.char_of_code(256), "");
    f.platform.time_of_day(0);
    ASSERT_EQ(f.host.boxes().size(), 4u);
    EXPECT_EQ(f.host.boxes()[0],
              "Unhandled Error #5\nLine:" + std::to_string(line) + "\nIllegal function call\nContinue?");
    EXPECT_EQ(f.cursor(), std::make_pair(1, 1)) << "the failed statement leaves the cursor";
    EXPECT_EQ(f.platform.char_of_code(65), "A");
}

TEST(Errors, NoEndsTheProgramAtOnceWithStatusZero) {
    PlatformFixture f;
    // Answering No to the first box ends the program through ProgramEnded before locate_cursor
    // returns.
    f.host.answer_boxes({false});
    try {
        f.platform.locate_cursor(1, 81);
        FAIL() << "No must end the program";
    } catch (const headless::ProgramEnded& ended) {
        EXPECT_EQ(ended.status, 0);
    }
    EXPECT_EQ(f.row(30), "") << "no end prompt";
}
