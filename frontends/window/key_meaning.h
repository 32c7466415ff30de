#pragma once

namespace window {

// What one key press asks for: a code for the key queues, or one of the keys
// that the front end handles itself. Every other key has a code.
struct KeyMeaning {
    enum class Kind { Code, Pause, Break, CycleDisplay };
    Kind kind = Kind::Code;
    int code = 0;
    friend bool operator==(const KeyMeaning&, const KeyMeaning&) = default;
};

// keysym and character are what the X keyboard mapping gives for the key with
// every modifier held except Ctrl (Shift, Caps Lock and Num Lock count, so
// Ctrl+H stays 'h'); character is the Latin-1 byte it gives, or 0. The code
// of a key depends on its keysym alone, so it is the same at every press.
KeyMeaning meaning_of(unsigned long keysym, int character, bool ctrl, bool alt);

}  // namespace window
