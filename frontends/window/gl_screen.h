#pragma once

#include "frontends/render/canvas.h"
#include "frontends/window/display_mode.h"

namespace window {

// The frame as one OpenGL 1.1 texture drawn on one quad, texel for pixel
// where the quad is 640x480. Window thread only.
class GlScreen {
public:
    void init();
    void upload(const render::Frame& frame, render::RowSpan rows);
    void draw(int window_width, int window_height, Rect picture);

private:
    unsigned texture_ = 0;
};

}  // namespace window
