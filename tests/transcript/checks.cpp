/*
 * Turns each transcript expectation into a pass or a failure message against one observed picture
 * and exit state, and renders row expectations back into transcript syntax for reports. mismatch
 * returns nothing when the expectation holds and a readable reason when it does not. Row numbers
 * are 1-based, and the parser only accepts rows 1 to platform::kRows.
 */
#include "tests/transcript/checks.h"

namespace transcript {

std::optional<std::string> mismatch(const Expectation& e, const Observed& observed) {
    using enum Expectation::Kind;
    // Maps the 1-based row to a vector index. It is a lambda so that only the row cases index the
    // screen; Cursor, Exit and Running never touch a row.
    const auto row_text = [&] { return observed.screen.rows[static_cast<std::size_t>(e.row - 1)]; };
    const auto row_name = "row " + std::to_string(e.row);
    const auto quoted = "\"" + e.text + "\"";
    switch (e.kind) {
        case RowIs: {
            std::string expected = e.text;
            // Drops trailing spaces from the expected text, so "ab  " becomes "ab". For an
            // all-space text, find_last_not_of gives npos, npos + 1 wraps to 0, and the whole
            // string is erased.
            expected.erase(expected.find_last_not_of(' ') + 1);
            if (row_text() != expected) return row_name + " differs";
            break;
        }
        case RowHas:
            if (row_text().find(e.text) == std::string::npos) return row_name + " does not contain " + quoted;
            break;
        case RowLacks:
            if (row_text().find(e.text) != std::string::npos) return row_name + " contains " + quoted;
            break;
        case RowMatches:
            // regex_search, not regex_match, so the pattern may hit anywhere in the row unless it
            // is anchored with ^ or $.
            if (!std::regex_search(row_text(), e.pattern)) return row_name + " does not match " + quoted;
            break;
        case Cursor:
            if (observed.screen.cursor_row != e.row || observed.screen.cursor_column != e.column)
                return "cursor is at " + std::to_string(observed.screen.cursor_row) + "," +
                       std::to_string(observed.screen.cursor_column) + ", not " + std::to_string(e.row) + "," +
                       std::to_string(e.column);
            break;
        case Exit:
            // An empty exit_status means the program had not ended by the time of this
            // observation, not that it never ends.
            if (!observed.exit_status)
                return "the program is still running, not ended with exit " + std::to_string(e.status);
            if (*observed.exit_status != e.status)
                return "the program ended with exit " + std::to_string(*observed.exit_status) + ", not " +
                       std::to_string(e.status);
            break;
        case Running:
            if (observed.exit_status)
                return "the program is not running: it ended with exit " + std::to_string(*observed.exit_status);
            break;
    }
    return std::nullopt;
}

std::string written_form(const Expectation& e) {
    using enum Expectation::Kind;
    switch (e.kind) {
        case RowHas:
            return "~ " + e.text;
        case RowLacks:
            return "!~ " + e.text;
        case RowMatches:
            return "=~ " + e.text;
        // RowIs returns its exact text unprefixed; non-row kinds also land here and return their
        // text field.
        default:
            return e.text;
    }
}

}  // namespace transcript
