/*
 * Renders a KeyScript as a readable transcript for failure reports. describe walks the events in
 * order, merges a press followed at once by the release of the same code into one stroke, and
 * folds a run of presses of one code into a held-key count. A new line begins after each press of
 * Enter and carries the time of its first event; gaps longer than a quarter second within a line
 * are written as waits.
 */
#include "script_text.h"

#include <cstdio>
#include <vector>

#include "platform/key_codes.h"

namespace robust {
namespace {

using headless::ScriptEvent;
namespace keys = platform::keys;

// Events 1.0 s and 1.3 s apart on one line show as <wait 0.300s>; 0.2 s apart shows nothing.
constexpr std::int64_t kNoticedWaitUs = 250'000;

// Looks in the table first, then reads F1 to F10 as codes spaced 256 apart from kF1 (only
// multiples of 256 in that range qualify), so kF1 + 512 gives F3; any other code is shown as # and
// its number.
std::string key_name(int code) {
    struct Named {
        int code;
        const char* name;
    };
    static constexpr Named kNames[] = {
        {keys::kBackspace, "BS"}, {keys::kTab, "Tab"},      {keys::kEnter, "Enter"},   {keys::kEscape, "Esc"},
        {keys::kShift, "Shift"},  {keys::kControl, "Ctrl"}, {keys::kAlt, "Alt"},       {keys::kUp, "Up"},
        {keys::kDown, "Down"},    {keys::kLeft, "Left"},    {keys::kRight, "Right"},   {keys::kHome, "Home"},
        {keys::kEnd, "End"},      {keys::kPageUp, "PgUp"},  {keys::kPageDown, "PgDn"}, {keys::kInsert, "Ins"},
        {keys::kDelete, "Del"},   {keys::kF11, "F11"},      {keys::kF12, "F12"},
    };
    for (const Named& named : kNames)
        if (named.code == code) return named.name;
    if (code >= keys::kF1 && code <= keys::kF10 && code % 256 == 0)
        return "F" + std::to_string((code - keys::kF1) / 256 + 1);
    return "#" + std::to_string(code);
}

// The < is left out so that it cannot be mistaken for the start of a bracketed name; it prints as
// <#60>.
bool shown_as_itself(int code) { return code >= 32 && code <= 126 && code != '<'; }

std::string stroke_text(int code) {
    return shown_as_itself(code) ? std::string(1, static_cast<char>(code)) : "<" + key_name(code) + ">";
}

// Three decimals: 1,250,000 µs gives 1.250s.
std::string seconds(std::int64_t us) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3fs", static_cast<double>(us) / 1e6);
    return text;
}

}  // namespace

std::string describe(const headless::KeyScript& script) {
    const std::vector<ScriptEvent>& events = script.events();
    std::string out;
    std::string line;
    std::int64_t line_start = 0;
    std::int64_t last_at = 0;
    // The first event on a line sets its start time, so a gap before a new line shows only in that
    // line's time stamp and never as a wait.
    const auto add = [&](std::int64_t at, const std::string& text) {
        if (line.empty())
            line_start = at;
        else if (at - last_at > kNoticedWaitUs)
            line += "<wait " + seconds(at - last_at) + ">";
        line += text;
        last_at = at;
    };
    const auto end_line = [&] {
        out += "[" + seconds(line_start) + "] " + line + "\n";
        line.clear();
    };
    for (std::size_t i = 0; i < events.size(); ++i) {
        const ScriptEvent& event = events[i];
        switch (event.kind) {
            case ScriptEvent::Kind::Press: {
                const auto next_is = [&](ScriptEvent::Kind kind) {
                    return i + 1 < events.size() && events[i + 1].kind == kind && events[i + 1].value == event.value;
                };
                if (next_is(ScriptEvent::Kind::Release)) {
                    add(event.at_us, stroke_text(event.value));
                    // Skips the release already shown as part of the stroke.
                    ++i;
                } else {
                    int presses = 1;  // a held key repeats its press
                    // Takes each following press of the same code; a release after them is shown
                    // on its own, so three presses and a release give <+X x3> then <-X>.
                    for (; next_is(ScriptEvent::Kind::Press); ++i) ++presses;
                    add(event.at_us,
                        "<+" + key_name(event.value) + (presses > 1 ? " x" + std::to_string(presses) : "") + ">");
                }
                // Ends the line after Enter, whether it was a stroke or a held press.
                if (event.value == keys::kEnter) end_line();
                break;
            }
            case ScriptEvent::Kind::Release:
                add(event.at_us, "<-" + key_name(event.value) + ">");
                break;
            case ScriptEvent::Kind::Pause:
                add(event.at_us, "<Pause>");
                break;
            case ScriptEvent::Kind::Resume:
                add(event.at_us, "<Resume>");
                break;
            case ScriptEvent::Kind::Checkpoint:
                add(event.at_us, "<checkpoint " + std::to_string(event.value) + ">");
                break;
        }
    }
    if (!line.empty()) end_line();
    // Marks a trailing wait that runs past the last event.
    if (script.now_us() > last_at) out += "[" + seconds(script.now_us()) + "] <script ends>\n";
    return out;
}

}  // namespace robust
