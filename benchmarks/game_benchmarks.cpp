// Figures for the hot paths: one pass of the command input loop (restore,
// echo, countdown, present) and one redraw of a turn's screen.
#include <benchmark/benchmark.h>

#include "frontends/headless/headless_run.h"
#include "frontends/headless/virtual_host.h"
#include "game/game.h"
#include "game/turn_screen.h"

namespace {

// A game sits at its prompt for a minute of virtual time with a command
// typed; every pass of its input loop presents one frame.
void BM_InputPass(benchmark::State& state) {
    headless::KeyScript script;
    script.stroke('a').stroke('b').type("go north and keep going").wait_seconds(60);
    std::int64_t passes = 0;
    for (auto _ : state) {
        const auto result = headless::run_headless(script, [](platform::TextPlatform& p) { game::run(p); });
        passes += result.ended_at_us / headless::VirtualHost::kFrameUs;
    }
    state.SetItemsProcessed(passes);
    state.counters["us_per_pass"] =
        benchmark::Counter(static_cast<double>(passes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}
BENCHMARK(BM_InputPass)->Unit(benchmark::kMillisecond);

void BM_TurnRedraw(benchmark::State& state) {
    headless::VirtualScreen screen(0, {}, 1);
    auto& platform = screen.platform;
    game::Game game{platform, {}};
    game.state.location = 1;
    platform.set_screen_mode(platform::kScreenMode640x480);
    for (auto _ : state) game::draw_turn_screen(game);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TurnRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
