#include "Utils/MathF32.h"

#include <cmath>
#include <cstdint>

namespace Ostrel
{
namespace
{

// pi split in two parts, so that x - k * pi keeps its precision for larger k.
constexpr float PI_HI = 3.140625f;
constexpr float PI_LO = 9.67653589793e-4f;
constexpr float INV_PI = 0.318309886183791f;
constexpr float QUARTER_PI_HI = PI_HI / 4.0f;
constexpr float QUARTER_PI_LO = PI_LO / 4.0f;
constexpr float INV_QUARTER_PI = 4.0f * INV_PI;

// x - k * (hi + lo).
float Reduce(float x, float k, float hi, float lo)
{
    return (x - k * hi) - k * lo;
}

// sin(r) and cos(r) for |r| <= pi/2: Taylor series to r^9 and r^10.
float SinPoly(float r)
{
    const float r2 = r * r;
    return r * (1.0f + r2 * (-1.0f / 6.0f +
                             r2 * (1.0f / 120.0f + r2 * (-1.0f / 5040.0f + r2 * (1.0f / 362880.0f)))));
}

float CosPoly(float r)
{
    const float r2 = r * r;
    return 1.0f +
           r2 * (-0.5f + r2 * (1.0f / 24.0f +
                               r2 * (-1.0f / 720.0f + r2 * (1.0f / 40320.0f + r2 * (-1.0f / 3628800.0f)))));
}

// Whether the multiple k of pi is odd, which flips the sign of sine and cosine. fmod keeps huge
// and non-finite k defined, where a cast to an integer would not be.
bool IsOdd(float k)
{
    return std::fmod(k, 2.0f) != 0.0f;
}

// k modulo 8, in 0..7 (0 for a non-finite k).
int32_t Octant(float k)
{
    const float m = std::fmod(k, 8.0f);
    if (m >= 0.0f)
        return static_cast<int32_t>(m);
    return m < 0.0f ? static_cast<int32_t>(m + 8.0f) : 0;
}

} // namespace

float MathF32::Abs(float x)
{
    return std::fabs(x);
}

float MathF32::Ceil(float x)
{
    return std::ceil(x);
}

float MathF32::Clamp(float x, float min, float max)
{
    if (x <= min)
        return min;
    return x >= max ? max : x;
}

float MathF32::Max(float x, float y)
{
    return x <= y ? y : x;
}

float MathF32::Max(float x, float y, float z)
{
    return Max(Max(x, y), z);
}

float MathF32::Sqrt(float x)
{
    return std::sqrt(x);
}

float MathF32::Pow(float x, float y)
{
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}

float MathF32Approx::Sin(float x)
{
    const float k = std::nearbyint(x * INV_PI);
    const float s = SinPoly(Reduce(x, k, PI_HI, PI_LO));
    return IsOdd(k) ? -s : s;
}

float MathF32Approx::Cos(float x)
{
    const float k = std::nearbyint(x * INV_PI);
    const float c = CosPoly(Reduce(x, k, PI_HI, PI_LO));
    return IsOdd(k) ? -c : c;
}

void MathF32Approx::SinCos(float x, float& sin, float& cos)
{
    const float k = std::nearbyint(x * INV_QUARTER_PI);
    const float r = Reduce(x, k, QUARTER_PI_HI, QUARTER_PI_LO);
    const float sr = SinPoly(r);
    const float cr = CosPoly(r);
    const int32_t octant = Octant(k);
    const float cosK = SINCOS_TABLE[octant];
    const float sinK = SINCOS_TABLE[(octant + 6) & 7]; // sin(a) = cos(a - 90 degrees)
    sin = sinK * cr + cosK * sr;
    cos = cosK * cr - sinK * sr;
}

} // namespace Ostrel
