/*
 * Tests the transcript parser on inline text. Helpers reduce a parse to observation times in
 * milliseconds or to its press and release events, and each case compares that against the
 * expected list.
 */
#include "tests/transcript/parser.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/key_codes.h"

using namespace transcript;
using headless::ScriptEvent;

namespace {

Transcript parse(const std::string& text) {
    std::istringstream in(text);
    return parse_transcript(in, "t.transcript");
}

std::vector<std::int64_t> observation_times_ms(const Transcript& t) {
    std::vector<std::int64_t> times;
    // Truncates to whole milliseconds, which holds exactly because parsed durations are whole
    // milliseconds.
    for (const auto& o : t.observations) times.push_back(o.at_us / 1000);
    return times;
}

using KeyEvent = std::pair<ScriptEvent::Kind, int>;

std::vector<KeyEvent> key_events(const Transcript& t) {
    std::vector<KeyEvent> keys;
    // Keeps only Press and Release, so pause, resume and waits do not appear.
    for (const auto& e : t.script.events())
        if (e.kind == ScriptEvent::Kind::Press || e.kind == ScriptEvent::Kind::Release)
            keys.emplace_back(e.kind, e.value);
    return keys;
}

}  // namespace

TEST(Parser, PicturesWaitForInputToSettleButNotAfterAWait) {
    // Each case lists picture times in ms. Expectations after one input share a picture. A wait
    // suppresses the settle, and "wait until" a time equal to the start waits nothing, so that
    // picture is at 0.
    const std::pair<const char*, std::vector<std::int64_t>> cases[] = {
        {"row 1:", {500}},  // the start of the program counts as input
        {"settle 50ms\nkey a\nrow 1:\n# still the same picture\n\ncursor 1,1\nrunning", {150}},
        {"key a\nrow 1:\nkey b\nrow 1:", {600, 1200}},
        {"> ab\nwait 2s\nrow 1:", {2300}},
        {"wait 1s\nrow 1:\nwait 1m30s\nrow 1:", {1000, 91000}},
        {"settle 0ms\n> \" n \"\nrow 1:", {400}},
        {"start 23:59:50\n> x\nwait until 00:00:01.000\nrow 1:", {11000}},
        {"start 12:00:00\nwait until 12:00:00\nrow 1:", {0}},
        {"keys 20000 x\nexit 0", {2'000'500}},
    };
    for (const auto& [text, times] : cases) EXPECT_EQ(observation_times_ms(parse(text)), times) << text;
}

TEST(Parser, KeyInput) {
    using enum ScriptEvent::Kind;
    using namespace platform::keys;
    const std::pair<const char*, std::vector<KeyEvent>> cases[] = {
        {"> go", {{Press, 'g'}, {Release, 'g'}, {Press, 'o'}, {Release, 'o'}, {Press, kEnter}, {Release, kEnter}}},
        {">", {{Press, kEnter}, {Release, kEnter}}},
        {"type \" n\"", {{Press, ' '}, {Release, ' '}, {Press, 'n'}, {Release, 'n'}}},
        {"key a\nkey A\nkey ?",
         {{Press, 'a'}, {Release, 'a'}, {Press, 'A'}, {Release, 'A'}, {Press, '?'}, {Release, '?'}}},
        {"key f1\nkey PageDown", {{Press, kF1}, {Release, kF1}, {Press, kPageDown}, {Release, kPageDown}}},
        {"press SHIFT\npress CTRL\nkey h\nrelease ctrl\nrelease shift",
         {{Press, kShift}, {Press, kControl}, {Press, 'h'}, {Release, 'h'}, {Release, kControl}, {Release, kShift}}},
        {"keys 2 BACKSPACE", {{Press, kBackspace}, {Release, kBackspace}, {Press, kBackspace}, {Release, kBackspace}}},
    };
    for (const auto& [text, events] : cases) EXPECT_EQ(key_events(parse(text)), events) << text;
}

