// A headless play of the first town on the shipped data: a scripted player keeps the units working
// with taps, builds every dock as soon as it opens and can be paid, and buys upgrades (no ads,
// boosters, gems or offline earnings). Its first four simulated hours keep the pace that
// data/Settings/README.md promises: the first dock works within a minute, the second after about
// eight minutes, the third after about a quarter of an hour, the fifth after about forty minutes.
// Promotion opens with the tenth working dock (10 of the town's 12), which this player reaches
// later; the play goes on until then, up to twelve hours.
#include "Shared/DateTime.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Meta/BasicArtifactManager.h"
#include "Simulation/Meta/MetaFeatures.h"
#include "Simulation/Port/BoosterManager.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/ITown.h"
#include "Simulation/Services/UserBalances.h"
#include "Simulation/Settings/DockSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "Utils/CachedDateTime.h"
#include "engine/Core/Random.h"
#include "engine/Core/Resources.h"
#include "support/Globals.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Ostrel::Game::Currency;
using Ostrel::Game::E_Currency;
using Ostrel::Game::GameServices;
using Ostrel::Game::GameSettings;
using Ostrel::Shared::DateTime;

constexpr float FRAME = 0.1f;
// The player taps on every third frame, about three times a second.
constexpr int32_t FRAMES_PER_TAP = 3;
constexpr double PACE_SECONDS = 4 * 3600.0;
constexpr double PLAY_SECONDS = 12 * 3600.0;
// The promised step times (README) and how far the play may be off them.
constexpr double MINUTE = 60.0;
constexpr double PACE_TOLERANCE = 0.25;
// The player saves for the next dock instead of upgrading once its price is this many seconds of
// income away.
constexpr double SAVING_SECONDS = 60.0;
// Docks the port scene shows on screen; the others are simulated off screen.
constexpr int32_t VISIBLE_DOCKS = 4;
constexpr uint64_t SEED = 20240501;

// What the play reached and when (simulated seconds).
struct PlayFigures
{
    std::vector<double> DockActive;
    std::optional<double> PromotionEnabled;
    int32_t Upgrades = 0;
    int32_t Taps = 0;
};

class ScriptedPlayer
{
public:
    ScriptedPlayer(SimPort& port, Ostrel::Game::UserBalances& user) : m_Port(port), m_User(user) {}

    void Act(double time, PlayFigures& figures)
    {
        KeepWorking(figures);
        OpenNewestDock(figures);
        BuyUpgrades(figures);
        for (size_t i = figures.DockActive.size(); i < m_Port.Docks().size(); ++i)
        {
            if (!m_Port.Docks()[i]->IsActiveOrRebuilding())
                break;
            figures.DockActive.push_back(time);
        }
        if (!figures.PromotionEnabled && m_Port.PromotionEnabled())
            figures.PromotionEnabled = time;
    }

private:
    // The taps that start the production's workers, send the waiting waggon and load the ships.
    void KeepWorking(PlayFigures& figures)
    {
        SimProduction& production = m_Port.Production();
        if (production.CanBeManuallyActivated())
            Tap(production, figures);
        SimStable& stable = m_Port.Stable();
        for (const SimStable::ISimWaggon* waggon : stable.SimWaggons())
        {
            if (waggon->CurrentPhase() == SimStable::SimWaggonPhase::WaitingForLoading &&
                !stable.IsManuallyActive && stable.AnyCargoToLoad())
                Tap(stable, figures);
        }
        for (const std::unique_ptr<SimDock>& dock : m_Port.Docks())
        {
            if (dock->IsActive() && dock->ShipIsReadyForManualLoad())
                Tap(*dock, figures);
        }
    }

    static void Tap(SimUnit& unit, PlayFigures& figures)
    {
        unit.ManualActivation();
        ++figures.Taps;
    }

    // The first dock that does not work yet, or nullptr.
    SimDock* NewestDock() const
    {
        for (const std::unique_ptr<SimDock>& dock : m_Port.Docks())
        {
            if (!dock->IsActiveOrRebuilding())
                return dock.get();
        }
        return nullptr;
    }

    // The price the newest dock waits for, or none.
    std::optional<Currency> NewestDockPrice() const
    {
        const SimDock* dock = NewestDock();
        if (dock == nullptr)
            return std::nullopt;
        switch (dock->Status())
        {
        case DockStatus::WAIT_FOR_CLEAR_DEBRIS_START:
            return dock->DebrisClearPrice();
        case DockStatus::WAIT_FOR_BUILD_START:
            return dock->DockBuildPrice();
        case DockStatus::WAITING_FOR_SHIP_ACTIVATION:
            return ShipOf(*dock)->BuyCost;
        default:
            return std::nullopt;
        }
    }

