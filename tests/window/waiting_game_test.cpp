// A game waiting for a key costs next to nothing: each of its threads sleeps
// until it has something to do. Over a couple of seconds on each kind of
// screen that waits, the system's own counts of each thread must show it,
// in every build and however busy the machine:
// - No thread is ready to run for most of that time. One that never sleeps
//   is ready all the time, running or waiting for a processor, however
//   little of one a busy machine leaves it.
// - No thread goes to sleep more often than it is made to wake, nor the
//   game's three threads together more often than the screen's target. A
//   busy machine only makes sleeps longer, so fewer; the preemptions it adds
//   are not sleeps. Threads not of the game's making (a sanitizer's, the
//   driver's) are held to the first rule only.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/window/real_window.h"
#include "tests/window/thread_counts.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// After the screen shows, the keys that led there are done with.
constexpr auto kSettling = 500ms;
constexpr auto kCounted = 2s;
constexpr double kMostReadyShare = 0.5;

// The most sleeps a second of each of the game's threads on a screen, and of
// the three together.
// - The window thread: on a screen that does not change, nothing comes for
//   it, as a frame like the last one is not handed over; a few a second leave
//   room for the X server's own events. At the prompt the countdown changes
//   in every frame, 30 a second, and each wakes it twice: for the frame and
//   for the X server's answer to the picture put on the window.
// - The game thread polls for a key in sleeps of at most 9 ms, 111 a second;
//   at the prompt it paces 30 passes a second in sleeps of at most 9 ms, four
//   a pass; at the end prompt it polls every 100 ms.
// - The display thread shows the page 30 times a second while automatic
//   display is on; at the prompt, where it is off, it rests, looking again
//   once a second.
// - Together: the screen's target.
struct Screen {
    WaitingScreen where;
    const char* name;
    const char* what;
    double window;
    double game;
    double display;
    double together;
    friend void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }
};

constexpr Screen kScreens[] = {
    {WaitingScreen::Introduction, "Introduction", "the introduction", 5, 120, 35, 150},
    {WaitingScreen::Prompt, "Prompt", "the prompt, the countdown running", 80, 140, 5, 200},
    {WaitingScreen::HelpScreen, "HelpScreen", "the help screen", 5, 120, 35, 150},
    {WaitingScreen::EndPrompt, "EndPrompt", "the end prompt", 5, 15, 35, 45},
};

// What one thread did over the counted time: sleeps and preemptions a
// second, and the shares of the time it was running and ready to run.
struct Activity {
    std::string thread;
    double sleeps = 0;
    double preemptions = 0;
    double running = 0;
    double ready = 0;
};

// The main thread is the window thread; the others go by their names. A
// thread that began in the meantime counts from nothing.
std::vector<Activity> activity_between(pid_t pid, const std::map<pid_t, ThreadCounts>& before,
                                       const std::map<pid_t, ThreadCounts>& after, Clock::duration span) {
    const double seconds = std::chrono::duration<double>(span).count();
    std::vector<Activity> out;
    for (const auto& [tid, now] : after) {
        const auto then = before.find(tid);
        const ThreadCounts start = then != before.end() ? then->second : ThreadCounts{};
        const double running_s = static_cast<double>(now.running_ns - start.running_ns) / 1e9;
        const double waiting_s = static_cast<double>(now.waiting_ns - start.waiting_ns) / 1e9;
        out.push_back({tid == pid ? "window" : now.name, static_cast<double>(now.sleeps - start.sleeps) / seconds,
                       static_cast<double>(now.preemptions - start.preemptions) / seconds, running_s / seconds,
                       (running_s + waiting_s) / seconds});
    }
    return out;
}

std::string table_of(const std::vector<Activity>& threads) {
    std::string out = "thread           sleeps/s  preempted/s  running   ready\n";
    for (const Activity& a : threads) {
        char line[120];
        std::snprintf(line, sizeof line, "%-15s %9.1f %12.1f %7.1f%% %6.1f%%\n", a.thread.c_str(), a.sleeps,
                      a.preemptions, 100 * a.running, 100 * a.ready);
        out += line;
    }
    return out;
}

class WaitingGame : public RealWindow, public ::testing::WithParamInterface<Screen> {
protected:
    // Over the counted time, what each thread of the game did.
    std::vector<Activity> count_threads() {
        const pid_t pid = game_->pid();
        const auto before = thread_counts(pid);
        const auto from = Clock::now();
        std::this_thread::sleep_for(kCounted);
        const auto after = thread_counts(pid);
        return activity_between(pid, before, after, Clock::now() - from);
    }

    std::string report(const std::vector<Activity>& threads) const {
        return std::string(" on ") + GetParam().what + ":\n" + table_of(threads) + game_errors();
    }
};

TEST_P(WaitingGame, ThreadsSleepUntilTheyHaveWork) {
    const Screen& screen = GetParam();
    start_game();
    reach(screen.where);
    ASSERT_FALSE(HasFailure());
    std::this_thread::sleep_for(kSettling);

    const std::vector<Activity> threads = count_threads();
    std::cout << "on " << screen.what << ":\n" << table_of(threads);
    ASSERT_FALSE(threads.empty()) << "the game ended\n" << game_errors();
    const std::map<std::string, double> most_sleeps{
        {"window", screen.window}, {"game", screen.game}, {"display", screen.display}};
    double together = 0;
    for (const Activity& a : threads) {
        EXPECT_LE(a.ready, kMostReadyShare)
            << "the " << a.thread << " thread is ready to run most of the time: it does not sleep" << report(threads);
        const auto most = most_sleeps.find(a.thread);
        if (most == most_sleeps.end()) continue;
        together += a.sleeps;
        EXPECT_LE(a.sleeps, most->second) << "the " << a.thread << " thread wakes too often" << report(threads);
    }
    EXPECT_LE(together, screen.together) << "the game's threads together wake too often" << report(threads);
}

INSTANTIATE_TEST_SUITE_P(Window, WaitingGame, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
