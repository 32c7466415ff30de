/*
 * Converts transcript durations and clock times into integer microseconds and milliseconds, and
 * formats them back for reports. Both parsers demand a whole-string match and return nothing on
 * any other text.
 */
#include "tests/transcript/clock_text.h"

#include <cmath>
#include <cstdio>
#include <regex>

namespace transcript {

std::optional<std::int64_t> parse_duration_us(std::string_view text) {
    // Each unit is optional but must come in the order h, m, s, ms, and each at most once. The
    // (?!s) stops the "m" of "ms" from being read as minutes.
    static const std::regex kDuration(
        R"((?:(\d+(?:\.\d+)?)h)?(?:(\d+(?:\.\d+)?)m(?!s))?(?:(\d+(?:\.\d+)?)s)?(?:(\d+)ms)?)");
    static constexpr double kUnitUs[] = {3600e6, 60e6, 1e6, 1e3};
    std::cmatch match;
    // Every part of the regex is optional, so an empty text would match as zero. The empty check
    // rejects it first.
    if (text.empty() || !std::regex_match(text.data(), text.data() + text.size(), match, kDuration))
        return std::nullopt;
    double us = 0;
    // Sums the matched parts, e.g. "1m0s500ms" gives 60e6 + 0 + 500e3 = 60,500,000 µs.
    for (std::size_t part = 0; part < 4; ++part)
        if (match[part + 1].matched) us += std::stod(match[part + 1].str()) * kUnitUs[part];
    // Virtual time moves in whole milliseconds, so every moment stays exact.
    return std::llround(us / 1000) * 1000;
}

std::optional<std::int64_t> parse_time_of_day_ms(std::string_view text) {
    // Hours 00-23 and minutes and seconds 00-59, each with exactly two digits, plus optional
    // milliseconds of exactly three digits.
    static const std::regex kTime(R"(([01]\d|2[0-3]):([0-5]\d):([0-5]\d)(?:\.(\d{3}))?)");
    std::cmatch match;
    if (!std::regex_match(text.data(), text.data() + text.size(), match, kTime)) return std::nullopt;
    const std::int64_t seconds =
        std::stoll(match[1].str()) * 3600 + std::stoll(match[2].str()) * 60 + std::stoll(match[3].str());
    // E.g. "23:30:00" is 84,600 s, which gives 84,600,000 ms.
    return seconds * 1000 + (match[4].matched ? std::stoll(match[4].str()) : 0);
}

std::string format_time_of_day(std::int64_t ms) {
    ms = platform::wrapped_to_day(ms);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", static_cast<int>(ms / 3'600'000),
                  static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000));
    return text;
}

std::string format_elapsed(std::int64_t us) {
    char text[32];
    // Truncates rather than rounds, so 3,599,123,456 µs prints as 3599.123s and the last 456 µs
    // are dropped.
    std::snprintf(text, sizeof text, "%lld.%03llds", static_cast<long long>(us / 1'000'000),
                  static_cast<long long>(us / 1000 % 1000));
    return text;
}

}  // namespace transcript
