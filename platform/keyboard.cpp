/*
 * Implements the two lock-free key queues and the Keyboard that fills both from one key event. A
 * press goes into the code ring, and also into the character buffer if it is a character or a scan
 * key; then the pressed flag is raised. A release goes into the ring only, as the negated code.
 * Both queues count their indexes upward without wrapping and find a slot by index modulo their
 * size.
 */
#include "platform/keyboard.h"

#include "platform/key_codes.h"

namespace platform {

void KeyCodeRing::push(int code) {
    const std::uint64_t w = write_.load(std::memory_order_relaxed);
    std::uint64_t r = read_.load(std::memory_order_acquire);
    // One slot stays free: full at kSlots - 1 codes. The slot written next is
    // never the one the consumer may still be reading, since that one would
    // have to be claimed by a compare-and-swap that our drop has made fail.
    while (w - r >= kSlots - 1) {
        // A failed exchange reloads r with the consumer's newer read index, so fullness is checked
        // again; if the consumer has freed a slot meanwhile, nothing is dropped.
        if (read_.compare_exchange_weak(r, r + 1, std::memory_order_acq_rel)) {
            dropped_.fetch_add(1, std::memory_order_relaxed);
            break;
        }
    }
    slots_[w % kSlots].store(code, std::memory_order_relaxed);
    write_.store(w + 1, std::memory_order_release);
}

int KeyCodeRing::pop() {
    std::uint64_t r = read_.load(std::memory_order_acquire);
    for (;;) {
        if (r == write_.load(std::memory_order_acquire)) return 0;
        // The code is read before its slot is claimed. If push drops it meanwhile, the exchange
        // fails, r is reloaded and the loop reads the newer slot instead.
        const int code = slots_[r % kSlots].load(std::memory_order_relaxed);
        if (read_.compare_exchange_weak(r, r + 1, std::memory_order_acq_rel)) return code;
    }
}

bool CharBuffer::push(std::uint16_t entry) {
    const std::uint32_t w = write_.load(std::memory_order_relaxed);
    if (w - read_.load(std::memory_order_acquire) >= kSlots - 1) return false;
    slots_[w % kSlots].store(entry, std::memory_order_relaxed);
    write_.store(w + 1, std::memory_order_release);
    return true;
}

std::string CharBuffer::pop() {
    const std::uint32_t r = read_.load(std::memory_order_relaxed);
    if (r == write_.load(std::memory_order_acquire)) return {};
    const std::uint16_t entry = slots_[r % kSlots].load(std::memory_order_relaxed);
    read_.store(r + 1, std::memory_order_release);
    // Bit 0x100 marks a scan key, which comes back as two bytes: F1 (scan 0x3B) gives 0 then 0x3B.
    if (entry & 0x100) return std::string{'\0', static_cast<char>(entry & 0xFF)};
    return std::string(1, static_cast<char>(entry));
}

void Keyboard::press(int code) {
    ring_.push(code);
    if (keys::is_character(code))
        buffer_.push(CharBuffer::character(static_cast<std::uint8_t>(code)));
    else if (keys::is_scan_key(code))
        buffer_.push(CharBuffer::scan_key(static_cast<std::uint8_t>(code / 256)));
    pressed_.store(true, std::memory_order_release);
}

void Keyboard::release(int code) { ring_.push(-code); }

}  // namespace platform
