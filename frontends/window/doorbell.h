#pragma once

#include <chrono>

namespace window {

// Wakes a sleeping thread from another thread without a lock: ringing makes
// the doorbell's descriptor readable until the sleeper answers. Rings that
// come before the answer make one wake-up between them.
class Doorbell {
public:
    Doorbell();
    ~Doorbell();
    Doorbell(const Doorbell&) = delete;
    Doorbell& operator=(const Doorbell&) = delete;

    void ring();
    // Sleeps until the doorbell rings or the time is up; true when it rang.
    bool wait(std::chrono::milliseconds at_most);
    // Takes a ring, if any, without waiting; true when there was one.
    bool answer();
    // Readable while a ring waits, for a thread that sleeps on several things.
    int descriptor() const { return fd_; }

private:
    int fd_;
};

}  // namespace window
