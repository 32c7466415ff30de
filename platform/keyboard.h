#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

namespace platform {

// Key codes from one producer (the window thread) to one consumer (the game
// thread). When full the producer drops the oldest code, so the consumer takes
// a code by claiming its slot with a compare-and-swap on the read index.
class KeyCodeRing {
public:
    static constexpr std::uint64_t kSlots = 8192;

    void push(int code);
    int pop();  // 0 when empty
    bool empty() const { return read_.load(std::memory_order_acquire) == write_.load(std::memory_order_acquire); }
    std::uint64_t dropped() const { return dropped_.load(std::memory_order_relaxed); }
    // Moves on with every code taken or dropped.
    std::uint64_t read_position() const { return read_.load(std::memory_order_acquire); }

private:
    std::array<std::atomic<int>, kSlots> slots_{};
    std::atomic<std::uint64_t> write_{0};
    std::atomic<std::uint64_t> read_{0};
    std::atomic<std::uint64_t> dropped_{0};
};

// Key presses for read_key: a character, or code 0 followed by a scan code.
// When full a new key is refused.
class CharBuffer {
public:
    static constexpr std::uint32_t kSlots = 16;

    bool push(std::uint16_t entry);
    std::string pop();  // "" when empty
    bool empty() const { return read_.load(std::memory_order_acquire) == write_.load(std::memory_order_acquire); }

    static std::uint16_t character(std::uint8_t ch) { return ch; }
    static std::uint16_t scan_key(std::uint8_t scan_code) { return static_cast<std::uint16_t>(0x100 | scan_code); }

private:
    std::array<std::atomic<std::uint16_t>, kSlots> slots_{};
    std::atomic<std::uint32_t> write_{0};
    std::atomic<std::uint32_t> read_{0};
};

// Both key queues and the key-press flag, fed by the front end's key events.
class Keyboard {
public:
    void press(int code);
    void release(int code);

    int take_code() { return ring_.pop(); }
    std::string take_key() { return buffer_.pop(); }
    bool pressed_since_cleared() const { return pressed_.load(std::memory_order_acquire); }
    void clear_pressed() { pressed_.store(false, std::memory_order_release); }
    bool has_key() const { return !buffer_.empty(); }
    const KeyCodeRing& ring() const { return ring_; }

private:
    KeyCodeRing ring_;
    CharBuffer buffer_;
    std::atomic<bool> pressed_{false};
};

}  // namespace platform
