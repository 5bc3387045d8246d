#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine
{

// The standard easing curves: each maps the linear progress t in [0, 1] to the eased progress,
// 0 at t = 0 and 1 at t = 1 (back and elastic curves overshoot in between). Tweens ease out
// quadratically unless told otherwise.
enum class Ease : uint8_t
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

// A custom easing curve: progress in, eased progress out.
using EaseFunction = float (*)(float t);

// The eased progress of t (clamped to [0, 1]).
float Evaluate(Ease ease, float t);

// The curve's name as written here ("OutQuad"), and back.
std::string_view ToString(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

} // namespace Engine
