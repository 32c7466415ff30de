#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "frontends/render/palette.h"
#include "frontends/render/rect.h"

struct _XDisplay;

// A picture taken of a window.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<render::Pixel> pixels;

    render::Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    friend bool operator==(const Image&, const Image&) = default;
};

// Where a window stands on the screen, and its size.
using Geometry = render::Rect;

// What a test sees of an X display, through a connection of its own.
class XClient {
public:
    explicit XClient(const std::string& display_name);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // The viewable top-level window with this title, or 0.
    unsigned long find_window(const std::string& title);
    std::string title(unsigned long window);
    // Position on the screen and size.
    Geometry geometry(unsigned long window);
    // The window's pixels as the X server has them; empty if it cannot be read.
    Image capture(unsigned long window);
    Image capture(unsigned long window, Geometry area);
    void focus(unsigned long window);
    // Asks the window to close as a window manager's close button does.
    void close(unsigned long window);
    // Destroys the window, as `xdotool windowclose` does.
    void destroy(unsigned long window);
    // Ends the connection of the program that made the window, as `xkill -id` does.
    void kill_client(unsigned long window);
    // Resizes the window as a user dragging its border would.
    void resize(unsigned long window, int width, int height);
    // Shows a white window over the area for a moment and takes it away, as
    // another program's window passing over would.
    void cover(Geometry area);

    // From now on notes the key presses that reach the window, as the
    // program's own connection receives them.
    void watch_key_presses(unsigned long window);
    // Drops the watched key presses that have arrived so far, so that the
    // next one waited for is one made after this.
    void forget_key_presses();
    // When the next watched key press arrived, or nothing if none comes in time.
    std::optional<std::chrono::steady_clock::time_point> next_key_press(std::chrono::milliseconds timeout);

private:
    _XDisplay* display_;
};
