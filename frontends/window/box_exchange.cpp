/*
 * Passes one Yes/No box between threads through an atomic state: idle, then asked, shown, and yes
 * or no, which ask turns back to idle.
 */
#include "frontends/window/box_exchange.h"

#include <chrono>
#include <thread>

namespace window {

bool BoxExchange::ask(MessageBox box) {
    box_ = std::move(box);
    // Released after box_ is written, so take_asked's acquiring exchange sees the whole box.
    state_.store(kAsked, std::memory_order_release);
    asked_.ring();
    int state = kAsked;
    while ((state = state_.load(std::memory_order_acquire)) != kYes && state != kNo)
        std::this_thread::sleep_for(std::chrono::milliseconds(9));
    state_.store(kIdle, std::memory_order_relaxed);
    return state == kYes;
}

const MessageBox* BoxExchange::take_asked() {
    int asked = kAsked;
    if (!state_.compare_exchange_strong(asked, kShown, std::memory_order_acquire)) return nullptr;
    return &box_;
}

void BoxExchange::answer(bool yes) { state_.store(yes ? kYes : kNo, std::memory_order_release); }

}  // namespace window
