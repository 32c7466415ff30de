/*
 * Clears the screen and draws one turn's display. It shows title rows of spaces carrying the game
 * title and three credit rows, a three-row compass built from the current location's exit text,
 * the help hint, and the description of the hero's location. Here print_text's second argument is
 * a bool. It is false only on pieces that another piece of the same compass row follows.
 */
#include "game/turn.h"

#include "game/content/texts.h"
#include "game/locations.h"

namespace game {
namespace {

using platform::spaces;

constexpr int kCreditColumn = 34;
constexpr int kCreditRowWidth = 68;

// Puts the text at column 34 after 33 spaces and pads the row to 68 columns: a 20-character credit
// gets 15 trailing spaces, and a 35-character one gets none.
std::string credit_row(std::string_view text) {
    return spaces(kCreditColumn - 1) + std::string(text) +
           spaces(kCreditRowWidth - (kCreditColumn - 1) - static_cast<int>(text.size()));
}

void draw_title_block(platform::TextPlatform& screen) {
    screen.print_text("", true);
    screen.print_text("", true);
    screen.print_text(spaces(76), true);
    screen.print_text(spaces(78), true);
    screen.print_text(spaces(67), true);
    // The 29 spaces put the 20-character title in columns 30 to 49, and 19 more make the row 68
    // wide.
    screen.print_text(spaces(29) + std::string(texts::kGameTitle) + spaces(19), true);
    screen.print_text(spaces(66), true);
    screen.print_text(credit_row(texts::kCreditRow8), true);
    screen.print_text(credit_row(texts::kCreditRow9), true);
    screen.print_text("", true);
    // Row 11 starts at the same column 34 but is not padded.
    screen.print_text(spaces(kCreditColumn - 1) + std::string(texts::kCreditRow11), true);
    screen.print_text("", true);
}

void draw_compass(platform::TextPlatform& screen, std::string_view exits) {
    // A word counts as named only when find_text returns a value above zero.
    const auto named = [exits](std::string_view word) { return platform::find_text(exits, word) > 0; };
    const bool north = named("NORTH");
    const bool west = named("WEST");
    const bool east = named("EAST");
    const bool south = named("SOUTH");

    // The 38 spaces place N in column 39. With no north exit, nothing follows them on that row.
    screen.print_text(spaces(38), false);
    screen.print_text(north ? "N" : "", true);
    screen.print_text("*---------------------------------* ", false);
    // W and E fall back to a space so the middle row keeps its width, while N and S print nothing
    // instead.
    screen.print_text(west ? "W" : " ", false);
    screen.print_text(" + ", false);
    screen.print_text(east ? "E" : " ", false);
    screen.print_text(" *------------------------------------*", true);
    screen.print_text(spaces(38), false);
    screen.print_text(south ? "S" : "", true);
}

}  // namespace

void draw_turn_screen(Game& game) {
    auto& screen = game.screen;
    screen.clear_screen();
    draw_title_block(screen);
    draw_compass(screen, texts::kExitTexts[game.state.location]);
    screen.print_text("", true);
    screen.print_text(texts::kHelpHint, true);
    screen.print_text("", true);
    // Only the location equal to state.location is described, so a location outside 1 to 25 gets
    // no description.
    for (int k = 1; k <= 25; ++k)
        if (game.state.at(k)) describe_location(game, k);
}

}  // namespace game
