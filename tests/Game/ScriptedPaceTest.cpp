// The pace of the first town (data/Settings/README.md) reached through the screens and overlays:
// a scripted player taps the panels' buttons and the upgrade screens' buy buttons, scrolls down the
// quay to the new docks and chooses their ships, about three taps a second, led by the tutorial's
// steps: the buttons as each step opens them, the first dock up to its captain before the farm's
// and stable's upgrades open, and the free captain hired. Like the economy's
// headless play test it keeps the units working, opens every next dock as soon as it can pay for
// it, raises the newest dock to the level that reveals the next one, and otherwise buys the
// cheapest upgrade of what limits the income (saving instead once the next dock's price is a
// minute of income away). The first dock works within a minute and the second comes within a
// quarter of the promised time.
#include "ScriptedPlayer.h"

#include "Simulation/Data/IUserData.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "engine/Core/Time.h"

#include <cstdio>
#include <gmock/gmock.h>
#include <optional>
#include <string>
#include <vector>

namespace GameTests
{

namespace
{

using namespace Ostrel::Game;

constexpr double MINUTE = 60.0;
// A tap takes two frames of this.
constexpr double TAP_FRAME = 1.0 / 6.0;
constexpr double SAVING_SECONDS = 60.0;
constexpr double PACE_TOLERANCE = 0.25;
constexpr double PLAY_LIMIT = 15 * MINUTE;
// The promised time of the second dock (data/Settings/README.md).
constexpr double SECOND_DOCK_MINUTES = 7.9;

class ScriptedPaceTest : public ScriptedPlayerFixture
{
protected:
    ScriptedPaceTest() { Parts.Tutorial = true; }

    double Now() const { return Engine::Time::TimeSinceStart() - m_Start; }

    static std::string DockName(const ::SimDock& dock)
    {
        return "/Dock " + std::to_string(dock.UnitIndex()) + " ";
    }

    // The first dock that does not work yet, or nullptr.
    ::SimDock* NewestDock() const
    {
        for (const std::unique_ptr<::SimDock>& dock : m_Port->Docks())
        {
            if (!dock->IsActiveOrRebuilding())
                return dock.get();
        }
        return nullptr;
    }

    // The taps that start the farm's workers, send the waiting waggon and load the ships, by the
    // send buttons while the tutorial shows them, else by the boosts.
    void KeepWorking()
    {
        // The tutorial's help steps ask for taps on the working farm and the loading ship.
        if (SavedStep() == int32_t(TutorialStepValue::FARM_HELP))
            TapShown("Production UI/Boost", TAP_FRAME);
        if (SavedStep() == int32_t(TutorialStepValue::DOCK_HELP))
            TapShown("Active/Boost", TAP_FRAME);
        if (m_Port->Production().CanBeManuallyActivated() &&
            !TapShown("Production UI/Go Workers/Body", TAP_FRAME) &&
            !TapShown("Production UI/Boost", TAP_FRAME))
            ScrollTo("Production UI/Boost", 4);
        ::SimStable& stable = m_Port->Stable();
        for (const ::SimStable::ISimWaggon* waggon : stable.SimWaggons())
        {
            if (waggon->CurrentPhase() == ::SimStable::SimWaggonPhase::WaitingForLoading &&
                !stable.IsManuallyActive && stable.AnyCargoToLoad())
            {
                if (!TapShown("Stable UI/Send Waggons/Body", TAP_FRAME))
                    TapShown("Stable UI/Boost", TAP_FRAME);
                break;
            }
        }
        for (const std::unique_ptr<::SimDock>& dock : m_Port->Docks())
        {
            if (dock->IsActive() && dock->ShipIsReadyForManualLoad() &&
                !TapShown("Send Workers/Body", TAP_FRAME, DockName(*dock)))
                TapShown("Active/Boost", TAP_FRAME, DockName(*dock));
        }
    }

    bool CanPay(const Currency& price) const { return GameServices::User()->HasEnough(price); }

