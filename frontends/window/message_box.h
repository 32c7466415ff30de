#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frontends/window/key_meaning.h"
#include "platform/cell_grid.h"

namespace window {

// A small modal box drawn over the middle of the screen in text cells.
struct MessageBox {
    enum class Buttons { Ok, YesNo };
    std::string caption;
    std::string text;  // lines separated by '\n'
    Buttons buttons = Buttons::Ok;
};

platform::CellGrid with_box(const platform::CellGrid& page, const MessageBox& box);

// Y, Enter or Space answers Yes (or OK): the focused button, as a desktop box
// has it; N or Escape answers No (or OK); other keys leave the box up.
std::optional<bool> answer_of(const MessageBox& box, const KeyMeaning& meaning);

// The answer of the button drawn in this cell of the page (row and column
// counted from 0), if any.
std::optional<bool> answer_at(const MessageBox& box, int row, int column);

// The box as one line for standard error.
std::string log_line(const MessageBox& box);

}  // namespace window
