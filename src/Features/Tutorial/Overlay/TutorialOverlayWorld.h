#pragma once

#include "engine/Core/Rect.h"
#include "engine/Core/Vector2.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine
{
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

// The controls and world objects the tutorial's hints point at. Each is looked up fresh every frame,
// so a hint never holds on to a control that has gone.
enum class TutorialAnchor : int32_t
{
    Dock1Build,
    Dock1Building,
    Dock1Send,
    Dock1Boost,
    Dock1Upgrade,
    Dock2Build,
    Dock2Building,
    FarmBoost,
    FarmSend,
    FarmObject,
    StableBoost,
    StableSend,
    // The dock upgrade screen's buy button, its captain button and the captain badge image.
    UpgradeScreenBuy,
    UpgradeScreenCaptain,
    UpgradeScreenCaptainBadge,
    // The captain pick-list's card the tutorial points at.
    CaptainListItem,
    // The HUD's world-map button.
    MapButton,
    // The first arrived chest of that rarity, and its button in the chest buttons overlay.
    BronzeChest,
    BronzeChestButton,
    GoldenChest,
};

// The kind of screen on top of the screen stack, as the overlays tell them apart.
enum class TutorialScreenKind : int32_t
{
    None,
    DockUpgrade,
    HireCaptain,
    CaptainList,
    Other,
};

struct TutorialTopScreen
{
    TutorialScreenKind Kind = TutorialScreenKind::None;
    // Tells two screens of one kind apart; null for none.
    const void* Identity = nullptr;

    bool operator==(const TutorialTopScreen&) const = default;
};

// What the tutorial's overlays read and ask of the running game: the anchors, the screen stack, the
// first town's camera and scrolling, the status bar's objective, the world map and the first town's
// docks. The game implements it over the first town and the main GUI; tests hand in a fake.
class ITutorialOverlayWorld
{
public:
    virtual ~ITutorialOverlayWorld() = default;

    // The anchor's node (for a control, the node of its button) while it is shown; else null.
    virtual Engine::Transform* Anchor(TutorialAnchor anchor) const = 0;
    // The node's rectangle on the screen, pixels with the origin at the bottom left; none when it
    // cannot be seen through any camera.
    virtual std::optional<Engine::Rect> ScreenRectOf(const Engine::Transform& node) const = 0;
    virtual TutorialTopScreen Top() const = 0;
    virtual void CloseAllScreens() = 0;
    // Scrolls the first town so that the node is in view.
    virtual void ScrollToView(const Engine::Transform& node, bool superFast) = 0;
    // Blocks or frees the first town's scrolling on the tutorial's input layer.
    virtual void BlockScrolling(bool block) = 0;

    // The status bar's objective line of the first town.
    virtual void ShowObjective(int32_t textId) = 0;
    virtual void ShowObjective(std::string_view text) = 0;
    virtual void ObjectiveFinished() = 0;

    virtual bool WorldMapIsActive() const = 0;
    // The map tutorial counts as used (which completes its step).
    virtual void MapTutorialUsed() = 0;
    // Opens the offline money's tutorial screen.
    virtual void OpenOfflineMoneyTutorial() = 0;

    // The dock (0 is the first) has done all its build taps.
    virtual bool DockBuildTapsDone(int32_t dock) const = 0;
    // The dock works, is rebuilding, or waits for its ship.
    virtual bool DockStarted(int32_t dock) const = 0;
};

} // namespace Ostrel::Game
