#pragma once

#include "frontends/render/render_cells.h"

namespace render {

// Pixel rows [first, last) of a frame that changed; empty when first == last.
struct RowSpan {
    int first = 0;
    int last = 0;
    bool empty() const { return first == last; }
};

// A frame kept up to date with a changing page: only the cells that differ
// from the page drawn before are painted again.
class Canvas {
public:
    Canvas();

    // Brings the frame up to the given cells; says which pixel rows changed.
    RowSpan draw(const platform::CellGrid& cells);
    const Frame& frame() const { return frame_; }

private:
    platform::CellGrid drawn_;
    Frame frame_;
};

}  // namespace render
