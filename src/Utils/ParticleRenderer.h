#pragma once

#include "engine/Anim/ParticleSystem.h"
#include "engine/Core/Vector3.h"

// Owns one particle effect, made once from a template as its own child and shown while the
// component is enabled: enabling it plays the effect once, and it turns itself off when the effect
// ends.
class ParticleRenderer : public Engine::Component
{
public:
    explicit ParticleRenderer(const Engine::ParticleSystem* particleAsset = nullptr,
                              Engine::Vector3 offset = Engine::Vector3::Zero(), bool flipForward = false)
        : m_ParticleAsset(particleAsset), m_Offset(offset), m_FlipForward(flipForward)
    {
    }
    ParticleRenderer(const ParticleRenderer&) = default;

    // The effect made from the template; nullptr without a template.
    Engine::ParticleSystem* ParticleSystem() const { return m_ParticleSystem; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void MakeEffect();

    const Engine::ParticleSystem* m_ParticleAsset;
    Engine::Vector3 m_Offset;
    bool m_FlipForward;
    Engine::ParticleSystem* m_ParticleSystem = nullptr;
};
