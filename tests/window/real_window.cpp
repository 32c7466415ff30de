/*
 * Runs the real game in a window on a virtual X server that the test suite shares. start_game
 * launches it with the test display and ThreadSanitizer settings and waits for its "Untitled"
 * window. xdotool and setxkbmap runs then send keys, clicks and layouts. The wait_for helpers poll
 * the XClient built in SetUp until the window matches or kPatience runs out. Most failed waits
 * report what the window shows, as text read back from its cells, together with the game's
 * standard error. reach chains these steps from the introduction to each waiting screen, so
 * start_game must come first.
 */
#include "tests/window/real_window.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <thread>

#include "frontends/render/render_cells.h"

namespace {

using namespace std::chrono_literals;

// The countdown's shape, e.g. "  59:58.950": 'd' a digit, 'o' a digit or a
// space, anything else itself.
constexpr std::string_view kCountdownShape = " ood:od.ddd";

// Gives e.g. "640x480 at 10,20" for geometry failure messages.
std::string placed(Geometry g) {
    return std::to_string(g.width) + "x" + std::to_string(g.height) + " at " + std::to_string(g.x) + "," +
           std::to_string(g.y);
}

// ThreadSanitizer sleeps a second before a program exits unless told not to;
// the program must be seen to end at once.
ChildProcess::Environment for_game(const std::string& display) {
    // The test's own ThreadSanitizer options come first and the added ones after them;
    // MESA_TSAN_SUPPRESSIONS is a string literal joined to the text at compile time.
    const char* options = std::getenv("TSAN_OPTIONS");
    return {{"DISPLAY", display},
            {"TSAN_OPTIONS",
             std::string(options ? options : "") + " atexit_sleep_ms=0 suppressions=" MESA_TSAN_SUPPRESSIONS}};
}

}  // namespace