    // The next step of the newest dock, through its panel: clearing, building, the ship.
    void OpenNewestDock()
    {
        ::SimDock* dock = NewestDock();
        if (dock == nullptr)
            return;
        const std::string within = DockName(*dock);
        switch (dock->Status())
        {
        case DockStatus::WAIT_FOR_CLEAR_DEBRIS_START:
            if (CanPay(dock->DebrisClearPrice()) && ScrollTo("Clear Debris", 20, within))
                TapShown("Waiting For Clear Debris/Clear Debris", TAP_FRAME, within);
            break;
        case DockStatus::WAIT_FOR_BUILD_START:
            if (CanPay(dock->DockBuildPrice()) && ScrollTo("Waiting For Build/Build", 20, within))
                TapShown("Waiting For Build/Build", TAP_FRAME, within);
            break;
        case DockStatus::BUILDING:
            // The build steps in one go.
            if (dock->ElapsedDockBuildSteps() < dock->DockBuildSteps() &&
                ScrollTo("In Building/Building/Button", 10, within))
            {
                for (int32_t taps = 0; taps < 40 && dock->ElapsedDockBuildSteps() < dock->DockBuildSteps() &&
                                       TapShown("In Building/Building/Button", TAP_FRAME, within);
                     ++taps)
                {
                }
            }
            break;
        case DockStatus::WAITING_FOR_SHIP_ACTIVATION:
            if (!TapShown("Ship Item(Clone)", TAP_FRAME) && !TapShown("Choose Ship", TAP_FRAME, within))
                ScrollTo("Choose Ship", 4, within);
            break;
        default:
            break;
        }
    }

    // The price the newest dock waits for, or none.
    std::optional<Currency> NewestDockPrice() const
    {
        const ::SimDock* dock = NewestDock();
        if (dock == nullptr)
            return std::nullopt;
        switch (dock->Status())
        {
        case DockStatus::WAIT_FOR_CLEAR_DEBRIS_START:
            return dock->DebrisClearPrice();
        case DockStatus::WAIT_FOR_BUILD_START:
            return dock->DockBuildPrice();
        default:
            return std::nullopt;
        }
    }

    // While the tutorial keeps the farm's and stable's upgrades closed, the first dock up to its
    // captain, who opens them; else the newest working dock below the level that reveals the next
    // one, else the cheapest open upgrade of what limits the income.
    ::SimUnit* NextUpgrade() const
    {
        const IGameUnlocks& unlocks = GameServices::Unlocks();
        if (!unlocks.DockUpgradeUnlocked())
            return nullptr;
        ::SimDock& first = *m_Port->Docks()[0];
        if (!unlocks.ProductionUpgradeUnlocked())
            return first.IsActive() && first.Level() < first.CaptainUnlockLevel() ? &first : nullptr;
        const ::SimDock* newest = NewestDock();
        const size_t working = newest == nullptr ? m_Port->Docks().size() : size_t(newest->UnitIndex());
        if (working > 0 && working < m_Port->Docks().size())
        {
            ::SimDock& last = *m_Port->Docks()[working - 1];
            if (last.IsActive() && last.Level() < last.LevelToUnlockNextDock())
                return &last;
        }
        bool farmLimits = false;
        m_Port->GetTotalProductionPerSecWithBoosters(farmLimits);
        ::SimUnit* cheapest = nullptr;
        const auto consider = [&](::SimUnit& unit)
        {
            if (unit.CanUpgrade() &&
                (cheapest == nullptr || unit.UpgradeCost().Amount() < cheapest->UpgradeCost().Amount()))
                cheapest = &unit;
        };
        if (farmLimits)
        {
            const LargeNumber production = m_Port->Production().SimData().CurrentLevelData->ValuePerSec;
            const LargeNumber stable = m_Port->Stable().SimData().CurrentLevelData->ValuePerSec;
            if (!(stable < production) && unlocks.ProductionUpgradeUnlocked())
                consider(m_Port->Production());
            if (!(production < stable) && unlocks.StableUpgradeUnlocked())
                consider(m_Port->Stable());
        }
        else
        {
            for (const std::unique_ptr<::SimDock>& dock : m_Port->Docks())
            {
                if (dock->IsActive())
                    consider(*dock);
            }
        }
        return cheapest;
    }

