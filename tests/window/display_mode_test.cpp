/*
 * Tests the geometry of the window front end: next() steps through the three display modes in a
 * cycle, picture_rect places the picture in a drawable area of a given size, and cell_at finds the
 * text cell under a point of that picture. Cell is written as row then column, so the bottom-right
 * pixel of a 640×480 picture gives Cell{29, 79}.
 */
#include <gtest/gtest.h>

#include "frontends/window/display_mode.h"

using window::DisplayMode;
using window::Rect;

TEST(DisplayMode, AltEnterStepsThroughTheModesAndBack) {
    DisplayMode mode = DisplayMode::Window;
    mode = window::next(mode);
    EXPECT_EQ(mode, DisplayMode::FullScreenStretched);
    mode = window::next(mode);
    EXPECT_EQ(mode, DisplayMode::FullScreenSquare);
    EXPECT_EQ(window::next(mode), DisplayMode::Window);
}

TEST(DisplayMode, PlacesThePicture) {
    struct Case {
        DisplayMode mode;
        int width;
        int height;
        Rect rect;
    };
    // Square mode keeps a 4:3 picture centred: 1280×1024 gives 1280×960 with 32-pixel bands above
    // and below, 1920×1080 gives 1440×1080 starting 240 pixels in, and 800×600 already fits.
    // Window mode stays 640×480 even for a 400-row drawable.
    const Case cases[] = {
        {DisplayMode::Window, 640, 480, {0, 0, 640, 480}},
        {DisplayMode::Window, 640, 400, {0, 0, 640, 480}},  // before the screen mode: the top 400 rows
        {DisplayMode::FullScreenStretched, 1280, 1024, {0, 0, 1280, 1024}},
        {DisplayMode::FullScreenSquare, 1280, 1024, {0, 32, 1280, 960}},
        {DisplayMode::FullScreenSquare, 1920, 1080, {240, 0, 1440, 1080}},
        {DisplayMode::FullScreenSquare, 800, 600, {0, 0, 800, 600}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window::picture_rect(c.mode, c.width, c.height), c.rect) << c.width << "x" << c.height;
}

TEST(DisplayMode, FindsTheCellUnderAPoint) {
    using window::Cell;
    struct Case {
        Rect picture;
        int x;
        int y;
        std::optional<Cell> cell;
    };
    // At 640×480 a cell is 8×16 pixels, so x 8 is column 1 and y 15 still row 0; x 640 is past the
    // picture. In the square picture, 960/30 gives 32-pixel rows counted from the top band, so y
    // 64 is row 1.
    const Case cases[] = {
        {{0, 0, 640, 480}, 0, 0, Cell{0, 0}},
        {{0, 0, 640, 480}, 639, 479, Cell{29, 79}},
        {{0, 0, 640, 480}, 8, 15, Cell{0, 1}},
        {{0, 0, 640, 480}, 640, 10, std::nullopt},
        {{0, 0, 1280, 1024}, 16, 35, Cell{1, 1}},  // stretched: cells of 16 x 34.13 pixels
        {{0, 32, 1280, 960}, 100, 20, std::nullopt},  // square pixels: the band above the picture
        {{0, 32, 1280, 960}, 1279, 32 + 959, Cell{29, 79}},
        {{0, 32, 1280, 960}, 16, 32 + 32, Cell{1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(window::cell_at(c.picture, c.x, c.y), c.cell) << c.x << "," << c.y;
}
