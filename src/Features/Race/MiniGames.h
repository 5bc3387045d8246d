#pragma once

#include "Features/Race/MiniGameRace.h"
#include "Features/Race/RacePart.h"

#include "engine/Core/Object.h"

#include <memory>
#include <vector>

namespace Engine
{
class GameObject;
}

namespace Ostrel::Game
{

class GuiGameMain;
class GuiMiniGameBattle;
class GuiMiniGameRace;
class IRaceHost;
class MiniGameBattle;
class RaceContext;

// The mini-games' host between the game root and the two mini-game scene objects: it builds the
// race and the battle (with the race's HUD, screens and map pin), forwards the life cycle to them
// and holds the one flag that a mini-game owns the screen, which panning, the booster bar, the
// offers and the medal notices read to stay quiet meanwhile.
class MiniGames final : public IMiniGames, private IMiniGameScreen
{
public:
    static constexpr float START_SCREEN_DELAY = 0.25f;

    MiniGames(const std::unique_ptr<User>& player, std::unique_ptr<IRaceHost> host);
    ~MiniGames() override;
    MiniGames(const MiniGames&) = delete;
    MiniGames& operator=(const MiniGames&) = delete;

    // Once the towns are built (before the main GUI's init finds the race's screens): the race and
    // the battle with their HUDs, screens and pin, bound to the player.
    void TownsBuilt() override;
    void GameStart() override;
    // Only while a mini-game runs: the battle's step (the race's routines run by themselves).
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;
    void GameDone() override;
    bool Running() const override { return m_Running; }

    // The race's map pin was tapped: by the pin's marker's state (or, without one, the player's
    // stars) the locked screen, nothing while the lock opens, the one-time unlocked screen, the stored
    // chest, or (after the day's check) the start screen whose play starts the race.
    void OpenFromMap();
    // The start screen's play: one more race counted, the race run.
    void Play(const RaceStartData& data);

    MiniGameRace* Race() const { return m_Race; }
    MiniGameBattle* Battle() const { return m_Battle; }
    RaceContext* Context() const { return m_Context.get(); }

private:
    bool SwitchToRace() override;
    void SwitchToDefaultMode() override;
    void SetRunning(bool running) override { m_Running = running; }
    void OpenStart();
    // The player has fewer stars than the race needs (or no data yet).
    bool StarsShort() const;
    void BindScreens(GuiGameMain& main, bool build);

    const std::unique_ptr<User>& m_Player;
    std::unique_ptr<IRaceHost> m_Host;
    std::unique_ptr<RaceContext> m_Context;
    Engine::GameObject* m_Root = nullptr;
    MiniGameRace* m_Race = nullptr;
    MiniGameBattle* m_Battle = nullptr;
    GuiMiniGameBattle* m_BattleHud = nullptr;
    GuiMiniGameRace* m_RaceHud = nullptr;
    Engine::GameObject* m_Pin = nullptr;
    Engine::WeakRef<Engine::GameObject> m_RootRef;
    std::vector<Engine::WeakRef<Engine::GameObject>> m_Made;
    bool m_Running = false;
};

} // namespace Ostrel::Game
