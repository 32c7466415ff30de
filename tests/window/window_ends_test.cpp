// Closing the window and Ctrl+Break end the program at once with status 0,
// whatever the game is waiting for.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "tests/window/real_window.h"

namespace {

enum class Moment { Introduction, HelpScreen, Ending };
enum class Way { CloseWindow, CtrlBreak };

struct Case {
    Moment moment;
    Way way;
    const char* name;
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

constexpr Case kCases[] = {
    {Moment::Introduction, Way::CloseWindow, "CloseDuringTheIntroduction"},
    {Moment::HelpScreen, Way::CloseWindow, "CloseOnTheHelpScreen"},
    {Moment::Ending, Way::CloseWindow, "CloseDuringAnEnding"},
    {Moment::Introduction, Way::CtrlBreak, "CtrlBreakDuringTheIntroduction"},
    {Moment::HelpScreen, Way::CtrlBreak, "CtrlBreakOnTheHelpScreen"},
    {Moment::Ending, Way::CtrlBreak, "CtrlBreakDuringAnEnding"},
};

class EndingAtOnce : public RealWindow, public ::testing::WithParamInterface<Case> {
protected:
    void reach(Moment moment) {
        if (moment == Moment::Introduction) return wait_for_introduction();
        pass_the_introduction();
        if (moment == Moment::HelpScreen) {
            type("help");
            keys({"Return"});
            wait_for_text([](const auto& rows) { return rows[0].starts_with("HERE ARE SOME BASIC COMMANDS"); },
                          "the help screen");
        } else {
            // The old man stands where the game begins.
            type("piss on old man");
            keys({"Return"});
            wait_for_text([](const auto& rows) { return rows[29] == "Press any key to continue"; },
                          "the ending's end prompt");
        }
    }
};

TEST_P(EndingAtOnce, WithStatusZero) {
    start_game();
    reach(GetParam().moment);
    if (GetParam().way == Way::CloseWindow)
        x_->close(window_);
    else
        keys({"ctrl+Break"});
    expect_exit_status(0, std::chrono::seconds(1));
}

INSTANTIATE_TEST_SUITE_P(Window, EndingAtOnce, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
