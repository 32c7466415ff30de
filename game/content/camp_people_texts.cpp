/*
 * Holds the examine and talk screens of the three people in camp, as rows wrapped in Lines values
 * for the command blocks. Each examine or talk screen is accepted only at its person's location.
 * The Bob screens form a chain: each one's hint row names a command that the next block accepts,
 * also at Bob's location.
 */
#include "game/content/texts.h"

// The Old Man, Bob and Frank. A hint row at the foot of a screen names what to
// type next, since a conversation is a chain of separate commands.
namespace game::texts {

namespace {

// Both commands in the hint are blocks at location 9; KILL FRANK is an ending block, not a
// message.
constexpr std::string_view kExamineFrankLines[] = {
    "Frank sits on his bunk painting his nails, and does not notice you.",
    "",
    "TALK TO FRANK or KILL FRANK",
};

constexpr std::string_view kTalkToFrankLines[] = {
    "Hey there, Dorwick. The old man has warned us all about you, kid.",
    "Just stay out of trouble, and everything will turn out fine.",
};

constexpr std::string_view kExamineBobLines[] = {
    "You look him over. His shirt is soiled by sweat and old coffee,",
    "and he smells of cheap beer. His name tag reads BOB, written in a",
    "very shaky hand.",
    "",
    "TALK TO BOB",
};

// The hint FRANK is itself a command, accepted only at Bob's location.
constexpr std::string_view kTalkToBobLines[] = {
    "Don't let my girlfriend find out about me and Frank. Bleaargh!",
    "",
    "FRANK",
};

constexpr std::string_view kFrankLines[] = {
    "Bob giggles and says that he has probably got crabs now. Ha!",
    "",
    "CRABS",
};

// The chain ends here: no hint row follows.
constexpr std::string_view kCrabsLines[] = {
    "Shut up, you dumb Dorwack!",
};

constexpr std::string_view kExamineOldManLines[] = {
    "You see a creepy, very old man, older than anyone you have ever known.",
    "He is wearing a white shirt with a crude print of two dogs on it. He",
    "watches the kids climb off the bus in a way that makes your skin crawl.",
    "",
    "TALK TO OLD MAN",
};

constexpr std::string_view kTalkToOldManLines[] = {
    "Listen here, you little brat. I know what your family did to mine back",
    "in the old feud. I am watching you, boy, so watch out.",
};

}  // namespace

// Definitions of the Lines names that the command blocks point at; the arrays stay private.
constexpr Lines kExamineFrank{kExamineFrankLines};
constexpr Lines kTalkToFrank{kTalkToFrankLines};
constexpr Lines kExamineBob{kExamineBobLines};
constexpr Lines kTalkToBob{kTalkToBobLines};
constexpr Lines kFrank{kFrankLines};
constexpr Lines kCrabs{kCrabsLines};
constexpr Lines kExamineOldMan{kExamineOldManLines};
constexpr Lines kTalkToOldMan{kTalkToOldManLines};

}  // namespace game::texts
