#pragma once

#include <cstdint>

namespace platform {

// The clock read by time_of_day starts again at 0 at midnight.
inline constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

// Any count of milliseconds as a time of day: 0 to kMillisecondsPerDay - 1.
inline constexpr std::int64_t wrapped_to_day(std::int64_t ms) {
    return (ms % kMillisecondsPerDay + kMillisecondsPerDay) % kMillisecondsPerDay;
}

}  // namespace platform
