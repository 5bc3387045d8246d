/*
 * Runs the main GUI over a fake game and real town simulations, with balances and a clock that the
 * test controls. A test first sets what the first frame should show (towns, balances, the fields
 * of Game, WithShop) and then calls StartHud(), which builds Main, Shop and Other; these are null
 * before that. The HUD pulls its state from FakeGame, so later changes to its fields are seen when
 * the HUD next asks. SwitchTo() changes the region between a deactivation and an activation. The
 * simulated ports are owned by Towns; FakeGame only points at them.
 */
#pragma once

#include "../UiFixture.h"
#include "HudShopFake.h"

#include "Shared/DateTime.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Meta/BasicArtifactManager.h"
#include "Simulation/Port/BoosterManager.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/ITown.h"
#include "Simulation/Services/UserBalances.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Hud/GuiActionBar.h"
#include "UI/GuiGame/Hud/GuiBoosterBar.h"
#include "UI/GuiGame/Hud/GuiScreenScrollNotification.h"
#include "UI/GuiGame/Hud/GuiStatusBar.h"
#include "UI/GuiGame/Hud/HudServices.h"
#include "Utils/CachedDateTime.h"
#include "support/TestScreenHost.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace HudTests
{

// A game whose answers the test sets, recording what the HUD asked of it.
class FakeGame final : public Ostrel::Game::IHudGame
{
public:
    Ostrel::Game::HudRegionKind ActiveRegionKind() const override { return Kind; }
    Ostrel::Shared::SettingsID ActiveRegionID() const override { return Region; }
    ::SimPort* ActiveTownPort() const override { return Port; }
    void Towns(std::vector<TownEntry>& towns) const override { towns = TownList; }
    const BoosterManager::BoosterList* ActiveGlobalBoosters() const override { return Boosters; }
    // Only the height counts; x, z and the flag are ignored. With VisibleBelow at 0 a dock at y =
    // -100 is off screen, while the default of -1.0e9 keeps any ordinary point visible.
    bool IsVisible(Engine::Vector3 point, bool) const override { return point.y >= VisibleBelow; }
    std::optional<Engine::Vector3> LastDockPos() const override { return LastDock; }
    std::optional<Engine::Vector3> ProductionPos() const override { return Production; }
    void ScrollToView(Engine::Vector3 target, bool superFast, bool ignoreSafeArea) override
    {
        Scrolls.push_back(target);
        // Describes the latest scroll only, and is true only when both flags were set.
        ScrollFlags = superFast && ignoreSafeArea;
    }
    bool LowProductionWarning() const override { return LowProduction; }
    bool SwitchGameRegions() override
    {
        ++Switches;
        return true;
    }
    bool MiniGameRunning() const override { return MiniGame; }
    bool MapMarkerWanted() override { return Marker; }
    void OnMapActivated() override { ++MapActivations; }

    Ostrel::Game::HudRegionKind Kind = Ostrel::Game::HudRegionKind::Town;
    Ostrel::Shared::SettingsID Region{std::string("Port.01_Meadowbay")};
    ::SimPort* Port = nullptr;
    std::vector<TownEntry> TownList;
    // Not owned: the list has to outlive the HUD's use of it.
    const BoosterManager::BoosterList* Boosters = nullptr;
    // World points at or above this height are on screen.
    float VisibleBelow = -1.0e9f;
    std::optional<Engine::Vector3> LastDock;
    std::optional<Engine::Vector3> Production;
    std::vector<Engine::Vector3> Scrolls;
    bool ScrollFlags = false;
    bool LowProduction = false;
    int32_t Switches = 0;
    bool MiniGame = false;
    bool Marker = false;
    int32_t MapActivations = 0;
};

// One town's economy from the game's own settings.
struct TestTown
{
    // The order of the members matters. Stats takes the address of World, and destruction runs
    // backwards, so Region goes before the port it wraps, and the port before the Data it was
    // built on.
    Statistics World;
    Statistics Stats{&World};
    Ostrel::Game::DataTown Data;
    std::unique_ptr<SimPort> Port;
    std::unique_ptr<Ostrel::Game::PortTown> Region;
};

// The main GUI with its HUD as the game builds it, over a fake game, with the player's balances in
// a plain store and a UTC clock that stands still until the test moves it.
class HudFixture : public UiTests::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Ostrel::Game::GameServices::SetUser(User);
        // The source reads Now at each call, so moving Now in a test moves the clock at once. The
        // cache is reset after the source is in place, so that no time from an earlier test
        // remains.
        Ostrel::Shared::DateTime::SetUtcNowSource([this] { return Now; });
        CachedDateTime::Reset();
    }

    void TearDown() override
    {
        // The booster manager was given each town's Region, so it is ended while the regions still
        // exist. Towns is cleared here by hand because it is declared before the managers its
        // ports use, and would otherwise be destroyed after them.
        m_Boosters.GameDone();
        Towns.clear();
        UiFixture::TearDown();
    }

    // Builds the main GUI with a shop screen, initialises and starts it, then activates the region
    // as the root does; the engine's frames drive it from then on.
    void StartHud()
    {
        Main = Ostrel::Game::GuiScreenBuilders::BuildMainGui({});
        Host->HudGame = Game;
        Main->SetHost(Host);
        Shop = AddScreen<FakeShop>(*Main->GetTransform().Find("Safe Area"));
        Other = AddScreen<OtherScreen>(*Main->GetTransform().Find("Safe Area"));
        if (WithShop)
            Main->SetShopScreen<FakeShop>();
        Main->GameInit();
        Main->GameStart();
        Main->OnActivate();
        // Added only after init, start and activation, so no engine frame reaches Main before it
        // is ready. The frame that follows runs the first refresh.
        Main->GetGameObject().AddComponent<UiTests::ManagerDriver>(Main);
        Frame();
    }

    // Switches the region as the root does around it.
    void SwitchTo(Ostrel::Game::HudRegionKind kind, const std::string& region, ::SimPort* port)
    {
        // The HUD leaves while Game still answers for the old region; only then do the answers
        // change. No frame runs here, so a check right after the call sees what activation alone
        // did.
        Main->OnDeactivate();
        Game->Kind = kind;
        Game->Region = Ostrel::Shared::SettingsID(region);
        Game->Port = port;
        Main->OnActivate();
    }

    Ostrel::Game::GuiStatusBar& StatusBar() const { return *Main->Hud().StatusBar; }
    Ostrel::Game::GuiActionBar& ActionBar() const { return *Main->Hud().ActionBar; }
    Ostrel::Game::GuiBoosterBar& BoosterBar() const { return *Main->Hud().BoosterBar; }
    Ostrel::Game::GuiScreenScrollNotification& Indicator() const { return *Main->Hud().ScrollNotification; }

    // A town of the game's settings whose first `activeDocks` docks work, initialised and started.
    TestTown& AddTown(const std::string& portID, int32_t index, int32_t activeDocks, int32_t level = 1)
    {
        PortSettings& settings =
            *Ostrel::Game::GameSettings::Instance()->Ports->Get(Ostrel::Shared::SettingsID(portID));
        TestTown& town = Towns.emplace_back();
        town.Data.Port.InitDocks(settings.DockCount(), nullptr);
        town.Data.Init(&town.Stats);
        town.Data.Level = 1;
        town.Data.Production.Level = level;
        town.Data.Stable.Level = level;
        // A count above the number of docks activates them all, and 0 activates none. Status and
        // level are set before the SimPort is built on this data.
        for (int32_t i = 0; i < activeDocks && i < int32_t(town.Data.Port.Docks().size()); ++i)
        {
            town.Data.Port.Docks()[size_t(i)]->Status = ::DockStatus::ACTIVE;
            town.Data.Port.Docks()[size_t(i)]->Level = level;
        }
        town.Port =
            std::make_unique<SimPort>(settings, m_Boosters, m_Artifacts, index, town.Data, index == 1);
        town.Region = std::make_unique<Ostrel::Game::PortTown>(town.Port.get());
        m_Boosters.AddTown(*town.Region);
        town.Port->GameInit();
        town.Port->GameStart();
        return town;
    }

    // Changes the store only; the counter follows at its next refresh.
    void Balance(Ostrel::Game::E_Currency kind, const LargeNumber& amount) { User->SetBalance(kind, amount); }

    std::shared_ptr<Ostrel::Game::UserBalances> User = std::make_shared<Ostrel::Game::UserBalances>();
    std::shared_ptr<FakeGame> Game = std::make_shared<FakeGame>();
    std::shared_ptr<UiTests::TestScreenHost> Host = std::make_shared<UiTests::TestScreenHost>();
    Ostrel::Shared::DateTime Now{2024, 5, 1, 12, 0, 0, Ostrel::Shared::DateTimeKind::Utc};
    Ostrel::Game::GuiGameMain* Main = nullptr;
    FakeShop* Shop = nullptr;
    bool WithShop = true;
    OtherScreen* Other = nullptr;
    // A deque, because adding a town at the end leaves the others where they are. References
    // returned by AddTown() and the addresses taken inside a TestTown stay valid.
    std::deque<TestTown> Towns;

private:
    Ostrel::Game::DataWorld m_World;
    Ostrel::Game::BasicArtifactManager m_Artifacts;

protected:
    // Declared after m_World, from which it is initialised.
    BoosterManager m_Boosters{m_World};
};

} // namespace HudTests
