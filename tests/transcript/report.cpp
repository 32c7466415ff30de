/*
 * Builds the text that explains the failures of one observation. It first writes one "file:line:
 * message" line per failure, then a heading with the moment of the screen (or of the program's
 * end), its cursor, and then the screen inside a frame. Each row is padded to the full width, and
 * each row check on that row is written beside it, with "!" where that check failed. Extra checks
 * on one row go on lines of spaces as wide as the framed row, so all the checks line up.
 */
#include "tests/transcript/report.h"

#include <algorithm>
#include <cstdio>

#include "platform/cell_grid.h"
#include "tests/transcript/clock_text.h"

namespace transcript {
namespace {

// Cursor expectations also set row, so they are excluded by kind; Exit and Running keep row 0.
bool is_row_check(const Expectation& e) { return e.row > 0 && e.kind != Expectation::Kind::Cursor; }

std::string moment(const Transcript& transcript, std::int64_t at_us) {
    // at_us is microseconds and the time of day milliseconds: 800000 us after the default noon
    // start gives 12:00:00.800.
    return format_elapsed(at_us) + " (" + format_time_of_day(transcript.start_time_of_day_ms + at_us / 1000) + ")";
}

// The five leading spaces match the width of the "%4d " row numbers.
std::string frame_edge() { return "     +" + std::string(platform::kColumns, '-') + "+\n"; }

}  // namespace

std::string failure_report(const Transcript& transcript, const Observation& observation, const Observed& observed,
                           const std::vector<Failure>& failures) {
    std::string out;
    for (const auto& failure : failures)
        out += transcript.file + ":" + std::to_string(failure.expectation->line) + ": " + failure.message + "\n";

    const auto& screen = observed.screen;
    // last_screen chooses between "ended at … its last screen" and "the screen at …"; both time
    // the same screen.
    out += observed.last_screen ? "  the program ended at " + moment(transcript, screen.at_us) + "; its last screen"
                                : "  the screen at " + moment(transcript, screen.at_us);
    out += ", cursor " + std::to_string(screen.cursor_row) + "," + std::to_string(screen.cursor_column) +
           ", beside it what is expected (! where it fails):\n";
    out += frame_edge();
    for (int row = 1; row <= platform::kRows; ++row) {
        const std::string& actual = screen.rows[static_cast<std::size_t>(row - 1)];
        char number[8];
        std::snprintf(number, sizeof number, "%4d ", row);
        std::string line = number + ("|" + actual) + std::string(platform::kColumns - actual.size(), ' ') + "|";
        // Later checks on the row go after this many spaces so they line up with the first.
        const std::string blank_line(line.size(), ' ');
        bool first = true;
        for (const auto& e : observation.expectations) {
            if (!is_row_check(e) || e.row != row) continue;
            // A failure belongs to a check by pointer identity, so the failures must point into
            // this observation's own expectations vector.
            const bool failed = std::ranges::any_of(failures, [&](const Failure& f) { return f.expectation == &e; });
            std::string beside = (first ? line : blank_line) + (failed ? " ! " : "   ") + written_form(e);
            // Trims the trailing spaces of what is written beside the frame.
            beside.erase(beside.find_last_not_of(' ') + 1);
            out += beside + "\n";
            first = false;
        }
        // A row with no checks is written as it is, closing bar last.
        if (first) out += line + "\n";
    }
    out += frame_edge();
    return out;
}

}  // namespace transcript
