#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/key_waits.h"
#include "platform/host.h"
#include "platform/text_platform.h"

namespace {

// read_key gives the processor up once per call, so a host that counts its
// yields counts the calls of read_key.
class CountingHost final : public platform::Host {
public:
    int yields = 0;

    std::int64_t clock_us() override { return now_us_; }
    std::int64_t start_time_of_day_ms() override { return 0; }
    void sleep_us(std::int64_t duration) override { now_us_ += duration; }
    void yield() override { ++yields; }
    void show_frame(const platform::CellGrid&) override {}
    void screen_mode_set() override {}
    bool ask_yes_no(std::string_view, std::string_view) override { return false; }

protected:
    void finish(int) override { std::abort(); }

private:
    std::int64_t now_us_ = 0;
};

}  // namespace

// Each repetition takes one code and then two keys, whatever the code was,
// and the emptying ends only after a repetition that found both queues empty.
TEST(EmptyBothKeyQueues, TakesOneCodeAndTwoKeysInEveryRepetition) {
    const struct {
        const char* queued;
        std::vector<int> events;  // a key code is pressed, its negative released
        int codes_taken_before = 0;
        int read_keys;
    } cases[] = {
        {"nothing", {}, 0, 2},
        {"a release in the ring alone", {-'a'}, 0, 4},
        {"a key pressed and released", {'a', -'a'}, 0, 6},
        {"three keys pressed", {'a', 'b', 'c'}, 0, 8},
        {"three keys in the buffer alone", {'a', 'b', 'c'}, 3, 4},
        {"two keys in the buffer alone", {'a', 'b'}, 2, 4},
    };
    for (const auto& c : cases) {
        CountingHost host;
        platform::TextPlatform screen(host);
        for (const int event : c.events) event > 0 ? screen.keyboard().press(event) : screen.keyboard().release(-event);
        for (int i = 0; i < c.codes_taken_before; ++i) screen.keyboard().take_code();

        game::empty_both_key_queues(screen);
        EXPECT_EQ(host.yields, c.read_keys) << c.queued;
        EXPECT_TRUE(screen.keyboard().ring().empty()) << c.queued;
        EXPECT_FALSE(screen.keyboard().has_key()) << c.queued;
    }
}
