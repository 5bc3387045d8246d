#pragma once

#include "SceneUI/WorldMap/MarkerParts.h"
#include "SceneUI/WorldMap/RaceUIRules.h"
#include "SceneUI/WorldMap/TownStarProgress.h"
#include "engine/Core/Component.h"
#include "engine/Core/Vector2.h"

#include <cstdint>

namespace Engine
{
class GameObject;
class MeshText;
} // namespace Engine

namespace Ostrel::Game
{
class DataRace;
class WorldMap;
} // namespace Ostrel::Game

namespace SceneUI
{

// The race's marker over the race's pin on the world map: the star bar while the player lacks the
// race's stars (the count-up and the lock's animation when they arrive), then its status: the races
// left in the charge, a recharge possible, the time to the next race day, or a chest waiting to be
// claimed (seen at the map's opening). The status is read from the race record without changing
// it; the race's pin keeps the taps. Main thread only.
class RaceUI final : public Engine::Component
{
public:
    // The name of the race's pin under the map's picture.
    static constexpr const char* PIN_NAME = "Race Pin";
    // Under the pin, marker-local: the pin stands near the screen's left edge.
    static constexpr Engine::Vector2 PART_OFFSET{40.0f, -75.0f};
    static constexpr Engine::Vector2 PART_SIZE{170.0f, 56.0f};

    RaceUI() = default;
    RaceUI(const RaceUI&) = default;

    static RaceUI& Attach(Engine::GameObject& pin, Ostrel::Game::WorldMap& map);

    void GameStart(int32_t stars);
    void OnWorldMapActivation(int32_t stars);
    void OnWorldMapDeactivation();
    void Step(float deltaTime);

    RaceUIState State() const { return m_State; }
    // The shown status text (races left or time to the next day).
    std::string StatusText() const;

private:
    const Ostrel::Game::DataRace* Data() const;
    void UpdateStatus();
    void Show();

    Ostrel::Game::WorldMap* m_Map = nullptr;
    TownStarProgress m_Progress;
    RaceUIState m_State = RaceUIState::Locked;
    bool m_Active = false;
    float m_UpdateTimer = -1.0f;
    MarkerStarPart m_Stars;
    MarkerShownKey m_Shown;
    Engine::GameObject* m_StatusParts[6] = {};
    Engine::MeshText* m_RaceProgress = nullptr;
    Engine::MeshText* m_Timer = nullptr;
};

} // namespace SceneUI
