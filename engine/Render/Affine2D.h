#pragma once

#include "engine/Core/Rect.h"
#include "engine/Core/Vector2.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2D
{
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this after other.
    constexpr Affine2D operator*(const Affine2D& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    // The inverse map; the identity for a singular one.
    Affine2D Inverse() const
    {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f)
            return {};
        const float inv = 1.0f / det;
        const float ia = d * inv;
        const float ib = -b * inv;
        const float ic = -c * inv;
        const float id = a * inv;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // The axis-aligned box around the mapped rectangle.
    Rect Bounds(Rect r) const
    {
        const Vector2 p0 = Apply({r.x, r.y});
        const Vector2 p1 = Apply({r.XMax(), r.y});
        const Vector2 p2 = Apply({r.x, r.YMax()});
        const Vector2 p3 = Apply({r.XMax(), r.YMax()});
        const float minX = std::min({p0.x, p1.x, p2.x, p3.x});
        const float maxX = std::max({p0.x, p1.x, p2.x, p3.x});
        const float minY = std::min({p0.y, p1.y, p2.y, p3.y});
        const float maxY = std::max({p0.y, p1.y, p2.y, p3.y});
        return {minX, minY, maxX - minX, maxY - minY};
    }
    static constexpr Affine2D Translation(Vector2 t) { return {1.0f, 0.0f, 0.0f, 1.0f, t.x, t.y}; }
    static constexpr Affine2D Scaling(Vector2 s) { return {s.x, 0.0f, 0.0f, s.y, 0.0f, 0.0f}; }
};

// The overlap of two rectangles (zero-sized when they do not overlap).
inline Rect Intersect(Rect a, Rect b)
{
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax());
    const float y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

inline bool Overlaps(Rect a, Rect b)
{
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

} // namespace Engine
