#include "tests/window/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

std::vector<std::string> environment_with(const ChildProcess::Environment& changes) {
    std::vector<std::string> out;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (!changes.contains(text.substr(0, text.find('=')))) out.push_back(text);
    }
    for (const auto& [name, value] : changes)
        if (value) out.push_back(name + "=" + *value);
    return out;
}

std::vector<char*> pointers_to(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// The file that `name` runs, looked up in PATH as a shell does unless it
// names a path; empty when there is none. Looked up before the fork, since
// the child may do little more than exec.
std::string program_file(const std::string& name) {
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* path = std::getenv("PATH");
    const std::string directories = path ? path : "/usr/bin:/bin";
    for (std::size_t from = 0; from <= directories.size();) {
        const std::size_t colon = std::min(directories.find(':', from), directories.size());
        const std::string directory = directories.substr(from, colon - from);
        const std::string file = (directory.empty() ? "." : directory) + "/" + name;
        if (access(file.c_str(), X_OK) == 0) return file;
        from = colon + 1;
    }
    return {};
}

// Makes `fd` the child's descriptor `target`. Between fork and exec: only
// async-signal-safe calls.
void place(int fd, int target) {
    if (fd == target)
        fcntl(fd, F_SETFD, 0);  // dup2 onto itself would leave it to close at exec
    else
        dup2(fd, target);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Environment& changes, int fd_3, int stderr_fd) {
    const std::string program = program_file(argv[0]);
    if (program.empty()) throw std::runtime_error("cannot start " + argv[0]);
    std::vector<std::string> args = argv;
    std::vector<std::string> env = environment_with(changes);
    const std::vector<char*> arg_pointers = pointers_to(args);
    const std::vector<char*> env_pointers = pointers_to(env);

    char path[] = "/tmp/child-stderr-XXXXXX";
    stderr_file_ = mkostemp(path, O_CLOEXEC);
    if (stderr_file_ < 0) throw std::runtime_error("cannot make a file for standard error");
    // Nameless from the start, so that nothing stays in /tmp however the test ends.
    unlink(path);
    const int error_to = stderr_fd == -1 ? stderr_file_ : stderr_fd;
    const pid_t parent = getpid();

    pid_ = fork();
    if (pid_ < 0) {
        close(stderr_file_);
        throw std::runtime_error("cannot start " + argv[0]);
    }
    if (pid_ == 0) {
        // The child ends with the test however the test ends: killed, crashed
        // or timed out. SIGTERM lets an X server remove its lock file and socket.
        if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) _exit(127);
        // A death signal that the child blocks would never end it.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        const int null = open("/dev/null", O_WRONLY);
        place(null, STDOUT_FILENO);
        if (null != STDOUT_FILENO) close(null);
        if (stderr_fd == kClosed)
            close(STDERR_FILENO);
        else
            place(error_to, STDERR_FILENO);
        if (fd_3 != -1) place(fd_3, 3);
        execve(program.c_str(), arg_pointers.data(), env_pointers.data());
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    // Asked first, so that an X server removes its lock file and socket.
    if (!status_) kill(pid_, SIGTERM);
    if (!wait_exit(std::chrono::seconds(5))) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(stderr_file_);
}

std::optional<int> ChildProcess::wait_exit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!status_) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        } else {
            if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return status_;
}

std::string ChildProcess::error_output() const {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = pread(stderr_file_, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    return text;
}
