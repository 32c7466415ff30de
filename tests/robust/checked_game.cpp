/*
 * Runs the game under a key script on a virtual host and records what happened. with_checks puts a
 * check after every scripted event. The host's checkpoint callback then takes screenshots at
 * numbered checkpoints and runs the InvariantChecker. Turns are played in an endless loop that
 * only an exception ends. A broken invariant is thrown as InvariantBroken, so it unwinds out of
 * the game code like the program's end or the script running out. After any of the three, the last
 * screen, state, error boxes and dropped-code count are gathered.
 */
#include "checked_game.h"

#include "frontends/headless/virtual_host.h"
#include "game/game.h"
#include "game/start_up.h"
#include "invariants.h"

namespace robust {
namespace {

using headless::ScriptEvent;

// The number given to inserted checks; being negative, it makes the callback check without taking
// a screenshot.
constexpr int kCheckOnly = -1;
constexpr std::string_view kEndPrompt = "Press any key to continue";

struct InvariantBroken {
    std::string what;
};

// The script's events with a check after each one, and one at its end so
// that a closing wait counts.
std::vector<ScriptEvent> with_checks(const headless::KeyScript& script) {
    std::vector<ScriptEvent> events;
    // Each event may gain one check, and one more goes at the end.
    events.reserve(script.events().size() * 2 + 1);
    for (const ScriptEvent& event : script.events()) {
        events.push_back(event);
        // A scripted checkpoint already runs the check through the callback, so it gets no second
        // one.
        if (event.kind != ScriptEvent::Kind::Checkpoint)
            events.push_back({ScriptEvent::Kind::Checkpoint, event.at_us, kCheckOnly});
    }
    // Placed at the script's end time, so a closing wait is followed by a check.
    events.push_back({ScriptEvent::Kind::Checkpoint, script.now_us(), kCheckOnly});
    return events;
}

}  // namespace

// Faults are ranked: broken invariant, then the first error box, then a nonzero exit, then an exit
// whose last row is not the end prompt. A script that ran out with none of these is no fault.
std::optional<std::string> Played::fault() const {
    if (broken) return "invariant broken: " + *broken;
    if (!boxes.empty()) return "error box: " + boxes.front();
    if (exit_status && *exit_status != 0) return "exit status " + std::to_string(*exit_status);
    if (exit_status && last.rows[platform::kRows - 1] != kEndPrompt) return "ended without the end prompt";
    return std::nullopt;
}

headless::Screenshot Played::checkpoint(int number) const {
    const auto index = static_cast<std::size_t>(number);
    // A number past the recorded checkpoints, or a negative one, which converts to a huge index,
    // gives an empty screenshot.
    return index < checkpoints.size() ? checkpoints[index] : headless::Screenshot{};
}

Played play_checked(const headless::KeyScript& script, const PlayOptions& options) {
    headless::VirtualScreen screen(options.start_time_of_day_ms, with_checks(script), options.linger_us);
    headless::VirtualHost& host = screen.host;
    platform::TextPlatform& platform = screen.platform;
    game::Game game{platform, {}};
    InvariantChecker checker;
    Played played;

    const auto broken_at = [&](const std::string& what) {
        // The turn in progress is not yet counted in played.turns, hence the + 1.
        return InvariantBroken{what + " at " + std::to_string(static_cast<double>(host.clock_us()) / 1e6) +
                               " s, turn " + std::to_string(played.turns + 1)};
    };
    const auto check = [&] {
        if (auto broken = checker.check(game.state, platform.cursor())) throw broken_at(*broken);
    };
    host.on_checkpoint([&](int number) {
        if (number >= 0) {
            const auto index = static_cast<std::size_t>(number);
            // Checkpoint numbers may skip ahead, so the vector grows and the gaps hold empty
            // screenshots.
            if (index >= played.checkpoints.size()) played.checkpoints.resize(index + 1);
            played.checkpoints[index] = headless::capture(platform, host.clock_us());
        }
        check();
    });

    try {
        game::start_up(game);
        if (options.after_start_up) options.after_start_up(game.state);
        // Leaves only by exception: ProgramEnded, ScriptOver or InvariantBroken.
        for (;;) {
            game::play_turn(game);
            check();
            // The screen is checked for unprintable characters only between turns, not at each
            // event.
            if (auto bad = check_printable(platform.page(0))) throw broken_at(*bad);
            ++played.turns;
        }
    } catch (const headless::ProgramEnded& ended) {
        played.exit_status = ended.status;
    } catch (const headless::ScriptOver&) {
    } catch (const InvariantBroken& broken) {
        played.broken = broken.what;
    }
    // Gathered however the loop ended, so a failed run still reports its last screen and state.
    played.last = headless::capture(platform, host.clock_us());
    played.state = game.state;
    played.boxes = host.boxes();
    played.codes_dropped = platform.keyboard().ring().dropped();
    return played;
}

}  // namespace robust
