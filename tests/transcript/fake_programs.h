#pragma once

#include <string>

#include "platform/key_codes.h"
#include "platform/text_platform.h"

// Stands in for the game: prints "> ", echoes printable keys, starts a new
// prompt on Enter and ends the program on Escape.
inline void echo_program(platform::TextPlatform& p) {
    p.print_text("> ", platform::LineEnd::kNone);
    for (;;) {
        p.limit_rate(30);
        const int code = p.read_key_code();
        if (code == platform::keys::kEnter) {
            p.print_text("", platform::LineEnd::kNewLine);
            p.print_text("> ", platform::LineEnd::kNone);
        } else if (code == platform::keys::kEscape) {
            p.end_program();
        } else if (code >= ' ' && code <= '~') {
            p.print_text(std::string(1, static_cast<char>(code)), platform::LineEnd::kNone);
        }
    }
}
