/*
 * Holds the examine and talk screens of the three people on the far side, as rows wrapped in Lines
 * values. Each screen belongs to a command block tied to that person's location: 18, 10 or 22. A
 * hint row names the next commands to type, and two of them lead to endings, not to more
 * conversation.
 */
#include "game/content/texts.h"

// The Homeless Man, Stacy and Nancy. A hint row at the foot of a screen names
// what to type next; "KILL HOMELESS MAN" is a false lead that no command takes.
namespace game::texts {

namespace {

constexpr std::string_view kExamineHomelessManLines[] = {
    "He smells like he has not bathed in years. He wears a brown jacket",
    "over a stained T-shirt of some rock band, a band that nobody liked",
    "from the first song it ever put out.",
    "",
    "TALK TO HOMELESS MAN",
};

// The hint names KILL HOMELESS MAN, but only KILL DRUNK is a block, so typing the hint as written
// matches nothing.
constexpr std::string_view kTalkToHomelessManLines[] = {
    "Hey kid, where do I get a drink around here? Not from a kid with a",
    "face like yours. Heh.",
    "",
    "KILL HOMELESS MAN",
};

constexpr std::string_view kExamineStacyLines[] = {
    "A woman sits crying on the bed, holding a small white stick in her",
    "shaking hands. You are no expert, but you can easily tell something",
    "is very wrong here.",
    "",
    "TALK TO STACY",
};

// Two separate commands joined by "or"; each is its own message block at location 10.
constexpr std::string_view kTalkToStacyLines[] = {
    "My day cannot get any worse. First I had to come here, now I'm pregnant!",
    "",
    "WHO IS THE FATHER or THAT SUCKS WANNA PORK",
};

constexpr std::string_view kWhoIsTheFatherLines[] = {
    "It's the old man who owns this camp! Whoever hits him on the head with a",
    "brick gets a night they will never forget.",
};

constexpr std::string_view kThatSucksWannaPorkLines[] = {
    "Stacy shrugs, and so the two of you end up spending the night together.",
    "You tell yourself the kid was never going to be yours.",
    "",
    "30 Dorwick Points",
};

// The only examine screen here with no hint row; the talk screen carries the next commands.
constexpr std::string_view kExamineNancyLines[] = {
    "She looks like she walked straight off the set of one of those movies you",
    "would never admit to having seen, the kind sold in plain wrappers as adult",
    "films.",
};

// Both hinted phrases are ending blocks at location 22, for endings E and F.
constexpr std::string_view kTalkToNancyLines[] = {
    "What do you want?",
    "",
    "NAMES DORWICK or WANT SOME SWEET AND SOUR SAUCE",
};

}  // namespace

// Definitions of the Lines names that the command blocks point at; the row arrays stay private to
// this file.
constexpr Lines kExamineHomelessMan{kExamineHomelessManLines};
constexpr Lines kTalkToHomelessMan{kTalkToHomelessManLines};
constexpr Lines kExamineStacy{kExamineStacyLines};
constexpr Lines kTalkToStacy{kTalkToStacyLines};
constexpr Lines kWhoIsTheFather{kWhoIsTheFatherLines};
constexpr Lines kThatSucksWannaPork{kThatSucksWannaPorkLines};
constexpr Lines kExamineNancy{kExamineNancyLines};
constexpr Lines kTalkToNancy{kTalkToNancyLines};

}  // namespace game::texts
