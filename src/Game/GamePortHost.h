#pragma once

#include "Port/PortHost.h"

namespace Ostrel::Game
{

class Game;

// The port world's host in the running game: the main screen manager's screens (reward, town
// unlocked, dock upgrade, rate-the-app), the HUD's off-screen dock indicator and prestige notice,
// the world flyovers and the HUD's coin bursts, the game camera's view, the player's world record
// and the root's region switches. The root makes one when it wakes and hands it to every town and
// to the map. Main thread only.
class GamePortHost final : public IPortHost
{
public:
    GamePortHost(Game& game, Shared::GlobalResourceCache* cache) : m_Game(game), m_Cache(cache) {}

    Shared::GlobalResourceCache* ResourceCache() override { return m_Cache; }
    // "A screen is open" is the main screen manager's stack; its screens block the town below.
    bool IsScreenOpen() override;
    bool OpenPromotion(Town& town) override;
    bool OpenOfflineMoneyScreen(const OfflineMoneyOffer& offer) override;
    bool HasOfflineMoneyScreen() override;
    bool MiniGamesRunning() override;
    // A town's welcome: the town-unlocked screen pays it when the player takes it.
    bool OpenTownUnlockedScreen(const Shared::SettingsID& town, std::function<void()> onClaimed) override;
    void ShowRateMePopup() override;
    bool OpenRewardScreen(const UserRewards::Collection& collection, std::function<void()> onClaim) override;
    bool ShowPort(const Shared::SettingsID& port) override;
    bool SwitchGameRegions() override;

    DataWorld& World() override;
    LargeNumber TotalProductionPerSec() override;
    void ShowCoinBurst(Engine::Transform& source, Engine::Vector2 spread, float scale, int32_t count,
                       float delay) override;
    PortPanel* BuildChestButtons(Engine::Transform& spawner) override;
    // The tutorial's hand hints.
    IDockHints& Hints() override;

    void ShowFlyoverInfo(FlyoverUIType type, std::string_view text, const Sprite& sprite,
                         Engine::Vector3 position) override;
    void OnPrestigeChanged(int64_t prestige, int32_t textID) override;
    bool IsVisibleOrCloseToVisible(Engine::Vector3 position) override;
    void ShowUnitFlyover(const UnitFlyoverInfo& info) override;

    bool OpenUpgradeScreen(::SimPort& port, Port* portScene, ::SimDock& dock, DockVisual& visual) override;
    bool UpgradeScreenOpen() override;
    void OpenStarScreen(::SimPort& port, ::SimDock& dock, int32_t previousLevel,
                        int32_t nextBigStarLevel) override;
    void RegisterScrollNotification(DockVisual& visual, const std::optional<Currency>& price) override;
    bool UserFromNewVersion() override;
    void ShowBoostedCargo(Engine::Vector3 from, Engine::Vector3 to, std::string_view text) override;
    std::unique_ptr<IUnitNotifications> MakeUnitNotifications(::SimPort& port, ::SimUnit& unit) override;
    std::unique_ptr<IManualBoostersPanel> MakeManualBoosters(Engine::Transform& parent,
                                                             Engine::Vector2 position) override;
    std::unique_ptr<LowProductionHelp> MakeLowProductionHelp(Engine::Transform& parent,
                                                             const LowProductionHelpSetup& setup) override;

private:
    Game& m_Game;
    Shared::GlobalResourceCache* m_Cache;
};

} // namespace Ostrel::Game
