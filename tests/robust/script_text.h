#pragma once

#include <string>

#include "frontends/headless/key_script.h"

namespace robust {

// The script as a transcript to read: one line per Enter, each starting with
// its time. A stroke of a printable key is the key itself; other keys are
// named in angle brackets, <+X> and <-X> are a press or release on its own,
// and <wait 1.250s> marks a pause longer than a player's gap between keys.
std::string describe(const headless::KeyScript& script);

}  // namespace robust
