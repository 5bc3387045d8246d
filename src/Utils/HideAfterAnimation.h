#pragma once

#include "engine/Anim/Animation.h"

// Deactivates its scene object as soon as its animation has finished.
class HideAfterAnimation : public Engine::Component
{
public:
    explicit HideAfterAnimation(const Engine::Animation* animation = nullptr) : m_Animation(animation) {}
    HideAfterAnimation(const HideAfterAnimation&) = default;

protected:
    void Start() override;
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    const Engine::Animation* m_Animation;
};
