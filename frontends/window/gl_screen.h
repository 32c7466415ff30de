#pragma once

#include <vector>

#include "frontends/render/canvas.h"
#include "frontends/window/display_mode.h"

namespace window {

// The frame as one OpenGL 1.1 texture drawn on one quad, texel for pixel
// where the quad is 640x480. Window thread only.
class GlScreen {
public:
    void init();
    void upload(const render::Frame& frame, const render::Changes& changes);
    // Draws the whole window: the picture in its place, black around it.
    void draw(int window_width, int window_height, Rect picture);
    // Draws the picture again over the given window areas only, leaving the
    // rest of the back buffer as it is.
    void draw_areas(int window_width, int window_height, Rect picture, const std::vector<Rect>& areas);

private:
    void draw_picture(Rect picture);

    unsigned texture_ = 0;
};

}  // namespace window
