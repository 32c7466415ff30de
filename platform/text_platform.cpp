/*
 * Carries out the text-screen services on two pages, a cursor and a scrolling view, and shows page
 * 0. Every game-side call first waits out a pause. While automatic display is on, display_tick on
 * the front end's thread shows page 0. The first present_frame hands the showing of frames over to
 * the game, which from then on calls show_frame itself. Out-of-range arguments go to
 * illegal_function_call, which asks the host whether to continue.
 */
#include "platform/text_platform.h"

#include <algorithm>
#include <cmath>

#include "platform/time_of_day.h"

namespace platform {
namespace {

// The number of the error that an operation given a value outside its range raises.
constexpr int kIllegalFunctionCall = 5;
// A limit_rate call more than this far past its target restarts the timing instead of hurrying to
// catch up.
constexpr std::int64_t kLateLimitUs = 32'000;
// The sleep step for pauses, key waits and the rate limiter.
constexpr std::int64_t kPollUs = 9'000;
constexpr std::int64_t kEndPromptPollUs = 100'000;
constexpr std::int64_t kHandoverPollUs = 1'000;

}  // namespace

TextPlatform::TextPlatform(Host& host)
    : host_(host), start_clock_us_(host.clock_us()), start_time_of_day_ms_(host.start_time_of_day_ms()) {}

void TextPlatform::hold_while_paused() {
    while (paused()) host_.sleep_us(kPollUs);
}

void TextPlatform::illegal_function_call(SourceLocation where) {
    const std::string caption = "Unhandled Error #" + std::to_string(kIllegalFunctionCall);
    const std::string text = "Line:" + std::to_string(where.line()) + "\nIllegal function call\nContinue?";
    // On Yes the caller just returns, so the failed operation is skipped.
    if (!host_.ask_yes_no(caption, text)) host_.end(0);
}

void TextPlatform::set_screen_mode(int mode, SourceLocation where) {
    hold_while_paused();
    if (mode != kScreenMode640x480) return illegal_function_call(where);
    foreground_ = 15;
    background_ = 0;
    view_top_ = 1;
    // The last row is outside the scrolling view; end_program puts its prompt there.
    view_bottom_ = kRows - 1;
    page0_.fill(blank());
    row_ = column_ = 1;
    held_ = false;
    host_.screen_mode_set();
}

void TextPlatform::set_colors(int foreground, int background, SourceLocation where) {
    hold_while_paused();
    if (foreground < 0 || foreground > 15 || background < 0 || background > 15) return illegal_function_call(where);
    foreground_ = static_cast<std::uint8_t>(foreground);
    background_ = static_cast<std::uint8_t>(background);
}

void TextPlatform::clear_screen() {
    hold_while_paused();
    page0_.fill(blank());
    row_ = column_ = 1;
    held_ = false;
}

void TextPlatform::new_line() {
    column_ = 1;
    held_ = false;
    if (row_ < view_bottom_) {
        ++row_;
        return;
    }
    // At the bottom of the view, rows below the top move up one and the bottom row is blanked in
    // the current colours. The cursor stays on the bottom row.
    for (int r = view_top_; r < view_bottom_; ++r) page0_.copy_row(r + 1, r);
    page0_.fill_row(view_bottom_, blank());
}

void TextPlatform::print_text(std::string_view text, LineEnd line_end) {
    const bool end_of_line = line_end == LineEnd::kNewLine;
    hold_while_paused();
    // held_ means the last character filled the last column without moving on. The wrap waits for
    // more text, so text ending exactly at column 80 does not scroll. An empty text then ends the
    // line at most once.
    if (held_) {
        if (!text.empty()) {
            new_line();
        } else {
            if (end_of_line) new_line();
            return;
        }
    } else if (column_ != 1 && column_ - 1 + static_cast<long long>(text.size()) > kColumns) {
        new_line();
    }
    bool last_caused_new_line = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        page0_.set(row_, column_, Cell{static_cast<std::uint8_t>(text[i]), foreground_, background_});
        last_caused_new_line = false;
        if (column_ < kColumns) {
            ++column_;
        } else if (i + 1 < text.size() || end_of_line) {
            new_line();
            last_caused_new_line = true;
        } else {
            held_ = true;
        }
    }
    // If the final character already wrapped, the line is not ended a second time.
    if (end_of_line && !last_caused_new_line) new_line();
}

void TextPlatform::locate_cursor(int row, int column, SourceLocation where) {
    hold_while_paused();
    if (row < 1 || row > kRows || column < 1 || column > kColumns) return illegal_function_call(where);
    row_ = row;
    column_ = column;
    held_ = false;
}

int TextPlatform::cursor_row() {
    hold_while_paused();
    // While held, the cursor reports where the next character will go: column 1 of the next row,
    // kept at the view's bottom row.
    return held_ ? std::min(row_ + 1, view_bottom_) : row_;
}

