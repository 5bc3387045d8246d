/*
 * Routes a dock panel's calls to handlers that other code installs, and falls back to a default
 * where none is set. The handlers sit in one process-wide Slots object: each setter replaces its
 * slot, each call looks the slot up anew, and Reset empties them together. A handler may therefore
 * be installed or exchanged at any time between calls, and panels need no reference to the screens
 * behind them.
 */
#include "SceneUI/Dock/DockUIServices.h"

#include "Port/Docks/DockVisual.h"
#include "SceneUI/Flyovers/FlyoverManagerUI.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Ships/DockShipVisual.h"
#include "UI/GuiGame/Ships/GuiUnlockDockScreenNew.h"

namespace SceneUI
{

namespace
{
// An empty member means "use the default", so a freshly built Slots is the state without any
// handlers.
struct Slots
{
    DockUIServices::UpgradeScreen Upgrade;
    DockUIServices::Query UpgradeOpen;
    DockUIServices::ShipChoice Ship;
    DockUIServices::StarScreen Star;
    DockUIServices::ScrollNotification Scroll;
    DockUIServices::Flag Any;
    DockUIServices::Flag Better;
    DockUIServices::Query NewVersion;
    DockUIServices::ManualBoosters Boosters;
    DockUIServices::BoostedCargo Cargo;
    std::shared_ptr<IDockHints> Hints;
};

Slots& Get()
{
    // Built on first use, so a setter called during static initialisation still finds it ready.
    static Slots slots;
    return slots;
}

IDockHints& NoHints()
{
    // The base class itself is the default: it answers false and does nothing.
    static IDockHints hints;
    return hints;
}
} // namespace

bool DockUIServices::OpenUpgradeScreen(::SimPort& port, Ostrel::Game::Port* portScene, ::SimDock& dock,
                                       Ostrel::Game::DockVisual& visual)
{
    // False also tells the caller that no handler was there to open a screen.
    return Get().Upgrade ? Get().Upgrade(port, portScene, dock, visual) : false;
}
void DockUIServices::SetUpgradeScreen(UpgradeScreen screen)
{
    // Replaces the earlier handler; an empty function brings the default back.
    Get().Upgrade = std::move(screen);
}
bool DockUIServices::UpgradeScreenOpen()
{
    return Get().UpgradeOpen ? Get().UpgradeOpen() : false;
}
void DockUIServices::SetUpgradeScreenOpen(Query query)
{
    Get().UpgradeOpen = std::move(query);
}

bool DockUIServices::OpenShipChoice(::SimDock& dock, Ostrel::Game::DockVisual& visual)
{
    // An installed choice has the last word: when it returns false, the GUI screen below is not
    // tried.
    if (Get().Ship)
        return Get().Ship(dock, visual);
    Ostrel::Game::GuiGameMain* gui = Ostrel::Game::GuiGameMain::Instance();
    if (gui == nullptr)
        return false;
    // The dock visual offers the ship screens its ship once it speaks their interface.
    auto* shipVisual = dynamic_cast<Ostrel::Game::IDockShipVisual*>(&visual);
    // shipVisual is null when the visual does not implement IDockShipVisual, and is passed on as
    // it is. A screen returned by Show counts as opened.
    return Ostrel::Game::GuiUnlockDockScreenNew::Show(*gui, dock, shipVisual, false, true) != nullptr;
}
void DockUIServices::SetShipChoice(ShipChoice choice)
{
    Get().Ship = std::move(choice);
}

void DockUIServices::OpenStarScreen(::SimPort& port, ::SimDock& dock, int32_t previousLevel,
                                    int32_t nextBigStarLevel)
{
    if (Get().Star)
        Get().Star(port, dock, previousLevel, nextBigStarLevel);
}
void DockUIServices::SetStarScreen(StarScreen screen)
{
    Get().Star = std::move(screen);
}

void DockUIServices::RegisterScrollNotification(Ostrel::Game::DockVisual& visual,
                                                const std::optional<Ostrel::Game::Currency>& price)
{
    if (Get().Scroll)
        Get().Scroll(visual, price);
}
void DockUIServices::SetScrollNotification(ScrollNotification notification)
{
    Get().Scroll = std::move(notification);
}

bool DockUIServices::AnyNotification(const Ostrel::Game::DockVisual& visual)
{
    return Get().Any ? Get().Any(visual) : false;
}
bool DockUIServices::BetterArtifactsAvailable(const Ostrel::Game::DockVisual& visual)
{
    return Get().Better ? Get().Better(visual) : false;
}
void DockUIServices::SetNotifications(Flag any, Flag betterArtifacts)
{
    // Both marks are replaced in one call, so an empty argument sets that mark back to false.
    Get().Any = std::move(any);
    Get().Better = std::move(betterArtifacts);
}

bool DockUIServices::UserFromNewVersion()
{
    // Unlike the other yes/no queries here, this one answers true when nothing is installed.
    return Get().NewVersion ? Get().NewVersion() : true;
}
void DockUIServices::SetUserFromNewVersion(Query query)
{
    Get().NewVersion = std::move(query);
}

void DockUIServices::UpdateManualBoosters(::SimDock& dock, bool activate, bool visible)
{
    if (Get().Boosters)
        Get().Boosters(dock, activate, visible);
}
void DockUIServices::SetManualBoosters(ManualBoosters boosters)
{
    Get().Boosters = std::move(boosters);
}

void DockUIServices::ShowBoostedCargo(Engine::Vector3 from, Engine::Vector3 to, std::string_view text)
{
    // An installed handler replaces the flyover. With neither a handler nor a flyover manager the
    // text is dropped.
    if (Get().Cargo)
        Get().Cargo(from, to, text);
    else if (FlyoverManagerUI* flyovers = FlyoverManagerUI::Instance())
        flyovers->ShowFlyoverInfo(from, to, text, {}, FlyoverUIType::BOOSTED_CARGO);
}
void DockUIServices::SetBoostedCargo(BoostedCargo show)
{
    Get().Cargo = std::move(show);
}

IDockHints& DockUIServices::Hints()
{
    // Fetch the reference anew for each use: SetHints and Reset let go of the object behind it,
    // which may end its life.
    return Get().Hints ? *Get().Hints : NoHints();
}
void DockUIServices::SetHints(std::shared_ptr<IDockHints> hints)
{
    Get().Hints = std::move(hints);
}

void DockUIServices::Reset()
{
    // Also gives up this class's share in the hints object.
    Get() = Slots{};
}

} // namespace SceneUI
