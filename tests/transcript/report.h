#pragma once

#include <string>
#include <vector>

#include "tests/transcript/checks.h"
#include "tests/transcript/transcript.h"

namespace transcript {

struct Failure {
    const Expectation* expectation;
    std::string message;
};

// The failures of one observation, each with its file and line, then the
// screen with what the observation expects of each row beside it.
std::string failure_report(const Transcript& transcript, const Observation& observation, const Observed& observed,
                           const std::vector<Failure>& failures);

}  // namespace transcript