int TextPlatform::cursor_column() {
    hold_while_paused();
    return held_ ? 1 : column_;
}

void TextPlatform::copy_page(int from, int to, SourceLocation where) {
    hold_while_paused();
    if (from < 0 || from > 1 || to < 0 || to > 1) return illegal_function_call(where);
    if (from == to) return;
    (to == 0 ? page0_ : page1_).copy_from(from == 0 ? page0_ : page1_);
}

void TextPlatform::present_frame() {
    hold_while_paused();
    // Hand-over: the game raises the request and waits. display_tick then shows one more frame and
    // switches automatic display off, and only after that does this call return.
    if (auto_display()) {
        handover_requested_.store(true, std::memory_order_release);
        while (auto_display()) host_.sleep_us(kHandoverPollUs);
        return;
    }
    host_.show_frame(page0_.snapshot());
}

void TextPlatform::auto_display_on() {
    hold_while_paused();
    auto_display_.store(true, std::memory_order_release);
    host_.auto_display_switched_on();
}

void TextPlatform::display_tick() {
    if (!auto_display()) return;
    // Read the request before taking the frame: the game asks only once its
    // page is complete, so the frame that completes the hand-over is whole.
    const bool handover = handover_requested_.load(std::memory_order_acquire);
    host_.show_frame(page0_.snapshot());
    if (handover) {
        // The request is cleared before the release store that switches display off. The game,
        // which waits on auto_display, cannot find a stale request at its next hand-over.
        handover_requested_.store(false, std::memory_order_relaxed);
        auto_display_.store(false, std::memory_order_release);
    }
}

void TextPlatform::limit_rate(int n, SourceLocation where) {
    hold_while_paused();
    if (n <= 0) return illegal_function_call(where);
    // The period in microseconds: n = 30 gives about 33,333.
    const double period = 1e6 / n;
    const auto now = static_cast<double>(host_.clock_us());
    // The first call only sets the reference and returns at once.
    if (!rate_started_) {
        rate_started_ = true;
        rate_reference_us_ = now;
        return;
    }
    const double target = rate_reference_us_ + period;
    // A clock that went backwards, or a call more than 32 ms past its target, makes now the new
    // reference without sleeping.
    if (now < rate_reference_us_ || now - target > kLateLimitUs) {
        rate_reference_us_ = now;
        return;
    }
    for (double t = now; t < target; t = static_cast<double>(host_.clock_us()))
        host_.sleep_us(std::min<std::int64_t>(kPollUs, static_cast<std::int64_t>(std::ceil(target - t))));
    // The reference moves to the target, not to now, so overshoots in single sleeps do not add up
    // from frame to frame.
    rate_reference_us_ = target;
}

std::string TextPlatform::read_key() {
    hold_while_paused();
    // Yielding on each call lets other threads run while the game polls read_key in a loop.
    host_.yield();
    return keyboard_.take_key();
}

int TextPlatform::read_key_code() {
    hold_while_paused();
    return keyboard_.take_code();
}

void TextPlatform::wait_for_key() {
    hold_while_paused();
    keyboard_.clear_pressed();
    while (!keyboard_.pressed_since_cleared()) host_.sleep_us(kPollUs);
}

double TextPlatform::time_of_day(double accuracy, SourceLocation where) {
    hold_while_paused();
    if (accuracy <= 0) {
        illegal_function_call(where);
        return 0;
    }
    // The elapsed clock time is added to the start time of day, wrapped at midnight and rounded to
    // a multiple of accuracy. For example, 3,723,456 ms with accuracy 0.01 gives 3723.46.
    const std::int64_t elapsed_ms = (host_.clock_us() - start_clock_us_) / 1000;
    const std::int64_t ms = wrapped_to_day(start_time_of_day_ms_ + elapsed_ms);
    return std::nearbyint(static_cast<double>(ms) / 1000.0 / accuracy) * accuracy;
}

void TextPlatform::end_program() {
    hold_while_paused();
    // The prompt must not show before the keys typed ahead of it are gone,
    // or a key pressed at the sight of it could be thrown away with them.
    if (auto_display()) present_frame();
    // The view shrinks to the last row alone, so the prompt sits there and a new_line would only
    // blank that row in place.
    view_top_ = view_bottom_ = kRows;
    page0_.fill_row(kRows, blank());
    row_ = kRows;
    column_ = 1;
    held_ = false;
    print_text("Press any key to continue", LineEnd::kNone);
    while (!keyboard_.take_key().empty()) {
    }
    // Automatic display goes back on so the prompt is shown while the game thread waits for a key.
    auto_display_on();
    while (keyboard_.take_key().empty()) host_.sleep_us(kEndPromptPollUs);
    host_.end(0);
}

std::string TextPlatform::char_of_code(int n, SourceLocation where) {
    hold_while_paused();
    if (n < 0 || n > 255) {
        illegal_function_call(where);
        return {};
    }
    return std::string(1, static_cast<char>(n));
}

}  // namespace platform
