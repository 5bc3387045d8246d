/*
 * Turns linear progress into eased progress and converts curves to and from their names. Evaluate
 * clamps its input and answers both ends itself, then picks a formula; the power and bounce curves
 * share helpers that mirror or halve one basic form. ToString and ParseEase both use a curve's
 * position in kNames as its enum value.
 */
#include "engine/Tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine
{

namespace
{
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four pieces of one parabola, each shifted to its own lowest point. Since n is d squared, the
// pieces meet at 1: the first ends at n * (1 / d)^2 = 1, and the second, lowest at 0.75, ends at
// 0.25 + 0.75 = 1.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d)
    {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, out and in-out forms of a power curve.
float InPow(float t, int power)
{
    float r = 1.0f;
    for (int i = 0; i < power; ++i)
        r *= t;
    return r;
}
float OutPow(float t, int power)
{
    // The in curve turned by half a turn: for t = 0.25 and power 2 this is 1 - 0.75^2 = 0.4375.
    return 1.0f - InPow(1.0f - t, power);
}
float InOutPow(float t, int power)
{
    // Two half-size curves that meet at 0.5. With power 2, t = 0.25 gives 0.5^2 / 2 = 0.125 and t
    // = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? InPow(2.0f * t, power) / 2.0f : 1.0f - InPow(2.0f - 2.0f * t, power) / 2.0f;
}

// In the order of the enum, because the index is the enum value: a curve added in one place needs
// its name at the same position here.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce"};
} // namespace

float Evaluate(Ease ease, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    // Some formulas miss the ends slightly, such as InExpo, which would give 2^-10 at t = 0.
    // Answering here makes a finished tween land exactly on its end value.
    if (t <= 0.0f || t >= 1.0f)
        return t;
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
        return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return InPow(t, 2);
    case Ease::OutQuad:
        return OutPow(t, 2);
    case Ease::InOutQuad:
        return InOutPow(t, 2);
    case Ease::InCubic:
        return InPow(t, 3);
    case Ease::OutCubic:
        return OutPow(t, 3);
    case Ease::InOutCubic:
        return InOutPow(t, 3);
    case Ease::InQuart:
        return InPow(t, 4);
    case Ease::OutQuart:
        return OutPow(t, 4);
    case Ease::InOutQuart:
        return InOutPow(t, 4);
    case Ease::InQuint:
        return InPow(t, 5);
    case Ease::OutQuint:
        return OutPow(t, 5);
    case Ease::InOutQuint:
        return InOutPow(t, 5);
    case Ease::InExpo:
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
    case Ease::InElastic:
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
    case Ease::OutElastic:
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
    case Ease::InOutElastic:
    {
        constexpr float c = 2.0f * kPi / 4.5f;
        return t < 0.5f
                   ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f
                   : std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c) / 2.0f + 1.0f;
    }
    case Ease::InBack:
        // Dips below zero first: t = 0.5 gives about 0.338 - 0.425 = -0.088.
        return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack:
    {
        const float u = t - 1.0f;
        return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
    {
        const float u = 2.0f * t;
        return t < 0.5f ? (u * u * ((kBackInOut + 1.0f) * u - kBackInOut)) / 2.0f
                        : ((u - 2.0f) * (u - 2.0f) * ((kBackInOut + 1.0f) * (u - 2.0f) + kBackInOut) + 2.0f) /
                              2.0f;
    }
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // The first half runs the mirrored bounce at double speed into 0 to 0.5, the second the
        // plain one into 0.5 to 1.
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached for a value outside the enumerators, which then runs linearly, in line with the name
    // ToString gives it.
    return t;
}

std::string_view ToString(Ease ease)
{
    const auto index = static_cast<size_t>(ease);
    return index < kNames.size() ? kNames[index] : std::string_view("Linear");
}

std::optional<Ease> ParseEase(std::string_view name)
{
    for (size_t i = 0; i < kNames.size(); ++i)
    {
        if (kNames[i] == name)
            return static_cast<Ease>(i);
    }
    return std::nullopt;
}

} // namespace Engine
