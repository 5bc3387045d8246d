#pragma once

#include "engine/Core/Vector2.h"

#include <cstdint>

namespace Engine
{

// One coordinate of a vector by axis: 0 horizontal (x), 1 vertical (y).
inline float& AxisOf(Vector2& v, int32_t axis)
{
    return axis == 0 ? v.x : v.y;
}

inline float AxisOf(const Vector2& v, int32_t axis)
{
    return axis == 0 ? v.x : v.y;
}

} // namespace Engine
