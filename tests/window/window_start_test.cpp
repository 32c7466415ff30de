// When the program cannot start (no GL on the display, too little memory) it
// ends with status 1 and says why, rather than with an uncaught exception, a
// core dump or a window that never answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "frontends/render/render_cells.h"
#include "tests/window/real_window.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST(GameStart, WithoutGlOnTheDisplayEndsWithStatusOne) {
    VirtualXServer server({"-extension", "GLX"});
    ChildProcess game({DORWICK_PATH}, {{"DISPLAY", server.display()}});
    EXPECT_EQ(game.wait_exit(kPatience), 1);
    EXPECT_TRUE(game.error_output().starts_with("dorwick: ")) << game.error_output();
    EXPECT_NE(game.error_output().find("GLX"), std::string::npos) << game.error_output();
}

constexpr int kMiB = 1024;  // in KiB, as ulimit -v counts
constexpr VirtualXServer::ScreenSize kScreen{1920, 1080};

// The game under an address-space limit (ulimit -v) on a screen the size of
// a common monitor, whose full-screen window needs more than the default one.
class GameStartUnderAMemoryLimit : public RealWindow {
protected:
    static void SetUpTestSuite() { server_ = std::make_unique<VirtualXServer>(std::vector<std::string>{}, kScreen); }

    void start_under(int kilobytes) {
        game_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"/bin/sh", "-c",
                                     "ulimit -v " + std::to_string(kilobytes) + " && exec " DORWICK_PATH},
            on_display());
    }

    // The game must end with status 1, its standard error whole one line of
    // its own that names memory; gives that line.
    std::string expect_ends_saying_memory_is_short() {
        const std::optional<int> status = game_->wait_exit(kPatience);
        const std::string said = game_->error_output();
        EXPECT_EQ(status, 1) << "(nothing: it still runs; above 128: 128 + the signal that ended it)\n"
                             << game_errors();
        EXPECT_TRUE(said.starts_with("dorwick: ") && said.find('\n') + 1 == said.size() &&
                    said.find("memory") != std::string::npos)
            << "one line of the game's own that names memory\n"
            << game_errors();
        return said;
    }

    // A letter typed at the prompt echoes, in the window and in full screen.
    void expect_plays() {
        window_ = 0;
        ASSERT_TRUE(eventually([&] { return game_->wait_exit({}) || (window_ = x_->find_window("Untitled")) != 0; }))
            << "the game neither ended nor showed its window\n"
            << game_errors();
        ASSERT_NE(window_, 0UL) << "the game ended\n" << game_errors();
        x_->focus(window_);
        pass_the_introduction();
        type("l");
        wait_for_text([](const auto& rows) { return std::ranges::find(rows, "> L") != rows.end(); },
                      "the echo of a letter");
        const Geometry screen{0, 0, kScreen.width, kScreen.height};
        keys({"alt+Return"});
        wait_for_geometry(screen);
        type("o");
        std::array<std::string, platform::kRows> shown;
        EXPECT_TRUE(eventually([&] {
            shown = read_text(unscaled(x_->capture(window_), screen, render::kWidth, render::kHeight));
            return std::ranges::find(shown, "> LO") != shown.end();
        })) << "the echo of another letter never shows in full screen; it shows:\n"
            << text_of(shown) << game_errors();
        keys({"ctrl+Break"});
        expect_exit_status(0);
    }
};

// What the game says it needs on this screen, in KiB, from its line when a
// limit is far below that.
int stated_need(const std::string& line) {
    const std::size_t at = line.find("needs ");
    return at == std::string::npos ? 0 : std::stoi(line.substr(at + 6));
}

// Below its need the game ends at once, saying so; at or above it, it plays.
// Without the check, limits up to about 25 MiB below the need on this screen
// gave lines from the GL library's loader, a crash in LLVM or a window that
// froze in full screen, and one limit ran where a larger one froze. Just
// above the need the risk is greatest, and the limits there are tried one MiB
// apart; further up, where threads with malloc arenas of their own froze the
// game now and then, 8 MiB apart.
TEST_F(GameStartUnderAMemoryLimit, PlaysOrEndsSayingMemoryIsShort) {
    if (kSanitized) GTEST_SKIP() << "the sanitizers need more address space than any of these limits";
    constexpr int kFarBelow = 150'000;
    constexpr int kGenerous = 512'000;
    int need = 0;
    {
        SCOPED_TRACE("under a limit of " + std::to_string(kFarBelow) + " KiB");
        start_under(kFarBelow);
        need = stated_need(expect_ends_saying_memory_is_short());
    }
    ASSERT_GT(need, 0) << "the game does not say what it needs";
    std::vector<int> limits{200'000, 250'000, need - kMiB, need - 1};
    for (int over = 0; over < 16; ++over) limits.push_back(need + over * kMiB);
    for (int kilobytes = need + 16 * kMiB; kilobytes < kGenerous; kilobytes += 8 * kMiB) limits.push_back(kilobytes);
    limits.push_back(kGenerous);

    for (const int kilobytes : limits) {
        SCOPED_TRACE("under a limit of " + std::to_string(kilobytes) + " KiB; the game needs " + std::to_string(need) +
                     " KiB");
        const auto began = std::chrono::steady_clock::now();
        start_under(kilobytes);
        if (kilobytes < need)
            expect_ends_saying_memory_is_short();
        else
            expect_plays();
        // The first failure tells what there is to know; the next limits would
        // each wait out their patience.
        if (HasFailure()) return;
        std::cout
            << kilobytes << " KiB: " << (kilobytes < need ? "ended" : "played") << " in "
            << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count()
            << " ms\n";
        game_.reset();
        // A stopped game's window must be gone before the next one is looked for.
        ASSERT_TRUE(eventually([&] { return x_->find_window("Untitled") == 0; })) << "the window stays";
    }
}

}  // namespace