// The check runs at least once, even with zero patience, and then every 50 ms plus its own run
// time. False comes only when a check fails and the deadline has then passed, so a slow check can
// overrun the patience by its own length.
bool eventually(const std::function<bool()>& check, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!check()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// std::ranges::equal also needs equal lengths, so the text must be exactly 11 characters: "
// 59:58.950" passes, "1:00:00.000" fails on its first character and "  5:58.950" on its length.
bool is_countdown(const std::string& text) {
    return std::ranges::equal(text, kCountdownShape, [](const char c, const char shape) {
        const bool digit = c >= '0' && c <= '9';
        return shape == 'd' ? digit : shape == 'o' ? digit || c == ' ' : c == shape;
    });
}

std::optional<std::string> countdown_in(const Image& picture) {
    // read_text trims trailing spaces, so the row is padded with a full row of spaces before the
    // 11 characters are taken. kCountdown counts from 1, hence the minus ones. A picture of the
    // wrong size reads as empty rows and so shows no countdown.
    const std::string shown = (read_text(picture)[kCountdown.row - 1] + std::string(platform::kColumns, ' '))
                                  .substr(kCountdown.column - 1, 11);
    if (!is_countdown(shown)) return std::nullopt;
    return shown;
}

double seconds_left(const std::string& countdown) {
    const std::size_t colon = countdown.find(':');
    // Minutes come before the colon and seconds with their fraction after it: "  59:58.950" gives
    // 59 * 60 + 58.95 = 3598.95; stod skips the leading spaces.
    return std::stod(countdown.substr(0, colon)) * 60 + std::stod(countdown.substr(colon + 1));
}

std::string text_of(const std::array<std::string, platform::kRows>& rows) {
    std::string out;
    for (const auto& row : rows) out += "|" + row + "\n";
    return out;
}

void RealWindow::SetUp() {
    try {
        // A failure to connect ends the test here with the server's error output, so the test body
        // never runs without a client.
        x_ = std::make_unique<XClient>(server_->display());
    } catch (const std::exception& error) {
        FAIL() << error.what() << "\n" << server_->error_output();
    }
}

void RealWindow::start_game(const ChildProcess::Environment& changes, int stderr_fd) {
    // The test's changes go over these defaults, so a test can replace DISPLAY or TSAN_OPTIONS as
    // well as add variables.
    ChildProcess::Environment environment = for_game(server_->display());
    for (const auto& [name, value] : changes) environment[name] = value;
    game_ = std::make_unique<ChildProcess>(std::vector<std::string>{DORWICK_PATH}, environment, -1, stderr_fd);
    // window_ stays 0 until a window with that title appears. An ASSERT failing here returns from
    // start_game only, so callers check HasFailure before going on.
    ASSERT_TRUE(eventually([&] { return (window_ = x_->find_window("Untitled")) != 0; }))
        << "no window titled \"Untitled\"\n"
        << game_errors();
    // xdotool key and type act on the focused window, so focus must be given before any keys are
    // sent.
    x_->focus(window_);
}

std::string RealWindow::never_shows(const std::string& what, const Image& shown) const {
    return "the window never shows " + what + "; it is " + std::to_string(shown.width) + "x" +
           std::to_string(shown.height) + " and shows:\n" + text_of(read_text(shown)) + game_errors();
}

std::string RealWindow::game_errors() const {
    // Before start_game there is no game, and messages get no error section.
    if (!game_) return {};
    return "the game's standard error:\n" + game_->error_output();
}

void RealWindow::run_tool(const std::vector<std::string>& argv) {
    // on_display names the shared server, so each tool acts on the display the game is on.
    ChildProcess tool(argv, on_display());
    const std::optional<int> status = tool.wait_exit(kPatience);
    ASSERT_TRUE(status.has_value()) << argv[0] << " did not end\n" << game_errors();
    ASSERT_EQ(*status, 0) << argv[0] << " failed: " << tool.error_output() << game_errors();
}

void RealWindow::keys(std::vector<std::string> names, int delay_ms) {
    // The command and its delay go in front of the key names: {"space"} becomes xdotool key
    // --delay 60 space.
    names.insert(names.begin(), {XDOTOOL_PATH, "key", "--delay", std::to_string(delay_ms)});
    run_tool(names);
}

void RealWindow::type(const std::string& text) { run_tool({XDOTOOL_PATH, "type", "--delay", "60", text}); }

void RealWindow::click(int x, int y) {
    // With --window the coordinates are taken relative to the game's window rather than the
    // screen.
    run_tool({XDOTOOL_PATH, "mousemove", "--window", std::to_string(window_), std::to_string(x), std::to_string(y),
              "click", "1"});
}

void RealWindow::layout(const std::string& name) { run_tool({SETXKBMAP_PATH, "-display", server_->display(), name}); }

Image RealWindow::wait_for_page(const platform::CellGrid& expected, bool countdown) {
    Image picture;
    std::vector<CellPlace> differing;
    // The expected grid is copied afresh each round, so only the countdown read from this round's
    // picture is written into it. When no countdown can be read, the page is compared as given and
    // its countdown cells count as differing.
    const bool shown = eventually([&] {
        picture = x_->capture(window_);
        platform::CellGrid page = expected;
        if (countdown)
            if (const auto shown = countdown_in(picture)) page = with_text(page, kCountdown, *shown);
        differing = differing_cells(picture, page);
        return differing.empty();
    });
    // A failed wait ends on a check that found at least one difference, so differing has a first
    // cell; a picture of the wrong size reports it as row 0, column 0.
    if (!shown) {
        std::ostringstream report;
        report << differing.size() << " cells differ, the first at row " << differing.front().row << ", column "
               << differing.front().column << "\nthe window shows:\n"
               << text_of(read_text(picture)) << "expected:\n"
               << text_of(read_text(Image{render::kWidth, render::kHeight, render::render_cells(expected).pixels}))
               << game_errors();
        ADD_FAILURE() << report.str();
    }
    return picture;
}

Image RealWindow::wait_for_text(const std::function<bool(const std::array<std::string, platform::kRows>&)>& check,
                                const std::string& what) {
    Image picture;
    // The last picture captured is returned, also after a failed wait.
    if (!eventually([&] { return check(read_text(picture = x_->capture(window_))); }))
        ADD_FAILURE() << never_shows(what, picture);
    return picture;
}

void RealWindow::wait_for_picture(const Image& expected, const char* what) {
    Image shown;
    if (!eventually([&] { return (shown = x_->capture(window_)) == expected; }))
        ADD_FAILURE() << never_shows(what, shown);
}

Image RealWindow::wait_until_still(const char* what) {
    Image shown;
    const bool still = eventually([&] {
        const Image before = x_->capture(window_);
        // One round takes two captures half a second apart; a call can last up to the patience
        // plus one round.
        std::this_thread::sleep_for(500ms);
        // A window that cannot be read gives empty pictures, alike but not still.
        return (shown = x_->capture(window_)) == before && !shown.pixels.empty();
    });
    if (!still) ADD_FAILURE() << never_shows(what, shown);
    return shown;
}

void RealWindow::wait_for_geometry(Geometry expected) {
    Geometry shown;
    if (!eventually([&] { return (shown = x_->geometry(window_)) == expected; }))
        ADD_FAILURE() << "the window should be " << placed(expected) << " but is " << placed(shown) << "\n"
                      << game_errors();
}

std::chrono::milliseconds RealWindow::expect_exit_status(int status) {
    // The time is counted from this call only. It is returned even when the game did not end, and
    // is then about kPatience.
    const auto asked = std::chrono::steady_clock::now();
    const std::optional<int> ended = game_->wait_exit(kPatience);
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked);
    if (!ended)
        ADD_FAILURE() << "the game still ran " << kPatience.count() << " s later\n" << game_errors();
    else
        EXPECT_EQ(*ended, status) << game_errors();
    return waited;
}

void RealWindow::wait_for_introduction() {
    wait_for_text([](const auto& rows) { return rows[8].starts_with("|Welcome"); }, "the introduction");
}

void RealWindow::pass_the_introduction() {
    wait_for_introduction();
    keys({"space", "space"});
    // These are the cells of kCountdown, row 2 from column 32 counted from 1, padded as in
    // countdown_in.
    wait_for_text([](const auto& rows) { return is_countdown((rows[1] + std::string(80, ' ')).substr(31, 11)); },
                  "the countdown");
}

void RealWindow::reach(WaitingScreen screen) {
    // Prompt needs nothing beyond pass_the_introduction, so it matches neither branch below.
    if (screen == WaitingScreen::Introduction) return wait_for_introduction();
    pass_the_introduction();
    if (screen == WaitingScreen::HelpScreen) {
        type("help");
        keys({"Return"});
        wait_for_text([](const auto& rows) { return rows[0].starts_with("HERE ARE SOME BASIC COMMANDS"); },
                      "the help screen");
    } else if (screen == WaitingScreen::EndPrompt) {
        // The old man stands where the game begins.
        type("piss on old man");
        keys({"Return"});
        // read_text trims trailing spaces, so row 30 must hold exactly this text and nothing after
        // it.
        wait_for_text([](const auto& rows) { return rows[29] == "Press any key to continue"; },
                      "the ending's end prompt");
    }
}
