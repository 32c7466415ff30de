/*
 * Table-driven checks of the duration and time-of-day parsers, plus the two formatters, including
 * wrap past midnight.
 */
#include "tests/transcript/clock_text.h"

#include <gtest/gtest.h>

using namespace transcript;

TEST(ClockText, Durations) {
    // "0.0004s" is 400 µs, which rounds to 0 ms and so gives 0. "5s2m" fails because units must
    // come largest first. "5" fails for lack of a unit.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"250ms", 250'000},        {"5s", 5'000'000},     {"1.5s", 1'500'000},       {"2m", 120'000'000},
        {"59m59s", 3'599'000'000}, {"1h", 3'600'000'000}, {"1m0s500ms", 60'500'000}, {"0.0004s", 0},
        {"", std::nullopt},        {"5", std::nullopt},   {"s", std::nullopt},       {"5x", std::nullopt},
        {"5s2m", std::nullopt},    {"-5s", std::nullopt},
    };
    for (const auto& [text, us] : cases) EXPECT_EQ(parse_duration_us(text), us) << text;
}

TEST(ClockText, TimesOfDay) {
    // "1:00:00" and "12:00:00.5" fail because hours need two digits and milliseconds need three.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"00:00:00", 0},
        {"23:30:00", 84'600'000},
        {"23:59:59.999", 86'399'999},
        {"00:29:59.000", 1'799'000},
        {"24:00:00", std::nullopt},
        {"12:60:00", std::nullopt},
        {"1:00:00", std::nullopt},
        {"12:00:00.5", std::nullopt},
        {"12:00", std::nullopt},
    };
    for (const auto& [text, ms] : cases) EXPECT_EQ(parse_time_of_day_ms(text), ms) << text;
}

TEST(ClockText, Formats) {
    EXPECT_EQ(format_time_of_day(84'600'000), "23:30:00.000");
    EXPECT_EQ(format_time_of_day(86'400'000 + 1'799'000), "00:29:59.000") << "past midnight";
    EXPECT_EQ(format_elapsed(0), "0.000s");
    EXPECT_EQ(format_elapsed(3'599'123'456), "3599.123s");
}
