#pragma once

#include <version>

#ifdef __cpp_lib_source_location
#include <source_location>
#endif

namespace platform {

// The caller's source line, which the error box shows.
#ifdef __cpp_lib_source_location
using SourceLocation = std::source_location;
#else
// Clang 14 cannot build libstdc++'s std::source_location; its builtin gives the same line.
class SourceLocation {
public:
    static constexpr SourceLocation current(unsigned line = __builtin_LINE()) { return SourceLocation(line); }
    constexpr unsigned line() const { return line_; }

private:
    constexpr explicit SourceLocation(unsigned line) : line_(line) {}
    unsigned line_;
};
#endif

}  // namespace platform
