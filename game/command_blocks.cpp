/*
 * Builds the fixed table of command blocks that a typed command is tested against, and the test
 * that decides whether one block accepts it. Small constexpr helpers fill in the fields that each
 * kind of block leaves at defaults, so most rows read as phrase, place and text or item. The
 * accepts test reads only the game state's location and the items carried, and it needs the
 * command in its final form, since phrases are compared exactly.
 */
#include "game/command_blocks.h"

#include <algorithm>

#include "game/items.h"

namespace game {
namespace {

using enum Action;
namespace t = texts;

// A message bound to one location: no item condition, and the direction is a placeholder that only
// kMove reads.
constexpr CommandBlock message(std::string_view phrase, int location, const t::Lines& lines) {
    return {{phrase}, location, std::nullopt, false, kMessage, Direction::kNorth, &lines};
}

// Same shape as message, but the action is kEnding, so the lines are shown as an ending screen.
constexpr CommandBlock ending(std::string_view phrase, int location, const t::Lines& lines) {
    return {{phrase}, location, std::nullopt, false, kEnding, Direction::kNorth, &lines};
}

// Location 0 lets the command work anywhere, but item_carried true makes it work only while the
// item is carried; EXAMINE FLAG is refused until the flag has been taken.
constexpr CommandBlock examine(std::string_view phrase, Item item, const t::Lines& lines) {
    return {{phrase}, 0, item, true, kMessage, Direction::kNorth, &lines};
}

// The location is the item's place from kItemLocations, and item_carried false requires the item
// not to be carried yet, so a second TAKE of the same item is refused.
constexpr CommandBlock take(std::string_view phrase, Item item) {
    return {{phrase}, kItemLocations[item], item, false, kTake, Direction::kNorth, nullptr};
}

// Three phrases fill the slots and the fourth stays empty; accepts skips empty phrases, so the
// unused slot never matches.
constexpr CommandBlock go(std::string_view a, std::string_view b, std::string_view c, Direction direction) {
    return {{a, b, c}, 0, std::nullopt, false, kMove, direction, nullptr};
}

}  // namespace

// The phrases must match exactly, so one word can depend on place: FRANK is a block at location 3
// only, while EXAMINE FRANK needs location 9, and USE BRICK works anywhere while the brick is
// carried.
const std::array<CommandBlock, 42> kTestOrder = {{
    {{"END", "QUIT", "EXIT", "Q"}, 0, std::nullopt, false, kQuit, Direction::kNorth, nullptr},
    {{"HELP", "H"}, 0, std::nullopt, false, kHelp, Direction::kNorth, nullptr},
    {{"INVENTORY", "INV", "ITEMS", "I"}, 0, std::nullopt, false, kInventory, Direction::kNorth, nullptr},
    go("GO NORTH", "NORTH", "N", Direction::kNorth),
    go("GO EAST", "EAST", "E", Direction::kEast),
    go("GO SOUTH", "SOUTH", "S", Direction::kSouth),
    go("GO WEST", "WEST", "W", Direction::kWest),
    examine("EXAMINE BASKET BALL", kBasketBall, t::kExamineBasketBall),
    examine("EXAMINE FLAG", kFlag, t::kExamineFlag),
    examine("EXAMINE HOT SAUCE", kHotSauce, t::kExamineHotSauce),
    examine("EXAMINE BRICK", kBrick, t::kExamineBrick),
    message("EXAMINE FRANK", 9, t::kExamineFrank),
    message("TALK TO FRANK", 9, t::kTalkToFrank),
    ending("KILL FRANK", 9, t::kEndingC),
    message("EXAMINE BOB", 3, t::kExamineBob),
    message("TALK TO BOB", 3, t::kTalkToBob),
    message("FRANK", 3, t::kFrank),
    message("CRABS", 3, t::kCrabs),
    message("EXAMINE OLD MAN", 1, t::kExamineOldMan),
    message("TALK TO OLD MAN", 1, t::kTalkToOldMan),
    message("EXAMINE HOMELESS MAN", 18, t::kExamineHomelessMan),
    message("TALK TO HOMELESS MAN", 18, t::kTalkToHomelessMan),
    ending("KILL DRUNK", 18, t::kEndingD),
    message("EXAMINE STACY", 10, t::kExamineStacy),
    message("TALK TO STACY", 10, t::kTalkToStacy),
    message("WHO IS THE FATHER", 10, t::kWhoIsTheFather),
    message("THAT SUCKS WANNA PORK", 10, t::kThatSucksWannaPork),
    message("EXAMINE NANCY", 22, t::kExamineNancy),
    message("TALK TO NANCY", 22, t::kTalkToNancy),
    ending("NAMES DORWICK", 22, t::kEndingE),
    ending("WANT SOME SWEET AND SOUR SAUCE", 22, t::kEndingF),
    take("TAKE BASKET BALL", kBasketBall),
    take("TAKE FLAG", kFlag),
    take("TAKE HOT SAUCE", kHotSauce),
    take("TAKE BRICK", kBrick),
    message("TAKE A SHIT", 18, t::kTakeAShit),
    message("TAKE SHOWER", 17, t::kTakeShower),
    message("JERK OFF ON PILLOW", 21, t::kJerkOffOnPillow),
    message("SMELL SHEETS", 24, t::kSmellSheets),
    message("SHIT ON TABLE", 14, t::kShitOnTable),
    ending("PISS ON OLD MAN", 1, t::kEndingB),
    {{"USE BRICK"}, 0, kBrick, true, kEnding, Direction::kNorth, &t::kEndingA},
}};

bool accepts(const CommandBlock& block, std::string_view command, const GameState& state) {
    // Unused phrase slots hold empty views; without the emptiness check an empty command would
    // match every block with fewer than four phrases.
    const bool phrase = std::any_of(block.phrases.begin(), block.phrases.end(),
                                    [command](std::string_view p) { return !p.empty() && p == command; });
    // Location 0 passes in any location; otherwise the player must be at exactly that location.
    const bool location = block.location == 0 || state.at(block.location);
    // With no item the condition passes; with one, its carried state must equal item_carried, so
    // false means the item must be absent.
    const bool item = !block.item || state.carried(*block.item) == block.item_carried;
    return phrase && location && item;
}

}  // namespace game
