/*
 * A plain value type whose maximum edges are computed from corner and size on each call.
 */
#pragma once

#include "engine/Core/Vector2.h"

namespace Engine
{

// An axis-aligned rectangle: position of its minimum corner and its size.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float w, float h) : x(xValue), y(yValue), width(w), height(h)
    {
    }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    // The maximum edges are excluded: a rectangle from 0 to 10 contains 0 but not 10, so
    // neighbours sharing an edge never both claim a point.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Engine
