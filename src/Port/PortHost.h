#pragma once

#include "Port/UnitNotifications.h"
#include "Port/UnitPanelBoosters.h"
#include "Shared/SettingsID.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Settings/Sprite.h"
#include "User/Components/UserRewards.h"
#include "User/RewardService.h"
#include "engine/Core/Component.h"
#include "engine/Core/Vector2.h"
#include "engine/Core/Vector3.h"
#include "engine/Render/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class Booster;
class SimDock;
class SimPort;
class SimUnit;

namespace Engine
{
class Transform;
}

namespace Ostrel::Shared
{
class GlobalResourceCache;
}

namespace Ostrel::Game
{

class ChestVisual;
class CommoditySettings;
class DataWorld;
class DockVisual;
class Port;
class PortPanel;
class Town;

// The kinds of floating world texts the ships and the creatures show when they pay, numbered as
// the floating-text manager numbers them.
enum class FlyoverUIType : int32_t
{
    SOFT_CURRENCY = 1,
    SOFT_CURRENCY_BONUS = 7,
    BOOSTED_SOFT_CURRENCY = 8,
    COAL_CURRENCY = 9,
    BOOSTED_COAL_CURRENCY = 10,
};

// The hand hints a unit panel places (a dock's upgrade, artifact and worker help, the farm's and the
// stable's upgrade, a manual booster's), as the tutorial's hint hand offers them. This base shows
// none.
class IDockHints
{
public:
    enum class Kind : int32_t
    {
        DockUpgradeTutorial,
        ArtifactTutorial,
        DockWorkerHelpTutorial,
        ProductionUpgradeTutorial,
        StableUpgradeTutorial,
        BoosterTutorial,
    };
    virtual ~IDockHints() = default;
    virtual bool CanShowTutorial(Kind /*kind*/) const { return false; }
    virtual bool IsActive(Kind /*kind*/, int32_t /*unitIndex*/) const { return false; }
    // The hand taps the world point; it belongs to the control under parent and follows it (and is
    // not drawn while the control is hidden or gone).
    virtual void Show(Kind /*kind*/, int32_t /*unitIndex*/, Engine::Transform& /*parent*/,
                      Engine::Vector3 /*position*/)
    {
    }
    virtual void Cancel(Kind /*kind*/, int32_t /*unitIndex*/) {}
    // Ends the hint as used.
    virtual void Finish(Kind /*kind*/, int32_t /*unitIndex*/) {}
    // A tutorial step with a screen fade runs.
    virtual bool HasActiveStepWithFade() const { return false; }
};

// What the port world (the towns, their port scenes, the dock panels, the figures, the chests and
// creatures, the world map) reaches above itself: the screens it opens, the flying texts, the
// player's records, the region switches. The game root hands one in when it builds a town or the
// map; tests hand in their own. Each call of this base has a plain default: nothing is shown, a
// screen does not open, a query answers no. Main thread only.
class IPortHost
{
public:
    // The kinds of the HUD's flying texts and sprite bursts of the offline-money claim, numbered
    // as the flying texts number them.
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

    // The kinds of floating texts the figures raise, numbered as the overlay numbers them.
    enum class UnitFlyoverType : int32_t
    {
        CARGO = 0,
    };
    // One floating text of a figure: its words, the commodity whose small picture decorates it,
    // where it rises.
    struct UnitFlyoverInfo
    {
        std::string Text;
        const CommoditySettings* Commodity = nullptr;
        UnitFlyoverType Type = UnitFlyoverType::CARGO;
        Engine::Vector3 Position;
    };

    IPortHost();
    IPortHost(const IPortHost&) = delete;
    IPortHost& operator=(const IPortHost&) = delete;
    virtual ~IPortHost();

    // ---- the scene and the screens ----------------------------------------------------------

