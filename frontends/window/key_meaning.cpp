#include "frontends/window/key_meaning.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <utility>

#include "platform/key_codes.h"

namespace window {
namespace {

namespace keys = platform::keys;

// Keys pressed alone that have no character: the three modifiers of the key
// codes, and the lock and system keys numbered after them the same way, by
// their PC virtual-key number above the modifier base.
constexpr int lock_or_system_key(int virtual_key) { return keys::kModifierBase + virtual_key; }

// Modifier and lock keys that have no virtual-key number of their own (Hyper,
// the group and level shifts and locks) keep the low byte of their keysym,
// numbered above every virtual key.
constexpr int other_modifier_key(unsigned long keysym) {
    return keys::kModifierBase + 256 + static_cast<int>(keysym & 0xFF);
}

// Function and editing keys that the PC keyboard has beyond the usual ones,
// by their scan codes.
constexpr int kF13ScanCode = 0x64;
constexpr int kScrollLock = keys::scan(0x46);
constexpr int kKeypadFive = keys::scan(0x4C);
constexpr int kSysRq = keys::scan(0x54);
constexpr int kApplication = keys::scan(0x5D);

// Every other key without a character (Compose, dead keys, multimedia keys)
// gets a scan code from 0xC0 on, taken from its keysym so that a key gives
// the same code at every press: those scan codes are free on a PC keyboard.
constexpr int kFirstSpareScanCode = 0xC0;
constexpr int spare_key(unsigned long keysym) {
    return keys::scan(kFirstSpareScanCode + static_cast<int>(keysym % (256 - kFirstSpareScanCode)));
}

// A character that the game's character set has no place for is typed as
// '?', as a code-page conversion would write it: it ends a wait for a key and
// is not a letter of a command.
constexpr int kUnknownCharacter = '?';

// Keysyms of characters: everything below the function-key block, and the
// Unicode keysyms.
constexpr bool is_character_keysym(unsigned long keysym) {
    return (keysym > 0 && keysym < 0xFE00) || (keysym >= 0x01000000 && keysym <= 0x0110FFFF);
}

constexpr std::pair<unsigned long, int> kKeysymCodes[] = {
    {XK_BackSpace, keys::kBackspace},
    {XK_Tab, keys::kTab},
    {XK_ISO_Left_Tab, keys::kTab},
    {XK_Return, keys::kEnter},
    {XK_KP_Enter, keys::kEnter},
    {XK_Escape, keys::kEscape},
    {XK_F1, keys::kF1},
    {XK_F2, keys::kF2},
    {XK_F3, keys::kF3},
    {XK_F4, keys::kF4},
    {XK_F5, keys::kF5},
    {XK_F6, keys::kF6},
    {XK_F7, keys::kF7},
    {XK_F8, keys::kF8},
    {XK_F9, keys::kF9},
    {XK_F10, keys::kF10},
    {XK_F11, keys::kF11},
    {XK_F12, keys::kF12},
    {XK_Home, keys::kHome},
    {XK_KP_Home, keys::kHome},
    {XK_Up, keys::kUp},
    {XK_KP_Up, keys::kUp},
    {XK_Prior, keys::kPageUp},
    {XK_KP_Prior, keys::kPageUp},
    {XK_Left, keys::kLeft},
    {XK_KP_Left, keys::kLeft},
    {XK_Right, keys::kRight},
    {XK_KP_Right, keys::kRight},
    {XK_End, keys::kEnd},
    {XK_KP_End, keys::kEnd},
    {XK_Down, keys::kDown},
    {XK_KP_Down, keys::kDown},
    {XK_Next, keys::kPageDown},
    {XK_KP_Next, keys::kPageDown},
    {XK_Insert, keys::kInsert},
    {XK_KP_Insert, keys::kInsert},
    {XK_Delete, keys::kDelete},
    {XK_KP_Delete, keys::kDelete},
    {XK_Shift_L, keys::kShift},
    {XK_Shift_R, keys::kShift},
    {XK_Control_L, keys::kControl},
    {XK_Control_R, keys::kControl},
    {XK_Alt_L, keys::kAlt},
    {XK_Alt_R, keys::kAlt},
    {XK_ISO_Level3_Shift, keys::kAlt},
    {XK_Caps_Lock, lock_or_system_key(20)},
    {XK_Num_Lock, lock_or_system_key(144)},
    {XK_Super_L, lock_or_system_key(91)},
    {XK_Super_R, lock_or_system_key(92)},
    {XK_Meta_L, keys::kAlt},
    {XK_Meta_R, keys::kAlt},
    {XK_Scroll_Lock, kScrollLock},
    {XK_KP_Begin, kKeypadFive},
    {XK_Print, kSysRq},
    {XK_Sys_Req, kSysRq},
    {XK_Menu, kApplication},
};

}  // namespace

KeyMeaning meaning_of(unsigned long keysym, int character, bool ctrl, bool alt) {
    using Kind = KeyMeaning::Kind;
    if (keysym == XK_Break || (keysym == XK_Pause && ctrl)) return {Kind::Break};
    if (keysym == XK_Pause) return {Kind::Pause};
    if (alt && (keysym == XK_Return || keysym == XK_KP_Enter)) return {Kind::CycleDisplay};
    for (const auto& [sym, code] : kKeysymCodes)
        if (sym == keysym) return {Kind::Code, code};
    if (character > 0 && character <= 255) return {Kind::Code, character};
    if (keysym >= XK_F13 && keysym <= XK_F35)
        return {Kind::Code, keys::scan(kF13ScanCode + static_cast<int>(keysym - XK_F13))};
    if (IsModifierKey(keysym)) return {Kind::Code, other_modifier_key(keysym)};
    if (is_character_keysym(keysym)) return {Kind::Code, kUnknownCharacter};
    return {Kind::Code, spare_key(keysym)};
}

}  // namespace window
