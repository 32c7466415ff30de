// Keys beyond the usual ones end the waits as any key does, and so do the
// letters of a keyboard layout beyond Latin-1, which type nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/window/real_window.h"

namespace {

class OtherKeys : public RealWindow {
protected:
    // Puts the layout back to "us" even when a test stops between its two layout switches, so
    // later tests type Latin letters again.
    void TearDown() override { layout("us"); }

    // Polls the window's text until one row is exactly the prompt followed by the echo, for
    // example "> LOOK", and reports whether that happened in time.
    bool echo_is(const std::string& echo) {
        return eventually([&] {
            const auto rows = read_text(x_->capture(window_));
            return std::find(rows.begin(), rows.end(), "> " + echo) != rows.end();
        });
    }
};

TEST_F(OtherKeys, MenuAndScrollLockEndTheIntroduction) {
    start_game();
    wait_for_introduction();
    keys({"Menu", "Scroll_Lock"});
    // Row 1 is padded with 80 spaces so that substr(31, 11) never throws when that row is shorter
    // than 42 characters.
    wait_for_text([](const auto& rows) { return is_countdown((rows[1] + std::string(80, ' ')).substr(31, 11)); },
                  "the countdown");
    x_->close(window_);
    expect_exit_status(0);
}

TEST_F(OtherKeys, ACyrillicLetterTypesNothingAndEndsTheEndPrompt) {
    start_game();
    pass_the_introduction();
    // The Cyrillic letter falls between "lo" and "ok"; if it typed nothing, the echo reads LOOK in
    // capitals.
    type("lo");
    layout("ru");
    keys({"Cyrillic_ef"});
    layout("us");
    type("ok");
    EXPECT_TRUE(echo_is("LOOK")) << text_of(read_text(x_->capture(window_))) << game_errors();

    // Four BackSpaces erase the four echoed letters, so only "quit" is entered.
    keys({"BackSpace", "BackSpace", "BackSpace", "BackSpace"});
    type("quit");
    keys({"Return"});
    wait_for_text([](const auto& rows) { return rows[29] == "Press any key to continue"; }, "the end prompt");
    // An exit status of 0 after this key shows that a letter which types nothing still ends the
    // end prompt.
    layout("ru");
    keys({"Cyrillic_ef"});
    expect_exit_status(0);
}

}  // namespace
