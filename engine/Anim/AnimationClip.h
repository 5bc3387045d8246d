#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{

// What happens when a clip's time runs past its end: it stops (Once; the object keeps the last
// pose), starts over (Loop), runs back and forth (PingPong), or holds the last pose and keeps
// playing (ClampForever). Default takes the clip's own mode.
enum class WrapMode : uint8_t
{
    Default,
    Once,
    Loop,
    PingPong,
    ClampForever,
};

// The values a clip animates on an object: its transform's local position, Euler angles (degrees)
// and scale, the tint colour or opacity of its drawing (IColorTarget, IAlphaTarget; an opacity of
// its own, as a canvas group has, before the alpha of a tint on the same object), whether it is
// active, and its sprite (ISpriteTarget).
enum class AnimatedProperty : uint8_t
{
    LocalPosition,
    LocalEulerAngles,
    LocalScale,
    Color,
    Alpha,
    Active,
    Sprite,
};

// Between two keys: a straight line, the earlier key's value held, or a smooth curve through the
// keys (flat at the ends).
enum class CurveInterpolation : uint8_t
{
    Linear,
    Constant,
    Smooth,
};

struct Keyframe
{
    float Time = 0.0f;
    // As many numbers as the property has: 3 for vectors, 4 for a colour (r, g, b, a), 1 for an
    // opacity, 0 or 1 for the active flag.
    std::vector<float> Value;
};

struct SpriteKey
{
    float Time = 0.0f;
    std::string Sprite; // resource path; empty shows none
};

// The keys of one property of one object below the animated root ("" the root itself,
// "Lid/Glow" a descendant by names).
struct AnimationCurve
{
    std::string Path;
    AnimatedProperty Property = AnimatedProperty::LocalPosition;
    CurveInterpolation Interpolation = CurveInterpolation::Linear;
    std::vector<Keyframe> Keys;     // every property but Sprite
    std::vector<SpriteKey> Sprites; // Sprite

    // How many numbers a value of the property has (0 for Sprite).
    static int32_t ComponentCount(AnimatedProperty property);
    // The value at a time into out (ComponentCount numbers); before the first key the first key's
    // value, after the last the last one's.
    void Evaluate(float time, float out[4]) const;
    // The sprite shown at a time (nullptr when there are no sprite keys).
    const std::string* SpriteAt(float time) const;
    float EndTime() const;
};

// A named moment of a clip. Animation and Animator raise it once each time their playback passes
// its time (also when a frame skips over it), to the components of the animated object that
// implement IAnimationEventReceiver and to their own EventFired subscribers.
struct AnimationEvent
{
    float Time = 0.0f;
    std::string FunctionName;
    int32_t IntParameter = 0;
    float FloatParameter = 0.0f;
    std::string StringParameter;
};

// An animation: curves and events over a length of time. Clips are assets shared by every player
// (held as std::shared_ptr<const AnimationClip>); build them in code or read them from the data
// folder (AnimationAssets).
class AnimationClip
{
public:
    std::string Name;
    // Seconds; negative: the time of the last key or event.
    float Length = -1.0f;
    float FrameRate = 60.0f;
    WrapMode Wrap = WrapMode::Once;
    std::vector<AnimationCurve> Curves;
    std::vector<AnimationEvent> Events;

    // Checks the clip and puts it in playing order (events by time, the length known). Answers an
    // empty text when the clip is fine, else what is wrong with it.
    std::string Prepare();

    // The length, from the keys and events when Length is negative.
    float Duration() const;
    bool IsLooping() const { return Wrap == WrapMode::Loop || Wrap == WrapMode::PingPong; }
};

} // namespace Engine
