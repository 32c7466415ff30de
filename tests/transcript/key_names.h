#pragma once

#include <optional>
#include <string_view>

namespace transcript {

// The key code of a key as a transcript names it: one character stands for
// itself ("a", "A", "7", "?"); longer names ("ENTER", "F1", "SHIFT") are
// looked up without regard to case.
std::optional<int> key_code_named(std::string_view name);

}  // namespace transcript
