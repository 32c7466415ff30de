/*
 * Clears the screen and builds the turn display from fixed rows and the current state. The title
 * block prints blank and space-filled rows, the game title and three credit rows at column 34. The
 * compass reads the current location's exit text to choose which letters appear. The help hint and
 * the description of the hero's location follow.
 */
#include "game/turn_screen.h"

#include "game/content/texts.h"
#include "game/locations.h"

namespace game {

using platform::LineEnd;

namespace {

using platform::spaces;

constexpr int kCreditColumn = 34;
constexpr int kCreditRowWidth = 68;

// Indents 33 spaces so the credit starts in column 34, then pads to 68 columns: 68 minus 33 minus
// the length, so a 35-character credit gets no padding.
std::string credit_row(std::string_view text) {
    return spaces(kCreditColumn - 1) + std::string(text) +
           spaces(kCreditRowWidth - (kCreditColumn - 1) - static_cast<int>(text.size()));
}

void draw_title_block(platform::TextPlatform& screen) {
    screen.print_text("", LineEnd::kNewLine);
    screen.print_text("", LineEnd::kNewLine);
    screen.print_text(spaces(76), LineEnd::kNewLine);
    screen.print_text(spaces(78), LineEnd::kNewLine);
    screen.print_text(spaces(67), LineEnd::kNewLine);
    // The 29 spaces and the 20-character title fill columns 1 to 49, and 19 spaces bring the row
    // to 68.
    screen.print_text(spaces(29) + std::string(texts::kGameTitle) + spaces(19), LineEnd::kNewLine);
    screen.print_text(spaces(66), LineEnd::kNewLine);
    screen.print_text(credit_row(texts::kCreditRow8), LineEnd::kNewLine);
    screen.print_text(credit_row(texts::kCreditRow9), LineEnd::kNewLine);
    screen.print_text("", LineEnd::kNewLine);
    // Row 11 shares the credit column but gets no trailing padding.
    screen.print_text(spaces(kCreditColumn - 1) + std::string(texts::kCreditRow11), LineEnd::kNewLine);
    screen.print_text("", LineEnd::kNewLine);
}

void draw_compass(platform::TextPlatform& screen, std::string_view exits) {
    // Each direction counts as an exit only when find_text returns a value above zero for its word
    // in the exit text.
    const auto named = [exits](std::string_view word) { return platform::find_text(exits, word) > 0; };
    const bool north = named("NORTH");
    const bool west = named("WEST");
    const bool east = named("EAST");
    const bool south = named("SOUTH");

    // N is printed in column 39, after 38 spaces, on a row of its own. Without it the row holds
    // only the spaces.
    screen.print_text(spaces(38), LineEnd::kNone);
    screen.print_text(north ? "N" : "", LineEnd::kNewLine);
    screen.print_text("*---------------------------------* ", LineEnd::kNone);
    // A missing W or E is printed as a space, so the " + " and the right arm stay in place on the
    // middle row.
    screen.print_text(west ? "W" : " ", LineEnd::kNone);
    screen.print_text(" + ", LineEnd::kNone);
    screen.print_text(east ? "E" : " ", LineEnd::kNone);
    screen.print_text(" *------------------------------------*", LineEnd::kNewLine);
    screen.print_text(spaces(38), LineEnd::kNone);
    screen.print_text(south ? "S" : "", LineEnd::kNewLine);
}

}  // namespace

void draw_turn_screen(Game& game) {
    auto& screen = game.screen;
    screen.clear_screen();
    draw_title_block(screen);
    // The exit text is read at the current location's index, the same number that chooses the
    // description below.
    draw_compass(screen, texts::kExitTexts[game.state.location]);
    screen.print_text("", LineEnd::kNewLine);
    screen.print_text(texts::kHelpHint, LineEnd::kNewLine);
    screen.print_text("", LineEnd::kNewLine);
    // Each k is tested against the location, so only the matching location's frame and items are
    // drawn.
    for (int k = 1; k <= 25; ++k)
        if (game.state.at(k)) describe_location(game, k);
}

}  // namespace game
