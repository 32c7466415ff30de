#include <gtest/gtest.h>

#include "frontends/render/render_cells.h"
#include "frontends/window/window_area.h"

using window::Rect;

namespace {

// The picture pixel a window pixel shows under nearest-neighbour scaling,
// sampled at the window pixel's centre; -1 outside the picture.
int shown(int window_pixel, int place, int size, int picture_size) {
    const long long twice = 2LL * (window_pixel - place) + 1;
    if (twice < 0 || twice >= 2LL * size) return -1;
    return static_cast<int>(twice * picture_size / (2LL * size));
}

bool inside(int value, int first, int count) { return value >= first && value < first + count; }

}  // namespace

// Every window pixel that shows a changed picture pixel is in the area, the
// area stays within the picture and the window, and it spares no more than a
// pixel around the scaled part.
TEST(WindowArea, CoversEveryWindowPixelShowingThePart) {
    struct Placement {
        int width;
        int height;
        Rect picture;
    };
    const Placement placements[] = {
        {640, 480, {0, 0, 640, 480}},        // the window
        {640, 400, {0, 0, 640, 480}},        // before the screen mode: the bottom rows are cut off
        {3840, 2160, {0, 0, 3840, 2160}},    // stretched
        {3840, 2160, {480, 0, 2880, 2160}},  // square pixels
        {1280, 1024, {0, 32, 1280, 960}},
        {1366, 768, {171, 0, 1024, 768}},  // a scale below two that is not a whole number
        {1001, 701, {0, 0, 1001, 701}},
    };
    const Rect parts[] = {
        {248, 16, 88, 16},   // the countdown
        {16, 400, 8, 16},    // one typed letter
        {0, 0, 8, 16},       // the top left cell
        {632, 464, 8, 16},   // the bottom right cell
        {0, 0, 640, 480},    // everything
        {8, 32, 624, 400},   // a box
    };
    for (const Placement& p : placements) {
        for (const Rect& part : parts) {
            const Rect area = window::window_area(part, p.picture, p.width, p.height);
            const std::string where = std::to_string(p.width) + "x" + std::to_string(p.height) + " part at " +
                                      std::to_string(part.x) + "," + std::to_string(part.y);
            EXPECT_GE(area.x, std::max(p.picture.x, 0)) << where;
            EXPECT_GE(area.y, std::max(p.picture.y, 0)) << where;
            EXPECT_LE(area.x + area.width, std::min(p.picture.x + p.picture.width, p.width)) << where;
            EXPECT_LE(area.y + area.height, std::min(p.picture.y + p.picture.height, p.height)) << where;
            const double scale_x = static_cast<double>(p.picture.width) / render::kWidth;
            const double scale_y = static_cast<double>(p.picture.height) / render::kHeight;
            EXPECT_LE(area.width, part.width * scale_x + 4) << where;
            EXPECT_LE(area.height, part.height * scale_y + 4) << where;
            for (int y = 0; y < p.height; ++y) {
                const int row = shown(y, p.picture.y, p.picture.height, render::kHeight);
                if (!inside(row, part.y, part.height)) continue;
                for (int x = 0; x < p.width; ++x) {
                    const int column = shown(x, p.picture.x, p.picture.width, render::kWidth);
                    if (!inside(column, part.x, part.width)) continue;
                    ASSERT_TRUE(inside(x, area.x, area.width) && inside(y, area.y, area.height))
                        << where << ": window pixel " << x << "," << y << " left out";
                }
            }
        }
    }
}
