#pragma once

#include <optional>

#include "frontends/render/rect.h"

namespace window {

// What Alt+Enter steps through, in this order and round again.
enum class DisplayMode { Window, FullScreenStretched, FullScreenSquare };

DisplayMode next(DisplayMode mode);
bool is_full_screen(DisplayMode mode);

// Where the 640x480 picture goes in a window of the given size, in window
// pixels from the top left: one to one in the window, the whole screen when
// stretched, and as large as square pixels allow, centred, otherwise.
using Rect = render::Rect;
Rect picture_rect(DisplayMode mode, int window_width, int window_height);

// The same area with y counted from the window's bottom edge, as OpenGL and
// GLX count it.
inline Rect from_bottom(const Rect& area, int window_height) {
    return {area.x, window_height - area.y - area.height, area.width, area.height};
}

// The text cell of the picture under a point of the window (row and column
// counted from 0), if the point is on the picture.
struct Cell {
    int row = 0;
    int column = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};
std::optional<Cell> cell_at(const Rect& picture, int x, int y);

}  // namespace window
