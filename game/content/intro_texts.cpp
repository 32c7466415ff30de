#include "game/content/texts.h"

// The texts around the game proper: the introduction box, the credits of the
// title block and the screen shown when the time runs out.
namespace game::texts {

namespace {

constexpr std::string_view kTimeOutLines[] = {
    "The whole summer has gone by before you noticed, and you have wasted it.",
    "Dorwick, no more video games and no more soda for you, ever.",
    "",
    "Better luck next time, loser.",
};

}  // namespace

constexpr std::array<std::string_view, 4> kStory{
    "You fought, kicked and begged your folks not to send you off to",
    "summer camp, but it was all in vain after that firecracker prank",
    "in the school toilet went so badly wrong. Now you are here, so go",
    "and find out what fun this run-down camp can offer.",
};
constexpr std::string_view kWelcome = "Welcome to Camp Mudwater, Dorwick!";

constexpr std::string_view kCreditRow8 = "A text adventure by Soggy Tent";
constexpr std::string_view kCreditRow9 = "Written in the rainy summer of 2009";
constexpr std::string_view kCreditRow11 = "Made in a wet tent";

constexpr Lines kTimeOut{kTimeOutLines};

}  // namespace game::texts
