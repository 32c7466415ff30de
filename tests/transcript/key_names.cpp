/*
 * Resolves a transcript key name to a platform key code. A single character stands for its own
 * byte; anything longer is looked up in a fixed name table without regard to case.
 */
#include "tests/transcript/key_names.h"

#include <algorithm>
#include <cctype>

#include "platform/key_codes.h"

namespace transcript {
namespace {

using namespace platform::keys;

struct KeyName {
    std::string_view name;
    int code;
};

// Searched in order by key_code_named. SPACE gives the space key a word, and the other entries map
// onto platform::keys constants.
constexpr KeyName kKeyNames[] = {
    {"ENTER", kEnter},
    {"BACKSPACE", kBackspace},
    {"TAB", kTab},
    {"ESC", kEscape},
    {"SPACE", ' '},
    {"F1", kF1},
    {"F2", kF2},
    {"F3", kF3},
    {"F4", kF4},
    {"F5", kF5},
    {"F6", kF6},
    {"F7", kF7},
    {"F8", kF8},
    {"F9", kF9},
    {"F10", kF10},
    {"F11", kF11},
    {"F12", kF12},
    {"HOME", kHome},
    {"END", kEnd},
    {"UP", kUp},
    {"DOWN", kDown},
    {"LEFT", kLeft},
    {"RIGHT", kRight},
    {"PAGEUP", kPageUp},
    {"PAGEDOWN", kPageDown},
    {"INSERT", kInsert},
    {"DELETE", kDelete},
    {"SHIFT", kShift},
    {"CTRL", kControl},
    {"ALT", kAlt},
};

bool same_ignoring_case(std::string_view a, std::string_view b) {
    // ranges::equal also requires equal lengths, so "F1" never matches "F10".
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<int> key_code_named(std::string_view name) {
    // A single character wins before the table, so "a" and "A" give different codes, while any
    // longer name is matched regardless of case.
    if (name.size() == 1) return static_cast<unsigned char>(name[0]);
    for (const auto& key : kKeyNames)
        if (same_ignoring_case(key.name, name)) return key.code;
    return std::nullopt;
}

}  // namespace transcript
