#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/page.h"
#include "platform/source_location.h"
#include "platform/strings.h"

namespace platform {

// The one screen mode: a page of 640 x 480 pixels in 16 colours, read as 80 x 30 text cells.
inline constexpr int kScreenMode640x480 = 12;

// What print_text does after the text: nothing, so that the next text follows
// on the same row, or end the line, so that the cursor goes to the next row.
enum class LineEnd { kNone, kNewLine };

// The text-screen services the game calls. Every operation runs on the game
// thread; the front end feeds keyboard() and calls display_tick() from its
// own threads. Operations that can fail take the caller's source line, which
// the error box shows.
class TextPlatform {
public:
    explicit TextPlatform(Host& host);

    void set_screen_mode(int mode, SourceLocation where = SourceLocation::current());
    void set_colors(int foreground, int background, SourceLocation where = SourceLocation::current());
    void clear_screen();
    void print_text(std::string_view text, LineEnd line_end);
    void locate_cursor(int row, int column, SourceLocation where = SourceLocation::current());
    int cursor_row();
    int cursor_column();
    void copy_page(int from, int to, SourceLocation where = SourceLocation::current());

    void present_frame();
    void auto_display_on();
    void limit_rate(int n, SourceLocation where = SourceLocation::current());

    std::string read_key();
    int read_key_code();
    void wait_for_key();
    double time_of_day(double accuracy, SourceLocation where = SourceLocation::current());
    [[noreturn]] void end_program();

    std::string char_of_code(int n, SourceLocation where = SourceLocation::current());

    // Front-end side.
    Keyboard& keyboard() { return keyboard_; }
    // Shows page 0 if automatic display is on, and completes a pending
    // hand-over to present_frame. Called about 30 times a second while
    // automatic display is on.
    void display_tick();
    // While paused, the game is held at its next call into the platform.
    void set_paused(bool paused) { paused_.store(paused, std::memory_order_release); }
    bool paused() const { return paused_.load(std::memory_order_acquire); }
    bool auto_display() const { return auto_display_.load(std::memory_order_acquire); }

    // Read-only views for front ends and tests.
    struct Cursor {
        int row;
        int column;
        bool held;
    };
    const Page& page(int number) const { return number == 0 ? page0_ : page1_; }
    Cursor cursor() const { return Cursor{row_, column_, held_}; }

private:
    void hold_while_paused();
    // Asks whether to go on; ends the program on No.
    void illegal_function_call(SourceLocation where);
    void new_line();
    Cell blank() const { return Cell{' ', foreground_, background_}; }

    Host& host_;
    Keyboard keyboard_;
    Page page0_;
    Page page1_;

    int row_ = 1;
    int column_ = 1;
    bool held_ = false;
    int view_top_ = 1;
    int view_bottom_ = kRows - 1;
    std::uint8_t foreground_ = 15;
    std::uint8_t background_ = 0;

    bool rate_started_ = false;
    double rate_reference_us_ = 0;

    std::int64_t start_clock_us_;
    std::int64_t start_time_of_day_ms_;

    std::atomic<bool> auto_display_{true};
    std::atomic<bool> handover_requested_{false};
    std::atomic<bool> paused_{false};
};

}  // namespace platform
