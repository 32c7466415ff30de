#pragma once

#include <optional>

#include "frontends/render/canvas.h"
#include "frontends/window/display_mode.h"
#include "frontends/window/gl_screen.h"
#include "frontends/window/glew_setup.h"
#include "frontends/window/glx_window.h"

namespace window {

// Where the picture goes: the window's size and the picture's place in it.
struct Placement {
    int window_width = 0;
    int window_height = 0;
    Rect picture;
    friend bool operator==(const Placement&, const Placement&) = default;
};

// Puts frames on the window. Where the driver can copy part of the back
// buffer to the front (GLX_MESA_copy_sub_buffer), every frame is presented
// that way: the back buffer keeps the whole picture, so a new frame draws and
// copies only the window areas over its changes. Without it, a changed frame
// is drawn whole and swapped, since a swap leaves the back buffer undefined.
// Window thread only.
class FramePresenter {
public:
    explicit FramePresenter(const GlewSetup& glew) : glew_(glew) {}

    void init();
    // After an expose, a resize or a new display mode: the whole window.
    void show_all(const render::Frame& frame, const render::Changes& changes, DisplayMode mode);
    // A new frame: only its changes while the back buffer holds the picture
    // on the screen in the same placement, the whole window otherwise.
    void show_changes(const render::Frame& frame, const render::Changes& changes, DisplayMode mode);

private:
    // Where the picture goes in the window's last known size.
    Placement placement(DisplayMode mode) const;
    void draw_and_present_all(const Placement& placement);

    const GlewSetup& glew_;
    GlxWindow glx_;
    GlScreen screen_;
    // The window's size as the X server had it at the last whole picture.
    std::optional<std::pair<int, int>> window_size_;
    // The placement of the whole picture the back buffer holds, if it does.
    std::optional<Placement> back_buffer_;
    // The window size the last whole picture was drawn for.
    int drawn_width_ = 0;
    int drawn_height_ = 0;
};

}  // namespace window