    // The ship the dock's position unlocks.
    const ShipSettings* ShipOf(const SimDock& dock) const
    {
        const GameSettings& settings = *GameSettings::Instance();
        const DockSettings* layout = settings.Docks->Get(m_Port.Settings().VisualDocks);
        return settings.Ships->Get(layout->DockSettingArray[size_t(dock.UnitIndex())].Ship);
    }

    void OpenNewestDock(PlayFigures& figures)
    {
        SimDock* dock = NewestDock();
        if (dock == nullptr)
            return;
        switch (dock->Status())
        {
        case DockStatus::WAIT_FOR_CLEAR_DEBRIS_START:
            dock->StartDebrisClear({});
            break;
        case DockStatus::WAIT_FOR_BUILD_START:
            dock->StartDockBuild({});
            break;
        case DockStatus::BUILDING:
            // Once the steps are done the dock finishes after a delay that every further tap
            // would restart.
            if (dock->ElapsedDockBuildSteps() < dock->DockBuildSteps())
            {
                dock->DoDockBuildStep();
                ++figures.Taps;
            }
            break;
        case DockStatus::WAITING_FOR_SHIP_ACTIVATION:
        {
            const ShipSettings* ship = ShipOf(*dock);
            dock->BuyShip(ship->BuyCost, 0, *ship,
                          [dock, ship](Ostrel::Game::EPurchaseResult result)
                          {
                              if (result == Ostrel::Game::EPurchaseResult::Success)
                                  dock->ActiveShip().Data().ID = ship->ID;
                          });
            break;
        }
        default:
            break;
        }
        for (const std::unique_ptr<SimDock>& built : m_Port.Docks())
        {
            if (built->Status() == DockStatus::REBUILDING_WAIT_FOR_ACTIVATION)
                built->FinishDockRebuild();
        }
    }

    // The newest working dock below the level that reveals the next one, else the cheapest
    // upgrade of what limits the income.
    SimUnit* NextUpgrade() const
    {
        const SimDock* newest = NewestDock();
        const size_t working = newest == nullptr ? m_Port.Docks().size() : size_t(newest->UnitIndex());
        if (working > 0 && working < m_Port.Docks().size())
        {
            SimDock& last = *m_Port.Docks()[working - 1];
            if (last.IsActive() && last.Level() < last.LevelToUnlockNextDock())
                return &last;
        }
        bool farmLimits = false;
        m_Port.GetTotalProductionPerSecWithBoosters(farmLimits);
        SimUnit* cheapest = nullptr;
        const auto consider = [&](SimUnit& unit)
        {
            if (unit.CanUpgrade() &&
                (cheapest == nullptr || unit.UpgradeCost().Amount() < cheapest->UpgradeCost().Amount()))
                cheapest = &unit;
        };
        if (farmLimits)
        {
            const LargeNumber production = m_Port.Production().SimData().CurrentLevelData->ValuePerSec;
            const LargeNumber stable = m_Port.Stable().SimData().CurrentLevelData->ValuePerSec;
            if (!(stable < production))
                consider(m_Port.Production());
            if (!(production < stable))
                consider(m_Port.Stable());
        }
        else
        {
            for (const std::unique_ptr<SimDock>& dock : m_Port.Docks())
            {
                if (dock->IsActive())
                    consider(*dock);
            }
        }
        return cheapest;
    }

    void BuyUpgrades(PlayFigures& figures)
    {
        bool limited = false;
        const LargeNumber income = m_Port.GetTotalProductionPerSecWithBoosters(limited);
        const std::optional<Currency> price = NewestDockPrice();
        if (price &&
            price->Amount() <= m_User.Balance(E_Currency::Soft) + income * LargeNumber(SAVING_SECONDS))
            return;
        SimUnit* unit = NextUpgrade();
        if (unit == nullptr || unit->RequestedLevel() >= 1)
            return;
        const int32_t level = unit->Level();
        unit->Upgrade();
        figures.Upgrades += unit->RequestedLevel() > level ? 1 : 0;
    }

    SimPort& m_Port;
    Ostrel::Game::UserBalances& m_User;
};

class HeadlessPlayTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        GameServices::SetUser(m_User);
        DateTime::SetUtcNowSource([this] { return m_Now; });
        CachedDateTime::Reset();
        Engine::Random::InitState(SEED);
    }

    std::shared_ptr<Ostrel::Game::UserBalances> m_User = std::make_shared<Ostrel::Game::UserBalances>();
    DateTime m_Now{2024, 5, 1, 12, 0, 0, Ostrel::Shared::DateTimeKind::Utc};
};

TEST_F(HeadlessPlayTest, TheFirstTownReachesItsSecondDockAndPromotionAtThePromisedPace)
{
    GameSettings* settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    PortSettings* meadowbay = settings->Ports->Get(settings->Generic->InitialPort);
    ASSERT_NE(meadowbay, nullptr);
    auto& unlocks = GameServices::Unlocks();
    unlocks.SetWaggonUnlocked(true);
    m_User->SetBalance(E_Currency::Soft, LargeNumber(settings->Generic->InitialSoftCurrency));

    Statistics world;
    Statistics townStatistics(&world);
    Ostrel::Game::DataTown data;
    data.Init(&townStatistics);
    GameServices::SetActiveTownStatistics(&townStatistics);
    Ostrel::Game::DataWorld worldData;
    BoosterManager boosters(worldData);
    Ostrel::Game::BasicArtifactManager artifacts;
    SimPort port(*meadowbay, boosters, artifacts, 1, data, true);
    Ostrel::Game::PortTown town(&port);
    boosters.AddTown(town);
    port.GameInit();
    boosters.GameStart();
    port.GameStart();
    auto& board = GameServices::BlackBoard();
    const int32_t docks = int32_t(port.Docks().size());
    board.SetActiveDocksCount(docks);
    board.ClearDocksVisibility(size_t(docks));
    for (int32_t i = 0; i < VISIBLE_DOCKS; ++i)
        board.DocksVisibility()[size_t(i)] = true;
    port.OnActivate();

    ScriptedPlayer player(port, *m_User);
    PlayFigures figures;
    const int64_t frames = int64_t(PLAY_SECONDS / FRAME);
    for (int64_t frame = 0; frame < frames && !figures.PromotionEnabled; ++frame)
    {
        m_Now = m_Now.AddSeconds(FRAME);
        CachedDateTime::Reset();
        boosters.GameUpdate();
        port.GameUpdate(FRAME);
        if (frame % FRAMES_PER_TAP == 0)
            player.Act(double(frame + 1) * FRAME, figures);
    }
    port.OnDeactivate();
    const size_t docksInPace = size_t(std::count_if(figures.DockActive.begin(), figures.DockActive.end(),
                                                    [](double time) { return time <= PACE_SECONDS; }));

    std::string timeline;
    char entry[64];
    for (size_t i = 0; i < figures.DockActive.size(); ++i)
    {
        std::snprintf(entry, sizeof(entry), "dock %zu at %.1f min; ", i + 1, figures.DockActive[i] / MINUTE);
        timeline += entry;
    }
    std::printf(
        "[ headless ] %s\n[ headless ] %zu docks working after 4 h; promotion open at %.1f min; %d upgrades, "
        "%d taps; production level %d, stable level %d; %.3g coins earned\n",
        timeline.c_str(), docksInPace, figures.PromotionEnabled.value_or(-MINUTE) / MINUTE, figures.Upgrades,
        figures.Taps, port.Production().Level(), port.Stable().Level(),
        townStatistics.MoneyEarnd.Value().ToDouble());

    ASSERT_GE(docksInPace, 5u);
    EXPECT_LE(figures.DockActive[0], MINUTE);
    const struct
    {
        size_t Dock;
        double Minutes;
    } promised[] = {{2, 7.9}, {3, 15}, {5, 40}};
    for (const auto& step : promised)
        EXPECT_NEAR(figures.DockActive[step.Dock - 1] / MINUTE, step.Minutes, step.Minutes * PACE_TOLERANCE)
            << "dock " << step.Dock;
    ASSERT_TRUE(figures.PromotionEnabled.has_value());
    ASSERT_GE(figures.DockActive.size(), 10u);
    // The stable takes the new dock on at the next frame.
    EXPECT_NEAR(*figures.PromotionEnabled, figures.DockActive[9], 1.0);
    EXPECT_EQ(port.ActiveDocks(), 10);
    boosters.GameDone();
}

} // namespace
