#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A program started by a test. Standard output is dropped and standard error
// kept in a file for messages, unless it is given a descriptor of its own; a
// child still running at the end is stopped. It is stopped too when the test
// process ends in any other way, killed or crashed, or when the thread that
// started it ends: start children from a thread that outlives them.
class ChildProcess {
public:
    // Changes to the test's own environment: a value sets a variable, none removes it.
    using Environment = std::map<std::string, std::optional<std::string>>;

    // Given as stderr_fd: the child starts with its standard error closed.
    static constexpr int kClosed = -2;

    // fd_3, when not -1, becomes the child's file descriptor 3; stderr_fd, when
    // not -1, its standard error.
    ChildProcess(const std::vector<std::string>& argv, const Environment& changes = {}, int fd_3 = -1,
                 int stderr_fd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit status once the child has ended (128 + the signal when killed),
    // or nothing if it is still running when the time is up.
    std::optional<int> wait_exit(std::chrono::milliseconds timeout);
    std::string error_output() const;
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
    int stderr_file_ = -1;
};
