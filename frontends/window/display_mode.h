#pragma once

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

}  // namespace window
