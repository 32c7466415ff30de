/*
 * Plays a batch of random games, one for each seed from 1 to kGames or only the seed named by the
 * replay environment variable, on every hardware thread. A game fails if the checked play reports
 * a fault or if it ends without an exit status. Failures are gathered under a mutex and sorted by
 * seed, so the report does not depend on thread timing; each failure is reported on its own with a
 * replay line, and the first also with its full key transcript.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "checked_game.h"
#include "random_game.h"
#include "script_text.h"

// Sanitizer builds play fewer games: each runs many times slower there.
#ifndef DORWICK_RANDOM_GAMES
#define DORWICK_RANDOM_GAMES 1000
#endif

namespace {

// The count can be set at compile time through DORWICK_RANDOM_GAMES; it is 1000 otherwise.
constexpr int kGames = DORWICK_RANDOM_GAMES;
constexpr int kPressesPerGame = 5000;
constexpr const char* kReplaySeed = "DORWICK_REPLAY_SEED";

struct Failure {
    std::uint64_t seed;
    std::string what;
};

std::optional<std::string> play_random_game(std::uint64_t seed) {
    const robust::Played played = robust::play_checked(robust::random_game_script(seed, kPressesPerGame));
    if (auto fault = played.fault()) return fault;
    if (!played.exit_status) return "the game did not quit when its script asked it to";
    return std::nullopt;
}

std::vector<std::uint64_t> seeds_to_play() {
    // A set variable replays exactly one seed; strtoull reads it in base 10, and text that is not
    // a number gives seed 0.
    if (const char* replay = std::getenv(kReplaySeed)) return {std::strtoull(replay, nullptr, 10)};
    std::vector<std::uint64_t> seeds(kGames);
    // Seeds run from 1 to kGames.
    for (int i = 0; i < kGames; ++i) seeds[static_cast<std::size_t>(i)] = static_cast<std::uint64_t>(i) + 1;
    return seeds;
}

// Plays every seed's game, spread over the machine's cores.
std::vector<Failure> play_all(const std::vector<std::uint64_t>& seeds) {
    std::vector<Failure> failures;
    std::mutex failures_mutex;
    std::atomic<std::size_t> next{0};
    const auto worker = [&] {
        // Each thread claims the next index atomically, so each seed is played once, by only one
        // thread.
        for (std::size_t i = next++; i < seeds.size(); i = next++) {
            if (auto what = play_random_game(seeds[i])) {
                const std::lock_guard lock(failures_mutex);
                failures.push_back({seeds[i], *what});
            }
        }
    };
    // hardware_concurrency may report 0, hence at least one thread.
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    // Clearing the jthreads joins them all, so every game has finished before failures is read.
    pool.clear();
    std::sort(failures.begin(), failures.end(), [](const Failure& a, const Failure& b) { return a.seed < b.seed; });
    return failures;
}

}  // namespace

TEST(RandomGames, ThousandsOfKeysKeepEveryGameSane) {
    const std::vector<std::uint64_t> seeds = seeds_to_play();
    const std::vector<Failure> failures = play_all(seeds);
    RecordProperty("games", static_cast<int>(seeds.size()));
    RecordProperty("presses_per_game", kPressesPerGame);
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << seeds.size() << " games failed";
    // The first failure in full; the others by seed.
    for (std::size_t i = 0; i < failures.size(); ++i) {
        const Failure& f = failures[i];
        std::string detail = "seed " + std::to_string(f.seed) + ": " + f.what + "\nreplay with " + kReplaySeed + "=" +
                             std::to_string(f.seed) + " robust_tests --gtest_filter=RandomGames.*";
        // Only the first failure's script is rebuilt for its transcript, which keeps a report of
        // many failures short.
        if (i == 0) detail += "\nkeys:\n" + robust::describe(robust::random_game_script(f.seed, kPressesPerGame));
        ADD_FAILURE() << detail;
    }
}
