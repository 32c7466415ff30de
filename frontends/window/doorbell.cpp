#include "frontends/window/doorbell.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "frontends/window/failure_end.h"

namespace window {

Doorbell::Doorbell() : fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (fd_ < 0) end_in_failure({"dorwick: cannot make an event descriptor: ", std::strerror(errno)});
}

Doorbell::~Doorbell() { close(fd_); }

void Doorbell::ring() {
    const std::uint64_t one = 1;
    // Only a counter at its limit refuses, and then a ring is waiting anyway.
    (void)!write(fd_, &one, sizeof one);
}

bool Doorbell::wait(std::chrono::milliseconds at_most) {
    pollfd ready{fd_, POLLIN, 0};
    // A signal that cuts the sleep short is taken as the time being up.
    (void)poll(&ready, 1, static_cast<int>(at_most.count()));
    return answer();
}

bool Doorbell::answer() {
    std::uint64_t rings = 0;
    return read(fd_, &rings, sizeof rings) == sizeof rings;
}

}  // namespace window
