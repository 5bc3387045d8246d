#pragma once

// Engine-internal: a rectangle of whole pixels (game code does not use this header).

#include <algorithm>
#include <array>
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
    // The box both make, when they span the same columns or rows and meet or overlap.
    bool Joins(const PixelBox& other, PixelBox& joined) const
    {
        const bool columns = other.x0 == x0 && other.x1 == x1 && other.y0 <= y1 && other.y1 >= y0;
        const bool rows = other.y0 == y0 && other.y1 == y1 && other.x0 <= x1 && other.x1 >= x0;
        if (!columns && !rows)
            return false;
        joined = {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1),
                  std::max(y1, other.y1)};
        return true;
    }
};

// A few boxes of pixels known to be covered whole (a nine-slice panel's middle with its edges, say):
// a box meeting one kept along a whole side joins it; otherwise the largest are kept.
struct PixelCover
{
    static constexpr size_t MaxBoxes = 3;
    std::array<PixelBox, MaxBoxes> boxes{};
    size_t count = 0;

    PixelCover() = default;
    explicit PixelCover(const PixelBox& box) { Add(box); }

    bool Empty() const { return count == 0; }
    void Add(const PixelBox& box)
    {
        if (box.Empty())
            return;
        for (size_t i = 0; i < count; ++i)
        {
            if (boxes[i].Contains(box))
                return;
            PixelBox joined;
            if (box.Contains(boxes[i]) || boxes[i].Joins(box, joined))
            {
                boxes[i] = box.Contains(boxes[i]) ? box : joined;
                return;
            }
        }
        if (count < MaxBoxes)
        {
            boxes[count++] = box;
            return;
        }
        PixelBox* smallest = &boxes[0];
        for (PixelBox& kept : boxes)
            smallest = kept.Area() < smallest->Area() ? &kept : smallest;
        if (box.Area() > smallest->Area())
            *smallest = box;
    }
    bool Contains(const PixelBox& box) const
    {
        for (size_t i = 0; i < count; ++i)
        {
            if (boxes[i].Contains(box))
                return true;
        }
        return false;
    }
    PixelCover Within(const PixelBox& limit) const
    {
        PixelCover cut;
        for (size_t i = 0; i < count; ++i)
            cut.Add(boxes[i].Within(limit));
        return cut;
    }
};

} // namespace Engine
