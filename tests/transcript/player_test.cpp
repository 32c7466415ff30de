/*
 * Plays small transcripts against echo_program and checks the Outcome it returns: the report text,
 * the count of failures and the count of checks made. play_text parses each text as if read from a
 * file named echo.transcript, so every failure line of a report starts with that name.
 * failure_lines keeps only those lines and drops the screen picture printed after them. The tests
 * cover passing checks of every kind, the wording of each kind of failure, the layout of the
 * picture with expectations beside it, and the picture given once the program has ended.
 */
#include "tests/transcript/player.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/transcript/fake_programs.h"
#include "tests/transcript/parser.h"

using namespace transcript;

namespace {

// The file name given here is the prefix that failure_lines looks for, so the two must match.
Outcome play_text(const std::string& text) {
    std::istringstream in(text);
    return play(parse_transcript(in, "echo.transcript"), echo_program);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline splits on newlines, so a report that ends in a newline gives no empty last line.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines of a report that name a failure, without the screens.
std::vector<std::string> failure_lines(const std::string& report) {
    std::vector<std::string> lines;
    for (const auto& line : lines_of(report))
        if (line.starts_with("echo.transcript:")) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(Player, EveryKindOfCheckHolds) {
    const Outcome outcome = play_text(R"(# a whole session with the echo
row 1: >
> hello
row 1: > hello
row 2 ~ >
row 1 !~ bye
row 1 =~ ^> h.l+o$
cursor 2,3
running
type a b
rows 1-2:
  |> hello
  |> a b
wait 1s
screen:
  |> hello
  |> a b
key ESC
row 30: Press any key to continue
running
key x
exit 0
# after the end, the screen it left
row 30 ~ Press any key
)");
    EXPECT_EQ(outcome.report, "");
    EXPECT_EQ(outcome.failures, 0);
    // Seven single checks come before `type`, two from `rows 1-2:`, thirty from `screen:` (one per
    // row, though only two rows are written) and four after `key ESC`: 43 in all.
    EXPECT_EQ(outcome.checks, 7 + 2 + 30 + 4);
}

TEST(Player, FailuresNameTheirLineAndWhatWasSeen) {
    // Each text with the failure lines it must give, in order. In the first, the row with leading
    // spaces differs but the one with only trailing spaces passes; in the second, `=~ i$` holds on
    // "> hi" while `^h` does not.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"> hi\nrow 1: > ho\nrow 1:   > hi\nrow 1: > hi   ",
         {"echo.transcript:2: row 1 differs", "echo.transcript:3: row 1 differs"}},
        {"> hi\nrow 1 ~ ho\nrow 1 !~ h\nrow 1 =~ i$\nrow 1 =~ ^h",
         {"echo.transcript:2: row 1 does not contain \"ho\"", "echo.transcript:3: row 1 contains \"h\"",
          "echo.transcript:5: row 1 does not match \"^h\""}},
        {"cursor 2,1", {"echo.transcript:1: cursor is at 1,3, not 2,1"}},
        {"exit 0", {"echo.transcript:1: the program is still running, not ended with exit 0"}},
        {"key ESC\nexit 0", {"echo.transcript:2: the program is still running, not ended with exit 0"}},
        {"key ESC\nkey x\nexit 1\nrunning",
         {"echo.transcript:3: the program ended with exit 0, not 1",
          "echo.transcript:4: the program is not running: it ended with exit 0"}},
    };
    for (const auto& [text, failures] : cases) {
        const Outcome outcome = play_text(text);
        EXPECT_EQ(failure_lines(outcome.report), failures) << text;
        // Checks that the failure count agrees with the number of named lines, so no failure goes
        // unreported.
        EXPECT_EQ(outcome.failures, static_cast<int>(failures.size())) << text;
    }
}

TEST(Player, ReportShowsTheScreenBesideWhatIsExpected) {
    // Two row checks on row 2 pass and one check on row 1 fails, so the picture shows both a
    // marked check and a row carrying two checks.
    const Outcome outcome = play_text("> hi\nrow 1: > ho\nrow 2 ~ >\nrow 2 !~ x\n");
    const auto lines = lines_of(outcome.report);
    const std::string edge = "     +" + std::string(80, '-') + "+";
    const auto row = [](const std::string& number, const std::string& text) {
        return number + " |" + text + std::string(80 - text.size(), ' ') + "|";
    };
    // 35 lines are one failure line, the heading, two frame edges, 30 rows and one extra line for
    // the second check on row 2.
    ASSERT_EQ(lines.size(), 35u) << outcome.report;
    EXPECT_EQ(lines[0], "echo.transcript:2: row 1 differs");
    // 12:00:00.800 is the default start time of day, noon, plus the 0.800 s elapsed.
    EXPECT_EQ(lines[1],
              "  the screen at 0.800s (12:00:00.800), cursor 2,3, beside it what is expected (! where it fails):");
    EXPECT_EQ(lines[2], edge);
    // " ! " marks the failing check and "   " a passing one, right after the closing bar.
    EXPECT_EQ(lines[3], row("   1", "> hi") + " ! > ho");
    EXPECT_EQ(lines[4], row("   2", ">") + "   ~ >");
    // A second check on the same row is written under the first: 87 spaces are the width of "   2
    // |", 80 columns and "|".
    EXPECT_EQ(lines[5], std::string(87, ' ') + "   !~ x");
    // A row with no checks is printed with its frame and nothing beside it.
    EXPECT_EQ(lines[6], row("   3", ""));
    EXPECT_EQ(lines[33], row("  30", ""));
    EXPECT_EQ(lines[34], edge);
}

TEST(Player, PicturesAfterTheEndShowTheLastScreen) {
    // ESC then x ends the echo program early, so the check after `wait 10s` is judged against the
    // screen the program left.
    const Outcome outcome = play_text("start 23:59:59\nkey ESC\nkey x\nwait 10s\nrow 30: Goodbye");
    const auto lines = lines_of(outcome.report);
    ASSERT_GE(lines.size(), 2u) << outcome.report;
    EXPECT_TRUE(lines[1].starts_with("  the program ended at 0.")) << lines[1];
    // The time of day is taken at the moment the program ended, still before midnight, not 10 s
    // later.
    EXPECT_NE(lines[1].find("(23:59:59."), std::string::npos) << lines[1];
    EXPECT_NE(outcome.report.find("|Press any key to continue"), std::string::npos);
}
