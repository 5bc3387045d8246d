#pragma once

namespace Ostrel::Shared
{

// Easing curves over t (not clamped), in single precision.
class Interpolation
{
public:
    // t * t * (3 - 2t).
    static float SmoothStep(float t);
    // An S-curve through (p, p) whose steepness grows with s (s below 1): with k = 2 / (1 - s) - 1,
    // t^k / p^(k - 1) up to p and 1 - (1 - t)^k / (1 - p)^(k - 1) beyond it.
    static float Sigmoid(float t, float s, float p);
};

} // namespace Ostrel::Shared
