#pragma once

#include "engine/Core/Component.h"

#include <cstdint>

namespace Engine
{

// Base of the components that the animation step drives: clip players, animators and particle
// effects. While active and enabled they are stepped once per frame, in the order they were
// enabled, after the components' Update and the routines and before LateUpdate, so that game code
// reads this frame's poses in LateUpdate and sets up the next frame's animation in Update.
class AnimatedComponent : public Component
{
public:
    ~AnimatedComponent() override;

protected:
    AnimatedComponent() = default;
    AnimatedComponent(const AnimatedComponent& other) : Component(other) {}

    // One frame of animation: the frame's scaled and real time.
    virtual void Step(float deltaTime, float unscaledDeltaTime) = 0;

    // Derived classes that override these call them.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    int64_t m_StepIndex = -1;
};

// The animation step of the frame loop.
class AnimationSystem
{
public:
    static void Update(float deltaTime, float unscaledDeltaTime);
    static void Update();
    // Components stepped now.
    static int32_t Count();
    // Forgets the step list, the loaded clips and controllers, their readers and the registered
    // state behaviours (between tests).
    static void Reset();

private:
    friend class AnimatedComponent;
    static void Add(AnimatedComponent& component);
    static void Remove(AnimatedComponent& component);
    static void Compact();
};

} // namespace Engine
