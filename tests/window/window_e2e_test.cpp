// The game in its real window on a virtual X server, played with real key
// presses (XTest, through xdotool) and checked cell by cell against the
// headless run of the same keys.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>

#include "frontends/headless/headless_run.h"
#include "frontends/render/render_cells.h"
#include "game/game.h"
#include "tests/window/child_process.h"
#include "tests/window/screen_check.h"
#include "tests/window/virtual_x_server.h"
#include "tests/window/x_client.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 30s;
constexpr CellPlace kCountdown{2, 32};
const std::regex kCountdownText(R"( [ \d]{2}\d:[ \d]\d\.\d{3})");

bool eventually(const std::function<bool()>& check) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!check()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

std::string text_of(const std::array<std::string, platform::kRows>& rows) {
    std::string out;
    for (const auto& row : rows) out += "|" + row + "\n";
    return out;
}

// The pages that the headless front end shows with the same game: at the
// start and after each group of keys.
using Keys = std::function<void(headless::KeyScript&)>;
std::vector<platform::Cells> headless_pages(const std::vector<Keys>& groups) {
    headless::KeyScript script;
    script.wait_seconds(1).checkpoint();
    for (const Keys& keys : groups) {
        keys(script);
        script.wait_seconds(1).checkpoint();
    }
    const auto run = headless::run_headless(script, [](platform::TextPlatform& p) { game::run(p); });
    std::vector<platform::Cells> pages;
    for (const auto& shot : run.checkpoints) pages.push_back(shot.cells);
    return pages;
}

const Keys kTwoKeys = [](headless::KeyScript& s) { s.type("  "); };

class GameWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server_ = std::make_unique<VirtualXServer>(); }
    static void TearDownTestSuite() { server_.reset(); }

    void SetUp() override {
        try {
            x_ = std::make_unique<XClient>(server_->display());
        } catch (const std::exception& error) {
            FAIL() << error.what() << "\n" << server_->error_output();
        }
        game_ = std::make_unique<ChildProcess>(std::vector<std::string>{DORWICK_PATH}, for_game());
        ASSERT_TRUE(eventually([&] { return (window_ = x_->find_window("Untitled")) != 0; }))
            << "no window titled \"Untitled\"\n" << game_->error_output();
        x_->focus(window_);
    }

    static ChildProcess::Environment on_display() { return {{"DISPLAY", server_->display()}}; }
    static ChildProcess::Environment for_game() {
        const char* options = std::getenv("TSAN_OPTIONS");
        return {{"DISPLAY", server_->display()},
                {"TSAN_OPTIONS", std::string(options ? options : "") + " suppressions=" MESA_TSAN_SUPPRESSIONS}};
    }

    static void keys(std::vector<std::string> names) {
        names.insert(names.begin(), {XDOTOOL_PATH, "key", "--delay", "60"});
        ASSERT_EQ(run_program(names, on_display()), 0);
    }
    static void type(const std::string& text) {
        ASSERT_EQ(run_program({XDOTOOL_PATH, "type", "--delay", "60", text}, on_display()), 0);
    }

    // Waits until the window shows the page; the countdown, when the page has
    // one, may show any time left.
    Image wait_for_page(const platform::Cells& expected, bool countdown) {
        Image picture;
        std::vector<CellPlace> differing;
        const bool shown = eventually([&] {
            picture = x_->capture(window_);
            platform::Cells page = expected;
            if (countdown) {
                const std::string shown = (read_text(picture)[kCountdown.row - 1] + std::string(80, ' ')).substr(31, 11);
                if (std::regex_match(shown, kCountdownText)) page = with_text(page, kCountdown, shown);
            }
            differing = differing_cells(picture, page);
            return differing.empty();
        });
        if (!shown) {
            std::ostringstream report;
            report << differing.size() << " cells differ, the first at row " << differing.front().row << ", column "
                   << differing.front().column << "\nthe window shows:\n"
                   << text_of(read_text(picture)) << "expected:\n"
                   << text_of(read_text(Image{render::kWidth, render::kHeight, render::render_cells(expected).pixels}))
                   << game_->error_output();
            ADD_FAILURE() << report.str();
        }
        return picture;
    }

    void wait_for_picture(const Image& expected, const char* what) {
        EXPECT_TRUE(eventually([&] { return x_->capture(window_) == expected; })) << what;
    }

    void wait_for_geometry(Geometry expected) {
        EXPECT_TRUE(eventually([&] { return x_->geometry(window_) == expected; }))
            << "window at " << x_->geometry(window_).x << "," << x_->geometry(window_).y << " size "
            << x_->geometry(window_).width << "x" << x_->geometry(window_).height;
    }

    void expect_exit_status(int status) {
        const std::optional<int> ended = game_->wait_exit(kPatience);
        ASSERT_TRUE(ended.has_value()) << "the game did not end";
        EXPECT_EQ(*ended, status) << game_->error_output();
    }

    // From the introduction to the turn screen of location 1, the first pages.
    void pass_the_introduction(const std::vector<platform::Cells>& pages) {
        wait_for_page(pages[0], false);
        keys({"space", "space"});
        wait_for_page(pages[1], true);
    }

    static inline std::unique_ptr<VirtualXServer> server_;
    std::unique_ptr<XClient> x_;
    std::unique_ptr<ChildProcess> game_;
    unsigned long window_ = 0;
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
    const auto pages = headless_pages({kTwoKeys, [](headless::KeyScript& s) { s.type("look"); },
                                       [](headless::KeyScript& s) { s.backspace().backspace().backspace().backspace().command("e"); }});
    EXPECT_EQ(x_->title(window_), "Untitled");
    wait_for_page(pages[0], false);
    wait_for_geometry({0, 0, 640, 480});

    keys({"space", "space"});
    EXPECT_EQ(compass_letters(wait_for_page(pages[1], true)), "  E ");

    type("look");
    wait_for_page(pages[2], true);

    keys({"BackSpace", "BackSpace", "BackSpace", "BackSpace", "e", "Return"});
    EXPECT_EQ(compass_letters(wait_for_page(pages[3], true)), "NW  ");

    x_->resize(window_, 800, 600);
    wait_for_geometry({0, 0, 640, 480});

    x_->close(window_);
    expect_exit_status(0);
}

TEST_F(GameWindow, AltEnterStepsThroughTheScreensWhilePauseHoldsTheGame) {
    const auto pages = headless_pages({kTwoKeys, [](headless::KeyScript& s) { s.type("l"); }});
    pass_the_introduction(pages);
    keys({"Pause"});
    std::this_thread::sleep_for(300ms);
    const Image held = x_->capture(window_);
    std::this_thread::sleep_for(500ms);
    ASSERT_EQ(x_->capture(window_), held) << "the countdown goes on while paused";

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
    EXPECT_TRUE(eventually([&] { return x_->capture(window_) != held; })) << "the game is still held";
    keys({"l"});
    wait_for_page(pages[2], true);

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
