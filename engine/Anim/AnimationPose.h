#pragma once

#include "engine/Anim/AnimationClip.h"
#include "engine/Core/Event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class GameObject;
class IAlphaTarget;
class IColorTarget;
class ISpriteTarget;
class Transform;

// A component on an animated object that hears the clip events of the animation playing on it.
class IAnimationEventReceiver
{
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

// Engine-internal: the playback rules every clip player shares.
namespace ClipPlayback
{
// The wrap mode in force: the state's own, else the clip's.
WrapMode Resolve(WrapMode own, const AnimationClip& clip);
// The time into the clip to sample for an unwrapped playing time.
float SampleTime(const AnimationClip& clip, WrapMode wrap, double time);
// Raises the events that playback passes going from one unwrapped time to the next (events at
// exactly `from` too when includeFrom). Answers false when a handler destroyed the object.
bool RaiseEvents(GameObject& object, Event<const AnimationEvent&>& subscribers, const AnimationClip& clip,
                 WrapMode wrap, double from, double to, bool includeFrom);
} // namespace ClipPlayback

// Engine-internal: the values a set of clips animates below one root object, bound once to the
// objects and components they change, and blended each frame from the clips' samples:
//
//   pose.BeginFrame();
//   pose.BeginLayer(); pose.Add(binding, clip, time, weight); ...; pose.EndLayer(layerWeight);
//   pose.Apply();
//
// Within a layer, weights summing to more than 1 are normalised and less than 1 leave the rest
// to the value below; a layer's weight blends it over the layers before it. Discrete values
// (active flag, sprite) follow the heaviest clip. Objects destroyed since the binding are skipped.
class AnimationPose
{
public:
    void Clear();
    // Binds the curves of a clip to the objects below root; answers the binding's index.
    int32_t Bind(GameObject& root, const AnimationClip& clip);
    // Binds every clip again (after the hierarchy changed).
    void Rebind(GameObject& root);

    void BeginFrame();
    void BeginLayer();
    void Add(int32_t binding, float time, float weight);
    void EndLayer(float layerWeight);
    void Apply();

private:
    struct Channel
    {
        AnimatedProperty property = AnimatedProperty::LocalPosition;
        GameObject* object = nullptr;
        Transform* transform = nullptr;
        IAlphaTarget* alpha = nullptr;
        IColorTarget* color = nullptr;
        ISpriteTarget* sprite = nullptr;
        std::weak_ptr<const void> alive;
        // This frame.
        float value[4] = {0, 0, 0, 0};
        bool touched = false;
        // This layer.
        float sum[4] = {0, 0, 0, 0};
        float weight = 0.0f;
        float bestWeight = 0.0f;
        const std::string* bestSprite = nullptr;
        float bestFlag = 0.0f;
        const std::string* chosenSprite = nullptr; // this frame
        const std::string* shownSprite = nullptr;  // last written
    };
    struct Binding
    {
        const AnimationClip* clip = nullptr;
        std::vector<int32_t> channels; // per curve; -1 where nothing was found
    };

    int32_t ChannelFor(GameObject& root, const AnimationCurve& curve);
    void Read(Channel& channel, float out[4]) const;
    void Write(Channel& channel);

    std::vector<Channel> m_Channels;
    std::vector<Binding> m_Bindings;
};

} // namespace Engine
