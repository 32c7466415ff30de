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

// Y or Enter answers Yes (or OK), N or Escape answers No (or OK); other keys
// leave the box up.
std::optional<bool> answer_of(const MessageBox& box, const KeyMeaning& meaning);

// The box as one line for standard error.
std::string log_line(const MessageBox& box);

}  // namespace window
