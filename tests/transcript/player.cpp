/*
 * Runs the whole key script once on the headless front end, then checks each observation against
 * the picture taken at its checkpoint. If the run ended before that checkpoint, the last screen is
 * used. It counts checks and failures and appends a failure_report for each observation that has
 * failures.
 */
#include "tests/transcript/player.h"

#include "frontends/headless/headless_run.h"
#include "tests/transcript/checks.h"
#include "tests/transcript/report.h"

namespace transcript {

Outcome play(const Transcript& transcript, const Program& program) {
    headless::RunOptions options;
    options.start_time_of_day_ms = transcript.start_time_of_day_ms;
    const headless::RunResult run = headless::run_headless(transcript.script, program, options);

    Outcome outcome;
    for (const auto& observation : transcript.observations) {
        const auto checkpoint = static_cast<std::size_t>(observation.checkpoint);
        // A checkpoint past the recorded pictures means the program ended before it, so run.last
        // stands in and last_screen is set.
        const bool pictured = checkpoint < run.checkpoints.size();
        // The exit status is shown only if the program ended at or before this observation's time,
        // so "running" holds for pictures taken earlier.
        const bool ended = run.exit_status && run.ended_at_us <= observation.at_us;
        const Observed observed{pictured ? run.checkpoints[checkpoint] : run.last,
                                ended ? run.exit_status : std::nullopt, !pictured};

        std::vector<Failure> failures;
        for (const auto& expectation : observation.expectations)
            if (auto message = mismatch(expectation, observed)) failures.push_back({&expectation, std::move(*message)});
        // Counts every expectation, not just the failed ones, so outcome.checks is the total
        // across all observations.
        outcome.checks += static_cast<int>(observation.expectations.size());
        outcome.failures += static_cast<int>(failures.size());
        if (!failures.empty()) outcome.report += failure_report(transcript, observation, observed, failures);
    }
    return outcome;
}

}  // namespace transcript
