/*
 * Small value types for pairs of floats and of whole numbers, zero when built without arguments.
 * Operators return new values, and the compound ones are written through them, so both forms give
 * the same result.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace Engine
{

struct Vector2
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // No check for zero: the division follows the float rules, giving infinity or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Compares exactly, without a tolerance, so results reached by different arithmetic may
    // differ.
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
};

// A point or size on a grid of whole numbers.
struct Vector2Int
{
    int32_t x = 0;
    int32_t y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int32_t xValue, int32_t yValue) : x(xValue), y(yValue) {}

    constexpr bool operator==(const Vector2Int&) const = default;
};

} // namespace Engine
