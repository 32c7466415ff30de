/*
 * Byte-wise string helpers for the game. The trims treat only code 32 as a space, and upper_case
 * changes only a to z. Positions count from 1, and out-of-range counts are clamped instead of
 * failing.
 */
#include "platform/strings.h"

#include <algorithm>

namespace platform {

std::string upper_case(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string trim_left(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string{} : std::string(s.substr(first));
}

std::string trim_right(std::string_view s) {
    const auto last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string{} : std::string(s.substr(0, last + 1));
}

std::string left_part(std::string_view s, int n) {
    // Clamping in long long keeps a negative n at 0 and a large n at the length, so
    // left_part("abc", 5) is "abc".
    const auto count = static_cast<std::size_t>(std::clamp<long long>(n, 0, static_cast<long long>(s.size())));
    return std::string(s.substr(0, count));
}

std::string spaces(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string{}; }

int find_text(std::string_view s, std::string_view pattern) {
    const auto at = s.find(pattern);
    // The 0-based find result becomes 1-based: "b" in "abc" gives 2, and an empty pattern gives 1.
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

}  // namespace platform
