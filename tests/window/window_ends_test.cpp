// How the program ends: closing the window and Ctrl+Break end it at once with
// status 0, whatever the game is waiting for; losing the window ends it with
// status 1. "At once" is checked as "with no more input": how long the end
// took is reported, since on a busy machine ending a process and hearing of
// it can take the system alone a second or two.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <ostream>
#include <string>

#include "frontends/render/render_cells.h"
#include "tests/window/real_window.h"

namespace {

void report_end(const char* name, const char* after, std::chrono::milliseconds took) {
    ::testing::Test::RecordProperty("milliseconds_to_exit", static_cast<int>(took.count()));
    std::cout << name << ": the program ended " << took.count() << " ms after " << after << "\n";
}

enum class Way { CloseWindow, CtrlBreak };

struct Case {
    WaitingScreen where;
    Way way;
    const char* name;
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

constexpr Case kCases[] = {
    {WaitingScreen::Introduction, Way::CloseWindow, "CloseDuringTheIntroduction"},
    {WaitingScreen::HelpScreen, Way::CloseWindow, "CloseOnTheHelpScreen"},
    {WaitingScreen::EndPrompt, Way::CloseWindow, "CloseDuringAnEnding"},
    {WaitingScreen::Introduction, Way::CtrlBreak, "CtrlBreakDuringTheIntroduction"},
    {WaitingScreen::HelpScreen, Way::CtrlBreak, "CtrlBreakOnTheHelpScreen"},
    {WaitingScreen::EndPrompt, Way::CtrlBreak, "CtrlBreakDuringAnEnding"},
};

class EndingAtOnce : public RealWindow, public ::testing::WithParamInterface<Case> {};

TEST_P(EndingAtOnce, WithStatusZero) {
    start_game();
    reach(GetParam().where);
    if (GetParam().way == Way::CloseWindow)
        x_->close(window_);
    else
        keys({"ctrl+Break"});
    report_end(GetParam().name, "it was asked to", expect_exit_status(0));
}

INSTANTIATE_TEST_SUITE_P(Window, EndingAtOnce, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

// When the window can no longer be shown the program ends at once with
// status 1 and says why in one line.
namespace {

enum class Loss { Destroyed, ConnectionKilled, ServerStopped };

struct LossCase {
    Loss loss;
    const char* name;
    const char* says;
    friend void PrintTo(const LossCase& c, std::ostream* out) { *out << c.name; }
};

constexpr LossCase kLosses[] = {
    {Loss::Destroyed, "DestroyedByAnotherProgram", "dorwick: the window was destroyed by another program\n"},
    {Loss::ConnectionKilled, "ItsConnectionKilled", "dorwick: lost the connection to X display"},
    {Loss::ServerStopped, "TheXServerStopped", "dorwick: lost the connection to X display"},
};

// Each case has an X server of its own, since one of them stops it.
class LosingTheWindow : public RealWindow, public ::testing::WithParamInterface<LossCase> {
protected:
    static void SetUpTestSuite() {}
    void SetUp() override {
        server_ = std::make_unique<VirtualXServer>();
        RealWindow::SetUp();
    }
    void TearDown() override {
        game_.reset();
        x_.reset();
        server_.reset();
    }
};

TEST_P(LosingTheWindow, EndsTheProgramWithStatusOne) {
    start_game();
    pass_the_introduction();
    switch (GetParam().loss) {
        case Loss::Destroyed:
            x_->destroy(window_);
            break;
        case Loss::ConnectionKilled:
            x_->kill_client(window_);
            break;
        case Loss::ServerStopped:
            x_.reset();  // our own connection would end the test with it
            server_->stop();
            break;
    }
    report_end(GetParam().name, "it lost its window", expect_exit_status(1));
    const std::string said = game_->error_output();
    EXPECT_TRUE(said.starts_with(GetParam().says)) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "one line:\n" << said;
}

INSTANTIATE_TEST_SUITE_P(Window, LosingTheWindow, ::testing::ValuesIn(kLosses),
                         [](const ::testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

// A window 640 pixels wide and less high, as before the game sets its screen
// mode, read as the top of a full picture.
Image as_full_picture(Image top) {
    top.height = render::kHeight;
    top.pixels.resize(static_cast<std::size_t>(top.width) * render::kHeight);
    return top;
}

// The box (GL too old, as Mesa is told to say) writes its line to standard
// error when it shows.
class ClosedStandardError : public RealWindow {
protected:
    static bool has_button(const std::string& row) { return row.find("[ OK ]") != std::string::npos; }

    void start_game_with_a_box(int stderr_fd) { start_game({{"MESA_GL_VERSION_OVERRIDE", "1.0"}}, stderr_fd); }

    // Waits for the box and gives the rows the window shows with it.
    std::array<std::string, platform::kRows> wait_for_the_box() {
        std::array<std::string, platform::kRows> rows;
        EXPECT_TRUE(eventually([&] {
            rows = read_text(as_full_picture(x_->capture(window_)));
            return std::any_of(rows.begin(), rows.end(), has_button);
        })) << "no box; the window shows:\n"
            << text_of(rows) << game_errors();
        EXPECT_FALSE(game_->wait_exit(std::chrono::milliseconds(500)).has_value())
            << "writing the box's line ended the game\n"
            << game_errors();
        return rows;
    }
};

// As with `dorwick 2>&1 | true`: standard error is a pipe nobody reads any
// more. The box's lines go there, and the game goes on. The box is answered
// with a click on its button.
TEST_F(ClosedStandardError, ABoxWritesToItAndTheGameGoesOn) {
    int pipe_fds[2];
    ASSERT_EQ(pipe2(pipe_fds, O_CLOEXEC), 0);
    close(pipe_fds[0]);
    start_game_with_a_box(pipe_fds[1]);
    close(pipe_fds[1]);

    const auto rows = wait_for_the_box();
    ASSERT_FALSE(HasFailure());
    const auto row = std::find_if(rows.begin(), rows.end(), has_button);
    const auto column = static_cast<int>(row->find("[ OK ]"));
    click((column + 3) * render::kCellWidth, static_cast<int>(row - rows.begin()) * render::kCellHeight + 8);
    wait_for_introduction();

    x_->close(window_);
    expect_exit_status(0);
}

// As with `dorwick 2>&-`: no standard error at all. What the program opens
// first gets its descriptor; the box's line must not go into that. The box is
// answered with Enter, and the keys go on working to the end.
TEST_F(ClosedStandardError, WithNoneAtAllTheKeysStillWork) {
    start_game_with_a_box(ChildProcess::kClosed);
    wait_for_the_box();
    ASSERT_FALSE(HasFailure());
    keys({"Return"});
    pass_the_introduction();
    keys({"ctrl+Break"});
    expect_exit_status(0);
}

}  // namespace
