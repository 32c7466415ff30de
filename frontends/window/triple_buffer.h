#pragma once

#include <array>
#include <atomic>

namespace window {

// Hands the newest finished value from one writer to one reader without
// locks: the writer fills its own slot and swaps it with the middle one; the
// reader swaps its slot with the middle one only when that holds something new.
template <typename T>
class TripleBuffer {
public:
    // Writer side.
    T& back() { return slots_[back_]; }
    void publish() { back_ = middle_.exchange(back_ | kFresh, std::memory_order_acq_rel) & kIndex; }

    // Reader side: true when a newer value has become front().
    bool fetch() {
        if ((middle_.load(std::memory_order_relaxed) & kFresh) == 0) return false;
        front_ = middle_.exchange(front_, std::memory_order_acq_rel) & kIndex;
        return true;
    }
    const T& front() const { return slots_[front_]; }

private:
    static constexpr unsigned kIndex = 3;
    static constexpr unsigned kFresh = 4;

    std::array<T, 3> slots_{};
    unsigned back_ = 0;
    std::atomic<unsigned> middle_{1};
    unsigned front_ = 2;
};

}  // namespace window
