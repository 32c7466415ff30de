/*
 * Reads transcript text line by line into a Transcript, which holds a headless KeyScript of timed
 * input and a list of Observations. Each Observation is a script checkpoint paired with the
 * expectations to check on that picture. parse_transcript feeds each line to Parser::read, then
 * calls finish. read sends "|" lines into an open block, closes the block on any other line, skips
 * blank lines and "#" comments, and tries input steps before expectation steps. Three flags share
 * the timing state. Input sets settle_due_, so the next picture first waits settle_us_. A plain
 * wait clears it. Consecutive expectations reuse one picture until the next input or wait. Every
 * error throws a ParseError naming the file and the current line.
 */
#include "tests/transcript/parser.h"

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/cell_grid.h"
#include "tests/transcript/clock_text.h"
#include "tests/transcript/key_names.h"

namespace transcript {
namespace {

// The settle time after input before a picture. With no settle line, a bare "row 1:" is pictured
// at 500 ms.
constexpr std::int64_t kDefaultSettleUs = 500'000;
// One day in microseconds; wait_until works modulo this.
constexpr std::int64_t kDayUs = kMillisecondsPerDay * 1000;

std::string_view trim_left(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view{} : s.substr(first);
}

std::string_view trim_right(std::string_view s) {
    // Also strips '\r', so files with CRLF line ends read the same; trim_left leaves '\r' alone.
    const auto last = s.find_last_not_of(" \t\r");
    return last == std::string_view::npos ? std::string_view{} : s.substr(0, last + 1);
}

// Text in double quotes keeps its outer spaces, which editors would strip.
std::string unquote(std::string_view s) {
    // Strips only a matching pair of outer quotes; a lone '"' or an unquoted text passes through
    // unchanged.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return std::string(s);
}

// Whole-text match: trailing junk after a valid form makes it fail.
bool matches(std::string_view text, const std::regex& pattern, std::cmatch& match) {
    return std::regex_match(text.data(), text.data() + text.size(), match, pattern);
}

class Parser {
public:
    explicit Parser(const std::string& file) { transcript_.file = file; }

    void read(int number, std::string_view text) {
        line_ = number;
        text = trim_right(text);
        // Spaces before '|' are allowed, but everything after '|' is kept, so "  |      N" expects
        // "      N". The right end has already been trimmed.
        if (block_ && trim_left(text).starts_with('|')) return block_row(trim_left(text).substr(1));
        // Any other line closes an open block, including a blank line or a comment. A "|" row
        // after a blank line therefore reaches step and fails.
        close_block();
        text = trim_left(text);
        if (text.empty() || text.starts_with('#')) return;
        step(text);
    }

    // Closes a block that runs to the end of the file, so it still gets checked, padded or
    // reported.
    Transcript finish() {
        close_block();
        return std::move(transcript_);
    }

private:
    // A block of exact rows under `rows A-B:` or `screen:`.
    struct Block {
        // Row number of the block's first row, used in the count error.
        int first_row;
        // The row number the next "|" line will fill.
        int next_row;
        int last_row;
        // True for screen:, whose unwritten rows are padded with empty exact rows.
        bool whole_screen;
        // Line of the block header, used for padded rows and for the count error.
        int line;
    };

    [[noreturn]] void fail(const std::string& message) const {
        throw ParseError(transcript_.file + ":" + std::to_string(line_) + ": " + message);
    }

    headless::KeyScript& script() { return transcript_.script; }

    // Something the player does: the next picture waits for it to settle.
    headless::KeyScript& input() {
        // Input ends the current picture, so any later expectation gets a new one.
        observing_ = false;
        settle_due_ = true;
        // After any input, wait or expectation, a later start line is rejected.
        started_ = true;
        return script();
    }

    void wait(std::int64_t duration_us) {
        // A wait cancels a pending settle, so a picture right after a wait is taken at the wait's
        // end with no settle added.
        observing_ = false;
        settle_due_ = false;
        started_ = true;
        script().wait_us(duration_us);
    }

    // Consecutive expectations share one picture.
    Observation& observation() {
        if (!observing_) {
            // The settle is added lazily, only when a picture follows input, and only once per
            // picture.
            if (settle_due_) script().wait_us(settle_us_);
            settle_due_ = false;
            started_ = true;
            observing_ = true;
            const int checkpoint = script().checkpoint();
            // The picture is tied to the script's next checkpoint and to the script time at this
            // point.
            transcript_.observations.push_back(Observation{checkpoint, script().now_us(), {}});
        }
        return transcript_.observations.back();
    }

