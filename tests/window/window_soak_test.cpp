// A long game in the real window: random commands, real phrases and noise,
// help and inventory, resizes and full screen. Every typed letter must show
// in the echo and the game's memory must not grow; how soon the letters
// showed is reported, not checked, since a busy machine sets it. The length in
// seconds comes from DORWICK_SOAK_SECONDS (short by default, for CI); the seed
// from DORWICK_SOAK_SEED.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/command_blocks.h"
#include "tests/window/real_window.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

long env_number(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value ? std::atol(value) : fallback;
}

long resident_kib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
    return 0;
}

bool ends_the_game(const game::CommandBlock& block) {
    return block.action == game::Action::kQuit || block.action == game::Action::kEnding;
}

// The phrases of every command that leaves the game running, in lower case.
std::vector<std::string> harmless_phrases() {
    std::vector<std::string> out;
    for (const auto& block : game::kTestOrder)
        if (!ends_the_game(block))
            for (const auto phrase : block.phrases)
                if (!phrase.empty()) {
                    std::string lower(phrase);
                    std::transform(lower.begin(), lower.end(), lower.begin(),
                                   [](unsigned char c) { return std::tolower(c); });
                    out.push_back(lower);
                }
    return out;
}

bool would_end_the_game(const std::string& text) {
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return std::any_of(game::kTestOrder.begin(), game::kTestOrder.end(), [&](const game::CommandBlock& block) {
        return ends_the_game(block) &&
               std::find(block.phrases.begin(), block.phrases.end(), upper) != block.phrases.end();
    });
}

// One to three words of random letters.
std::string noise(std::mt19937& random) {
    std::string text;
    const int words = std::uniform_int_distribution(1, 3)(random);
    for (int w = 0; w < words; ++w) {
        if (w > 0) text += ' ';
        for (int n = std::uniform_int_distribution(1, 8)(random); n > 0; --n)
            text += static_cast<char>('a' + std::uniform_int_distribution(0, 25)(random));
    }
    return would_end_the_game(text) ? noise(random) : text;
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

class WindowSoak : public RealWindow {
protected:
    // Waits for the empty prompt of a turn, leaving message screens with a
    // key; gives the prompt's row.
    int reach_the_prompt() {
        std::array<std::string, platform::kRows> rows;
        for (const auto deadline = Clock::now() + kPatience; Clock::now() < deadline;) {
            rows = read_text(x_->capture(window_));
            EXPECT_NE(rows[29], "Press any key to continue") << "the game ended\n" << text_of(rows) << history();
            if (rows[29] == "Press any key to continue") return 0;
            const bool counting = is_countdown((rows[1] + std::string(platform::kColumns, ' ')).substr(31, 11));
            if (!counting) {
                leave_a_message_screen(rows);
                continue;
            }
            if (const int row = prompt_row(rows); row != 0) {
                if (rows[static_cast<std::size_t>(row - 1)] == ">") return row;
                // A key meant for a message screen may have reached the prompt instead.
                keys({"BackSpace"});
            }
            std::this_thread::sleep_for(100ms);
        }
        ADD_FAILURE() << "no empty prompt within " << kPatience.count() << " s; the window shows:\n"
                      << text_of(rows) << history();
        return 0;
    }

    static int prompt_row(const std::array<std::string, platform::kRows>& rows) {
        for (int row = platform::kRows; row > 2; --row)
            if (rows[static_cast<std::size_t>(row - 1)].starts_with(">")) return row;
        return 0;
    }

    // A screen without the countdown that stays as it is waits for a key;
    // how many keys it takes depends on what it still had from the command.
    void leave_a_message_screen(const std::array<std::string, platform::kRows>& rows) {
        std::this_thread::sleep_for(200ms);
        if (read_text(x_->capture(window_)) != rows) return;
        keys({"x"});
        for (const auto deadline = Clock::now() + 1s; Clock::now() < deadline;) {
            if (read_text(x_->capture(window_)) != rows) return;
            std::this_thread::sleep_for(50ms);
        }
    }

    std::string echo_in(int row) { return read_text(x_->capture(window_))[static_cast<std::size_t>(row - 1)]; }

    // Types the command key by key, timing each letter from its key press
    // reaching the window to its glyph in the echo, then presses Enter and
    // waits until the game has taken the command: until then the window may
    // still show this turn's screen, prompt and all.
    void enter(const std::string& command, int prompt_row) {
        ASSERT_NE(prompt_row, 0) << "no prompt to type [" << command << "] at\n" << history();
        commands_.push_back(command);
        for (std::size_t i = 0; i < command.size(); ++i) {
            const char ch = command[i];
            x_->forget_key_presses();
            ChildProcess press({XDOTOOL_PATH, "key", ch == ' ' ? std::string("space") : std::string(1, ch)},
                               on_display());
            const auto pressed = x_->next_key_press(kPatience);
            ASSERT_TRUE(pressed) << "the key press of '" << ch << "' did not reach the window\n" << history();
            if (ch != ' ') {
                const Geometry cell{(2 + static_cast<int>(i)) * 8, (prompt_row - 1) * 16, 8, 16};
                const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                while (read_cell(x_->capture(window_, cell), {1, 1}) != wanted)
                    ASSERT_LT(Clock::now() - *pressed, kPatience) << "'" << wanted << "' never showed\n" << history();
                echo_ms_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - *pressed).count());
            }
            ASSERT_TRUE(press.wait_exit(kPatience)) << "xdotool did not end\n" << history();
            std::this_thread::sleep_for(std::chrono::milliseconds(60 + (i * 17) % 70));
        }
        const std::string echoed = echo_in(prompt_row);
        keys({"Return"});
        for (const auto deadline = Clock::now() + kPatience; echo_in(prompt_row) == echoed;) {
            ASSERT_LT(Clock::now(), deadline) << "the game did not take the command; the window shows:\n"
                                              << text_of(read_text(x_->capture(window_))) << history();
            std::this_thread::sleep_for(20ms);
        }
    }

    void resize_by_hand(std::mt19937& random) {
        x_->resize(window_, std::uniform_int_distribution(200, 1200)(random),
                   std::uniform_int_distribution(150, 1000)(random));
        wait_for_geometry({0, 0, 640, 480});
    }

    void step_through_full_screen() {
        keys({"alt+Return"});
        wait_for_geometry({0, 0, VirtualXServer::kWidth, VirtualXServer::kHeight});
        keys({"alt+Return"});
        keys({"alt+Return"});
        wait_for_geometry({0, 0, 640, 480});
    }

    std::string history() const {
        std::string out = "commands so far (seed " + std::to_string(seed_) + "):";
        for (const auto& c : commands_) out += " [" + c + "]";
        return out + "\n" + game_errors();
    }

    unsigned seed_ = 0;
    std::vector<std::string> commands_;
    std::vector<double> echo_ms_;
};

