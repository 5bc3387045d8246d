#pragma once

namespace Ostrel
{

// Single-precision math helpers.
class MathF32
{
public:
    static float Abs(float x);
    static float Ceil(float x);
    // min when x <= min, else max when x >= max, else x.
    static float Clamp(float x, float min, float max);
    // y when x <= y, else x.
    static float Max(float x, float y);
    static float Max(float x, float y, float z);
    static float Sqrt(float x);
    // Computed in double precision, the result rounded to single precision.
    static float Pow(float x, float y);
};

// Fast sine and cosine: the angle is reduced to the nearest multiple of pi (Sin, Cos) or of pi/4
// (SinCos, with a table of cos(k * 45 degrees)) and short polynomials are evaluated on the rest.
// About 1e-6 accurate near 0 and slowly less for large angles; not a replacement for std::sin.
class MathF32Approx
{
public:
    // cos(k * 45 degrees) for k = 0..7.
    static constexpr float SINCOS_TABLE[8] = {1.0f,  0.70710678f,  0.0f, -0.70710678f,
                                              -1.0f, -0.70710678f, 0.0f, 0.70710678f};

    static float Sin(float x);
    static float Cos(float x);
    static void SinCos(float x, float& sin, float& cos);
};

} // namespace Ostrel
