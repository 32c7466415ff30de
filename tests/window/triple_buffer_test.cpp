#include <gtest/gtest.h>

#include <thread>

#include "frontends/window/triple_buffer.h"

// One writer publishes a counting sequence while the reader takes what is
// newest: the reader sees it only grow, never torn, and ends on the last.
TEST(TripleBuffer, ReaderSeesOnlyNewerWholeValues) {
    struct Value {
        long number = 0;
        long check = 0;
    };
    window::TripleBuffer<Value> buffer;
    constexpr long kLast = 200'000;
    std::thread writer([&] {
        for (long n = 1; n <= kLast; ++n) {
            buffer.back() = Value{n, -n};
            buffer.publish();
        }
    });
    long seen = 0;
    while (seen < kLast) {
        if (!buffer.fetch()) continue;
        const Value value = buffer.front();
        ASSERT_EQ(value.check, -value.number);
        ASSERT_GT(value.number, seen);
        seen = value.number;
    }
    writer.join();
    EXPECT_FALSE(buffer.fetch());
}
