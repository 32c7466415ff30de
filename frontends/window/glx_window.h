#pragma once

#include <utility>

#include "frontends/window/display_mode.h"

struct _XDisplay;

namespace window {

// Asks Mesa's software rasterizer, before the first context exists, to draw
// on the thread that flushes rather than on a pool of its own: the frames
// change a few cells, and waking a thread per core for each costs more than
// the drawing, more so the larger the window. Left alone if the user chose.
void rasterize_on_calling_thread();

// What presenting frames needs of the window's GLX drawable. Window thread
// only, with the window's context current.
class GlxWindow {
public:
    // Looks for GLX_MESA_copy_sub_buffer.
    void init();

    // Whether part of the back buffer can be copied to the front buffer, and
    // the copy of an area counted from the bottom left, as in OpenGL. The
    // back buffer keeps what it holds.
    bool copies_part_of_back_buffer() const { return copy_sub_buffer_ != nullptr; }
    void copy_back_buffer_part(const Rect& area) const;

    // The window's size as the X server has it now, which is what the
    // driver's buffers follow.
    std::pair<int, int> size() const;

private:
    void (*copy_sub_buffer_)(_XDisplay*, unsigned long, int, int, int, int) = nullptr;
};

}  // namespace window
