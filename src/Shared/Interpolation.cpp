#include "Shared/Interpolation.h"

#include <cmath>

namespace Ostrel::Shared
{
namespace
{

// A power computed in double precision and rounded to single precision.
float Pow(float x, float y)
{
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}

} // namespace

float Interpolation::SmoothStep(float t)
{
    return t * t * (3.0f - 2.0f * t);
}

float Interpolation::Sigmoid(float t, float s, float p)
{
    const float k = 2.0f / (1.0f - s) - 1.0f;
    if (t <= p)
        return Pow(t, k) / Pow(p, k - 1.0f);
    return 1.0f - Pow(1.0f - t, k) / Pow(1.0f - p, k - 1.0f);
}

} // namespace Ostrel::Shared
