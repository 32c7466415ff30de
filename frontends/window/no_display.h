#pragma once

#include <string>

namespace window {

// The display named by a -display option (the one freeglut would open), or
// nullptr for the DISPLAY environment variable.
const char* display_option(int argc, char** argv);

// One line saying that there is no X display and how to run the game anyway.
std::string no_display_message(const char* program, const char* display_name);

}  // namespace window
