/*
 * Runs a program on a virtual screen fed by the script's events and collects what it showed. Each
 * checkpoint event stores a screenshot under its number during the run; once the program ends or
 * the script is over, the final page, last frame, error boxes and virtual end time are gathered.
 */
#include "frontends/headless/headless_run.h"

#include "frontends/headless/virtual_host.h"

namespace headless {

RunResult run_headless(const KeyScript& script, const std::function<void(platform::TextPlatform&)>& program,
                       const RunOptions& options) {
    VirtualScreen screen(options.start_time_of_day_ms, script.events(), options.linger_us);
    VirtualHost& host = screen.host;
    platform::TextPlatform& platform = screen.platform;
    host.answer_boxes(options.box_answers);

    RunResult result;
    host.on_checkpoint([&](int number) {
        if (static_cast<std::size_t>(number) >= result.checkpoints.size())
            result.checkpoints.resize(static_cast<std::size_t>(number) + 1);
        result.checkpoints[static_cast<std::size_t>(number)] = capture(platform, host.clock_us());
    });

    try {
        program(platform);
    } catch (const ProgramEnded& ended) {
        result.exit_status = ended.status;
    } catch (const ScriptOver&) {
    }
    result.last = capture(platform, host.clock_us());
    result.last_frame = host.last_frame();
    result.boxes = host.boxes();
    result.ended_at_us = host.clock_us();
    return result;
}

}  // namespace headless
