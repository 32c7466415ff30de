#include "game/content/texts.h"

// Only the direction words of an exit text matter: the compass searches them,
// and an exit text is never printed.
namespace game::texts {

constexpr std::array<std::string_view, 26> kExitTexts = {
    "",
    "EAST",
    "NORTH OR WEST",
    "NORTH OR SOUTH",
    "EAST OR SOUTH",
    "EAST OR WEST",
    "NORTH, SOUTH, EAST, OR WEST",
    "EAST OR SOUTH",
    "WEST, EAST, OR SOUTH",
    "NORTH, SOUTH, OR WEST",
    "NORTH OR WEST",
    "NORTH OR EAST",
    "EAST OR WEST",
    "EAST, WEST, OR SOUTH",
    "NORTH",
    "WEST OR SOUTH",
    "NORTH OR EAST",
    "WEST OR SOUTH",
    "NORTH OR SOUTH",
    "NORTH OR SOUTH",
    "NORTH, SOUTH, EAST, OR WEST",
    "WEST OR SOUTH",
    "NORTH OR WEST",
    "NORTH, EAST, OR WEST",
    "NORTH OR EAST",
    "EAST OR SOUTH",
};

}  // namespace game::texts
