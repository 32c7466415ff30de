/*
 * Checks every stored game text against a table of its expected shape, so the screen layout that
 * prints them can rely on exact widths. screens() builds that table once: each Screen pairs a
 * Lines view of the game's text with one Row per line, and the small constructors len, is and
 * padded fill in a Row's length, exact text and trailing spaces. The first test walks the table
 * line by line. The others scan the same lines, plus the credits and location frames, for
 * printable ASCII, and pin the help hyphen column, the credit widths and a few words that must sit
 * at fixed places.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/texts.h"

namespace {

using namespace game::texts;

// One printed line as the screen layout needs it: its stored length, the exact
// text where the line is a command, label or points line, and the spaces that
// end it where a line is stored padded.
struct Row {
    std::size_t length;
    // Empty means only the length is checked; a non-empty value must equal the whole line.
    std::string_view exact;
    // Counted within length, not added to it, and checked on every non-empty line, so zero here
    // forbids any trailing space.
    std::size_t trailing_spaces;
};

// Length alone: the words may change as long as the width stays and no trailing space appears.
constexpr Row len(std::size_t length) { return {length, {}, 0}; }
// The length comes from the expected text itself, so the length and text checks cannot disagree.
constexpr Row is(std::string_view text) { return {text.size(), text, 0}; }
// Takes text width and padding apart: padded(71, 5) expects a 76-character line whose last 5
// characters are spaces.
constexpr Row padded(std::size_t text, std::size_t spaces) { return {text + spaces, {}, spaces}; }
// An empty line: its length must be 0, and the space checks are skipped for it.
constexpr Row kEmpty = len(0);

// 83 hyphens, compared exactly as one line of endings A and B.
const std::string kRule(83, '-');
constexpr std::string_view kTitle = "-DORWICK VUZA TO VEVU-";

// name only labels failures; rows must hold exactly one Row per entry of lines, in the same order.
struct Screen {
    std::string_view name;
    Lines lines;
    std::vector<Row> rows;
};

// One of the three lines of every item, in the order of the items.
std::vector<std::string_view> item_lines(std::string_view ItemLines::*part) {
    std::vector<std::string_view> lines;
    // The member pointer picks which of the three strings each item gives, so every vector follows
    // the item order of kItemLines.
    for (const ItemLines& item : kItemLines) lines.push_back(item.*part);
    return lines;
}

// Built on the first call and kept for the whole run; the three item vectors are statics too, made
// before the table that lists them.
const std::vector<Screen>& screens() {
    static const std::vector<std::string_view> lying = item_lines(&ItemLines::lying);
    static const std::vector<std::string_view> taken = item_lines(&ItemLines::taken);
    static const std::vector<std::string_view> inventory = item_lines(&ItemLines::inventory);
    static const std::vector<Screen> table = {
        {"story", Lines{kStory}, {len(63), len(64), len(65), len(51)}},
        {"welcome", Lines{&kWelcome, 1}, {len(34)}},
        {"credit row 11", Lines{&kCreditRow11, 1}, {len(18)}},
        {"time-out", kTimeOut, {len(72), len(60), kEmpty, len(29)}},

        {"title", Lines{&kGameTitle, 1}, {is("DORWICK VUZA TO VEVU")}},
        {"help hint", Lines{&kHelpHint, 1}, {is("If you are stuck just type HELP.")}},
        {"help screen",
         kHelpScreen,
         {len(60), kEmpty, len(60), len(48), len(44), len(53), len(46), len(52), len(50), len(47), len(39), kEmpty,
          is("PRESS ANY KEY...")}},
        {"inventory heading", Lines{&kInventoryHeading, 1}, {is("INVENTORY...")}},
        {"inventory end", Lines{&kPressAnyKey, 1}, {is("PRESS ANY KEY...")}},
        {"item lines",
         lying,
         {is("An old worn out BASKET BALL is by the net."), is("You see the lame FLAG laying on the ground."),
          is("You see a bottle of HOT SAUCE by the sink."), is("You see a BRICK this can fun.")}},
        {"confirmations",
         taken,
         {is("You take the Basket Ball."), is("Yuu take the Flag."), is("You have taken the Hot Sauce."),
          is("You have taken the Brick.")}},
        {"inventory lines",
         inventory,
         {is("A ticket for this little circus."), is("A bag of over salted porcorn."),
          is("A plastic disc with a eye painted on it."), is("A blood stained plastic knife.")}},

        {"EXAMINE BASKET BALL", kExamineBasketBall, {len(45)}},
        {"EXAMINE FLAG", kExamineFlag, {len(63), len(27)}},
        {"EXAMINE HOT SAUCE", kExamineHotSauce, {len(60), len(44)}},
        {"EXAMINE BRICK", kExamineBrick, {len(57)}},

        {"TAKE A SHIT", kTakeAShit, {len(67), len(70), len(65), kEmpty, is("25 Dorwick Points.")}},
        {"TAKE SHOWER", kTakeShower, {len(73), len(61)}},
        {"JERK OFF ON PILLOW", kJerkOffOnPillow, {len(76), len(76)}},
        {"SMELL SHEETS", kSmellSheets, {len(68), len(65), len(31), kEmpty, is("Minus 80 Dorwick Points.")}},
        {"SHIT ON TABLE", kShitOnTable, {len(68), len(66), len(54), kEmpty, is("WTF Dorwick.")}},

        {"EXAMINE FRANK", kExamineFrank, {len(67), kEmpty, is("TALK TO FRANK or KILL FRANK")}},
        {"TALK TO FRANK", kTalkToFrank, {len(65), len(60)}},
        {"EXAMINE BOB", kExamineBob, {len(63), len(65), len(16), kEmpty, is("TALK TO BOB")}},
        {"TALK TO BOB", kTalkToBob, {len(62), kEmpty, is("FRANK")}},
        {"FRANK", kFrank, {len(60), kEmpty, is("CRABS")}},
        {"CRABS", kCrabs, {len(26)}},
        {"EXAMINE OLD MAN", kExamineOldMan, {len(70), len(68), len(71), kEmpty, is("TALK TO OLD MAN")}},
        {"TALK TO OLD MAN", kTalkToOldMan, {len(70), len(54)}},

        {"EXAMINE HOMELESS MAN", kExamineHomelessMan, {len(66), len(66), len(36), kEmpty, is("TALK TO HOMELESS MAN")}},
        {"TALK TO HOMELESS MAN", kTalkToHomelessMan, {len(66), len(21), kEmpty, is("KILL HOMELESS MAN")}},
        {"EXAMINE STACY", kExamineStacy, {len(66), len(67), len(19), kEmpty, is("TALK TO STACY")}},
        {"TALK TO STACY", kTalkToStacy, {len(72), kEmpty, is("WHO IS THE FATHER or THAT SUCKS WANNA PORK")}},
        {"WHO IS THE FATHER", kWhoIsTheFather, {len(72), len(42)}},
        {"THAT SUCKS WANNA PORK", kThatSucksWannaPork, {len(71), len(54), kEmpty, is("30 Dorwick Points")}},
        {"EXAMINE NANCY", kExamineNancy, {len(73), len(74), len(6)}},
        {"TALK TO NANCY", kTalkToNancy, {len(17), kEmpty, is("NAMES DORWICK or WANT SOME SWEET AND SOUR SAUCE")}},

        {"ending A",
         kEndingA,
         {len(76), len(78), len(80), len(77), len(84), kEmpty, is("GOOD DAY SIR"), kEmpty, kEmpty, is(kRule),
          is("Thank you for playing"), kEmpty, is(kTitle), kEmpty, len(22)}},
        {"ending B",
         kEndingB,
         {len(76), len(77), len(77), padded(71, 5), kEmpty, is("This is the good ending by the way."), kEmpty, kEmpty,
          is(kRule), kEmpty, is(kTitle), kEmpty, len(22), kEmpty,
          is("Thank you for playing and Stay Tuned for the next thrilling Dorwick Adventure.")}},
        {"ending C", kEndingC, {len(72), padded(70, 1), len(4), kEmpty, is("GAME OVER."), kEmpty}},
        {"ending D", kEndingD, {len(71), len(55), kEmpty, is("GAME OVER..."), kEmpty}},
        {"ending E", kEndingE, {len(72), len(73), len(71), len(76), kEmpty, is("Game Over..."), kEmpty}},
        {"ending F", kEndingF, {len(71), len(71), len(41), kEmpty, is("Game Over..."), kEmpty}},
    };
    return table;
}

// Counts the spaces after the last non-space character: for "ab  " the last non-space is at 1,
// giving 4 - 1 - 1 = 2; a line of spaces alone counts all of them.
std::size_t trailing_spaces(std::string_view line) {
    const std::size_t last = line.find_last_not_of(' ');
    return last == std::string_view::npos ? line.size() : line.size() - 1 - last;
}

TEST(TextLengths, EveryLineHasItsLengthTextAndPadding) {
    for (const Screen& screen : screens()) {
        SCOPED_TRACE(screen.name);
        // ASSERT stops this test here on a count mismatch, so the loop below never indexes past
        // either sequence.
        ASSERT_EQ(screen.lines.size(), screen.rows.size());
        for (std::size_t i = 0; i < screen.rows.size(); ++i) {
            const std::string_view line = screen.lines[i];
            const Row& row = screen.rows[i];
            // Numbers the line from 1, the way the Row lists read in the table.
            SCOPED_TRACE("line " + std::to_string(i + 1) + ": \"" + std::string(line) + "\"");
            EXPECT_EQ(line.size(), row.length);
            if (!row.exact.empty()) {
                EXPECT_EQ(line, row.exact);
            }
            // front() needs a non-empty line, and an empty line has no padding to check.
            if (!line.empty()) {
                EXPECT_NE(line.front(), ' ');
                EXPECT_EQ(trailing_spaces(line), row.trailing_spaces);
            }
        }
    }
}

TEST(TextLengths, EveryLineIsPrintableAscii) {
    // Credit rows 8 and 9 and the location frames appear in no Screen, so only this scan covers
    // them.
    std::vector<std::string_view> all{kWelcome, kCreditRow8, kCreditRow9, kCreditRow11};
    for (const Screen& screen : screens()) {
        all.insert(all.end(), screen.lines.begin(), screen.lines.end());
    }
    for (const Lines location : kLocationFramed) {
        all.insert(all.end(), location.begin(), location.end());
    }
    for (std::string_view line : all) {
        for (char c : line) {
            // Where char is signed, a byte above 127 reads as negative and fails the lower bound,
            // so non-ASCII text is caught too.
            EXPECT_TRUE(c >= 32 && c <= 126) << "code " << static_cast<int>(c) << " in: " << line;
        }
    }
}

TEST(TextLengths, HelpRowsPutTheirHyphenInColumnThirty) {
    for (std::size_t row = 3; row <= 11; ++row) {
        // find returns the index of the space before the hyphen: 28 puts the hyphen at index 29,
        // column 30 counted from 1; rows 3 to 11 also count from 1, hence row - 1.
        EXPECT_EQ(kHelpScreen[row - 1].find(" - "), 28u) << kHelpScreen[row - 1];
    }
}

TEST(TextLengths, CreditsFitTheTitleBlock) {
    // Rows 8 and 9 start in column 34 and are padded to column 68.
    EXPECT_LE(kCreditRow8.size(), 35u);
    // Columns 34 to 68 inclusive hold 35 characters, the most either row may have.
    EXPECT_LE(kCreditRow9.size(), 35u);
    EXPECT_FALSE(kCreditRow8.empty());
    EXPECT_FALSE(kCreditRow9.empty());
}

TEST(TextLengths, FixedWordsStandWhereTheyBelong) {
    // Indices count from 0: kTimeOut[1] is the second line, and kEndingA[4] is the fifth, the
    // 84-character one in the table.
    EXPECT_TRUE(kTimeOut[1].starts_with("Dorwick,")) << kTimeOut[1];
    EXPECT_TRUE(kEndingA[4].ends_with("you lose, game over,")) << kEndingA[4];
    // kEndingC[2] is the 4-character third line; it must hold no space.
    EXPECT_EQ(kEndingC[2].find(' '), std::string_view::npos) << "the passage's last word alone";
    EXPECT_NE(kCrabs[0].find("Dorwack"), std::string_view::npos) << kCrabs[0];
    EXPECT_TRUE(kCrabs[0].ends_with('!')) << kCrabs[0];
    EXPECT_NE(kWelcome.find("Camp"), std::string_view::npos) << kWelcome;
}

}  // namespace
