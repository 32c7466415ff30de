#pragma once

#include <array>
#include <cstdint>

namespace render {

// One pixel as OpenGL takes it with GL_RGBA and GL_UNSIGNED_BYTE.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// The 16 colours of the VGA text palette, by palette index.
extern const std::array<Pixel, 16> kPalette;

}  // namespace render
