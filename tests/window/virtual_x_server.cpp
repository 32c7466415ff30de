/*
 * Starts an Xvfb that picks its own display number and writes it to a pipe. The constructor then
 * polls that display with XOpenDisplay until a client can connect. It either returns with a server
 * that answers or throws runtime_error. stop ends the server with SIGTERM.
 */
#include "tests/window/virtual_x_server.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// Xvfb writes the display number it took to this descriptor once it listens.
std::string read_display_number(int fd, std::chrono::milliseconds timeout) {
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Reads until a newline ends the number, however the bytes arrive; a timeout, poll error, end
    // of file or read error gives an empty string, which the caller takes as a failed start.
    while (number.empty() || number.back() != '\n') {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        // Each poll waits only for what is left until the one deadline, so the whole read takes at
        // most timeout.
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return {};
        char buffer[16];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) return {};
        number.append(buffer, static_cast<std::size_t>(got));
    }
    // Drops the newline that ended the number.
    number.pop_back();
    return number;
}

bool answers(const std::string& display_name) {
    Display* display = XOpenDisplay(display_name.c_str());
    if (display == nullptr) return false;
    XCloseDisplay(display);
    return true;
}

}  // namespace

VirtualXServer::VirtualXServer(const std::vector<std::string>& options, ScreenSize size) {
    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for Xvfb");
    const std::string screen = std::to_string(size.width) + "x" + std::to_string(size.height) + "x24";
    // Without -noreset the server starts afresh, refusing connections for a
    // moment, each time its last client leaves.
    std::vector<std::string> argv{XVFB_PATH, "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    argv.insert(argv.end(), options.begin(), options.end());
    xvfb_ = std::make_unique<ChildProcess>(argv, ChildProcess::Environment{}, pipe_fds[1]);
    // The write end is closed here so that an Xvfb that exits gives end of file on the read end
    // instead of a wait until the timeout.
    close(pipe_fds[1]);
    const std::string number = read_display_number(pipe_fds[0], std::chrono::seconds(30));
    close(pipe_fds[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start: " + xvfb_->error_output());
    display_ = ":" + number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Xvfb reports its number once it listens, yet the display is polled until a client can
    // connect before the constructor returns.
    while (!answers(display_)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("Xvfb on " + display_ + " does not answer");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void VirtualXServer::stop() {
    // stop returns once Xvfb has exited or 30 seconds have passed.
    kill(xvfb_->pid(), SIGTERM);
    xvfb_->wait_exit(std::chrono::seconds(30));
}