TEST_F(WindowSoak, StaysResponsiveAndKeepsItsMemory) {
    const auto length = std::chrono::seconds(env_number("DORWICK_SOAK_SECONDS", 40));
    seed_ = static_cast<unsigned>(env_number("DORWICK_SOAK_SEED", std::random_device{}()));
    std::mt19937 random(seed_);
    const std::vector<std::string> phrases = harmless_phrases();
    const std::string shown_often[] = {"help", "inventory"};

    // AddressSanitizer holds freed memory back, 256 MB of it unless told
    // otherwise; a small hold fills during the warm-up.
    const char* asan = std::getenv("ASAN_OPTIONS");
    start_game({{"ASAN_OPTIONS", std::string(asan ? asan : "") + ":quarantine_size_mb=8"}});
    x_->watch_key_presses(window_);
    pass_the_introduction();
    const auto started = Clock::now();
    // Each kind of step, and a quarter of the run, before memory is measured.
    // The first few full screens keep larger buffers: the drawing library and
    // the allocator settle on about 7.5 MB more after the third round.
    enter("help", reach_the_prompt());
    enter("inventory", reach_the_prompt());
    reach_the_prompt();
    ASSERT_FALSE(HasFailure());
    resize_by_hand(random);
    constexpr int kFullScreensToSettle = 3;
    for (int round = 0; round < kFullScreensToSettle; ++round) step_through_full_screen();
    const auto warmed_up = started + length / 4;
    long rss_after_warm_up = 0;
    long rss_highest = 0;
    int resizes = 1, full_screens = kFullScreensToSettle;

    while (!HasFailure() && Clock::now() < started + length) {
        const int prompt_row = reach_the_prompt();
        if (HasFailure()) break;
        if (rss_after_warm_up == 0 && Clock::now() > warmed_up) rss_after_warm_up = resident_kib(game_->pid());
        rss_highest = std::max(rss_highest, resident_kib(game_->pid()));

        const int roll = std::uniform_int_distribution(0, 99)(random);
        if (roll < 6) {
            resize_by_hand(random);
            ++resizes;
        } else if (roll < 11) {
            step_through_full_screen();
            ++full_screens;
        } else if (roll < 23) {
            enter(shown_often[roll % 2], prompt_row);
        } else if (roll < 70) {
            enter(phrases[std::uniform_int_distribution<std::size_t>(0, phrases.size() - 1)(random)], prompt_row);
        } else {
            enter(noise(random), prompt_row);
        }
    }
    reach_the_prompt();
    const long rss_at_end = resident_kib(game_->pid());
    ASSERT_FALSE(HasFailure()) << history();
    ASSERT_FALSE(echo_ms_.empty()) << "no letter was timed\n" << history();

    std::printf(
        "soak of %lld s, seed %u: %zu commands, %d resizes, %d full-screen rounds\n"
        "key press to echo over %zu letters: median %.1f ms, 90th percentile %.1f ms, 99th %.1f ms, max %.1f ms\n"
        "resident memory: %ld KiB after warm-up, %ld KiB at the end, %ld KiB at the highest\n",
        static_cast<long long>(length.count()), seed_, commands_.size(), resizes, full_screens, echo_ms_.size(),
        percentile(echo_ms_, 0.5), percentile(echo_ms_, 0.9), percentile(echo_ms_, 0.99), percentile(echo_ms_, 1),
        rss_after_warm_up, rss_at_end, rss_highest);
    EXPECT_LE(rss_at_end, rss_after_warm_up + rss_after_warm_up / 10) << history();
}

}  // namespace
