#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "frontends/window/key_meaning.h"
#include "platform/key_codes.h"

using window::KeyMeaning;
using Kind = KeyMeaning::Kind;
namespace keys = platform::keys;

TEST(KeyMeaning, KeysGiveTheirCodes) {
    struct Case {
        const char* name;
        unsigned long keysym;
        int character;
        bool ctrl;
        bool alt;
        KeyMeaning meaning;
    };
    const Case cases[] = {
        {"a", XK_a, 'a', false, false, {Kind::Code, 'a'}},
        {"Shift+A", XK_A, 'A', false, false, {Kind::Code, 'A'}},
        {"space", XK_space, ' ', false, false, {Kind::Code, ' '}},
        {"Ctrl+H is h", XK_h, 'h', true, false, {Kind::Code, 'h'}},
        {"Backspace", XK_BackSpace, 8, false, false, {Kind::Code, keys::kBackspace}},
        {"Ctrl+Backspace", XK_BackSpace, 8, true, false, {Kind::Code, keys::kBackspace}},
        {"Enter", XK_Return, 13, false, false, {Kind::Code, keys::kEnter}},
        {"keypad Enter", XK_KP_Enter, 13, false, false, {Kind::Code, keys::kEnter}},
        {"Ctrl+Enter", XK_Return, 13, true, false, {Kind::Code, keys::kEnter}},
        {"Escape", XK_Escape, 27, false, false, {Kind::Code, keys::kEscape}},
        {"F1", XK_F1, 0, false, false, {Kind::Code, keys::kF1}},
        {"F12", XK_F12, 0, false, false, {Kind::Code, keys::kF12}},
        {"Up", XK_Up, 0, false, false, {Kind::Code, keys::kUp}},
        {"Page Down", XK_Next, 0, false, false, {Kind::Code, keys::kPageDown}},
        {"Delete, not its character 127", XK_Delete, 127, false, false, {Kind::Code, keys::kDelete}},
        {"keypad 7 without Num Lock", XK_KP_Home, 0, false, false, {Kind::Code, keys::kHome}},
        {"keypad 7 with Num Lock", XK_KP_7, '7', false, false, {Kind::Code, '7'}},
        {"Shift alone", XK_Shift_L, 0, false, false, {Kind::Code, keys::kShift}},
        {"Ctrl alone, with Ctrl held", XK_Control_R, 0, true, false, {Kind::Code, keys::kControl}},
        {"Alt alone", XK_Alt_L, 0, false, true, {Kind::Code, keys::kAlt}},
        {"Pause", XK_Pause, 0, false, false, {Kind::Pause}},
        {"Ctrl+Pause is Break", XK_Pause, 0, true, false, {Kind::Break}},
        {"Break", XK_Break, 0, true, false, {Kind::Break}},
        {"Alt+Enter", XK_Return, 13, false, true, {Kind::CycleDisplay}},
        {"Alt+keypad Enter", XK_KP_Enter, 13, false, true, {Kind::CycleDisplay}},
        {"a key with no code", XK_Hyper_L, 0, false, false, {Kind::Ignored}},
    };
    for (const Case& c : cases) EXPECT_EQ(window::meaning_of(c.keysym, c.character, c.ctrl, c.alt), c.meaning) << c.name;
}

TEST(KeyMeaning, CodesAreOfTheirKind) {
    EXPECT_TRUE(keys::is_modifier(window::meaning_of(XK_Caps_Lock, 0, false, false).code));
    EXPECT_TRUE(keys::is_scan_key(window::meaning_of(XK_Insert, 0, false, false).code));
}
