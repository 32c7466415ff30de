#pragma once

#include <string>
#include <string_view>

// The string operations the game uses, on single-byte strings.
namespace platform {

std::string upper_case(std::string_view s);   // a-z to A-Z, nothing else
std::string trim_left(std::string_view s);    // leading spaces (code 32) only
std::string trim_right(std::string_view s);   // trailing spaces (code 32) only
std::string left_part(std::string_view s, int n);  // n clamped to 0..length
std::string spaces(int n);                    // "" when n <= 0
int find_text(std::string_view s, std::string_view pattern);  // 1-based, 0 when absent

}  // namespace platform
