#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/E_Currency.h"
#include "Simulation/Port/BoosterManager.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/Settings/Sprite.h"
#include "engine/Core/Vector2.h"
#include "engine/Core/Vector3.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SimPort;

namespace Ostrel::Game
{

// A dock as the off-screen dock indicator reads it: where it stands in the world and how big it is
// (the dock visual of the port world implements it).
class IScrollNotificationDock
{
public:
    virtual ~IScrollNotificationDock() = default;
    virtual Engine::Vector3 WorldPosition() const = 0;
    // Width and height in world units.
    virtual Engine::Vector2 Size() const = 0;
};

// What kind of region is active.
enum class HudRegionKind : int32_t
{
    None = 0,
    Town = 1,
    WorldMap = 2,
};

// What the HUD reads of the running game and of its active region, and the few things it asks of
// them. The port world and the game root are above the screens, so the HUD reaches it through its
// manager's host (IScreenHost::Hud); without one there is no game and the HUD shows balances only. Every
// default answers as a game without a port scene would.
class IHudGame
{
public:
    struct TownEntry
    {
        ::SimPort* Port = nullptr;
        // The player has opened the town.
        bool Available = false;
    };

    virtual ~IHudGame() = default;

    virtual HudRegionKind ActiveRegionKind() const { return HudRegionKind::None; }
    // The active region's id (a town's port id, or the world map's); empty without one.
    virtual Shared::SettingsID ActiveRegionID() const { return {}; }
    // The active town's economy; nullptr unless a town is active.
    virtual ::SimPort* ActiveTownPort() const { return nullptr; }
    // Every town in the configured order, written into towns (cleared first; the caller keeps the
    // vector, so a refresh allocates nothing once it has grown to the towns' number).
    virtual void Towns(std::vector<TownEntry>& towns) const { towns.clear(); }
    // The running global boosters; nullptr when the game has no booster manager.
    virtual const BoosterManager::BoosterList* ActiveGlobalBoosters() const { return nullptr; }

    // Whether a world point is on screen (inside the safe area unless ignoreSafeArea).
    virtual bool IsVisible(Engine::Vector3 /*point*/, bool /*ignoreSafeArea*/) const { return true; }
    // The active town's scroll targets: its last dock and its production; none outside a town or
    // without a port scene.
    virtual std::optional<Engine::Vector3> LastDockPos() const { return std::nullopt; }
    virtual std::optional<Engine::Vector3> ProductionPos() const { return std::nullopt; }
    // Scrolls the active town so that the point is in view.
    virtual void ScrollToView(Engine::Vector3 /*target*/, bool /*superFast*/, bool /*ignoreSafeArea*/) {}
    // The active port warns that its production is low.
    virtual bool LowProductionWarning() const { return false; }
    // The small picture of the active town's primary cargo; empty without one.
    virtual Sprite PrimaryCommoditySmallSprite() const { return {}; }

    // From the map to the last town, from a town to the map; false when nothing switched.
    virtual bool SwitchGameRegions() { return false; }
    // A mini-game owns the screen.
    virtual bool MiniGameRunning() const { return false; }
    // The map button's attention marker: whether it is wanted now, and that the map was opened
    // (which clears a one-time marker).
    virtual bool MapMarkerWanted() { return false; }
    virtual void OnMapActivated() {}
};

// The shop screen as the HUD uses it (the shop's screen implements it beside GuiScreen).
class IGuiShopScreen
{
public:
    virtual ~IGuiShopScreen() = default;
    virtual void ScrollToCategory(IAPSettings::ECategory category) = 0;
    // Offers the first gem pack that covers missingGems; onFinished(true) after its purchase,
    // onFinished(false) after a refusal; with closeShopAfterTransaction the shop closes afterwards.
    virtual void ShowNotEnoughPopup(const LargeNumber& missingGems, bool closeShopAfterTransaction,
                                    std::function<void(bool)> onFinished) = 0;
};

// The player's balance of Soft, Hard or Coal as the HUD shows it, read from the economy's player
// data; zero for other kinds or without player data. Main thread only.
LargeNumber HudBalance(E_Currency kind);

} // namespace Ostrel::Game
