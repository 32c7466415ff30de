#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time_of_day.h"

namespace transcript {

using platform::kMillisecondsPerDay;

// "250ms", "5s", "1.5s", "2m", "59m59s", "1h": parts of hours, minutes,
// seconds and milliseconds in that order, each at most once.
std::optional<std::int64_t> parse_duration_us(std::string_view text);
// "23:30:00" or "23:59:50.000".
std::optional<std::int64_t> parse_time_of_day_ms(std::string_view text);

// "23:59:50.000", for any number of milliseconds (taken modulo one day).
std::string format_time_of_day(std::int64_t ms);
// "12.345s".
std::string format_elapsed(std::int64_t us);

}  // namespace transcript
