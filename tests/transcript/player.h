#pragma once

#include <functional>
#include <string>

#include "platform/text_platform.h"
#include "tests/transcript/transcript.h"

namespace transcript {

using Program = std::function<void(platform::TextPlatform&)>;

struct Outcome {
    int checks = 0;
    int failures = 0;
    std::string report;  // empty when every check holds
};

// Plays the transcript's input to the program on the headless front end and
// checks every expectation against the picture taken for it.
Outcome play(const Transcript& transcript, const Program& program);

}  // namespace transcript
