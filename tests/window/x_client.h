#pragma once

#include <string>
#include <vector>

#include "frontends/render/palette.h"

struct _XDisplay;

// A picture taken of a window.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<render::Pixel> pixels;

    render::Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    friend bool operator==(const Image&, const Image&) = default;
};

struct Geometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Geometry&, const Geometry&) = default;
};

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
    // Resizes the window as a user dragging its border would.
    void resize(unsigned long window, int width, int height);

private:
    _XDisplay* display_;
};
