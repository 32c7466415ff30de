/*
 * Keeps the frame in one texture and draws it as a textured quad in a view counted in window
 * pixels. init makes the texture, upload copies changed rectangles of the frame into it, and draw
 * or draw_areas paint it into the window, draw_areas only inside scissored areas. init must run on
 * the window's current context before the others, since they bind texture_.
 */
#include "frontends/window/gl_screen.h"

#include <GL/glew.h>

namespace window {
namespace {

// OpenGL 1.1 wants power-of-two textures; the frame fills the top-left corner.
constexpr int kTextureWidth = 1024;
constexpr int kTextureHeight = 512;
// The fraction of the texture the frame fills: 640/1024 = 0.625 across and 480/512 = 0.9375 down.
constexpr float kRight = static_cast<float>(render::kWidth) / kTextureWidth;
constexpr float kBottom = static_cast<float>(render::kHeight) / kTextureHeight;

void set_view(int window_width, int window_height) {
    glViewport(0, 0, window_width, window_height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Top and bottom are swapped so that y grows downward, as picture_rect's rectangles count it.
    glOrtho(0, window_width, window_height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

}  // namespace

void GlScreen::init() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_DITHER);
    glDisable(GL_BLEND);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Changed parts are uploaded straight out of the whole frame.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, render::kWidth);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    // Null data only allocates the texture; upload fills its corner later.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextureWidth, kTextureHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void GlScreen::upload(const render::Frame& frame, const render::Changes& changes) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    for (const Rect& part : changes)
        glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        frame.pixels.data() + static_cast<std::size_t>(part.y) * render::kWidth + part.x);
}

void GlScreen::draw(int window_width, int window_height, Rect picture) {
    set_view(window_width, window_height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw_picture(picture);
}

void GlScreen::draw_areas(int window_width, int window_height, Rect picture, const std::vector<Rect>& areas) {
    set_view(window_width, window_height);
    glEnable(GL_SCISSOR_TEST);
    for (const Rect& area : areas) {
        // Scissor boxes count y from the window's bottom, as GL does.
        const Rect scissor = from_bottom(area, window_height);
        glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
        draw_picture(picture);
    }
    glDisable(GL_SCISSOR_TEST);
}

void GlScreen::draw_picture(Rect picture) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture_);
    const int left = picture.x;
    const int top = picture.y;
    const int right = picture.x + picture.width;
    const int bottom = picture.y + picture.height;
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2i(left, top);
    glTexCoord2f(kRight, 0);
    glVertex2i(right, top);
    glTexCoord2f(kRight, kBottom);
    glVertex2i(right, bottom);
    glTexCoord2f(0, kBottom);
    glVertex2i(left, bottom);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

}  // namespace window
