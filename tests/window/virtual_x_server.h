#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/window/child_process.h"

// An Xvfb of its own on a display number it picks itself, ready once built.
class VirtualXServer {
public:
    // The screen's size unless another is asked for.
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 1024;
    struct ScreenSize {
        int width;
        int height;
    };

    // options are more of Xvfb's command-line options, e.g. {"-extension", "GLX"}.
    explicit VirtualXServer(const std::vector<std::string>& options = {}, ScreenSize size = {kWidth, kHeight});
    const std::string& display() const { return display_; }
    // Stops the server as kill(1) does; its clients lose their connections.
    void stop();
    std::string error_output() const { return xvfb_->error_output(); }

private:
    std::unique_ptr<ChildProcess> xvfb_;
    std::string display_;
};
