#pragma once

#include <vector>

#include "frontends/render/rect.h"
#include "frontends/render/render_cells.h"

namespace render {

// The parts of a frame that changed, top to bottom: one rectangle for each run
// of rows with changed cells, as wide as the changed cells of those rows reach.
using Changes = std::vector<Rect>;

// A frame kept up to date with a changing page: only the cells that differ
// from the page drawn before are painted again.
class Canvas {
public:
    Canvas();

    // Brings the frame up to the given cells; says which parts changed.
    Changes draw(const platform::CellGrid& cells);
    const Frame& frame() const { return frame_; }

private:
    platform::CellGrid drawn_;
    Frame frame_;
};

}  // namespace render
