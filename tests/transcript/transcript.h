#pragma once

#include <cstdint>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontends/headless/key_script.h"

namespace transcript {

// One thing a transcript says about the screen or the program.
struct Expectation {
    enum class Kind { RowIs, RowHas, RowLacks, RowMatches, Cursor, Exit, Running };
    Kind kind;
    int line;            // where the transcript says it
    int row = 0;         // the row kinds and the cursor
    int column = 0;      // the cursor
    int status = 0;      // the exit status
    std::string text{};  // the exact row, the substring or the pattern
    std::regex pattern{};
};

// A picture of the screen at one moment, and what is expected of it.
struct Observation {
    int checkpoint;
    std::int64_t at_us;
    std::vector<Expectation> expectations;
};

struct Transcript {
    std::string file;
    std::int64_t start_time_of_day_ms = 12 * 3600 * 1000;
    headless::KeyScript script;
    std::vector<Observation> observations;
};

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace transcript
