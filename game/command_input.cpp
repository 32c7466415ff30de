/*
 * Reads one command under a countdown. The prompt screen is saved to page 1 once and copied back
 * to page 0 on each pass, so the echo and the countdown are drawn over a clean copy and a
 * backspaced character leaves no trace. Each key code updates the typed text, then the time left
 * is recomputed and shown, and running out ends the program from inside the loop.
 */
#include "game/command_input.h"

#include <cmath>

#include "game/content/texts.h"
#include "game/key_waits.h"
#include "platform/key_codes.h"
#include "platform/time_of_day.h"

namespace game {

using platform::LineEnd;

namespace {

namespace keys = platform::keys;

[[noreturn]] void time_out_ending(platform::TextPlatform& screen) {
    screen.clear_screen();
    for (const auto line : texts::kTimeOut) screen.print_text(line, LineEnd::kNewLine);
    screen.present_frame();
    screen.end_program();
}

// Deadline minus the time of day, in whole milliseconds; a day less when the
// clock has passed midnight since the deadline was set.
long long time_left_ms(Game& game) {
    // Both values are rounded to milliseconds. For example, a deadline of 86390.5 s with the clock
    // at 10.0 s gives 86380500 ms, more than the limit, so a day is taken off, giving -19500 ms:
    // time out.
    const long long now_ms = std::llround(game.screen.time_of_day(0.001) * 1000);
    long long left = std::llround(game.state.deadline * 1000) - now_ms;
    if (left > kTimeLimitSeconds * 1000LL) left -= platform::kMillisecondsPerDay;
    return left;
}

}  // namespace

bool is_typed_character(int code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code == ' ';
}

std::string typed_after_key(platform::TextPlatform& screen, std::string_view typed, int code) {
    if (code == keys::kBackspace) return platform::left_part(typed, static_cast<int>(typed.size()) - 1);
    if (is_typed_character(code)) return platform::upper_case(std::string(typed) + screen.char_of_code(code));
    return std::string(typed);
}

std::string countdown_text(long long left_ms) {
    // Integer division gives whole minutes: 125500 ms gives 2 minutes and 5.5 seconds.
    const auto minutes = static_cast<float>(left_ms / 60'000);
    const auto seconds =
        static_cast<float>(static_cast<double>(left_ms - 60'000 * static_cast<long long>(minutes)) / 1000);
    constexpr std::string_view kPicture = " ###:##.###";
    std::string text;
    // The seconds are printed with the same picture, starting from the position that the minutes
    // print returns.
    const int next = platform::print_number_formatted(kPicture, minutes, 1, text);
    platform::print_number_formatted(kPicture, seconds, next, text);
    return text;
}

std::string timed_command_input(Game& game) {
    auto& screen = game.screen;
    const int start_column = screen.cursor_column();
    const int start_row = screen.cursor_row();
    screen.copy_page(0, 1);
    // Keys typed before the prompt are thrown away, so they never reach the command.
    empty_both_key_queues(screen);

    std::string typed;
    for (;;) {
        screen.limit_rate(30);
        screen.copy_page(1, 0);
        screen.locate_cursor(start_row, start_column);
        screen.print_text(typed, LineEnd::kNewLine);
        const int code = screen.read_key_code();
        typed = typed_after_key(screen, typed, code);
        const long long left_ms = time_left_ms(game);
        screen.locate_cursor(2, 32);
        screen.print_text(countdown_text(left_ms), LineEnd::kNewLine);
        if (left_ms <= 0) time_out_ending(screen);
        screen.present_frame();
        // Enter leaves the text unchanged, so the last frame shown already holds the final
        // command.
        if (code == keys::kEnter) break;
    }
    // Switches automatic display back on for what follows the input.
    screen.auto_display_on();
    return typed;
}

}  // namespace game