    void expect(Expectation expectation) { observation().expectations.push_back(std::move(expectation)); }

    void expect_row(Expectation::Kind kind, int row, std::string text, int line) {
        // Rejects a row outside 1 to kRows at parse time; a row 0 or 31 fails here.
        if (row < 1 || row > platform::kRows) fail("no row " + std::to_string(row) + " on the screen");
        Expectation e{.kind = kind, .line = line, .row = row};
        e.text = std::move(text);
        if (kind == Expectation::Kind::RowMatches) {
            // Compiles the pattern once while parsing, so a bad regex becomes a ParseError on this
            // line instead of a failure during the run.
            try {
                e.pattern = std::regex(e.text);
            } catch (const std::regex_error& error) {
                fail("bad pattern: " + std::string(error.what()));
            }
        }
        expect(std::move(e));
    }

    void block_row(std::string_view text) {
        if (block_->next_row > block_->last_row) fail("more rows than the block names");
        // Uses the current line, so each block row carries its own line number in reports.
        expect_row(Expectation::Kind::RowIs, block_->next_row++, std::string(text), line_);
    }

    void close_block() {
        if (!block_) return;
        // Takes the block out and clears block_, so each block is closed exactly once.
        const Block block = *std::exchange(block_, std::nullopt);
        if (block.whole_screen) {
            // For screen:, rows after the last written one expect "" and carry the header's line.
            // For example, with two rows written, rows 3-30 get the header line.
            for (int row = block.next_row; row <= platform::kRows; ++row)
                expect_row(Expectation::Kind::RowIs, row, "", block.line);
        } else if (block.next_row <= block.last_row) {
            // Points the error at the block header rather than at the line that closed the block.
            line_ = block.line;
            fail("rows " + std::to_string(block.first_row) + "-" + std::to_string(block.last_row) + " names " +
                 std::to_string(block.last_row - block.first_row + 1) + " rows, but the block has " +
                 std::to_string(block.next_row - block.first_row));
        }
    }

    int key(std::string_view name) {
        const auto code = key_code_named(name);
        if (!code) fail("no key named \"" + std::string(name) + "\"");
        return *code;
    }

    std::int64_t duration(std::string_view text) {
        const auto us = parse_duration_us(text);
        if (!us) fail("not a duration: \"" + std::string(text) + "\" (say 250ms, 5s or 1m30s)");
        return *us;
    }

    void wait_until(std::string_view text) {
        const auto target_ms = parse_time_of_day_ms(text);
        if (!target_ms) fail("not a time of day: \"" + std::string(text) + "\" (say 00:29:59.000)");
        // Current time of day in µs: the start time plus script time so far, taken modulo one day.
        const std::int64_t now_us = (transcript_.start_time_of_day_ms * 1000 + script().now_us()) % kDayUs;
        // Waits forward to the target, wrapping past midnight. From 23:59:50 to 00:00:01, (1e6 −
        // 86,390e6) mod day is −86,389e6, and adding kDayUs then taking mod day gives 11e6, i.e.
        // 11 s. A target equal to now waits 0, not a full day.
        wait(((*target_ms * 1000 - now_us) % kDayUs + kDayUs) % kDayUs);
    }

    void step(std::string_view text) {
        if (text.starts_with('|')) fail("a block row with no rows A-B: or screen: above it");
        try {
            // Each step parser returns false when the text is not its form; only when both decline
            // is the line unreadable.
            if (!input_step(text) && !expectation_step(text)) fail("cannot read \"" + std::string(text) + "\"");
        } catch (const std::out_of_range&) {
            fail("a number too large in \"" + std::string(text) + "\"");
        }
    }

