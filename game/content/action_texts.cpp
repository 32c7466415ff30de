/*
 * Holds the screens of five crude actions, each tied to one location by its command block. Each
 * screen is an array of rows in an unnamed namespace, and only the Lines values wrapping them are
 * visible to the command table. A blank entry prints as an empty row.
 */
#include "game/content/texts.h"

// The screens of the crude actions that work at one location each. The points
// lines are only jokes: the game keeps no score.
namespace game::texts {

namespace {

// The empty entry sets the joke points row apart from the story.
constexpr std::string_view kTakeAShitLines[] = {
    "You rush into the toilet, slam the door shut and finally let it go.",
    "The stench creeps under the door and out into the hall, where the kids",
    "start to gag, cough and dash for the windows as fast as they can.",
    "",
    "25 Dorwick Points.",
};

constexpr std::string_view kTakeShowerLines[] = {
    "You decide that it is time for a shower. As you undress you notice a foul",
    "smell coming off of you that even the hot steam cannot cover.",
};

constexpr std::string_view kJerkOffOnPillowLines[] = {
    "You look around three times to make sure you are all alone, then do the deed",
    "on the pillow. Nobody barges in, and nobody will ever find out what you did.",
};

constexpr std::string_view kSmellSheetsLines[] = {
    "You bury your face in the bed sheets and take a long deep sniff. The",
    "door flies open, and a counselor yells at you to get out at once.",
    "You duck past him and run away.",
    "",
    "Minus 80 Dorwick Points.",
};

constexpr std::string_view kShitOnTableLines[] = {
    "In the middle of the meal you climb up on the table, drop your pants",
    "and let go. Everyone sitting around the table gets some of it, and",
    "they run screaming from the mess hall in a wild panic.",
    "",
    "WTF Dorwick.",
};

}  // namespace

// These definitions give the names that the command blocks point at their rows; each array stays
// private to this file.
constexpr Lines kTakeAShit{kTakeAShitLines};
constexpr Lines kTakeShower{kTakeShowerLines};
constexpr Lines kJerkOffOnPillow{kJerkOffOnPillowLines};
constexpr Lines kSmellSheets{kSmellSheetsLines};
constexpr Lines kShitOnTable{kShitOnTableLines};

}  // namespace game::texts
