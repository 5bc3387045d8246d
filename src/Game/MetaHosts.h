#pragma once

#include "Features/Profile/ProfilePart.h"
#include "Features/Promotion/PromotionPart.h"
#include "Features/Race/RacePart.h"
#include "Features/Tutorial/TutorialPart.h"
#include "User/Components/LeaderboardHost.h"
#include "User/Components/MedalsHost.h"

namespace Ostrel::Game
{

class Game;

// A mini-game of the running game owns the screen.
bool MiniGameRunning(const Game& game);

// The league's host in the running game: the per-frame local clock, the connectivity monitor, the
// fame boost of the available towns' docks, the engine's seeded random source and the analytics.
class RootLeaderboardHost final : public ILeaderboardHost
{
public:
    explicit RootLeaderboardHost(const Game& game) : m_Game(game) {}

    Shared::DateTime Now() const override;
    bool IsOnline() const override;
    float AverageFameBoost() const override;
    float Range(float minInclusive, float maxInclusive) override;
    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override;
    void LeagueStarted(int32_t league, double durationSeconds) override;
    void LeagueFinished(int32_t league, int32_t position, int64_t value) override;

private:
    const Game& m_Game;
};

// The medals' host in the running game: the main GUI's screen stack, the mini-games, the available
// towns, the game's coin income and the medals' banner.
class RootMedalsHost final : public IMedalsHost
{
public:
    explicit RootMedalsHost(const Game& game) : m_Game(game) {}

    bool ScreenOpen() const override;
    bool MiniGameRunning() const override;
    int32_t AvailableTowns() const override;
    LargeNumber TotalProductionPerSec() const override;
    void ShowAcquired(const IMedal& medal) override;

private:
    const Game& m_Game;
};

// The player page's host in the running game: the medal ribbons and the medals screen of the medals'
// part; the name and options popups do not exist yet, so their buttons open nothing.
class RootProfileHost final : public IProfileHost
{
public:
    void BuildRibbons(Engine::Transform& grid, int32_t count) override;
    void ShowRibbon(Engine::Transform& ribbon, const IMedal* medal) override;
    bool OpenMedals(GuiGame& gui, const IMedal* scrollTo) override;
    bool OpenOptions(GuiGame& gui) override;
    bool OpenChangeName(GuiGame& gui, std::function<void()> closed) override;
};

// The tutorial overlays' way to the other features' screens in the running game: the offline
// money's explanation.
class RootTutorialScreensHost final : public ITutorialScreensHost
{
public:
    bool OpenOfflineMoneyTutorial() override;
};

// The promotion's host in the running game: the promoted town's port is shown by the root.
class RootPromotionHost final : public IPromotionHost
{
public:
    explicit RootPromotionHost(Game& game) : m_Game(game) {}
    bool ShowPort(const Shared::SettingsID& town) override;

private:
    Game& m_Game;
};

// The race's host in the running game: the root's game camera, its towns and the world map's
// picture for the race's pin.
class RootRaceHost final : public IRaceHost
{
public:
    explicit RootRaceHost(const Game& game) : m_Game(game) {}

    GameCamera* Camera() const override;
    const std::vector<Town*>& Towns() const override;
    Engine::Transform* MapRoot() const override;

private:
    const Game& m_Game;
};

} // namespace Ostrel::Game
