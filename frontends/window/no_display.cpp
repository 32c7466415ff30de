/*
 * Finds which X display the program would open and builds the one-line error for when it cannot be
 * opened.
 */
#include "frontends/window/no_display.h"

#include <cstdlib>
#include <string_view>

namespace window {

const char* display_option(int argc, char** argv) {
    // Starts at 1 to skip the program name and stops before the last argument, so a trailing
    // -display with no name after it is ignored.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "-display") return argv[i + 1];
    return nullptr;
}

std::string no_display_message(const char* program, const char* display_name) {
    if (display_name == nullptr) display_name = std::getenv("DISPLAY");
    const std::string missing = display_name == nullptr || *display_name == '\0'
                                    ? std::string("no X display: DISPLAY is not set")
                                    : "cannot open X display \"" + std::string(display_name) + "\"";
    return std::string(program) + ": " + missing +
           "; run it in an X session, or without one under a virtual X server: xvfb-run -a " + program;
}

}  // namespace window
