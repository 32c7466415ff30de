#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cell_grid.h"
#include "tests/window/child_process.h"
#include "tests/window/screen_check.h"
#include "tests/window/virtual_x_server.h"
#include "tests/window/x_client.h"

// How long a test waits for the window before it gives up.
inline constexpr auto kPatience = std::chrono::seconds(30);

// Waits up to `patience` for the check to come true.
bool eventually(const std::function<bool()>& check, std::chrono::milliseconds patience = kPatience);

// The countdown's place and its text while time is left, e.g. "  59:58.950".
inline constexpr CellPlace kCountdown{2, 32};
bool is_countdown(const std::string& text);
// The countdown that row 2 of the picture shows, if any.
std::optional<std::string> countdown_in(const Image& picture);
// The time left that a countdown text shows, in seconds.
double seconds_left(const std::string& countdown);

// The screens on which the game waits for a key.
enum class WaitingScreen { Introduction, Prompt, HelpScreen, EndPrompt };

// The real program in its window on a virtual X server that the test suite
// shares, played with real key presses.
class RealWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server_ = std::make_unique<VirtualXServer>(); }
    static void TearDownTestSuite() { server_.reset(); }
    void SetUp() override;

    // Starts the game with these changes to its environment and waits for its
    // window; stderr_fd, when not -1, becomes its standard error
    // (ChildProcess::kClosed: it has none).
    void start_game(const ChildProcess::Environment& changes = {}, int stderr_fd = -1);
    // What the game has written to standard error so far, for failure messages.
    std::string game_errors() const;
    // A failed wait's report: what the window never showed and what it shows.
    std::string never_shows(const std::string& what, const Image& shown) const;

    static ChildProcess::Environment on_display() { return {{"DISPLAY", server_->display()}}; }
    // Presses and releases the keys one after another, delay_ms apart.
    void keys(std::vector<std::string> names, int delay_ms = 60);
    void type(const std::string& text);
    // A click of the left mouse button at this point of the window.
    void click(int x, int y);
    // Switches the keyboard layout of the whole display, e.g. "ru".
    void layout(const std::string& name);

    // Waits until the window shows the page; the countdown, when the page has
    // one, may show any time left.
    Image wait_for_page(const platform::CellGrid& expected, bool countdown);
    // Waits until the text the window shows passes the check, and gives that picture.
    Image wait_for_text(const std::function<bool(const std::array<std::string, platform::kRows>&)>& check,
                        const std::string& what);
    void wait_for_picture(const Image& expected, const char* what);
    // Waits until the window shows the same picture half a second apart, as a
    // held game does however long its hold takes to begin; gives that picture.
    Image wait_until_still(const char* what);
    void wait_for_geometry(Geometry expected);
    // Waits for the game to end by itself, with no more input; gives how long that took.
    std::chrono::milliseconds expect_exit_status(int status);

    void wait_for_introduction();
    // From the introduction to the first prompt, where the countdown runs.
    void pass_the_introduction();
    // From the start of the game to a screen that waits for a key; the end
    // prompt is that of the good ending.
    void reach(WaitingScreen screen);

    // Runs a tool such as xdotool to its end; it must succeed.
    void run_tool(const std::vector<std::string>& argv);

    static inline std::unique_ptr<VirtualXServer> server_;
    std::unique_ptr<XClient> x_;
    std::unique_ptr<ChildProcess> game_;
    unsigned long window_ = 0;
};

// The screen's rows, one a line, for failure messages.
std::string text_of(const std::array<std::string, platform::kRows>& rows);
