#pragma once

// The codes that key presses put into the key-code ring. Characters are their
// own code; function, cursor and editing keys are their PC scan code times 256;
// modifier keys pressed alone are above 100,000 and never enter the character buffer.
namespace platform::keys {

inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;

inline constexpr int scan(int scan_code) { return scan_code * 256; }

inline constexpr int kF1 = scan(0x3B);
inline constexpr int kF2 = scan(0x3C);
inline constexpr int kF3 = scan(0x3D);
inline constexpr int kF4 = scan(0x3E);
inline constexpr int kF5 = scan(0x3F);
inline constexpr int kF6 = scan(0x40);
inline constexpr int kF7 = scan(0x41);
inline constexpr int kF8 = scan(0x42);
inline constexpr int kF9 = scan(0x43);
inline constexpr int kF10 = scan(0x44);
inline constexpr int kF11 = scan(0x85);
inline constexpr int kF12 = scan(0x86);
inline constexpr int kHome = scan(0x47);
inline constexpr int kUp = scan(0x48);
inline constexpr int kPageUp = scan(0x49);
inline constexpr int kLeft = scan(0x4B);
inline constexpr int kRight = scan(0x4D);
inline constexpr int kEnd = scan(0x4F);
inline constexpr int kDown = scan(0x50);
inline constexpr int kPageDown = scan(0x51);
inline constexpr int kInsert = scan(0x52);
inline constexpr int kDelete = scan(0x53);

inline constexpr int kModifierBase = 100000;
inline constexpr int kShift = kModifierBase + 16;
inline constexpr int kControl = kModifierBase + 17;
inline constexpr int kAlt = kModifierBase + 18;

inline constexpr bool is_character(int code) { return code >= 1 && code <= 255; }
inline constexpr bool is_scan_key(int code) { return code >= 15000 && code < kModifierBase && code % 256 == 0; }
inline constexpr bool is_modifier(int code) { return code > kModifierBase; }

}  // namespace platform::keys
