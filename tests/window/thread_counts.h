#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>

// What the system has counted of one thread since it began.
struct ThreadCounts {
    std::string name;               // the thread's own name, as /proc gives it
    std::uint64_t running_ns = 0;   // time on a processor
    std::uint64_t waiting_ns = 0;   // time ready to run, waiting for a processor
    std::uint64_t sleeps = 0;       // the times it gave up its processor to wait
    std::uint64_t preemptions = 0;  // the times it was put off its processor while ready
};

// Every thread of the process by its id; one that ends while it is read is
// left out.
std::map<pid_t, ThreadCounts> thread_counts(pid_t pid);
