#pragma once

#include <string>
#include <string_view>

namespace platform {

// Formats value into the first numeric field ("#", "##.###", ...) of picture
// met from position (1-based), appending the picture's text up to the next
// field to output. Returns that field's position, or 0 at the picture's end.
int print_number_formatted(std::string_view picture, float value, int position, std::string& output);

}  // namespace platform
