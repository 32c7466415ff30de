/*
 * Loads the GL entry points and notes whether framebuffer objects exist, so binding the window
 * framebuffer is skipped where they do not.
 */
#include "frontends/window/glew_setup.h"

#include <GL/glew.h>

namespace window {

std::optional<std::string> GlewSetup::init() {
    const GLenum status = glewInit();
    if (status != GLEW_OK) return std::string(reinterpret_cast<const char*>(glewGetErrorString(status)));
    framebuffer_object_ = GLEW_EXT_framebuffer_object;
    return std::nullopt;
}

void GlewSetup::bind_window_framebuffer() const {
    if (framebuffer_object_) glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
}

}  // namespace window
