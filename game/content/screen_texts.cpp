/*
 * Defines the fixed strings of the turn screen's title and hint, and the lines of the help and
 * inventory screens. The help lines and the heading are printed exactly as stored.
 */
#include "game/content/texts.h"

// The fixed lines of the turn screen, the help screen and the inventory screen.
namespace game::texts {

// Defined before the help array, because that array's last element reads it.
constexpr std::string_view kPressAnyKey = "PRESS ANY KEY...";

namespace {

// Ends with kPressAnyKey itself, so the prompt is written once and shared with the inventory
// screen.
constexpr std::string_view kHelpScreenLines[] = {
    "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME...",
    "",
    "NORTH, EAST ,SOUTH, AND WEST - MOVE TO AN AVAILABLE LOCATION",
    "EXAMINE (OBJECT)             - EXAMINE AN OBJECT",
    "USE (OBJECT)                 - USE AN OBJECT",
    "TAKE (OBJECT)                - TAKE OR MOVE AN OBJECT",
    "TALK                         - TALK TO SOMEONE",
    "KILL                         - KILL AT YOUR OWN RISK",
    "INVENTORY                    - VIEW YOUR INVENTORY",
    "HELP                         - VIEW THIS SCREEN",
    "END                          - END GAME",
    "",
    kPressAnyKey,
};

}  // namespace

constexpr std::string_view kGameTitle = "DORWICK VUZA TO VEVU";
constexpr std::string_view kHelpHint = "If you are stuck just type HELP.";

constexpr Lines kHelpScreen{kHelpScreenLines};
constexpr std::string_view kInventoryHeading = "INVENTORY...";

}  // namespace game::texts
