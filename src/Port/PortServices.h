#pragma once

#include "Shared/SettingsID.h"
#include "User/Components/UserRewards.h"
#include "engine/Core/Vector2.h"
#include "engine/Render/Color.h"

#include <cstdint>
#include <functional>
#include <string_view>

class SimPort;

namespace Ostrel::Shared
{
class GlobalResourceCache;
}

namespace Ostrel::Game
{

// What the port world reaches of the screens and of the game root above it, each behind a narrow
// seam with a safe default: the main-scene root installs the real ones (the screen manager's top
// screen, the offline-money screen, the flying texts, the town-unlocked and reward screens, the
// rate-the-app popup, the region switches) and removes them when it ends; tests install fakes the
// same way. Main thread only.
class PortServices
{
public:
    // The kinds of flying texts and sprite bursts of the offline-money claim, numbered as the
    // flying texts number them.
    enum class FlyoverType : int32_t
    {
        MultiSoftCurrency = 5,
        OnlineBonus = 7,
        MultiCoalCurrency = 8,
        OnlineCoalBonus = 9,
    };

    // The offline-money screen's data: the town, the time away (uncapped), the cap, whether the ad
    // doubling is offered, and whether this is the offer after a start or resume.
    struct OfflineMoneyOffer
    {
        ::SimPort* Port = nullptr;
        double OfflineTime = 0.0;
        double MaxOfflineTime = 0.0;
        bool ShowAdOption = true;
        bool IsBonusAfterGameStart = false;
    };

    using ScreenQuery = std::function<bool()>;
    using OfflineMoneyScreen = std::function<bool(const OfflineMoneyOffer& offer)>;
    using FlyingText = std::function<void(FlyoverType type, int32_t notificationPosition,
                                          std::string_view text, Engine::Color color, float scale)>;
    using FlyingSprites = std::function<void(FlyoverType type, int32_t notificationPosition, int32_t count,
                                             Engine::Vector2 scatter, float delay)>;
    using TownUnlockedScreen =
        std::function<bool(const Shared::SettingsID& town, std::function<void()> onClaimed)>;
    using RateMePopup = std::function<void()>;
    using RewardScreen =
        std::function<bool(const UserRewards::Collection& collection, std::function<void()> onClaim)>;
    using RegionSwitch = std::function<bool(const Shared::SettingsID& port)>;
    using MapSwitch = std::function<bool()>;

    // The game's shared template-instance cache (the dock objects and panels are its instances).
    // Default: none, so no dock is built.
    static Shared::GlobalResourceCache* ResourceCache() { return Slots().Cache; }
    static void SetResourceCache(Shared::GlobalResourceCache* cache) { Slots().Cache = cache; }

    // A screen of the main scene's screen manager is open (its top screen). Default: none.
    static bool IsScreenOpen();
    static void SetScreenQuery(ScreenQuery query);
    // A mini-game owns the screen (the world map does not pan). Default: none runs.
    static bool MiniGamesRunning();
    static void SetMiniGamesQuery(ScreenQuery query);

    // Opens the offline-money screen with the offer (the screen pays the money itself); false when
    // it could not open. Until a screen is installed there is none, and HasOfflineMoneyScreen is
    // false.
    static bool OpenOfflineMoneyScreen(const OfflineMoneyOffer& offer);
    static bool HasOfflineMoneyScreen() { return static_cast<bool>(Slots().OfflineMoney); }
    static void SetOfflineMoneyScreen(OfflineMoneyScreen screen);

    // A flying text from one of the HUD's notification positions (0, 1), and a burst of sprites
    // spread randomly by scatter, delay seconds apart. Default: nothing is shown.
    static void ShowFlyingText(FlyoverType type, int32_t notificationPosition, std::string_view text,
                               Engine::Color color, float scale);
    static void ShowFlyingSprites(FlyoverType type, int32_t notificationPosition, int32_t count,
                                  Engine::Vector2 scatter, float delay);
    static void SetFlyovers(FlyingText text, FlyingSprites sprites);

    // Opens the town-unlocked screen (hiding the screen below) and configures it for the town;
    // onClaimed runs when the player takes the welcome reward. False when it could not open.
    // Default: no screen, so the reward stays unclaimed.
    static bool OpenTownUnlockedScreen(const Shared::SettingsID& town, std::function<void()> onClaimed);
    static void SetTownUnlockedScreen(TownUnlockedScreen screen);
    // The rate-the-app popup. Default: nothing.
    static void ShowRateMePopup();
    static void SetRateMePopup(RateMePopup popup);

    // Opens the reward screen with a pending reward collection (its rewards and description);
    // onClaim runs when the player takes them. False when it could not open. Default: no screen, so
    // the rewards stay pending.
    static bool OpenRewardScreen(const UserRewards::Collection& collection, std::function<void()> onClaim);
    static void SetRewardScreen(RewardScreen screen);

    // While the world map is dragged, lifting the finger over a button does not press it (the
    // buttons' shared flag). Default: the flag is kept here.
    static bool IgnoreNextRelease();
    static void SetIgnoreNextRelease(bool ignore);
    static void SetIgnoreNextReleaseFlag(std::function<void(bool)> setter, std::function<bool()> getter);

    // The root's region switches, for the scene's own way to the map and to the towns. Default:
    // refused (false).
    static bool ShowPort(const Shared::SettingsID& port);
    static bool SwitchGameRegions();
    static void SetRegionSwitches(RegionSwitch showPort, MapSwitch switchRegions);

    // Every seam back to its default (between tests, and when the root ends).
    static void Reset();

private:
    struct SlotSet
    {
        ScreenQuery ScreenOpen;
        ScreenQuery MiniGames;
        OfflineMoneyScreen OfflineMoney;
        FlyingText Text;
        FlyingSprites Sprites;
        TownUnlockedScreen TownUnlocked;
        RateMePopup RateMe;
        RewardScreen Reward;
        std::function<void(bool)> SetIgnore;
        std::function<bool()> GetIgnore;
        RegionSwitch ShowPort;
        MapSwitch SwitchRegions;
        bool IgnoreNextRelease = false;
        Shared::GlobalResourceCache* Cache = nullptr;
    };
    static SlotSet& Slots();
};

} // namespace Ostrel::Game
