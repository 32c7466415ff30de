#pragma once

#include "frontends/window/display_mode.h"

namespace window {

// The window pixels that show the given part of the 640x480 picture when the
// picture fills the given place, nearest-neighbour scaled, with one pixel to
// spare on each side so that no rounding in the scaling leaves one out;
// clipped to the picture and the window.
Rect window_area(Rect part, Rect picture, int window_width, int window_height);

}  // namespace window
