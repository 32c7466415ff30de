/*
 * Points the crash signals at a handler that ends the program with a stored line, and keeps the
 * old handlers to put back when the guard dies.
 */
#include "frontends/window/crash_guard.h"

#include "frontends/window/failure_end.h"

namespace window {
namespace {

// Set by the guard constructed last.
const char* crash_line = nullptr;

void on_crash(int) { end_in_failure({crash_line}); }

}  // namespace

CrashGuard::CrashGuard(const char* line) {
    crash_line = line;
    struct sigaction action {};
    action.sa_handler = on_crash;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kCrashSignals.size(); ++i) sigaction(kCrashSignals[i], &action, &previous_[i]);
}

CrashGuard::~CrashGuard() {
    for (std::size_t i = 0; i < kCrashSignals.size(); ++i) sigaction(kCrashSignals[i], &previous_[i], nullptr);
}

}  // namespace window
