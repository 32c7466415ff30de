/*
 * Prepares a new game: the hero at location 1 with no items, the screen mode and colours set, and
 * the introduction box shown. The timer starts only after two key presses.
 */
#include "game/start_up.h"

#include "game/content/texts.h"
#include "game/key_waits.h"

namespace game {

using platform::LineEnd;

namespace {

constexpr int kBoxWidth = 70;

void print_box_line(platform::TextPlatform& screen, std::string_view text) {
    // Each line is "|", the text, 68 minus its length in spaces, then "|": 70 in all, so the
    // 34-character welcome line gets 34 spaces.
    const std::string padding = platform::spaces(kBoxWidth - 2 - static_cast<int>(text.size()));
    screen.print_text("|" + std::string(text) + padding + "|", LineEnd::kNewLine);
}

void show_introduction(platform::TextPlatform& screen) {
    screen.print_text("", LineEnd::kNewLine);
    screen.print_text("", LineEnd::kNewLine);
    screen.print_text(std::string(kBoxWidth, '_'), LineEnd::kNewLine);
    for (const auto line : texts::kStory) print_box_line(screen, line);
    print_box_line(screen, "");
    print_box_line(screen, texts::kWelcome);
    // The bottom is 69 underscores and a bar, so its corner lines up with the right-hand bars of
    // the text lines.
    screen.print_text(std::string(kBoxWidth - 1, '_') + "|", LineEnd::kNewLine);
}

}  // namespace

void start_up(Game& game) {
    auto& screen = game.screen;
    auto& state = game.state;
    state.location = 1;
    state.item_flags = {};
    screen.set_screen_mode(platform::kScreenMode640x480);
    screen.set_colors(2, 0);
    screen.clear_screen();
    show_introduction(screen);
    // Two keys leave the introduction; keys typed ahead count too.
    wait_for_one_key(screen);
    wait_for_one_key(screen);
    // Set after the key waits, so reading the introduction costs no game time. For example, a
    // start at 84,600 seconds gives a deadline of 88,199.
    state.deadline = screen.time_of_day(0.001) + kTimeLimitSeconds;
}

}  // namespace game
