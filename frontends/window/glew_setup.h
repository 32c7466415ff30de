#pragma once

#include <optional>
#include <string>

namespace window {

// GLEW's extension entry points for the window's context. Window thread only.
class GlewSetup {
public:
    // Call once the context exists; GLEW's error text when it fails.
    std::optional<std::string> init();

    // Draws go to the window's own framebuffer, never to a framebuffer
    // object; bound through the extension when the driver offers it.
    void bind_window_framebuffer() const;

private:
    bool framebuffer_object_ = false;
};

}  // namespace window
