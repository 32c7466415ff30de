/*
 * Holds the six ending screens, each the lines of one ending command block. Endings A and B close
 * with the shared hyphen rule and title row, and the other four end with a game-over row and a
 * blank row. Rows are kept exactly as written, trailing spaces and over-long rows included, since
 * they are printed as they stand.
 */
#include "game/content/texts.h"

// The six endings reached by a command. Lines longer than 80 characters are
// meant to run on into the next row, and the trailing spaces of two lines are
// part of how they were laid out.
namespace game::texts {

namespace {

// 83 hyphens: one full row and three columns of the next.
constexpr std::string_view kRule =
    "-----------------------------------------------------------------------------------";
// Shared by endings A and B, each of which prints it after the hyphen rule.
constexpr std::string_view kTitle = "-DORWICK VUZA TO VEVU-";

// Reached by USE BRICK while the brick is carried, in any location.
constexpr std::string_view kEndingALines[] = {
    "Fed up with this camp and with the old man who runs it, you walk right up to",
    "him and pee all over his shoes in front of everyone. He kicks you out of camp,",
    "and Stacy, the woman he got pregnant, gets thrown out through the gate with you.",
    "The two of you get married and raise the child as your own. Sounds nice, huh?",
    "Well, it is not. The kid is not yours and never will be, and so you lose, game over,",
    "",
    "GOOD DAY SIR",
    "",
    "",
    kRule,
    "Thank you for playing",
    "",
    kTitle,
    "",
    "Soggy Tent Games, 2009",
};

// Reached by PISS ON OLD MAN at location 1; the fourth row keeps its trailing spaces.
constexpr std::string_view kEndingBLines[] = {
    "Fed up with it all, you go right up to the old man and pee on him for a long",
    "time, while everybody in camp gathers around to watch, and cheers you on. The",
    "old man stares at you, then kicks you, hard. You black out, and when you come",
    "to, you are on a bus back home, where you wanted to be all summer long.     ",
    "",
    "This is the good ending by the way.",
    "",
    "",
    kRule,
    "",
    kTitle,
    "",
    "By the Soggy Tent crew",
    "",
    "Thank you for playing and Stay Tuned for the next thrilling Dorwick Adventure.",
};

// Reached by KILL FRANK at location 9; the second row's trailing space is kept.
constexpr std::string_view kEndingCLines[] = {
    "You have killed a man, Dorwick. Now you will find out what you are worth",
    "in a prison full of killers just like you. And you had better not even ",
    "cry.",
    "",
    "GAME OVER.",
    "",
};

// Reached by KILL DRUNK at location 18, a phrase that no hint row names.
constexpr std::string_view kEndingDLines[] = {
    "Nobody misses a homeless man, as you have just proven. But the guy that",
    "wrote this game does, so you've lost the game, Dorwick.",
    "",
    "GAME OVER...",
    "",
};

// Ending E, reached by NAMES DORWICK at location 22.
constexpr std::string_view kEndingELines[] = {
    "Nancy shrugs. While you are busy making your moves on her, that homeless",
    "man sneaks up behind you and knocks you out cold. It turns out the two of",
    "them work together for a gang that harvests organs and then sells them.",
    "You wake up in a tub of ice, with both of your kidneys gone. That must hurt.",
    "",
    "Game Over...",
    "",
};

// Ending F, reached by WANT SOME SWEET AND SOUR SAUCE at location 22.
constexpr std::string_view kEndingFLines[] = {
    "Nancy screams, and when everyone comes running, she tells them that you",
    "attacked her. You are charged with sexual assault and thrown in prison.",
    "Moral: keep your sauce to yourself, kids.",
    "",
    "Game Over...",
    "",
};

}  // namespace

// Definitions of the Lines names that the ending blocks point at.
constexpr Lines kEndingA{kEndingALines};
constexpr Lines kEndingB{kEndingBLines};
constexpr Lines kEndingC{kEndingCLines};
constexpr Lines kEndingD{kEndingDLines};
constexpr Lines kEndingE{kEndingELines};
constexpr Lines kEndingF{kEndingFLines};

}  // namespace game::texts