    // Buys the next upgrades in the unit's screen, opened from its panel, while they are the ones
    // to buy and can be paid; true when a level was bought.
    bool BuyUpgrades()
    {
        bool limited = false;
        const LargeNumber income = m_Port->GetTotalProductionPerSecWithBoosters(limited);
        const std::optional<Currency> price = NewestDockPrice();
        const LargeNumber margin = income * LargeNumber(SAVING_SECONDS);
        if (price && (!(margin < price->Amount()) || CanPay(Currency::Soft(price->Amount() - margin))))
            return false;
        ::SimUnit* unit = NextUpgrade();
        if (unit == nullptr || (unit->RequestedLevel() >= 1) || !CanPay(unit->UpgradeCost()))
            return false;
        const bool farm = unit == &m_Port->Production();
        const bool stable = unit == static_cast<::SimUnit*>(&m_Port->Stable());
        const std::string panel = farm     ? "Production UI/Upgrade"
                                  : stable ? "Stable UI/Upgrade"
                                           : "Active/Upgrade";
        const std::string within = farm || stable ? std::string() : DockName(static_cast<::SimDock&>(*unit));
        const std::string screen = farm     ? "GuiUpgradeScreenProduction"
                                   : stable ? "GuiUpgradeScreenStable"
                                            : "GuiUpgradeScreenDock";
        if (!IsShown(panel, within) && !ScrollTo(panel, 6, within))
            return false;
        if (!TapShown(panel, TAP_FRAME, within))
            return false;
        const std::string buy = screen + "/Panel/Upgrade Button/Buy";
        for (int32_t i = 0; i < 30 && !IsShown(buy); ++i)
            Frame();
        const int32_t level = unit->Level();
        for (int32_t buys = 0; buys < 20 && NextUpgrade() == unit && CanPay(unit->UpgradeCost()) &&
                               !(unit->RequestedLevel() >= 1) && TapShown(buy, TAP_FRAME);
             ++buys)
            Frames(2);
        TapShown(screen + "/Panel/Close", TAP_FRAME);
        for (int32_t i = 0; i < 30 && IsShown(screen + "/Panel/Close"); ++i)
            Frame();
        return unit->Level() > level;
    }

    void NoteDocks()
    {
        for (size_t i = DockActive.size(); i < m_Port->Docks().size(); ++i)
        {
            if (!m_Port->Docks()[i]->IsActiveOrRebuilding())
                break;
            DockActive.push_back(Now());
        }
    }

    void Play(size_t docks)
    {
        Game& game = StartAndRun();
        m_Port = game.ActiveTown()->SimPort();
        m_Start = Engine::Time::TimeSinceStart();
        while (DockActive.size() < docks && Now() < PLAY_LIMIT)
        {
            const int32_t taps = Taps;
            KeepWorking();
            OpenNewestDock();
            for (const std::unique_ptr<::SimDock>& dock : m_Port->Docks())
            {
                if (dock->Status() == DockStatus::REBUILDING_WAIT_FOR_ACTIVATION)
                    TapShown("Rebuilding/Button", TAP_FRAME, DockName(*dock));
            }
            BuyUpgrades();
            if (GameServices::BlackBoard().CaptainBuyForFree())
                HireTheFreeCaptain();
            if (Taps == taps)
                Frames(2, TAP_FRAME);
            NoteDocks();
        }
    }

    ::SimPort* m_Port = nullptr;
    double m_Start = 0.0;
    std::vector<double> DockActive;
};

TEST_F(ScriptedPaceTest, TheFirstTwoDocksComeAtThePromisedPaceThroughTheScreens)
{
    Play(2);
    std::string timeline;
    for (size_t i = 0; i < DockActive.size(); ++i)
        timeline +=
            "dock " + std::to_string(i + 1) + " at " + std::to_string(DockActive[i] / MINUTE) + " min; ";
    std::printf("[ scripted ] %s%d taps\n", timeline.c_str(), Taps);
    ASSERT_GE(DockActive.size(), 2u) << timeline << " at the tutorial's step " << SavedStep() << "\n"
                                     << Describe();
    EXPECT_LE(DockActive[0], MINUTE);
    EXPECT_NEAR(DockActive[1] / MINUTE, SECOND_DOCK_MINUTES, SECOND_DOCK_MINUTES * PACE_TOLERANCE)
        << timeline;
    EXPECT_THAT(Problems, testing::IsEmpty());
}

} // namespace

} // namespace GameTests
