#pragma once

#include <array>
#include <csignal>

namespace window {

// While it lives, a crash (a fault or an abort) ends the program in failure
// with the given line instead of a core dump. Mesa's drivers may crash so
// while they make a context with too little memory.
class CrashGuard {
public:
    explicit CrashGuard(const char* line);
    ~CrashGuard();
    CrashGuard(const CrashGuard&) = delete;
    CrashGuard& operator=(const CrashGuard&) = delete;

private:
    static constexpr std::array<int, 4> kCrashSignals = {SIGSEGV, SIGBUS, SIGILL, SIGABRT};
    std::array<struct sigaction, kCrashSignals.size()> previous_{};
};

}  // namespace window
