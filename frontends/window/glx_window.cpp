/*
 * Looks up the Mesa partial-copy entry point, copies back-buffer areas through it, and asks the X
 * server for the drawable's size. Each call takes the display and drawable from the GLX context
 * current on the calling thread, so init and the others must run there.
 */
#include "frontends/window/glx_window.h"

#include <GL/glx.h>

#include <cstdlib>
#include <cstring>

namespace window {

// The last argument 0 keeps any LP_NUM_THREADS the user has already set.
void rasterize_on_calling_thread() { setenv("LP_NUM_THREADS", "0", 0); }

void GlxWindow::init() {
    Display* display = glXGetCurrentDisplay();
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    // A missing or unmatched extension list leaves copy_sub_buffer_ null, so
    // copies_part_of_back_buffer stays false.
    if (extensions == nullptr || std::strstr(extensions, "GLX_MESA_copy_sub_buffer") == nullptr) return;
    copy_sub_buffer_ = reinterpret_cast<decltype(copy_sub_buffer_)>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
}

void GlxWindow::copy_back_buffer_part(const Rect& area) const {
    copy_sub_buffer_(glXGetCurrentDisplay(), glXGetCurrentDrawable(), area.x, area.y, area.width, area.height);
}

std::pair<int, int> GlxWindow::size() const {
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(glXGetCurrentDisplay(), glXGetCurrentDrawable(), &root, &x, &y, &width, &height, &border, &depth);
    return {static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace window
