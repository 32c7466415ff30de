#pragma once

#include <istream>
#include <string>

#include "tests/transcript/transcript.h"

namespace transcript {

// Reads a transcript; throws ParseError naming the file and line of the first
// line it cannot read.
Transcript parse_transcript(std::istream& in, const std::string& file);
Transcript load_transcript(const std::string& path);

}  // namespace transcript