    // The game's shared template-instance cache (the dock objects and panels are its instances).
    // Default: none, so no dock is built.
    virtual Shared::GlobalResourceCache* ResourceCache() { return nullptr; }
    // A screen of the main scene's screen manager is open (its top screen).
    virtual bool IsScreenOpen() { return false; }
    // The promotion screen for the town (its marker's button); false when it did not open.
    virtual bool OpenPromotion(Town& /*town*/) { return false; }
    // A mini-game owns the screen (the world map does not pan).
    virtual bool MiniGamesRunning() { return false; }
    // Opens the offline-money screen with the offer (the screen pays the money itself); false when
    // it could not open. Without such a screen HasOfflineMoneyScreen is false.
    virtual bool OpenOfflineMoneyScreen(const OfflineMoneyOffer& /*offer*/) { return false; }
    virtual bool HasOfflineMoneyScreen() { return false; }
    // A flying text from one of the HUD's notification positions (0, 1), and a burst of sprites
    // spread randomly by scatter, delay seconds apart.
    virtual void ShowFlyingText(FlyoverType /*type*/, int32_t /*notificationPosition*/,
                                std::string_view /*text*/, Engine::Color /*color*/, float /*scale*/)
    {
    }
    virtual void ShowFlyingSprites(FlyoverType /*type*/, int32_t /*notificationPosition*/, int32_t /*count*/,
                                   Engine::Vector2 /*scatter*/, float /*delay*/)
    {
    }
    // Opens the town-unlocked screen (hiding the screen below) and configures it for the town;
    // onClaimed runs when the player takes the welcome reward. False when it could not open.
    virtual bool OpenTownUnlockedScreen(const Shared::SettingsID& /*town*/,
                                        std::function<void()> /*onClaimed*/)
    {
        return false;
    }
    // The rate-the-app popup.
    virtual void ShowRateMePopup() {}
    // Opens the reward screen with a pending reward collection (its rewards and description);
    // onClaim runs when the player takes them. False when it could not open (the rewards stay
    // pending).
    virtual bool OpenRewardScreen(const UserRewards::Collection& /*collection*/,
                                  std::function<void()> /*onClaim*/)
    {
        return false;
    }
    // While the world map is dragged, lifting the finger over a button does not press it (the
    // buttons' shared flag, kept here).
    virtual bool IgnoreNextRelease() { return m_IgnoreNextRelease; }
    virtual void SetIgnoreNextRelease(bool ignore) { m_IgnoreNextRelease = ignore; }
    // The root's region switches, for the scene's own way to the map and to the towns. Refused
    // (false) by default.
    virtual bool ShowPort(const Shared::SettingsID& /*port*/) { return false; }
    virtual bool SwitchGameRegions() { return false; }

    // ---- the chests and the creatures -------------------------------------------------------

    // The player's world record (the bird count). Default: a record kept here (saved nowhere).
    virtual DataWorld& World();
    // The coin production per second of all towns (what a coal town's creatures pay from).
    virtual LargeNumber TotalProductionPerSec() { return LargeNumber(); }
    // Coin sprites flying from a world object to the HUD's coin counter.
    virtual void ShowCoinBurst(Engine::Transform& /*source*/, Engine::Vector2 /*spread*/, float /*scale*/,
                               int32_t /*count*/, float /*delay*/)
    {
    }
    // The chest buttons' panel (the chests feature's) built under a port's chest spawner, or null
    // for a port without chest buttons (the default).
    virtual PortPanel* BuildChestButtons(Engine::Transform& /*spawner*/) { return nullptr; }

    // ---- the docks and the figures ----------------------------------------------------------

    // A floating text at a world position over a ship or a creature.
    virtual void ShowFlyoverInfo(FlyoverUIType /*type*/, std::string_view /*text*/, const Sprite& /*sprite*/,
                                 Engine::Vector3 /*position*/)
    {
    }
    // The HUD announces the player's prestige after a change, with the text of its source.
    virtual void OnPrestigeChanged(int64_t /*prestige*/, int32_t /*textID*/) {}
    // Whether a world point is on or near the screen (the game camera's check). Default: always.
    virtual bool IsVisibleOrCloseToVisible(Engine::Vector3 /*position*/) { return true; }
    // A figure's floating cargo text.
    virtual void ShowUnitFlyover(const UnitFlyoverInfo& /*info*/) {}

    // ---- the dock panels --------------------------------------------------------------------

