#pragma once

#include <array>
#include <cstdint>

namespace render {

inline constexpr int kGlyphCount = 256;
inline constexpr int kGlyphBytes = 16;

// The 8x16 glyphs of code page 437, indexed by character code: one byte per
// pixel row, top row first, the leftmost pixel in the highest bit.
extern const std::array<std::uint8_t, kGlyphBytes * kGlyphCount> kGlyphs;

inline std::uint8_t glyph_row(std::uint8_t ch, int row) { return kGlyphs[ch * kGlyphBytes + row]; }

}  // namespace render
