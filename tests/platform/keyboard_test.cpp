/*
 * Checks Keyboard's two queues and the KeyCodeRing under them. take_key reads a 15-entry buffer of
 * key strings that takes presses only. take_code reads raw codes: positive for a press, negative
 * for a release, and 0 when empty.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/key_codes.h"
#include "platform/keyboard.h"

using namespace platform;

TEST(Keyboard, FifteenKeysFillTheBufferButTheRingTakesMore) {
    Keyboard k;
    for (int i = 0; i < 16; ++i) k.press('a' + i);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(k.take_key(), std::string(1, static_cast<char>('a' + i)));
    EXPECT_EQ(k.take_key(), "") << "the sixteenth key is refused";
    // The ring took all 16 presses, including the one the buffer refused.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(k.take_code(), 'a' + i);
    EXPECT_EQ(k.take_code(), 0);
}

TEST(Keyboard, ReleasesAndModifiersStayOutOfTheBuffer) {
    Keyboard k;
    k.press(keys::kShift);
    k.release(keys::kShift);
    k.release('a');
    EXPECT_EQ(k.take_key(), "");
    EXPECT_TRUE(k.pressed_since_cleared()) << "a modifier alone sets the key-press flag";
    EXPECT_EQ(k.take_code(), keys::kShift);
    EXPECT_EQ(k.take_code(), -keys::kShift);
    EXPECT_EQ(k.take_code(), -'a');
}

TEST(Keyboard, ScanKeysEnterTheBufferAsZeroAndScanCode) {
    Keyboard k;
    k.press(keys::kF1);
    k.press(keys::kUp);
    // A scan key enters the buffer as NUL followed by its scan code, while take_code gives the
    // scan code times 256.
    EXPECT_EQ(k.take_key(), std::string("\0\x3B", 2));
    EXPECT_EQ(k.take_key(), std::string("\0\x48", 2));
    EXPECT_EQ(k.take_code(), 0x3B * 256);
    EXPECT_GE(keys::kF1, 15000);
}

TEST(KeyCodeRing, FullRingDropsOnlyItsOldest) {
    KeyCodeRing ring;
    // 8194 pushes into a ring that keeps 8191, so the first three are dropped and counted.
    for (int i = 1; i <= 8191 + 3; ++i) ring.push(i);
    EXPECT_EQ(ring.dropped(), 3u);
    for (int i = 4; i <= 8194; ++i) ASSERT_EQ(ring.pop(), i);
    EXPECT_EQ(ring.pop(), 0);
}

// One producer pushes numbered codes while the consumer drains at a varying
// pace: codes come out in order, and every code is either read or dropped.
TEST(KeyCodeRing, ConcurrentProducerAndConsumer) {
    constexpr int kCodes = 10'000'000;
    KeyCodeRing ring;
    std::atomic<bool> done{false};
    std::thread producer([&] {
        for (int i = 1; i <= kCodes; ++i) ring.push(i);
        done.store(true);
    });
    long long read = 0;
    int last = 0;
    bool in_order = true;
    // done is read before pop. If the producer had already finished at that read, an empty pop
    // proves nothing is left; the reverse order could stop early and miss codes pushed just before
    // done was set.
    for (unsigned step = 0;; ++step) {
        const bool finished = done.load();
        const int code = ring.pop();
        if (code == 0) {
            if (finished) break;
            continue;
        }
        in_order = in_order && code > last;
        last = code;
        ++read;
        // Every 4096 steps the consumer pauses for 0, 50 or 100 microseconds in turn, so the ring
        // can fill and drop codes.
        if (step % 4096 == 0) std::this_thread::sleep_for(std::chrono::microseconds(step % 3 * 50));
    }
    producer.join();
    EXPECT_TRUE(in_order);
    // Drops leave gaps but never reorder, so the codes read plus the codes dropped must cover all
    // ten million.
    EXPECT_EQ(read + static_cast<long long>(ring.dropped()), kCodes);
    std::printf("read %lld, dropped %llu\n", read, static_cast<unsigned long long>(ring.dropped()));
}