TEST(Parser, StartPauseAndResume) {
    // pause and resume land at the script time reached by the waits before them: 1 s and 2 s.
    const auto t = parse("# a late start\nstart 23:59:50.250\nwait 1s\npause\nwait 1s\nresume");
    EXPECT_EQ(t.start_time_of_day_ms, 86'390'250);
    std::vector<std::pair<ScriptEvent::Kind, std::int64_t>> events;
    for (const auto& e : t.script.events()) events.emplace_back(e.kind, e.at_us);
    EXPECT_EQ(events,
              (decltype(events){{ScriptEvent::Kind::Pause, 1'000'000}, {ScriptEvent::Kind::Resume, 2'000'000}}));
    // An empty transcript keeps the default start of 12:00:00, i.e. 43,200,000 ms.
    EXPECT_EQ(parse("").start_time_of_day_ms, 12 * 3600 * 1000);
}

TEST(Parser, RowTextsKeepInnerAndLeadingSpaces) {
    // Row 3 loses one space after ':' and its trailing spaces. Row 5's quotes are stripped, but
    // row 8 keeps them because exact rows are not unquoted.
    const auto t = parse("row 3:   x  y  \nrow 4:\nrow 5 ~ \" x \"\nrow 6 !~ a b\nrow 7 =~ ^\\s+N$\nrow 8: \"q\"");
    ASSERT_EQ(t.observations.size(), 1u);
    std::vector<std::pair<int, std::string>> rows;
    for (const auto& e : t.observations[0].expectations) rows.emplace_back(e.row, e.text);
    EXPECT_EQ(rows, (decltype(rows){{3, "  x  y"}, {4, ""}, {5, " x "}, {6, "a b"}, {7, "^\\s+N$"}, {8, "\"q\""}}));
}

TEST(Parser, BlocksBecomeExactRowsWithTheirOwnLines) {
    const auto rows = [](const Transcript& t) {
        std::vector<std::tuple<int, std::string, int>> out;
        for (const auto& e : t.observations.at(0).expectations) out.emplace_back(e.row, e.text, e.line);
        return out;
    };
    using Rows = std::vector<std::tuple<int, std::string, int>>;
    EXPECT_EQ(rows(parse("rows 13-15:\n  |      N\n  |*--* W + E\n  |\ncursor 1,1")),
              (Rows{{13, "      N", 2}, {14, "*--* W + E", 3}, {15, "", 4}, {1, "", 5}}));

    const auto screen = rows(parse("> x\nscreen:\n|> x\n|>"));
    ASSERT_EQ(screen.size(), 30u);
    EXPECT_EQ(screen[0], (std::tuple<int, std::string, int>{1, "> x", 3}));
    EXPECT_EQ(screen[1], (std::tuple<int, std::string, int>{2, ">", 4}));
    // Padded rows carry the screen: header's line, 2.
    EXPECT_EQ(screen[29], (std::tuple<int, std::string, int>{30, "", 2})) << "rows the block leaves out are empty";
}

TEST(Parser, ErrorsNameTheLine) {
    const std::tuple<const char*, const char*> cases[] = {
        {"bogus", "t.transcript:1: cannot read \"bogus\""},
        {"> a\nstart 12:00:00", "t.transcript:2: start must come before"},
        {"start 25:00:00", "t.transcript:1: not a time of day"},
        {"wait 5", "t.transcript:1: not a duration"},
        {"wait until noon", "t.transcript:1: not a time of day"},
        {"key FOO", "t.transcript:1: no key named \"FOO\""},
        {"row 31: x", "t.transcript:1: no row 31"},
        {"row 0 ~ x", "t.transcript:1: no row 0"},
        {"row 1 =~ (", "t.transcript:1: bad pattern"},
        {"rows 5-2:", "t.transcript:1: rows must lie within"},
        {"\nrows 1-3:\n  |a\n  |b\n> x", "t.transcript:2: rows 1-3 names 3 rows, but the block has 2"},
        {"rows 1-1:\n |a\n |b", "t.transcript:3: more rows than the block names"},
        {"screen:\n|a\n\n|b", "t.transcript:4: a block row with no"},
        {"exit zero", "t.transcript:1: cannot read"},
        {"keys 99999999999 x", "t.transcript:1: a number too large"},
    };
    // Each case must throw, and the message is checked by prefix only.
    for (const auto& [text, message] : cases) {
        try {
            parse(text);
            ADD_FAILURE() << "no error for: " << text;
        } catch (const ParseError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(message)) << error.what();
        }
    }
}