    bool input_step(std::string_view text) {
        static const std::regex kKeys(R"(keys\s+(\d+)\s+(\S+))");
        std::cmatch m;
        // "> text" enters a command; the text is unquoted, so surrounding spaces survive inside
        // quotes.
        if (text.starts_with('>')) {
            input().command(unquote(trim_left(text.substr(1))));
            return true;
        }
        const auto space = text.find_first_of(" \t");
        const std::string_view word = text.substr(0, space);
        // rest is empty for a one-word line, so the `!rest.empty()` tests below send a bare "wait"
        // or "key" on to be unreadable.
        const std::string_view rest = space == std::string_view::npos ? "" : trim_left(text.substr(space));
        if (word == "start" && !rest.empty()) {
            if (started_) fail("start must come before any input, wait or expectation");
            const auto ms = parse_time_of_day_ms(rest);
            if (!ms) fail("not a time of day: \"" + std::string(rest) + "\" (say 23:30:00)");
            transcript_.start_time_of_day_ms = *ms;
        } else if (word == "settle" && !rest.empty()) {
            // Affects only later pictures, and does not mark the transcript started.
            settle_us_ = duration(rest);
        } else if (word == "type" && !rest.empty()) {
            input().type(unquote(rest));
        } else if (word == "key" && !rest.empty()) {
            input().stroke(key(rest));
        } else if (word == "press" && !rest.empty()) {
            input().press(key(rest));
        } else if (word == "release" && !rest.empty()) {
            input().release(key(rest));
        } else if (matches(text, kKeys, m)) {
            const int code = key(m[2].str());
            // Calls input() on each stroke, so a count of 0 adds no input and leaves settle_due_
            // unchanged.
            for (int n = std::stoi(m[1].str()); n > 0; --n) input().stroke(code);
        } else if (word == "wait" && rest.starts_with("until ")) {
            wait_until(trim_left(rest.substr(6)));
        } else if (word == "wait" && !rest.empty()) {
            wait(duration(rest));
        } else if (text == "pause") {
            input().pause();
        } else if (text == "resume") {
            input().resume();
        } else {
            return false;
        }
        return true;
    }

    bool expectation_step(std::string_view text) {
        using enum Expectation::Kind;
        // Tries "!~" and "=~" before "~", and drops at most one space after the operator. "row 3:
        // x  y" therefore expects "  x  y".
        static const std::regex kRow(R"(row\s+(\d+)\s*(:|!~|=~|~) ?(.*))");
        static const std::regex kRows(R"(rows\s+(\d+)\s*-\s*(\d+)\s*:)");
        static const std::regex kCursor(R"(cursor\s+(\d+)\s*,\s*(\d+))");
        static const std::regex kExit(R"(exit\s+(-?\d+))");
        std::cmatch m;
        if (matches(text, kRow, m)) {
            const std::string op = m[2].str();
            const auto kind = op == ":" ? RowIs : op == "~" ? RowHas : op == "!~" ? RowLacks : RowMatches;
            // Exact rows are kept as written: a row may well begin and end with a quote.
            const bool substring = kind == RowHas || kind == RowLacks;
            // Only "~" and "!~" texts are unquoted; exact rows and patterns keep any quotes.
            expect_row(kind, std::stoi(m[1].str()), substring ? unquote(m[3].str()) : m[3].str(), line_);
        } else if (matches(text, kRows, m)) {
            const int first = std::stoi(m[1].str());
            const int last = std::stoi(m[2].str());
            if (first < 1 || last > platform::kRows || first > last) fail("rows must lie within 1-30, first to last");
            // Opens or joins the picture at the header, so block rows share it with the
            // expectations just above.
            observation();
            // next_row starts at first, and last bounds how many "|" rows may follow.
            block_ = Block{first, first, last, false, line_};
        } else if (text == "screen:") {
            observation();
            block_ = Block{1, 1, platform::kRows, true, line_};
        } else if (matches(text, kCursor, m)) {
            expect({.kind = Cursor, .line = line_, .row = std::stoi(m[1].str()), .column = std::stoi(m[2].str())});
        } else if (matches(text, kExit, m)) {
            // The pattern allows a sign, so negative exit statuses can be expected.
            expect({.kind = Exit, .line = line_, .status = std::stoi(m[1].str())});
        } else if (text == "running") {
            expect({.kind = Running, .line = line_});
        } else {
            return false;
        }
        return true;
    }

    Transcript transcript_;
    int line_ = 0;
    // The current settle time, changed by "settle" lines.
    std::int64_t settle_us_ = kDefaultSettleUs;
    bool settle_due_ = true;  // the start of the program counts as input
    // True while expectations are still being added to the last observation.
    bool observing_ = false;
    bool started_ = false;
    // The open rows or screen block, if any.
    std::optional<Block> block_;
};

}  // namespace

Transcript parse_transcript(std::istream& in, const std::string& file) {
    Parser parser(file);
    std::string text;
    // Line numbers start at 1, matching what fail reports.
    for (int number = 1; std::getline(in, text); ++number) parser.read(number, text);
    return parser.finish();
}

Transcript load_transcript(const std::string& path) {
    std::ifstream in(path);
    // A file that cannot be opened gives an error with no line number.
    if (!in) throw ParseError(path + ": cannot open");
    return parse_transcript(in, path);
}

}  // namespace transcript
