#pragma once

#include "engine/Core/Vector2.h"

#include <functional>

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

class GuiMiniGameBattle;
class GuiMiniGameRace;
class GuiRaceFinishScreen;
class GuiRaceStartScreen;
class GuiRaceUnlockScreen;
class GuiRaceUnlockedScreen;
class MiniGameRace;

// The race's content as code: its four screens (under a screen manager's safe area), its HUD and
// the battle's (in the main GUI's mini-game slots), its scene (the sea strip before its own camera,
// far to the side of the ports and the map) and its pin on the world map.
class RaceBuilders
{
public:
    // The race scene lies this far from the world's origin.
    static constexpr Engine::Vector2 SCENE_POSITION{-60000.0f, 0.0f};
    static constexpr float HALF_VIEW_HEIGHT = 1100.0f;
    static constexpr int32_t WAVES = 14;
    // The pin's place on the map, map-local.
    static constexpr Engine::Vector2 PIN_POSITION{-330.0f, -40.0f};
    static constexpr Engine::Vector2 PIN_SIZE{160.0f, 200.0f};

    static GuiRaceStartScreen* BuildStartScreen(Engine::Transform& parent);
    static GuiRaceFinishScreen* BuildFinishScreen(Engine::Transform& parent);
    static GuiRaceUnlockScreen* BuildUnlockScreen(Engine::Transform& parent);
    static GuiRaceUnlockedScreen* BuildUnlockedScreen(Engine::Transform& parent);
    static GuiMiniGameRace* BuildHud(Engine::GameObject& slot);
    static GuiMiniGameBattle* BuildBattleHud(Engine::GameObject& slot);
    static MiniGameRace* BuildScene(Engine::Transform& parent);
    static Engine::GameObject* BuildPin(Engine::Transform& map, std::function<void()> onTap);
};

} // namespace Ostrel::Game
