/*
 * Checks the stored location texts against layout rules. kFramed gives, for each location, the
 * count of prose lines and whether a blank line and a person or hint line close its frame. The
 * tests check the row counts, that every line fits the 71 text columns without stray spaces and
 * that prose wraps greedily. They also check that prose holds no two adjacent capitals and that
 * closing lines match kFramed. One test checks that exit texts hold only direction words and OR.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/content/texts.h"

namespace {

using game::texts::kExitTexts;
using game::texts::kLocationFramed;
using game::texts::Lines;

// The frame is 72 columns wide and starts with a space.
constexpr std::size_t kTextWidth = 71;

enum class Closing { kNone, kPerson, kHint };

// What stands inside each frame: the prose lines, then for some locations a
// blank line and a person line (naming `closing`) or a hint line (exactly
// `closing`).
struct Framed {
    // The location is an index into kLocationFramed, and prose is how many lines come before any
    // closing.
    std::size_t location;
    std::size_t prose;
    Closing kind;
    std::string_view closing;
};

// Locations 1 to 25, each listed once; index 0 is checked separately to be empty.
constexpr Framed kFramed[] = {
    {1, 3, Closing::kPerson, "OLD MAN"},
    {2, 3, Closing::kNone, ""},
    {3, 2, Closing::kPerson, "BOB"},
    {4, 1, Closing::kNone, ""},
    {5, 1, Closing::kNone, ""},
    {6, 2, Closing::kNone, ""},
    {7, 2, Closing::kNone, ""},
    {8, 1, Closing::kNone, ""},
    {9, 2, Closing::kPerson, "FRANK"},
    {10, 2, Closing::kPerson, "STACY"},
    {11, 1, Closing::kNone, ""},
    {12, 2, Closing::kNone, ""},
    {13, 2, Closing::kNone, ""},
    {14, 3, Closing::kHint, "SHIT ON TABLE"},
    {15, 2, Closing::kNone, ""},
    {16, 2, Closing::kNone, ""},
    {17, 2, Closing::kHint, "TAKE SHOWER"},
    {18, 2, Closing::kHint, "TAKE A SHIT or TALK TO HOMELESS MAN"},
    {19, 2, Closing::kNone, ""},
    {20, 1, Closing::kNone, ""},
    {21, 1, Closing::kHint, "JERK OFF ON PILLOW"},
    {22, 2, Closing::kHint, "TALK TO NANCY"},
    {23, 1, Closing::kNone, ""},
    {24, 2, Closing::kHint, "SMELL SHEETS"},
    {25, 1, Closing::kNone, ""},
};

// The text up to the first space, or the whole line if there is none.
std::string_view first_word(std::string_view line) { return line.substr(0, line.find(' ')); }

// The prose lines of a location; never more lines than are stored.
Lines prose_of(const Framed& f) {
    const Lines lines = kLocationFramed[f.location];
    // Capping at the stored size keeps the other tests in range when a location is short;
    // EachLocationHasItsRows reports the mismatch.
    return lines.first(std::min(f.prose, lines.size()));
}

bool has_capitalised_word(std::string_view line) {
    // Only two uppercase letters side by side count, so a single capital such as "I" or a sentence
    // start passes.
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (std::isupper(static_cast<unsigned char>(line[i])) &&
            std::isupper(static_cast<unsigned char>(line[i + 1]))) {
            return true;
        }
    }
    return false;
}

// The compass searches an exit text for the four direction words; anything
// else in it could only make a search find a word that is not meant.
TEST(LocationTexts, ExitTextsHoldOnlyDirectionWords) {
    EXPECT_TRUE(kExitTexts[0].empty());
    for (std::size_t location = 1; location < kExitTexts.size(); ++location) {
        std::string text(kExitTexts[location]);
        // Commas become spaces, so "NORTH, SOUTH" splits into two words around an empty one, which
        // is skipped.
        std::replace(text.begin(), text.end(), ',', ' ');
        int directions = 0;
        for (std::size_t at = 0; at < text.size();) {
            // After the last word find gives npos; the min turns it into the text's end so the
            // final word is still taken.
            const std::size_t end = std::min(text.find(' ', at), text.size());
            const std::string word = text.substr(at, end - at);
            if (!word.empty()) {
                const bool direction = word == "NORTH" || word == "SOUTH" || word == "EAST" || word == "WEST";
                EXPECT_TRUE(direction || word == "OR") << "location " << location << ": " << word;
                // The bool adds as 0 or 1, counting the direction words.
                directions += direction;
            }
            at = end + 1;
        }
        EXPECT_GE(directions, 1) << "location " << location;
    }
}

TEST(LocationTexts, EachLocationHasItsRows) {
    EXPECT_TRUE(kLocationFramed[0].empty());
    for (const Framed& f : kFramed) {
        SCOPED_TRACE("location " + std::to_string(f.location));
        const Lines lines = kLocationFramed[f.location];
        // A closing adds two rows: the blank separator and the closing line.
        const std::size_t closing_rows = f.kind == Closing::kNone ? 0 : 2;
        ASSERT_EQ(lines.size(), f.prose + closing_rows);
        if (closing_rows != 0) {
            EXPECT_EQ(lines[f.prose], "");
        }
    }
}

TEST(LocationTexts, EveryTextFitsInsideTheFrame) {
    for (const Framed& f : kFramed) {
        SCOPED_TRACE("location " + std::to_string(f.location));
        for (std::string_view line : kLocationFramed[f.location]) {
            EXPECT_LE(line.size(), kTextWidth) << line;
            EXPECT_FALSE(line.starts_with(' ')) << line;
            EXPECT_FALSE(line.ends_with(' ')) << line;
            EXPECT_EQ(line.find("  "), std::string_view::npos) << line;
        }
    }
}

TEST(LocationTexts, ProseFillsEachLineBeforeBreaking) {
    for (const Framed& f : kFramed) {
        SCOPED_TRACE("location " + std::to_string(f.location));
        const Lines prose = prose_of(f);
        for (std::size_t i = 0; i < prose.size(); ++i) {
            EXPECT_FALSE(prose[i].empty());
            if (i + 1 < prose.size()) {
                // Greedy wrapping: if the next line's first word plus one joining space would
                // still fit, it belonged on this line. A 65-character line passes with a 6-letter
                // next word (65 + 1 + 6 = 72 > 71) and fails with a 5-letter one.
                EXPECT_GT(prose[i].size() + 1 + first_word(prose[i + 1]).size(), kTextWidth)
                    << "\"" << first_word(prose[i + 1]) << "\" would fit on: " << prose[i];
            }
        }
    }
}

TEST(LocationTexts, ProseKeepsCapitalsForCommandWords) {
    for (const Framed& f : kFramed) {
        for (std::string_view line : prose_of(f)) {
            EXPECT_FALSE(has_capitalised_word(line)) << "location " << f.location << ": " << line;
        }
    }
}

TEST(LocationTexts, PersonLinesNameThePersonInCapitals) {
    for (const Framed& f : kFramed) {
        if (f.kind != Closing::kPerson) {
            continue;
        }
        SCOPED_TRACE("location " + std::to_string(f.location));
        ASSERT_FALSE(kLocationFramed[f.location].empty());
        const std::string_view line = kLocationFramed[f.location].back();
        ASSERT_TRUE(line.starts_with("You see ")) << line;
        // With the name found, a space must come before it and no letter right after it, so "BOB"
        // inside "BOBBY" fails.
        const std::size_t at = line.find(f.closing);
        ASSERT_NE(at, std::string_view::npos) << line;
        EXPECT_EQ(line[at - 1], ' ');
        const std::size_t after = at + f.closing.size();
        EXPECT_TRUE(after == line.size() || !std::isalpha(static_cast<unsigned char>(line[after]))) << line;
    }
}

TEST(LocationTexts, HintLinesAreTheCommandsExactly) {
    for (const Framed& f : kFramed) {
        // Locations with no lines are skipped here; the row-count test reports them.
        if (f.kind == Closing::kHint && !kLocationFramed[f.location].empty()) {
            EXPECT_EQ(kLocationFramed[f.location].back(), f.closing) << "location " << f.location;
        }
    }
}

}  // namespace
