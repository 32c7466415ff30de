// The game in its real window on a virtual X server, played with real key
// presses (XTest, through xdotool) and checked cell by cell against the
// headless run of the same keys.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "frontends/headless/headless_run.h"
#include "frontends/render/render_cells.h"
#include "game/game.h"
#include "tests/window/real_window.h"

namespace {

using namespace std::chrono_literals;

// The pages that the headless front end shows with the same game: at the
// start and after each group of keys. A game that ends before its last keys
// fails the test, and the pages it never showed are blank.
using Keys = std::function<void(headless::KeyScript&)>;
std::vector<platform::CellGrid> headless_pages(const std::vector<Keys>& groups) {
    headless::KeyScript script;
    script.wait_seconds(1).checkpoint();
    for (const Keys& keys : groups) {
        keys(script);
        script.wait_seconds(1).checkpoint();
    }
    const auto run = headless::run_headless(script, [](platform::TextPlatform& p) { game::run(p); });
    std::vector<platform::CellGrid> pages;
    for (const auto& shot : run.checkpoints) pages.push_back(shot.cells);
    EXPECT_EQ(pages.size(), groups.size() + 1) << "the headless game ended before its last keys";
    pages.resize(groups.size() + 1);
    return pages;
}

const Keys kTwoKeys = [](headless::KeyScript& s) { s.type("  "); };

class GameWindow : public RealWindow {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(RealWindow::SetUp());
        start_game();
    }

    // From the introduction to the turn screen of location 1, the first pages.
    void pass_the_introduction(const std::vector<platform::CellGrid>& pages) {
        wait_for_page(pages[0], false);
        keys({"space", "space"});
        wait_for_page(pages[1], true);
    }
};

// The letters around the compass's "+": north above, west, east, south below.
std::string compass_letters(const Image& picture) {
    const auto rows = read_text(picture);
    for (std::size_t r = 1; r + 1 < rows.size(); ++r) {
        const std::size_t plus = rows[r].find(" + ");
        if (plus == std::string::npos) continue;
        const auto at = [&rows](std::size_t row, std::size_t column) {
            return column < rows[row].size() ? rows[row][column] : ' ';
        };
        return {at(r - 1, plus + 1), at(r, plus - 1), at(r, plus + 3), at(r + 1, plus + 1)};
    }
    return "no compass";
}

}  // namespace

TEST_F(GameWindow, PlaysWithRealKeys) {
    const auto pages = headless_pages(
        {kTwoKeys, [](headless::KeyScript& s) { s.type("look"); },
         [](headless::KeyScript& s) { s.backspace().backspace().backspace().backspace().command("e"); }});
    EXPECT_EQ(x_->title(window_), "Untitled") << game_errors();
    wait_for_page(pages[0], false);
    wait_for_geometry({0, 0, 640, 480});

    keys({"space", "space"});
    EXPECT_EQ(compass_letters(wait_for_page(pages[1], true)), "  E ") << game_errors();

    type("look");
    wait_for_page(pages[2], true);

    keys({"BackSpace", "BackSpace", "BackSpace", "BackSpace", "e", "Return"});
    EXPECT_EQ(compass_letters(wait_for_page(pages[3], true)), "NW  ") << game_errors();

    x_->resize(window_, 800, 600);
    wait_for_geometry({0, 0, 640, 480});

    x_->close(window_);
    expect_exit_status(0);
}

TEST_F(GameWindow, AltEnterStepsThroughTheScreensWhilePauseHoldsTheGame) {
    const auto pages = headless_pages({kTwoKeys, [](headless::KeyScript& s) { s.type("l"); }});
    pass_the_introduction(pages);
    keys({"Pause"});
    const Image held = wait_until_still("the game held: the countdown goes on while paused");
    ASSERT_FALSE(HasFailure());

    const Geometry screen{0, 0, VirtualXServer::kWidth, VirtualXServer::kHeight};
    keys({"alt+Return"});
    wait_for_geometry(screen);
    wait_for_picture(scaled(held, screen, screen.width, screen.height), "full screen, stretched");
    keys({"alt+Return"});
    wait_for_picture(scaled(held, {0, 32, 1280, 960}, screen.width, screen.height), "full screen, square pixels");
    keys({"alt+Return"});
    wait_for_geometry({0, 0, 640, 480});
    wait_for_picture(held, "back in the window");

    // The key that ends the pause is not typed; the next one is.
    keys({"x"});
    EXPECT_TRUE(eventually([&] { return x_->capture(window_) != held; })) << "the game is still held\n"
                                                                          << game_errors();
    keys({"l"});
    wait_for_page(pages[2], true);

    keys({"ctrl+Break"});
    expect_exit_status(0);
}

