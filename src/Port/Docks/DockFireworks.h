#pragma once

#include "engine/Core/Component.h"

#include <vector>

namespace Engine
{
class ParticleSystem;
class Routine;
} // namespace Engine

namespace Ostrel::Game
{

// The celebration of a newly built dock: its particle systems go off one after another in a
// shuffled order, 1.5 to 1.8 s apart, and 5.5 s after the last one the show is over (IsActive
// turns false, and the dock gives the fireworks back to their pool).
class DockFireworks final : public Engine::Component
{
public:
    static constexpr float GAP_SECONDS = 1.5f;
    static constexpr float GAP_RANDOM_SECONDS = 0.3f;
    static constexpr float TAIL_SECONDS = 5.5f;

    DockFireworks() = default;
    DockFireworks(const DockFireworks& other);

    void Activate();
    void Deactivate();
    bool IsActive = false;

    std::vector<Engine::ParticleSystem*> m_CelebrationParticles;

protected:
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Routine Show();
    void HideAll();
};

// Marks the buoy templates: the floating marker of a dock site.
class Buoy final : public Engine::Component
{
public:
    Buoy() = default;
    Buoy(const Buoy&) = default;
};

} // namespace Ostrel::Game
