/*
 * Checks that every command ending the program still works with spaces before or after it, and
 * that doubling one space between its words makes it match nothing. Each case starts the game,
 * sets the location and brick flag the command needs through the start-up hook, types the command
 * and then presses space to answer an end prompt should one come. The first test expects status 0,
 * with quitting commands leaving the turn's screen and their echo on the prompt row; the second
 * expects no exit, an unchanged screen apart from the countdown, and the same location.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "checked_game.h"
#include "screens.h"

namespace {

// Every command that ends the program, with what it needs to work.
struct Final {
    const char* phrase;
    // The location the start-up hook moves the hero to.
    int location;
    // Whether the hook sets the brick's item flag.
    bool brick;
    bool quits;  // a quitting command leaves the turn's screen; an ending clears it
};

const Final kFinals[] = {
    {"END", 1, false, true},
    {"QUIT", 1, false, true},
    {"EXIT", 1, false, true},
    {"Q", 1, false, true},
    {"KILL FRANK", 9, false, false},
    {"KILL DRUNK", 18, false, false},
    {"NAMES DORWICK", 22, false, false},
    {"WANT SOME SWEET AND SOUR SAUCE", 22, false, false},
    {"PISS ON OLD MAN", 1, false, false},
    {"USE BRICK", 5, true, false},
};

robust::PlayOptions at_place_of(const Final& final) {
    robust::PlayOptions options;
    // The hook captures the Final by value, so it stays valid after the caller's loop moves on.
    options.after_start_up = [final](game::GameState& state) {
        state.location = final.location;
        if (final.brick) state.item_flags[game::kBrick] = true;
    };
    return options;
}

struct Typed {
    robust::Played played;
    headless::Screenshot before;
    headless::Screenshot after;
};

// Types the command at the prompt, then answers the end prompt should one come.
Typed type_command(const Final& final, const std::string& text) {
    headless::KeyScript script;
    script.type("  ").wait_seconds(1);
    const int before = script.checkpoint();
    script.command(text).wait_seconds(1);
    const int after = script.checkpoint();
    // Answers an end prompt; with no prompt it is only typed at the command input, after the last
    // checkpoint.
    script.stroke(' ').wait_seconds(1);
    robust::Played played = robust::play_checked(script, at_place_of(final));
    return {played, played.checkpoint(before), played.checkpoint(after)};
}

std::vector<std::string> with_outer_spaces(const std::string& phrase) {
    // Two leading spaces, two trailing, and one leading with three trailing.
    return {"  " + phrase, phrase + "  ", " " + phrase + "   "};
}

// One text for each gap between words, with that gap doubled.
std::vector<std::string> with_a_doubled_gap(const std::string& phrase) {
    std::vector<std::string> texts;
    for (std::size_t at = phrase.find(' '); at != std::string::npos; at = phrase.find(' ', at + 1))
        texts.push_back(phrase.substr(0, at) + " " + phrase.substr(at));
    return texts;
}

std::size_t row_of_prompt(const headless::Screenshot& shot) {
    // Returns rows.size() when no row is exactly ">", which the caller treats as a failure.
    return static_cast<std::size_t>(std::find(shot.rows.begin(), shot.rows.end(), ">") - shot.rows.begin());
}

}  // namespace

TEST(SpacedFinalCommands, OuterSpacesStillEndTheProgram) {
    for (const Final& final : kFinals) {
        for (const std::string& text : with_outer_spaces(final.phrase)) {
            SCOPED_TRACE("\"" + text + "\"");
            const Typed typed = type_command(final, text);
            ASSERT_EQ(typed.played.fault(), std::nullopt);
            EXPECT_EQ(typed.played.exit_status, 0);
            const auto& rows = typed.played.last.rows;
            // The help hint is on screen only while the turn's screen still stands.
            const bool turn_screen_stands = std::find(rows.begin(), rows.end(), robust::kHelpHint) != rows.end();
            EXPECT_EQ(turn_screen_stands, final.quits);
            if (final.quits) {
                std::string echo = "> " + text;
                // The expected echo drops trailing spaces, as it is compared with the row as
                // stored.
                echo.erase(echo.find_last_not_of(' ') + 1);
                // The echo is expected on the same row where the empty prompt stood before the
                // command was typed.
                if (const std::size_t prompt = row_of_prompt(typed.before); prompt < rows.size())
                    EXPECT_EQ(rows[prompt], echo);
                else
                    ADD_FAILURE() << "no empty prompt before the command";
            }
        }
    }
}

TEST(SpacedFinalCommands, DoubledSpacesInsideMatchNothing) {
    for (const Final& final : kFinals) {
        for (const std::string& text : with_a_doubled_gap(final.phrase)) {
            SCOPED_TRACE("\"" + text + "\"");
            const Typed typed = type_command(final, text);
            ASSERT_EQ(typed.played.fault(), std::nullopt);
            EXPECT_FALSE(typed.played.exit_status);
            EXPECT_EQ(robust::rows_but_countdown(typed.after), robust::rows_but_countdown(typed.before));
            EXPECT_EQ(typed.played.state.location, final.location);
        }
    }
}
