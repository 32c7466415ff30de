/*
 * Checks the invariants of a running game and of a finished screen page. check reports the first
 * broken invariant as text, and it remembers item flags between calls, so one checker must follow
 * a single game from its start.
 */
#include "invariants.h"

namespace robust {

std::optional<std::string> InvariantChecker::check(const game::GameState& state,
                                                   const platform::TextPlatform::Cursor& cursor) {
    if (state.location < 1 || state.location > 25) return "location number " + std::to_string(state.location);
    for (std::size_t item = 0; item < flags_.size(); ++item) {
        // flags_ holds what was carried at the previous check and starts all false. An item
        // carried then and not now fails; anything newly carried is remembered for later checks.
        if (flags_[item] && !state.item_flags[item]) return "item " + std::to_string(item) + " is no longer carried";
        flags_[item] = state.item_flags[item];
    }
    // Cursor rows and columns are 1-based and must lie on the screen.
    if (cursor.row < 1 || cursor.row > platform::kRows || cursor.column < 1 || cursor.column > platform::kColumns)
        return "cursor at row " + std::to_string(cursor.row) + ", column " + std::to_string(cursor.column);
    return std::nullopt;
}

std::optional<std::string> check_printable(const platform::Page& page) {
    for (int row = 1; row <= platform::kRows; ++row) {
        for (int column = 1; column <= platform::kColumns; ++column) {
            const int ch = page.get(row, column).ch;
            // Only codes 32 to 126 pass. The first other one is reported with its 1-based row and
            // column.
            if (ch < 32 || ch > 126)
                return "character " + std::to_string(ch) + " at row " + std::to_string(row) + ", column " +
                       std::to_string(column);
        }
    }
    return std::nullopt;
}

}  // namespace robust