// Alt+Enter pressed faster than the window can follow: once a burst is over,
// the window is in the mode that the number of presses gives.
TEST_F(GameWindow, AltEnterBurstsEndInTheModeTheirCountGives) {
    wait_for_geometry({0, 0, 640, 480});
    const Geometry screen{0, 0, VirtualXServer::kWidth, VirtualXServer::kHeight};
    int mode = 0;  // the window, full screen stretched, full screen with square pixels
    for (const int presses : {4, 5, 2, 4, 3, 1}) {
        keys(std::vector<std::string>(static_cast<std::size_t>(presses), "alt+Return"), 0);
        mode = (mode + presses) % 3;
        const Geometry expected = mode == 0 ? Geometry{0, 0, 640, 480} : screen;
        wait_for_geometry(expected);
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(x_->geometry(window_), expected) << "after a burst of " << presses << "\n" << game_errors();
    }
    keys({"ctrl+Break"});
    expect_exit_status(0);
}

// A still screen is drawn once; another window passing over it must not
// leave a hole.
TEST_F(GameWindow, RepaintsWhatAnotherWindowUncovers) {
    const auto pages = headless_pages({});
    wait_for_page(pages[0], false);
    const Image shown = x_->capture(window_);
    x_->cover({100, 50, 300, 200});
    wait_for_picture(shown, "the introduction, whole again");
    keys({"ctrl+Break"});
    expect_exit_status(0);
}

// In full screen only the window areas over changed cells are drawn again;
// held by Pause, the stretched picture must be the one a whole redraw in the
// window gives, scaled, to the last pixel at the edges of those areas.
TEST_F(GameWindow, ChangesInFullScreenShowAsAWholeRedrawWould) {
    const auto pages = headless_pages({kTwoKeys});
    pass_the_introduction(pages);
    const Geometry screen{0, 0, VirtualXServer::kWidth, VirtualXServer::kHeight};
    keys({"alt+Return"});
    wait_for_geometry(screen);
    type("look");
    const auto shown_in_full_screen = [&] {
        return read_text(unscaled(x_->capture(window_), screen, render::kWidth, render::kHeight));
    };
    EXPECT_TRUE(eventually([&] { return shown_in_full_screen()[25].find("LOOK") != std::string::npos; }))
        << "the echo never shows in full screen; it shows:\n"
        << text_of(shown_in_full_screen()) << game_errors();
    std::this_thread::sleep_for(300ms);  // several counts of the countdown
    keys({"Pause"});
    const Image held = wait_until_still("the game held");
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(held.width, screen.width) << game_errors();

    keys({"alt+Return"});
    keys({"alt+Return"});
    wait_for_geometry({0, 0, 640, 480});
    const Image redrawn = wait_for_text([](const auto& rows) { return rows[25].find("LOOK") != std::string::npos; },
                                        "the echo, redrawn in the window");
    EXPECT_EQ(scaled(redrawn, screen, screen.width, screen.height), held) << game_errors();
    keys({"ctrl+Break"});
    expect_exit_status(0);
}

TEST_F(GameWindow, QuitShowsTheEndPromptAndOneKeyEndsTheProgram) {
    const auto pages = headless_pages({kTwoKeys, [](headless::KeyScript& s) { s.command("quit"); }});
    pass_the_introduction(pages);
    type("quit");
    keys({"Return"});
    wait_for_page(pages[2], true);
    keys({"space"});
    expect_exit_status(0);
}

TEST(GameWithoutDisplay, EndsWithStatusOneAndSaysWhatIsMissing) {
    std::string unused_display = ":1999";
    for (int n = 1999; std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)); ++n)
        unused_display = ":" + std::to_string(n + 1);
    const std::pair<ChildProcess::Environment, std::string> cases[] = {
        {{{"DISPLAY", std::nullopt}}, "DISPLAY is not set"},
        {{{"DISPLAY", unused_display}}, "cannot open X display \"" + unused_display + "\""},
    };
    for (const auto& [environment, missing] : cases) {
        ChildProcess game({DORWICK_PATH}, environment);
        EXPECT_EQ(game.wait_exit(kPatience), 1);
        const std::string message = game.error_output();
        EXPECT_NE(message.find(missing), std::string::npos) << message;
        EXPECT_NE(message.find("xvfb-run"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line: " << message;
    }
}