    // Opens the dock upgrade screen for the dock; false when it could not.
    virtual bool OpenUpgradeScreen(::SimPort& /*port*/, Port* /*portScene*/, ::SimDock& /*dock*/,
                                   DockVisual& /*visual*/)
    {
        return false;
    }
    // The open screen is the dock upgrade screen.
    virtual bool UpgradeScreenOpen() { return false; }
    // Opens the ship choice for a dock's first ship. Default: the main GUI's ship choice screen.
    virtual bool OpenShipChoice(::SimDock& dock, DockVisual& visual);
    // The star screen after a rebuild ended on a big star.
    virtual void OpenStarScreen(::SimPort& /*port*/, ::SimDock& /*dock*/, int32_t /*previousLevel*/,
                                int32_t /*nextBigStarLevel*/)
    {
    }
    // Adds or updates the dock in the off-screen dock indicator (no price: affordable).
    virtual void RegisterScrollNotification(DockVisual& /*visual*/, const std::optional<Currency>& /*price*/)
    {
    }
    // The dock's notification marks.
    // The dock's notification checker's answers (false without a checker).
    virtual bool AnyNotification(const DockVisual& visual);
    virtual bool BetterArtifactsAvailable(const DockVisual& visual);
    // The notification checker of a unit visual (none by default).
    virtual std::unique_ptr<IUnitNotifications> MakeUnitNotifications(::SimPort& /*port*/,
                                                                      ::SimUnit& /*unit*/)
    {
        return nullptr;
    }
    // The save was made by a version that shows the quay's cargo (else the value per second).
    // Default: true.
    virtual bool UserFromNewVersion() { return true; }
    // The manual boosters panel of a unit overlay, placed at position under parent (none by
    // default: no boosters are shown).
    virtual std::unique_ptr<IManualBoostersPanel> MakeManualBoosters(Engine::Transform& /*parent*/,
                                                                     Engine::Vector2 /*position*/)
    {
        return nullptr;
    }
    // The drawn low-production help of the farm or the stable (name: its bubble's identity),
    // placed under parent; a watched ad starts the town's ad production boost. None by default:
    // the panel keeps only the help's state.
    struct LowProductionHelpSetup
    {
        ::SimPort* Port = nullptr;
        const ::Booster* AdBooster = nullptr;
        std::string Name;
        // The stable's help (else the farm's).
        bool Stable = false;
        Engine::Vector2 OfferPosition;
        Engine::Vector2 HintPosition;
    };
    virtual std::unique_ptr<LowProductionHelp> MakeLowProductionHelp(Engine::Transform& /*parent*/,
                                                                     const LowProductionHelpSetup& /*setup*/)
    {
        return nullptr;
    }
    // The floating boosted-cargo text from the quay to the ship.
    virtual void ShowBoostedCargo(Engine::Vector3 /*from*/, Engine::Vector3 /*to*/, std::string_view /*text*/)
    {
    }
    // The hand hints. Default: none can be shown.
    virtual IDockHints& Hints();

    // The host of the port world an object belongs to: the one handed to the nearest PortHostLink
    // above it, else a host of plain defaults.
    static IPortHost& Of(const Engine::Component& component);
    // The host of plain defaults.
    static IPortHost& None();

private:
    bool m_IgnoreNextRelease = false;
    std::unique_ptr<DataWorld> m_OwnWorld;
    IDockHints m_NoHints;
};

// Carries the port world's host on a scene object (a town's port scene, the world map, a test's
// scene root): everything below it reaches the host through IPortHost::Of. The host is held
// weakly, so an object that outlives the root reaches the plain defaults.
class PortHostLink final : public Engine::Component
{
public:
    PortHostLink() = default;
    PortHostLink(const PortHostLink& other) : Component(other), m_Host(other.m_Host) {}

    void SetHost(std::weak_ptr<IPortHost> host) { m_Host = std::move(host); }
    std::shared_ptr<IPortHost> Host() const { return m_Host.lock(); }
    // Hands the host to the object (adding the link when it has none).
    static void Attach(Engine::GameObject& object, std::weak_ptr<IPortHost> host);

private:
    std::weak_ptr<IPortHost> m_Host;
};

} // namespace Ostrel::Game
