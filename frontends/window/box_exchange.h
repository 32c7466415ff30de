#pragma once

#include <atomic>

#include "frontends/window/doorbell.h"
#include "frontends/window/message_box.h"

namespace window {

// A Yes/No box asked for on the game thread and answered on the window
// thread. Only the game thread asks, one box at a time.
class BoxExchange {
public:
    // The doorbell is rung when a box is asked for.
    explicit BoxExchange(Doorbell& asked) : asked_(asked) {}

    // Game thread: waits until the window thread has the answer.
    bool ask(MessageBox box);

    // Window thread: the box waiting to be shown, handed out once; else nullptr.
    const MessageBox* take_asked();
    void answer(bool yes);

private:
    enum State { kIdle, kAsked, kShown, kYes, kNo };

    Doorbell& asked_;
    MessageBox box_;
    std::atomic<int> state_{kIdle};
};

}  // namespace window
