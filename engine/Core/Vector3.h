/*
 * A three-float value type with component-wise arithmetic, plus its whole-number counterpart. It
 * builds on Vector2, which widens to it implicitly with z at 0, while the way back must be spelled
 * out because it drops z.
 */
#pragma once

#include "engine/Core/Vector2.h"

#include <cmath>

namespace Engine
{

struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    // Exact comparison; the canvas code uses it to skip writes of unchanged placements.
    constexpr bool operator==(const Vector3&) const = default;
    constexpr explicit operator Vector2() const { return {x, y}; }

    // Component-wise product and quotient.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Zero components in b are not caught here, unlike in the guarded division that Transform
    // uses.
    static constexpr Vector3 Divide(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of arguments matters, as swapping them flips the sign: {1, 0, 0} with {0, 1, 0}
    // gives {0, 0, 1}.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    // The root of the dot product of the vector with itself.
    float Magnitude() const { return std::sqrt(Dot(*this, *this)); }
};

// A point or size on a three-dimensional grid of whole numbers.
struct Vector3Int
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int32_t xValue, int32_t yValue, int32_t zValue = 0) : x(xValue), y(yValue), z(zValue)
    {
    }

    constexpr bool operator==(const Vector3Int&) const = default;
};

} // namespace Engine
