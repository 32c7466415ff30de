#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/cell_grid.h"

namespace platform {

// What a front end supplies to the text-screen services: a clock, sleeping,
// the hand-over of finished frames, a Yes/No box and the end of the program.
class Host {
public:
    virtual ~Host() = default;

    // A monotonic clock in microseconds.
    virtual std::int64_t clock_us() = 0;
    // The local time of day, in milliseconds since midnight, when the host started.
    virtual std::int64_t start_time_of_day_ms() = 0;
    virtual void sleep_us(std::int64_t duration) = 0;
    // Gives up the processor briefly.
    virtual void yield() = 0;

    virtual void show_frame(const CellGrid& cells) = 0;
    // Automatic display has been switched on again: a display that rests
    // while it is off must start showing frames.
    virtual void auto_display_switched_on() {}
    // The game has set its screen mode: a window takes its full size now.
    virtual void screen_mode_set() = 0;

    // A modal question; true for Yes.
    virtual bool ask_yes_no(std::string_view caption, std::string_view text) = 0;
    // Ends the program with the given exit status; never returns to the game.
    [[noreturn]] void end(int status) {
        finish(status);
        std::abort();  // a host whose finish returned would run the game on
    }

protected:
    virtual void finish(int status) = 0;
};

}  // namespace platform
