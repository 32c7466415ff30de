/*
 * Fills the item tables declared in texts.h: one row of three lines per item, in the order of the
 * Item enum, and one examination screen per item, each held as a span over a private array of
 * lines.
 */
#include "game/content/texts.h"

// The lines of the four items, and what the hero sees when he examines an
// item that he carries.
namespace game::texts {

// Indexed by Item. describe_location prints .lying after the frame while the item's flag is clear,
// take_item prints .taken, and show_inventory prints .inventory for each carried item. The
// static_assert in items.cpp holds the count at four.
constexpr std::array<ItemLines, 4> kItemLines = {{
    {"An old worn out BASKET BALL is by the net.", "You take the Basket Ball.", "A ticket for this little circus."},
    {"You see the lame FLAG laying on the ground.", "Yuu take the Flag.", "A bag of over salted porcorn."},
    {"You see a bottle of HOT SAUCE by the sink.", "You have taken the Hot Sauce.",
     "A plastic disc with a eye painted on it."},
    {"You see a BRICK this can fun.", "You have taken the Brick.", "A blood stained plastic knife."},
}};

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

// Each span covers its whole array, so adding a line to an array adds it to the screen with no
// count to update.
constexpr Lines kExamineBasketBall{kExamineBasketBallLines};
constexpr Lines kExamineFlag{kExamineFlagLines};
constexpr Lines kExamineHotSauce{kExamineHotSauceLines};
constexpr Lines kExamineBrick{kExamineBrickLines};

}  // namespace game::texts
