/*
 * Tests how a MessageBox is drawn onto a page and answered. with_box draws the box over a CellGrid
 * page, and headless::rows_of reads the result back as 30 rows of text. answer_of gives the answer
 * of a key, or nothing when the key does not answer the box. answer_at gives the answer of a click
 * at a row and column of the drawn page, or nothing off the buttons. The click test finds each
 * button's label on the drawn page, then checks its first and last columns and the cells around
 * it, so drawing and hit testing must agree on where the buttons are.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "frontends/headless/screen_text.h"
#include "frontends/window/message_box.h"
#include "platform/key_codes.h"

using window::KeyMeaning;
using window::MessageBox;

TEST(MessageBox, IsDrawnOverTheMiddleOfThePage) {
    platform::CellGrid page;
    // Filling the page with dots shows which cells the box leaves untouched.
    page.fill(platform::Cell{'.', 2, 0});
    const MessageBox box{"Unhandled Error #5", "Line:12\nIllegal function call\nContinue?", MessageBox::Buttons::YesNo};
    const auto rows = headless::rows_of(window::with_box(page, box));

    const std::string dots(80, '.');
    // The top and bottom rows stay as they were, so the box covers only the middle.
    EXPECT_EQ(rows[0], dots);
    EXPECT_EQ(rows[29], dots);
    std::string text;
    for (const auto& row : rows) text += row + "\n";
    for (const char* part : {"Unhandled Error #5", "Line:12", "Illegal function call", "Continue?", "[Y]es   [N]o"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    // left is the column of the first side border on row 14, the middle of 30 rows; right counts
    // the columns after the last one. A difference of at most 1 allows for an odd leftover width.
    const auto left = static_cast<long>(rows[14].find('\xBA'));
    const auto right = static_cast<long>(rows[14].size() - 1 - rows[14].rfind('\xBA'));
    EXPECT_LE(std::abs(left - right), 1) << "centred:\n" << text;
}

TEST(MessageBox, KeysAnswerIt) {
    const MessageBox yes_no{"c", "t", MessageBox::Buttons::YesNo};
    const MessageBox ok{"Alert", "t", MessageBox::Buttons::Ok};
    struct Case {
        int code;
        std::optional<bool> yes_no;
        std::optional<bool> ok;
    };
    // Y, Enter and space say yes, N and Escape say no; an Ok box takes all of these as its one
    // answer. Any other key, a modifier or F1 gives nothing, so the box stays up.
    const Case cases[] = {
        {'y', true, true},
        {'Y', true, true},
        {platform::keys::kEnter, true, true},
        {' ', true, true},
        {'n', false, true},
        {'N', false, true},
        {platform::keys::kEscape, false, true},
        {'x', {}, {}},
        {platform::keys::kShift, {}, {}},
        {platform::keys::kF1, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(window::answer_of(yes_no, {KeyMeaning::Kind::Code, c.code}), c.yes_no) << c.code;
        EXPECT_EQ(window::answer_of(ok, {KeyMeaning::Kind::Code, c.code}), c.ok) << c.code;
    }
    // A meaning that is not a code, such as Pause, never answers a box.
    EXPECT_EQ(window::answer_of(yes_no, {KeyMeaning::Kind::Pause}), std::nullopt);
}

// A click answers with the button drawn under it, found on the drawn page.
TEST(MessageBox, AClickOnAButtonAnswersIt) {
    const MessageBox yes_no{"Unhandled Error #5", "Line:12\nIllegal function call\nContinue?",
                            MessageBox::Buttons::YesNo};
    const MessageBox ok{"Alert", "GL 1.1 and up are not supported", MessageBox::Buttons::Ok};
    struct Case {
        const MessageBox& box;
        const char* label;
        std::optional<bool> answer;
    };
    const Case cases[] = {{yes_no, "[Y]es", true}, {yes_no, "[N]o", false}, {ok, "[ OK ]", true}};
    for (const Case& c : cases) {
        // The box is drawn on an empty page, so only the box's own text can match a label.
        const auto rows = headless::rows_of(window::with_box(platform::CellGrid{}, c.box));
        int row = 0;
        while (rows[static_cast<std::size_t>(row)].find(c.label) == std::string::npos) ++row;
        const auto first = static_cast<int>(rows[static_cast<std::size_t>(row)].find(c.label));
        const auto last = first + static_cast<int>(std::string(c.label).size()) - 1;
        EXPECT_EQ(window::answer_at(c.box, row, first), c.answer) << c.label;
        EXPECT_EQ(window::answer_at(c.box, row, last), c.answer) << c.label;
        // One cell past either end, or one row above or below, must give no answer.
        EXPECT_EQ(window::answer_at(c.box, row, first - 1), std::nullopt) << "left of " << c.label;
        EXPECT_EQ(window::answer_at(c.box, row, last + 1), std::nullopt) << "right of " << c.label;
        EXPECT_EQ(window::answer_at(c.box, row - 1, first), std::nullopt) << "above " << c.label;
        EXPECT_EQ(window::answer_at(c.box, row + 1, first), std::nullopt) << "below " << c.label;
    }
}
