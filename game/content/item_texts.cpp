#include "game/content/texts.h"

// What the hero sees when he examines an item that he carries.
namespace game::texts {

namespace {

constexpr std::string_view kExamineBasketBallLines[] = {
    "An old worn-out basket ball. Nothing special.",
};

constexpr std::string_view kExamineFlagLines[] = {
    "The camp's flag, badly sewn from cheap, fraying cloth. On it is",
    "a lopsided green pine tree.",
};

constexpr std::string_view kExamineHotSauceLines[] = {
    "The label on the bottle shows a big man in a wrestling mask,",
    "flexing both arms and grinning right at you.",
};

constexpr std::string_view kExamineBrickLines[] = {
    "It is just a brick, but you'd love to use it as a weapon.",
};

}  // namespace

constexpr Lines kExamineBasketBall{kExamineBasketBallLines};
constexpr Lines kExamineFlag{kExamineFlagLines};
constexpr Lines kExamineHotSauce{kExamineHotSauceLines};
constexpr Lines kExamineBrick{kExamineBrickLines};

}  // namespace game::texts
