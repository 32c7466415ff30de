#include "frontends/window/window_area.h"

#include <algorithm>

#include "frontends/render/render_cells.h"

namespace window {
namespace {

// The window pixels [first, last) over picture pixels [from, to) along one
// axis, where `size` window pixels show `picture_size` picture pixels.
struct Span {
    int first;
    int last;
};
Span spread(int from, int to, int place, int size, int picture_size, int window_size) {
    const auto scaled_down = static_cast<int>(static_cast<long long>(from) * size / picture_size);
    const auto scaled_up = static_cast<int>((static_cast<long long>(to) * size + picture_size - 1) / picture_size);
    const int low = std::max(place, 0);
    const int high = std::min(place + size, window_size);
    return {std::clamp(place + scaled_down - 1, low, high), std::clamp(place + scaled_up + 1, low, high)};
}

}  // namespace

Rect window_area(Rect part, Rect picture, int window_width, int window_height) {
    const Span x = spread(part.x, part.x + part.width, picture.x, picture.width, render::kWidth, window_width);
    const Span y = spread(part.y, part.y + part.height, picture.y, picture.height, render::kHeight, window_height);
    return {x.first, y.first, x.last - x.first, y.last - y.first};
}

}  // namespace window
