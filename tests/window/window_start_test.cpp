// When the program cannot start (no GL on the display, too little memory for
// its context or its threads) it ends with status 1 and says why, rather than
// with an uncaught exception or a core dump.
#include <gtest/gtest.h>

#include <string>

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

// Where the memory runs out differs from limit to limit: in a thread, in the
// GL driver, in Xlib. Whichever it is, the program either runs or ends with
// status 1 and a line of its own last.
TEST(GameStart, UnderAMemoryLimitRunsOrEndsWithStatusOne) {
    if (kSanitized) GTEST_SKIP() << "the sanitizers need more address space than any of these limits";
    VirtualXServer server;
    for (const int kilobytes : {300'000, 450'000, 600'000, 750'000, 1'000'000, 1'200'000}) {
        ChildProcess game({"/bin/sh", "-c", "ulimit -v " + std::to_string(kilobytes) + " && exec " DORWICK_PATH},
                          {{"DISPLAY", server.display()}});
        const std::optional<int> status = game.wait_exit(std::chrono::seconds(10));
        if (!status) continue;
        EXPECT_EQ(*status, 1) << "at " << kilobytes << " kB:\n" << game.error_output();
        EXPECT_TRUE(last_line(game.error_output()).starts_with("dorwick: ")) << "at " << kilobytes << " kB:\n"
                                                                             << game.error_output();
        std::cout << kilobytes << " kB: " << last_line(game.error_output()) << "\n";
    }
}

}  // namespace
