// When the program cannot start (no GL on the display, too little memory for
// its context or its threads) it ends with status 1 and says why, rather than
// with an uncaught exception or a core dump.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tests/window/real_window.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

std::string last_line(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text.substr(text.rfind('\n') + 1);  // the whole text when it has one line
}

TEST(GameStart, WithoutGlOnTheDisplayEndsWithStatusOne) {
    VirtualXServer server({"-extension", "GLX"});
    ChildProcess game({DORWICK_PATH}, {{"DISPLAY", server.display()}});
    EXPECT_EQ(game.wait_exit(kPatience), 1);
    EXPECT_TRUE(game.error_output().starts_with("dorwick: ")) << game.error_output();
    EXPECT_NE(game.error_output().find("GLX"), std::string::npos) << game.error_output();
}

// Limits of address space in KiB, found by trying in the default and release
// builds. Below about 20,000 the loader cannot map the libraries; up to about
// 220,000-228,000 there is too little for a GL context; above, the GL driver,
// the threads, the first drawing and the X requests run out in turn, changing
// every thousand KiB, up to 260,000-295,000, where the game runs. The figures
// move with the number of cores, for the GL driver makes a thread for each.
std::vector<int> memory_limits() {
    std::vector<int> out{40'000, 120'000};
    for (int kilobytes = 220'000; kilobytes <= 262'000; kilobytes += 1'000) out.push_back(kilobytes);
    out.push_back(400'000);
    return out;
}

// Once the introduction shows, the game has made its threads and drawn a frame.
bool shows_the_introduction(XClient& x) {
    const unsigned long window = x.find_window("Untitled");
    return window != 0 && read_text(x.capture(window))[8].starts_with("|Welcome");
}

// How long a game whose window shows is watched for its end or its
// introduction before it counts as running.
constexpr auto kSettling = std::chrono::seconds(5);

// Where the memory runs out differs from limit to limit: in a thread, in the
// GL driver, in Xlib. Whichever it is, the program either runs or ends with
// status 1 and a line of its own last. A game counts as running once its
// window shows: at a few limits Xlib, out of memory, goes on waiting for a
// reply after the window is up, a wait nothing in the program can end.
TEST(GameStart, UnderAMemoryLimitRunsOrEndsWithStatusOne) {
    if (kSanitized) GTEST_SKIP() << "the sanitizers need more address space than any of these limits";
    VirtualXServer server;
    XClient x(server.display());
    int ended_saying_why = 0;
    for (const int kilobytes : memory_limits()) {
        const std::string at = "at " + std::to_string(kilobytes) + " KiB: ";
        {
            ChildProcess game({"/bin/sh", "-c", "ulimit -v " + std::to_string(kilobytes) + " && exec " DORWICK_PATH},
                              {{"DISPLAY", server.display()}});
            std::optional<int> status;
            ASSERT_TRUE(eventually([&] { return (status = game.wait_exit({})) || x.find_window("Untitled") != 0; }))
                << at << "the game neither ended nor showed its window\nstandard error:\n"
                << game.error_output();
            // A start that goes wrong after the window shows still has its status checked.
            if (!status)
                eventually([&] { return (status = game.wait_exit({})) || shows_the_introduction(x); }, kSettling);
            const std::string said = game.error_output();
            std::cout << at << (status ? "status " + std::to_string(*status) + ", " + last_line(said) : "runs") << "\n";
            if (status) {
                EXPECT_EQ(*status, 1) << at << "(above 128: 128 + the signal that ended it)\nstandard error:\n" << said;
                EXPECT_TRUE(last_line(said).starts_with("dorwick: ")) << at << "standard error:\n" << said;
                if (*status == 1 && last_line(said).starts_with("dorwick: ")) ++ended_saying_why;
            }
        }
        // A stopped game's window must be gone before the next one is looked for.
        ASSERT_TRUE(eventually([&] { return x.find_window("Untitled") == 0; })) << at << "the window stays";
    }
    EXPECT_GT(ended_saying_why, 0) << "no limit made the game end with status 1 and a line of its own";
}

}  // namespace
