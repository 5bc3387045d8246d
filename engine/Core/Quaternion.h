#pragma once

#include "engine/Core/Vector3.h"

namespace Engine
{

// A rotation as a unit quaternion. Euler angles are in degrees, applied about z, then x, then y.
struct Quaternion
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue)
    {
    }

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The inverse rotation (the conjugate of a unit quaternion).
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(Quaternion a, Quaternion b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The rotation a fraction t of the way from a to b along the shorter arc (t outside [0, 1]
    // goes on past the ends, as eases that overshoot need).
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);

    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;

    constexpr Quaternion operator*(Quaternion o) const
    {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Rotates a vector.
    constexpr Vector3 operator*(Vector3 v) const
    {
        const Vector3 u(x, y, z);
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    constexpr bool operator==(const Quaternion&) const = default;
};

} // namespace Engine
