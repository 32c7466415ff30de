/*
 * Steps the display mode round its cycle and maps between the picture and window pixels:
 * picture_rect places the picture in the window, and cell_at reverses that placement to find the
 * text cell under a point.
 */
#include "frontends/window/display_mode.h"

#include <algorithm>
#include <cmath>

#include "frontends/render/render_cells.h"

namespace window {

DisplayMode next(DisplayMode mode) {
    switch (mode) {
        case DisplayMode::Window:
            return DisplayMode::FullScreenStretched;
        case DisplayMode::FullScreenStretched:
            return DisplayMode::FullScreenSquare;
        case DisplayMode::FullScreenSquare:
            // FullScreenSquare falls through to Window, which closes the cycle.
            break;
    }
    return DisplayMode::Window;
}

bool is_full_screen(DisplayMode mode) { return mode != DisplayMode::Window; }

Rect picture_rect(DisplayMode mode, int window_width, int window_height) {
    switch (mode) {
        case DisplayMode::Window:
            return {0, 0, render::kWidth, render::kHeight};
        case DisplayMode::FullScreenStretched:
            return {0, 0, window_width, window_height};
        case DisplayMode::FullScreenSquare:
            break;
    }
    // The smaller scale keeps the pixels square. On 1920x1080, 1920/640 = 3 and 1080/480 = 2.25,
    // so the picture is 1440x1080 at x 240, y 0.
    const double scale = std::min(static_cast<double>(window_width) / render::kWidth,
                                  static_cast<double>(window_height) / render::kHeight);
    const int width = static_cast<int>(std::lround(render::kWidth * scale));
    const int height = static_cast<int>(std::lround(render::kHeight * scale));
    return {(window_width - width) / 2, (window_height - height) / 2, width, height};
}

std::optional<Cell> cell_at(const Rect& picture, int x, int y) {
    if (x < picture.x || y < picture.y || x >= picture.x + picture.width || y >= picture.y + picture.height)
        return std::nullopt;
    // Multiplied as long so that a large window's offset times the picture width stays in range.
    // Truncating division maps each window pixel to the picture pixel it covers.
    const long picture_x = static_cast<long>(x - picture.x) * render::kWidth / picture.width;
    const long picture_y = static_cast<long>(y - picture.y) * render::kHeight / picture.height;
    return Cell{static_cast<int>(picture_y / render::kCellHeight), static_cast<int>(picture_x / render::kCellWidth)};
}

}  // namespace window
