#pragma once

#include <array>
#include <span>
#include <string_view>

// Every text the player reads, and the screens built from them. Each line is
// stored exactly as it is printed (padding included where a line is padded);
// the length test in tests/content holds each one to its required length.
namespace game::texts {

using Lines = std::span<const std::string_view>;

// The introduction box: four story lines (63, 64, 65 and 51 characters) and
// the welcome line (34 characters), each framed by the box.
extern const std::array<std::string_view, 4> kStory;
extern const std::string_view kWelcome;

// The title block's credit lines: rows 8 and 9 start in column 34 and are
// padded to 68 columns by the title block (so at most 35 characters); row 11
// is exactly 18 characters.
extern const std::string_view kCreditRow8;
extern const std::string_view kCreditRow9;
extern const std::string_view kCreditRow11;

// The turn screen's title (row 6, columns 30 to 49) and its help hint (row 17).
extern const std::string_view kGameTitle;
extern const std::string_view kHelpHint;

// The help screen, every line as printed: rows 3 to 11 have their hyphen in
// column 30.
extern const Lines kHelpScreen;
// The inventory screen's heading, and the last line of the help and inventory screens.
extern const std::string_view kInventoryHeading;
extern const std::string_view kPressAnyKey;

// The time-out ending: 72 characters, 60 beginning "Dorwick,", empty, 29.
extern const Lines kTimeOut;

// The texts inside each location's frame, indexed by location 1 to 25 (index
// 0 is unused): prose lines of at most 71 characters, then for ten locations
// an empty line and the person or hint line. The frame and padding are added
// when printed.
extern const std::array<Lines, 26> kLocationFramed;

// What the compass searches for the direction words, by location 1 to 25
// (index 0 is unused): the words name exactly the directions with a move.
extern const std::array<std::string_view, 26> kExitTexts;

// The lines of each item, in the order of the item flags (basket ball, flag,
// hot sauce, brick), all printed unpadded: the item line under its location's
// description while it lies there, the confirmation of its TAKE, and its line
// on the inventory screen.
struct ItemLines {
    std::string_view lying;
    std::string_view taken;
    std::string_view inventory;
};
extern const std::array<ItemLines, 4> kItemLines;

// Examination screens of the carried items.
extern const Lines kExamineBasketBall;
extern const Lines kExamineFlag;
extern const Lines kExamineHotSauce;
extern const Lines kExamineBrick;

// Location actions.
extern const Lines kTakeAShit;
extern const Lines kTakeShower;
extern const Lines kJerkOffOnPillow;
extern const Lines kSmellSheets;
extern const Lines kShitOnTable;

// People of the camp grounds.
extern const Lines kExamineFrank;
extern const Lines kTalkToFrank;
extern const Lines kExamineBob;
extern const Lines kTalkToBob;
extern const Lines kFrank;
extern const Lines kCrabs;
extern const Lines kExamineOldMan;
extern const Lines kTalkToOldMan;

// People of the far side.
extern const Lines kExamineHomelessMan;
extern const Lines kTalkToHomelessMan;
extern const Lines kExamineStacy;
extern const Lines kTalkToStacy;
extern const Lines kWhoIsTheFather;
extern const Lines kThatSucksWannaPork;
extern const Lines kExamineNancy;
extern const Lines kTalkToNancy;

// The six command endings, A to F: every line as printed, "" for an empty line.
extern const Lines kEndingA;
extern const Lines kEndingB;
extern const Lines kEndingC;
extern const Lines kEndingD;
extern const Lines kEndingE;
extern const Lines kEndingF;

}  // namespace game::texts
