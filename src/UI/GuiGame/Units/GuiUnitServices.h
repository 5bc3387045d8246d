#pragma once

#include "Plugins/Ads/EAdsPlacement.h"
#include "Simulation/Settings/Sprite.h"

#include <cstdint>
#include <memory>
#include <string_view>

class SimData;
class SimDock;
class SimPort;
class SimUnit;

namespace Engine
{
class GameObject;
}

namespace Ostrel::Game
{

class GuiGame;
class ICaptain;

// What the unit screens show of a unit's visual in the port: its name and picture, and what its
// notification checker knows of better captains and artifacts. The port layer implements it for
// its production, stable and dock visuals; a screen given none shows the standard picture.
class IGuiUnitVisual
{
public:
    virtual ~IGuiUnitVisual() = default;

    // The text id of the unit's name (the screen's caption).
    virtual int32_t NameID() const = 0;
    // The model that stands for the unit in screens (nullptr: the standard picture is shown).
    virtual Engine::GameObject* VisualUI() const { return nullptr; }
    // The background picture of the unit's staged model ("" for none).
    virtual Sprite BackgroundUI() const { return {}; }
    // A dock's visual: the live model of its active ship (nullptr when it has none).
    virtual bool IsDockVisual() const { return false; }
    virtual Engine::GameObject* ActiveShipVisual() const { return nullptr; }
    // A dock's visual: how often its ship was repainted.
    virtual int32_t RepaintCount() const { return 0; }

    // The notification checker: a better captain for the unit, any slot with a better artifact,
    // that slot's better artifact.
    virtual bool BetterCaptainAvailable() const { return false; }
    virtual bool BetterArtifactsAvailable() const { return false; }
    virtual bool BetterArtifactAvailable(int32_t /*slot*/) const { return false; }
    // The next query of the checker refreshes at once.
    virtual void ForceRefresh() {}
};

// The port scene as the dock screen steps through it.
class IGuiUnitPortScene
{
public:
    virtual ~IGuiUnitPortScene() = default;
    virtual int32_t DockVisualCount() const = 0;
    // nullptr outside 0 .. DockVisualCount() - 1.
    virtual IGuiUnitVisual* DockVisual(int32_t index) const = 0;
};

// The upgrade hand hints of the tutorial, by unit kind.
enum class EUnitTutorialHint : int32_t
{
    ProductionUpgrade = 0,
    StableUpgrade = 1,
    DockUpgrade = 2,
};

// How a captain looks on the upgrade screens.
struct GuiCaptainLook
{
    int32_t NameID = 0;
    Sprite Background;
    Sprite Portrait;
};

// What the unit screens reach of the layers above them and of the game root: the captain, star,
// mini-star and enhancement screens, the notification checkers' global refresh, the tutorial's
// hand hints, the HUD's prestige display, the interstitial request, the player's preferences, the
// shop's ship discounts and the ship choice and repaint screens. Each has a safe default (nothing
// opens, no hint is active, preferences live in the device store); the screens reach them through
// their manager's host (IScreenHost::Units). Main thread only.
class IGuiUnitScreenServices
{
public:
    virtual ~IGuiUnitScreenServices() = default;

    // The captain and artifact screen of the unit, on the captain list or on an artifact slot;
    // false when it did not open.
    virtual bool OpenHireCaptain(GuiGame& /*gui*/, SimPort& /*port*/, SimUnit& /*unit*/,
                                 IGuiUnitVisual* /*visual*/, bool /*clickOnCaptain*/, int32_t /*slot*/)
    {
        return false;
    }
    // The big-star screen after a star level was reached (it grants the star's rewards).
    virtual void OpenNewStar(GuiGame& /*gui*/, SimPort& /*port*/, SimUnit& /*unit*/,
                             const std::shared_ptr<SimData>& /*origData*/, int32_t /*newMaxLevel*/)
    {
    }
    // The screen before a dock's big star; its confirmation performs the upgrade.
    virtual void OpenStartEnhance(GuiGame& /*gui*/, SimPort& /*port*/, SimUnit& /*unit*/,
                                  const std::shared_ptr<SimData>& /*origData*/,
                                  const std::shared_ptr<SimData>& /*newData*/, int32_t /*unitLevel*/,
                                  int32_t /*newMaxLevel*/, int32_t /*totalMaxLevel*/)
    {
    }
    // The mini-star toast inside the upgrade screen (it grants the level's stars).
    virtual void ShowMiniStarPopup(SimUnit& /*unit*/, const std::shared_ptr<SimData>& /*origData*/) {}
    // Every notification checker re-checks soon.
    virtual void AskForGlobalNotificationRefresh() {}

    virtual bool IsTutorialHintActive(EUnitTutorialHint /*hint*/, int32_t /*index*/) const { return false; }
    // Ends an active hint (counting one use).
    virtual void FinishTutorialHint(EUnitTutorialHint /*hint*/, int32_t /*index*/) {}

    // The HUD's prestige display after a gain: the new total and the text id of the gain.
    virtual void OnPrestigeChanged(int64_t /*prestige*/, int32_t /*textId*/) {}
    // Default: the ads service's interstitial request without an answer.
    virtual void ShowInterstitial(EAdsPlacement placement);

    // The player's preferences that travel with the save. Default: the device preference store.
    virtual int32_t GetUserPref(std::string_view key, int32_t defaultValue) const;
    virtual void SetUserPref(std::string_view key, int32_t value);

    virtual GuiCaptainLook CaptainLook(const ICaptain& /*captain*/) const { return {}; }
    // The shop currently sells ships at a discount.
    virtual bool ShipsInDiscount() const { return false; }
    // The ship choice screen for the dock (changeShip: replacing its ship); false when it did not
    // open.
    virtual bool OpenShipChoice(GuiGame& /*gui*/, SimDock& /*dock*/, IGuiUnitVisual* /*visual*/,
                                bool /*changeShip*/, bool /*keepSelection*/)
    {
        return false;
    }
    // The repaint screen of the dock's ship; false when it did not open.
    virtual bool OpenShipRepaint(GuiGame& /*gui*/, SimDock& /*dock*/, IGuiUnitVisual* /*visual*/)
    {
        return false;
    }
};

} // namespace Ostrel::Game
