#pragma once

#include "SceneUI/WorldMap/FoundryUIRules.h"
#include "SceneUI/WorldMap/MarkerParts.h"
#include "SceneUI/WorldMap/TownStarProgress.h"
#include "engine/Core/Component.h"
#include "engine/Core/Vector2.h"

#include <cstdint>

namespace Engine
{
class GameObject;
class MeshText;
class SpriteRenderer;
} // namespace Engine

namespace Ostrel::Game
{
class WorldMapFoundryPin;
} // namespace Ostrel::Game

namespace SceneUI
{

// The foundry's marker on the world map over its pin: the star bar while the player lacks the
// foundry's stars (with the count-up and the lock's animation when they arrive, during which a tap
// does nothing), then the merge status: the running sign while a merge is under way and the badge
// while a finished one waits, both at once when both hold. The pin keeps the taps (the lock, the
// gift once, the merge screen). Main thread only.
class FoundryUI final : public Engine::Component
{
public:
    // The star bar beside the pin, marker-local (on the right of its flag, as a town's, a little
    // further in: the foundry stands near the screen's right edge).
    static constexpr Engine::Vector2 PART_OFFSET{150.0f, 70.0f};
    static constexpr Engine::Vector2 RUNNING_AT{-52.0f, 150.0f};
    static constexpr Engine::Vector2 BADGE_AT{48.0f, 160.0f};

    FoundryUI() = default;
    FoundryUI(const FoundryUI&) = default;

    static FoundryUI& Attach(Ostrel::Game::WorldMapFoundryPin& pin);

    void GameStart(int32_t stars);
    void OnWorldMapActivation(int32_t stars);
    void OnWorldMapDeactivation();
    void Step(float deltaTime);

    FoundryUIState State() const;
    int32_t ShownStars() const { return m_Progress.ShownStars(); }
    bool RunningShown() const;
    bool BadgeShown() const;

private:
    void CheckMerges();
    void Show();

    Ostrel::Game::WorldMapFoundryPin* m_Pin = nullptr;
    TownStarProgress m_Progress;
    FoundryUIRules::MergeStatus m_Status;
    bool m_Active = false;
    float m_MergeTimer = 0.0f;
    MarkerStarPart m_Stars;
    MarkerShownKey m_Shown;
    Engine::GameObject* m_Running = nullptr;
    Engine::GameObject* m_Badge = nullptr;
};

} // namespace SceneUI
