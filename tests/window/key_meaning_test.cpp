/*
 * Tests meaning_of, which takes an X keysym, the character it typed and whether Ctrl and Alt are
 * held, and gives a KeyMeaning: either a key code or Pause, Break or CycleDisplay. The keysym
 * decides over the character: Backspace and Delete give their key codes, not 8 or 127, and Ctrl
 * does not make a letter into a control character. Keys outside the usual table each get a
 * function-key code of their own, lock and shift keys give modifier codes, and characters beyond
 * Latin-1 give a character code that types nothing. code_of asks with no character and no
 * modifiers, so only the keysym counts.
 */
#include <X11/XF86keysym.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <utility>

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
    // Keypad keys follow the keysym that Num Lock chose: XK_KP_Home gives Home, XK_KP_7 gives '7'.
    // Ctrl turns Pause into Break, while Alt turns either Enter into CycleDisplay instead of a
    // code.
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
    };
    // The case name is printed on failure to tell the cases apart.
    for (const Case& c : cases)
        EXPECT_EQ(window::meaning_of(c.keysym, c.character, c.ctrl, c.alt), c.meaning) << c.name;
}

TEST(KeyMeaning, CodesAreOfTheirKind) {
    // Caps Lock must give a modifier code and Insert a scan-key code.
    EXPECT_TRUE(keys::is_modifier(window::meaning_of(XK_Caps_Lock, 0, false, false).code));
    EXPECT_TRUE(keys::is_scan_key(window::meaning_of(XK_Insert, 0, false, false).code));
}

int code_of(unsigned long keysym) { return window::meaning_of(keysym, 0, false, false).code; }

// Keys outside the usual table end the waits as a function key does, each
// with a code that no usual key gives; a few have codes of their own.
TEST(KeyMeaning, EveryOtherKeyIsAFunctionKey) {
    // The codes of the usual function and movement keys; an unusual key must give none of these.
    const std::set<int> usual = {keys::kF1,   keys::kF2,       keys::kF3,     keys::kF4,    keys::kF5,    keys::kF6,
                                 keys::kF7,   keys::kF8,       keys::kF9,     keys::kF10,   keys::kF11,   keys::kF12,
                                 keys::kHome, keys::kUp,       keys::kPageUp, keys::kLeft,  keys::kRight, keys::kEnd,
                                 keys::kDown, keys::kPageDown, keys::kInsert, keys::kDelete};
    // Includes keysym 0, a key with no keysym at all, which must still give a scan-key code.
    const std::pair<const char*, unsigned long> others[] = {
        {"Menu", XK_Menu},
        {"Scroll Lock", XK_Scroll_Lock},
        {"Print", XK_Print},
        {"keypad 5 without Num Lock", XK_KP_Begin},
        {"F13", XK_F13},
        {"F24", XK_F24},
        {"Compose", XK_Multi_key},
        {"a dead accent", XK_dead_acute},
        {"volume up", XF86XK_AudioRaiseVolume},
        {"a key with no keysym", 0UL},
    };
    for (const auto& [name, keysym] : others) {
        EXPECT_TRUE(keys::is_scan_key(code_of(keysym))) << name << " gives " << code_of(keysym);
        EXPECT_FALSE(usual.contains(code_of(keysym))) << name;
    }
    // Menu, Scroll Lock, Print, keypad 5 and F13 to F24 must give sixteen distinct codes; insert()
    // returns false on a repeat.
    std::set<int> own;
    for (const unsigned long keysym : {XK_Menu, XK_Scroll_Lock, XK_Print, XK_KP_Begin})
        EXPECT_TRUE(own.insert(code_of(keysym)).second) << keysym;
    // Relies on XK_F13 to XK_F24 being consecutive keysyms; the message turns the offset into the
    // key's number, so XK_F13 + 2 prints F15.
    for (unsigned long keysym = XK_F13; keysym <= XK_F24; ++keysym)
        EXPECT_TRUE(own.insert(code_of(keysym)).second) << "F" << keysym - XK_F13 + 13;
}

TEST(KeyMeaning, LockAndShiftKeysAreModifiers) {
    for (const unsigned long keysym :
         {XK_Hyper_L, XK_Shift_Lock, XK_ISO_Next_Group, XK_ISO_Level5_Shift, XK_Mode_switch})
        EXPECT_TRUE(keys::is_modifier(code_of(keysym))) << keysym;
    // Left and right Hyper, and Hyper and Super, must each give a modifier code of its own.
    EXPECT_NE(code_of(XK_Hyper_L), code_of(XK_Hyper_R));
    EXPECT_NE(code_of(XK_Hyper_L), code_of(XK_Super_L));
}

// A letter of a layout beyond Latin-1 ends a wait but types nothing.
TEST(KeyMeaning, CharactersBeyondLatinOneAreNoLetters) {
    // A keysym in the Unicode range, beside Cyrillic, Greek and Hebrew letters.
    constexpr int kUnicodeSmile = 0x100263A;
    for (const unsigned long keysym : {XK_Cyrillic_ef, XK_Greek_alpha, XK_hebrew_aleph, kUnicodeSmile}) {
        const KeyMeaning meaning = window::meaning_of(keysym, 0, false, false);
        EXPECT_EQ(meaning.kind, Kind::Code) << keysym;
        EXPECT_TRUE(keys::is_character(meaning.code)) << keysym;
        // Letters, space, Backspace and Enter are the codes that would type or edit text, so none
        // of them may be given.
        EXPECT_FALSE(std::isalpha(meaning.code) || meaning.code == ' ' || meaning.code == keys::kBackspace ||
                     meaning.code == keys::kEnter)
            << keysym << " gives " << meaning.code;
    }
}
