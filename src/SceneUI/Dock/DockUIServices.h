#pragma once

#include "Simulation/Numbers/Currency.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class SimDock;
class SimPort;

namespace Ostrel::Game
{
class DockVisual;
class Port;
} // namespace Ostrel::Game

namespace SceneUI
{

// The hand hints a dock panel places (upgrade, artifact, worker help), as the tutorial's hint hand
// offers them. Default: no hint can be shown.
class IDockHints
{
public:
    enum class Kind : int32_t
    {
        DockUpgradeTutorial,
        ArtifactTutorial,
        DockWorkerHelpTutorial,
    };
    virtual ~IDockHints() = default;
    virtual bool CanShowTutorial(Kind /*kind*/) const { return false; }
    virtual bool IsActive(Kind /*kind*/, int32_t /*unitIndex*/) const { return false; }
    virtual void Show(Kind /*kind*/, int32_t /*unitIndex*/, Engine::Vector3 /*position*/) {}
    virtual void Cancel(Kind /*kind*/, int32_t /*unitIndex*/) {}
    // Ends the hint as used.
    virtual void Finish(Kind /*kind*/, int32_t /*unitIndex*/) {}
    // A tutorial step with a screen fade runs.
    virtual bool HasActiveStepWithFade() const { return false; }
};

// What a dock panel reaches beyond the port and the screens it knows, each with a quiet default:
// the dock upgrade screen, the star screen after a rebuild, the off-screen dock indicator, the
// unit's notification marks, the manual boosters, the hand hints and the floating boosted-cargo
// text. The game root installs the real ones; tests install recorders. Main thread only.
class DockUIServices
{
public:
    using UpgradeScreen = std::function<bool(::SimPort& port, Ostrel::Game::Port* portScene, ::SimDock& dock,
                                             Ostrel::Game::DockVisual& visual)>;
    using ShipChoice = std::function<bool(::SimDock& dock, Ostrel::Game::DockVisual& visual)>;
    using StarScreen = std::function<void(::SimPort& port, ::SimDock& dock, int32_t previousLevel,
                                          int32_t nextBigStarLevel)>;
    using ScrollNotification = std::function<void(Ostrel::Game::DockVisual& visual,
                                                  const std::optional<Ostrel::Game::Currency>& price)>;
    using Flag = std::function<bool(const Ostrel::Game::DockVisual& visual)>;
    using Query = std::function<bool()>;
    using ManualBoosters = std::function<void(::SimDock& dock, bool activate, bool visible)>;
    using BoostedCargo = std::function<void(Engine::Vector3 from, Engine::Vector3 to, std::string_view text)>;

    // Opens the dock upgrade screen for the dock; false when it could not. Default: none.
    static bool OpenUpgradeScreen(::SimPort& port, Ostrel::Game::Port* portScene, ::SimDock& dock,
                                  Ostrel::Game::DockVisual& visual);
    static void SetUpgradeScreen(UpgradeScreen screen);
    // The open screen is the dock upgrade screen. Default: false.
    static bool UpgradeScreenOpen();
    static void SetUpgradeScreenOpen(Query query);
    // Opens the ship choice for a dock's first ship. Default: the main GUI's ship choice screen.
    static bool OpenShipChoice(::SimDock& dock, Ostrel::Game::DockVisual& visual);
    static void SetShipChoice(ShipChoice choice);
    // The star screen after a rebuild ended on a big star. Default: none.
    static void OpenStarScreen(::SimPort& port, ::SimDock& dock, int32_t previousLevel,
                               int32_t nextBigStarLevel);
    static void SetStarScreen(StarScreen screen);
    // Adds or updates the dock in the off-screen dock indicator (no price: affordable). Default: none.
    static void RegisterScrollNotification(Ostrel::Game::DockVisual& visual,
                                           const std::optional<Ostrel::Game::Currency>& price);
    static void SetScrollNotification(ScrollNotification notification);
    // The dock's notification marks. Default: none.
    static bool AnyNotification(const Ostrel::Game::DockVisual& visual);
    static bool BetterArtifactsAvailable(const Ostrel::Game::DockVisual& visual);
    static void SetNotifications(Flag any, Flag betterArtifacts);
    // The save was made by a version that shows the quay's cargo (else the value per second).
    // Default: true.
    static bool UserFromNewVersion();
    static void SetUserFromNewVersion(Query query);
    // The dock's manual boosters: activated for a working dock, shown while the panel is on screen.
    // Default: none.
    static void UpdateManualBoosters(::SimDock& dock, bool activate, bool visible);
    static void SetManualBoosters(ManualBoosters boosters);
    // The floating boosted-cargo text from the quay to the ship. Default: the world flyovers.
    static void ShowBoostedCargo(Engine::Vector3 from, Engine::Vector3 to, std::string_view text);
    static void SetBoostedCargo(BoostedCargo show);
    // The hand hints. Default: none can be shown.
    static IDockHints& Hints();
    static void SetHints(std::shared_ptr<IDockHints> hints);

    static void Reset();
};

} // namespace SceneUI
