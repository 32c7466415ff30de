/*
 * Reads what Linux counts of each thread of a process from /proc: its name from comm, running and
 * waiting nanoseconds from schedstat, and voluntary and involuntary context switches from status.
 */
#include "tests/window/thread_counts.h"

#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace {

// The number after "name:" in a /proc status file, or 0.
std::uint64_t status_field(const std::filesystem::path& status, std::string_view name) {
    std::ifstream in(status);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':')
            return std::stoull(line.substr(name.size() + 1));
    return 0;
}

}  // namespace

std::map<pid_t, ThreadCounts> thread_counts(pid_t pid) {
    std::map<pid_t, ThreadCounts> out;
    std::error_code error;
    // A process that has gone sets the error and gives an empty iteration, so the map comes back
    // empty and nothing is thrown.
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        ThreadCounts counts;
        std::ifstream comm(task.path() / "comm");
        std::ifstream schedstat(task.path() / "schedstat");
        // A thread that ends between the listing and these reads fails one of them and is skipped.
        if (!std::getline(comm, counts.name) || !(schedstat >> counts.running_ns >> counts.waiting_ns)) continue;
        counts.sleeps = status_field(task.path() / "status", "voluntary_ctxt_switches");
        counts.preemptions = status_field(task.path() / "status", "nonvoluntary_ctxt_switches");
        out[std::stoi(task.path().filename())] = counts;
    }
    return out;
}
