/*
 * Holds the text drawn inside each location's frame, as one private array of lines per location
 * and a table of spans indexed by location number. describe_location pads each non-empty line to
 * the frame and prints an empty string as an unframed blank line. It then adds the line of any
 * item still lying at the location, so item lines never belong in these arrays.
 */
#include "game/content/texts.h"

// The text inside each location's frame. Prose is wrapped to the 71 columns
// inside the frame; the frame itself, its leading space and the padding are
// added when the location is printed.
namespace game::texts {

namespace {

// Location 1 is where start_up puts the hero. The moves table lets him leave it only eastward, to
// location 2. The empty line before the person line is printed unpadded, with no leading space.
constexpr std::string_view kLocation1Lines[] = {
    "It is a nice summer day in July, and you wish you had stayed at home.",
    "The ride to camp was awful, next to a boy who would not stop talking.",
    "He told you all about his pet lizard and his aunt's meat loaf.",
    "",
    "You see the OLD MAN, who runs this place.",
};

constexpr std::string_view kLocation2Lines[] = {
    "You cross an uneven, freshly mowed patch of grass. The smell of nature",
    "turns your stomach. People laughing and talking all around make you",
    "wish you were left alone, listening to your music.",
};

// Location 3 is also where the flag lies until taken. Its lying line comes after the bottom rule,
// not from this array.
constexpr std::string_view kLocation3Lines[] = {
    "You stand next to the flag pole. People walk by, point at you and",
    "laugh. Is there something that you are missing?",
    "",
    "You see BOB, trying to do his job, checking names off a list.",
};

// A one-line location still fills the full 72-column frame: a space, these 27 characters and 44
// spaces of padding.
constexpr std::string_view kLocation4Lines[] = {
    "You stand on a gravel path.",
};

constexpr std::string_view kLocation5Lines[] = {
    "You stand before the boys' sleeping quarters.",
};

constexpr std::string_view kLocation6Lines[] = {
    "Rows of bunks fill the cabin, and you see a few of your fellow campers.",
    "A smell of insect spray hangs in the air and makes you gag.",
};

constexpr std::string_view kLocation7Lines[] = {
    "You stand in a corner of the cabin and you feel a deep, low rumbling in",
    "your stomach.",
};

constexpr std::string_view kLocation8Lines[] = {
    "You hear the odd sound of two hands clapping.",
};

// The moves table leads from location 9 north to 8, south to 10 and west to 6.
constexpr std::string_view kLocation9Lines[] = {
    "In front of a bunk, a man sits slowly clapping to himself. He does not",
    "notice you. Why is he clapping?",
    "",
    "You see FRANK, clapping for no clear reason.",
};

constexpr std::string_view kLocation10Lines[] = {
    "You hear a woman crying, which is strange in a cabin that is meant for",
    "boys only.",
    "",
    "You see STACY, panicking to herself.",
};

constexpr std::string_view kLocation11Lines[] = {
    "This is where you will spend the rest of the summer.",
};

// Location 12 holds the basket ball. Its moves lead east to 13 and west to 8.
constexpr std::string_view kLocation12Lines[] = {
    "You stand on a run-down basketball court. Rust covers the rim, and",
    "broken glass from a beer bottle litters the cement.",
};

// From location 13 the moves lead east to 15, the bike trail, south to 14, the mess hall, and west
// to 12.
constexpr std::string_view kLocation13Lines[] = {
    "A path leads either to a bike trail or to the mess hall. You badly need",
    "a toilet, but you are very hungry too, and you must decide.",
};

constexpr std::string_view kLocation14Lines[] = {
    "A large group of people sits eating and laughing. You hate it when",
    "people are happy. The smell of chili hangs over the tables, and you",
    "doubt that you can hold back your bowels much longer.",
    "",
    "SHIT ON TABLE",
};

// The brick lies at location 15, so its lying line follows this frame until it is taken.
constexpr std::string_view kLocation15Lines[] = {
    "A long, narrow bike trail winds through strange ground. Trash litters",
    "the path, and a foul smell fills the air.",
};

constexpr std::string_view kLocation16Lines[] = {
    "You reach the end of the bike path, and the shower rooms are in sight.",
    "You wonder what fun you could have here.",
};

// Location 17 holds the hot sauce. The capitals line after the empty line is framed and padded
// like the prose.
constexpr std::string_view kLocation17Lines[] = {
    "Hot steam bellows out of the showers. Should you do it, or should you",
    "not?",
    "",
    "TAKE SHOWER",
};

constexpr std::string_view kLocation18Lines[] = {
    "The smell of chili is everywhere, and strangely it makes you hungry.",
    "Why are you even here?",
    "",
    "TAKE A SHIT or TALK TO HOMELESS MAN",
};

constexpr std::string_view kLocation19Lines[] = {
    "At last you are back on a normal path, and far off in the distance you",
    "see what looks like heaven to you.",
};

constexpr std::string_view kLocation20Lines[] = {
    "A smell of cotton candy and urine fills the air.",
};

constexpr std::string_view kLocation21Lines[] = {
    "A neatly made bed stands here, and you cannot hold back any longer.",
    "",
    "JERK OFF ON PILLOW",
};

constexpr std::string_view kLocation22Lines[] = {
    "The smell of perfume fills the room, and an angel sits right before",
    "you. What will you do now?",
    "",
    "TALK TO NANCY",
};

constexpr std::string_view kLocation23Lines[] = {
    "Rows of bunks stand here, and nobody is about.",
};

constexpr std::string_view kLocation24Lines[] = {
    "Laughter outside freezes you with fear. Whatever you mean to do here,",
    "you had better hurry, before someone catches you.",
    "",
    "SMELL SHEETS",
};

constexpr std::string_view kLocation25Lines[] = {
    "Another empty room, just as you might have expected.",
};

}  // namespace

// Index 0 is an empty span so that location k reads entry k. An empty span prints nothing between
// the two rules.
constexpr std::array<Lines, 26> kLocationFramed{
    Lines{},
    Lines{kLocation1Lines},
    Lines{kLocation2Lines},
    Lines{kLocation3Lines},
    Lines{kLocation4Lines},
    Lines{kLocation5Lines},
    Lines{kLocation6Lines},
    Lines{kLocation7Lines},
    Lines{kLocation8Lines},
    Lines{kLocation9Lines},
    Lines{kLocation10Lines},
    Lines{kLocation11Lines},
    Lines{kLocation12Lines},
    Lines{kLocation13Lines},
    Lines{kLocation14Lines},
    Lines{kLocation15Lines},
    Lines{kLocation16Lines},
    Lines{kLocation17Lines},
    Lines{kLocation18Lines},
    Lines{kLocation19Lines},
    Lines{kLocation20Lines},
    Lines{kLocation21Lines},
    Lines{kLocation22Lines},
    Lines{kLocation23Lines},
    Lines{kLocation24Lines},
    Lines{kLocation25Lines},
};

}  // namespace game::texts
