#pragma once

// Engine-internal: a rectangle of whole pixels (game code does not use this header).

#include <algorithm>
#include <cstdint>

namespace Engine
{

// The pixels [x0, x1) x [y0, y1); empty when either side is not positive.
struct PixelBox
{
    int32_t x0 = 0;
    int32_t y0 = 0;
    int32_t x1 = 0;
    int32_t y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    int64_t Area() const { return Empty() ? 0 : int64_t{x1 - x0} * int64_t{y1 - y0}; }
    bool Contains(const PixelBox& other) const
    {
        return other.x0 >= x0 && other.y0 >= y0 && other.x1 <= x1 && other.y1 <= y1;
    }
    PixelBox Within(const PixelBox& other) const
    {
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
                std::min(y1, other.y1)};
    }
    PixelBox Moved(int32_t dx, int32_t dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
};

} // namespace Engine
