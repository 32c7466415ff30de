#include "frontends/window/frame_presenter.h"

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <vector>

#include "frontends/window/window_area.h"

namespace window {

void FramePresenter::init() {
    glx_.init();
    screen_.init();
}

void FramePresenter::show_all(const render::Frame& frame, const render::Changes& changes, DisplayMode mode) {
    screen_.upload(frame, changes);
    window_size_ = glx_.size();
    draw_and_present_all(placement(mode));
}

void FramePresenter::show_changes(const render::Frame& frame, const render::Changes& changes, DisplayMode mode) {
    if (changes.empty()) return;
    screen_.upload(frame, changes);
    // A new size comes with a reshape, which show_all follows, so the X
    // server is not asked for it at every frame: the answer would cost the
    // window thread one more wake-up each time.
    if (!window_size_) window_size_ = glx_.size();
    const Placement now = placement(mode);
    if (back_buffer_ != now) return draw_and_present_all(now);

    std::vector<Rect> areas;
    for (const Rect& part : changes) {
        const Rect area = window_area(part, now.picture, now.window_width, now.window_height);
        if (area.width > 0 && area.height > 0) areas.push_back(area);
    }
    glew_.bind_window_framebuffer();
    screen_.draw_areas(now.window_width, now.window_height, now.picture, areas);
    for (const Rect& area : areas) glx_.copy_back_buffer_part(from_bottom(area, now.window_height));
}

Placement FramePresenter::placement(DisplayMode mode) const {
    const auto [width, height] = *window_size_;
    return {width, height, picture_rect(mode, width, height)};
}

void FramePresenter::draw_and_present_all(const Placement& placement) {
    // Mesa's software driver takes a new window size only at a swap.
    const bool resized = placement.window_width != drawn_width_ || placement.window_height != drawn_height_;
    drawn_width_ = placement.window_width;
    drawn_height_ = placement.window_height;
    glew_.bind_window_framebuffer();
    if (glx_.copies_part_of_back_buffer()) {
        // The back buffer holds what is on the screen, so this swap shows nothing new.
        if (resized) glutSwapBuffers();
        screen_.draw(placement.window_width, placement.window_height, placement.picture);
        glx_.copy_back_buffer_part({0, 0, placement.window_width, placement.window_height});
        back_buffer_ = placement;
        return;
    }
    // After a resize, drawn twice: the first swap may be the one that
    // tells the driver the new size.
    for (int times = resized ? 2 : 1; times > 0; --times) {
        screen_.draw(placement.window_width, placement.window_height, placement.picture);
        glutSwapBuffers();
    }
}

}  // namespace window
