// The pace of the shipped data: a model player of the starting town, who taps the docks built,
// raises the first dock to its captain (the tutorial opens the farm's and the stable's upgrades
// with it), buys the cheapest upgrade of whatever limits the income, opens every next dock as soon as it can
// and then saves for it, is timed on the first dock, the second dock and the second town. The town
// earns the least of its production, stable and active docks per second (ads, boosters, gems and
// offline earnings left out, so a real player is faster).
#include "Simulation/Settings/DockSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/SimUtils.h"
#include "engine/Core/Resources.h"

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
using Ostrel::Game::GameSettings;
using Ostrel::Game::GenericSettings;

constexpr double TAPS_PER_SECOND = 3.0;
// The player saves for the next dock instead of upgrading once its price is this many seconds of
// income away.
constexpr int32_t SAVING_SECONDS = 60;

// One unit the model upgrades: its setup, level, output and next price.
struct ModelUnit
{
    std::shared_ptr<ProductionSetup> Setup;
    int32_t Level = 1;
    int32_t Stage = -1; // docks: the dock index
    LargeNumber ValuePerSec;
    LargeNumber Cost;

    void Compute(int32_t activeDocks)
    {
        const SimData data = Stage >= 0         ? SimUtils::ComputeDockSimData(*Setup, Level, Stage)
                             : activeDocks >= 0 ? SimUtils::ComputeStableSimData(*Setup, Level, activeDocks)
                                                : SimUtils::ComputeProductionSimData(*Setup, Level);
        ValuePerSec = data.ValuePerSec;
        Cost = data.NextLevelCost.Amount();
    }
    int32_t Stars() const
    {
        int32_t stars = 0;
        for (const StarBonus& star : Setup->StarBonus)
            stars += star.LevelToAchieve <= Level ? star.StarsReward : 0;
        return stars;
    }
};

struct Dock
{
    enum class State
    {
        WaitDebris,
        Debris,
        WaitBuild,
        Building,
        WaitShip,
        Active,
        Rebuilding,
    };
    ModelUnit Unit;
    State Status = State::WaitBuild;
    double Timer = 0;
};

// The times the model player reaches each step, in seconds.
struct Pace
{
    std::vector<double> DockActive;
    std::optional<double> SecondTown;
    std::string Timeline;
};

class PaceModel
{
public:
    PaceModel(GameSettings& settings, PortSettings& port, const PortSettings& next)
        : m_Settings(settings), m_Generic(*settings.Generic), m_Port(port), m_Next(next)
    {
        m_Production.Setup = port.ProductionSetup(0);
        m_Stable.Setup = port.StableSetup(0);
        m_Production.Compute(-1);
        m_Stable.Compute(0);
        m_Money = LargeNumber(m_Generic.InitialSoftCurrency);
        AddDock();
    }

    Pace Run(double horizon)
    {
        for (m_Time = 0; m_Time < horizon && !m_Pace.SecondTown; m_Time += 1)
        {
            Advance();
            m_Money += Income();
            Act();
        }
        return m_Pace;
    }

private:
    void AddDock()
    {
        Dock dock;
        dock.Unit.Setup = m_Port.DocksSetup(0);
        dock.Unit.Stage = int32_t(m_Docks.size());
        dock.Unit.Compute(0);
        const ExtraDataDocks extra = SimUtils::ComputeExtraDockData(*dock.Unit.Setup, dock.Unit.Stage);
        m_BuildCost = dock.Unit.Stage == 0 ? LargeNumber(0) : extra.BuildCost.Amount();
        m_DebrisCost = extra.ClearDebrisCost.Amount();
        m_DebrisTime = extra.ClearDebrisTime + m_Generic.FinishCliffDelay;
        dock.Status = m_DebrisCost > LargeNumber(0.1) ? Dock::State::WaitDebris : Dock::State::WaitBuild;
        m_Docks.push_back(dock);
    }

    LargeNumber ShipPrice(size_t index) const
    {
        const DockSettings* layout = m_Settings.Docks->Get(m_Port.VisualDocks);
        const ShipSettings* ship = layout != nullptr && index < layout->DockSettingArray.size()
                                       ? m_Settings.Ships->Get(layout->DockSettingArray[index].Ship)
                                       : nullptr;
        return ship != nullptr && ship->BuyCost.Type() == E_Currency::Soft ? ship->BuyCost.Amount()
                                                                           : LargeNumber(0);
    }

    int32_t LevelToUnlockNext(int32_t index) const
    {
        if (index == 0)
            return m_Generic.DockLevelToUnlock2ndDockTutorial;
        if (index == 1)
            return m_Generic.DockLevelToUnlock3rdDockTutorial;
        return m_Generic.DockLevelToUnlockNext +
               index / m_Generic.DockLevelToUnlockIncStep * m_Generic.DockLevelToUnlockIncrement + 1;
    }

    void Advance()
    {
        for (size_t i = 0; i < m_Docks.size(); ++i)
        {
            Dock& dock = m_Docks[i];
            if (dock.Timer <= 0 || --dock.Timer > 0)
                continue;
            if (dock.Status == Dock::State::Debris)
                dock.Status = Dock::State::WaitBuild;
            else if (dock.Status == Dock::State::Building)
                dock.Status = Dock::State::WaitShip;
            else if (dock.Status == Dock::State::Rebuilding)
                dock.Status = Dock::State::Active;
        }
        const Dock& last = m_Docks.back();
        if (m_Docks.size() < size_t(m_Port.DockCount()) && last.Status >= Dock::State::Active &&
            last.Unit.Level >= LevelToUnlockNext(last.Unit.Stage))
            AddDock();
        if (Stars() >= m_Next.UnlockStars && m_Money >= m_Next.UnlockCost.Amount())
            m_Pace.SecondTown = m_Time;
    }

    LargeNumber DocksValue() const
    {
        LargeNumber sum(0);
        for (const Dock& dock : m_Docks)
            sum += dock.Status == Dock::State::Active ? dock.Unit.ValuePerSec : LargeNumber(0);
        return sum;
    }

    LargeNumber Income() const
    {
        return std::min({m_Production.ValuePerSec, m_Stable.ValuePerSec, DocksValue()});
    }

    int32_t ActiveDocks() const
    {
        return int32_t(std::count_if(m_Docks.begin(), m_Docks.end(),
                                     [](const Dock& dock) { return dock.Status >= Dock::State::Active; }));
    }

    int32_t Stars() const
    {
        int32_t stars = m_Production.Stars() + m_Stable.Stars();
        for (const Dock& dock : m_Docks)
            stars += dock.Status >= Dock::State::Active ? dock.Unit.Stars() : 0;
        return stars;
    }

    bool Pay(const LargeNumber& price)
    {
        if (m_Money < price)
            return false;
        m_Money -= price;
        return true;
    }

    // Takes the next step on the newest dock when it can be paid; true when a step was taken.
    bool OpenDock()
    {
        Dock& dock = m_Docks.back();
        const size_t index = m_Docks.size() - 1;
        if (dock.Status == Dock::State::WaitDebris && Pay(m_DebrisCost))
            dock = Dock{dock.Unit, Dock::State::Debris, m_DebrisTime};
        else if (dock.Status == Dock::State::WaitBuild && Pay(m_BuildCost))
            dock = Dock{dock.Unit, Dock::State::Building,
                        m_Generic.TapsToBuildDock / TAPS_PER_SECOND + m_Generic.FinishDockBuildDelay};
        else if (dock.Status == Dock::State::WaitShip && Pay(ShipPrice(index)))
        {
            dock.Status = Dock::State::Active;
            m_Pace.DockActive.push_back(m_Time);
            m_Pace.Timeline +=
                "dock " + std::to_string(index + 1) + " at " + std::to_string(int(m_Time)) + " s; ";
            m_Stable.Compute(ActiveDocks());
        }
        else
            return false;
        return true;
    }

    // What the newest dock waits for, or none.
    std::optional<LargeNumber> DockPrice() const
    {
        switch (m_Docks.back().Status)
        {
        case Dock::State::WaitDebris:
            return m_DebrisCost;
        case Dock::State::WaitBuild:
            return m_BuildCost;
        case Dock::State::WaitShip:
            return ShipPrice(m_Docks.size() - 1);
        default:
            return std::nullopt;
        }
    }

    // The tutorial opens the farm's and the stable's upgrades with the first dock's captain: until
    // then only the first dock is upgraded, up to the captain's level.
    bool UpgradesOpen() const
    {
        return m_Docks.front().Unit.Level >= m_Port.UnlockSettings.DockLevelCaptainUnlocked;
    }

    // Before the captain, the first dock up to the captain's level; then the cheapest upgrade of
    // what limits the income, or of the dock that opens the next one.
    ModelUnit* NextUpgrade()
    {
        if (!UpgradesOpen())
            return m_Docks.front().Status == Dock::State::Active ? &m_Docks.front().Unit : nullptr;
        Dock& last = m_Docks.back();
        if (m_Docks.size() < size_t(m_Port.DockCount()) && last.Status == Dock::State::Active &&
            last.Unit.Level < LevelToUnlockNext(last.Unit.Stage))
            return &last.Unit;
        const LargeNumber income = Income();
        ModelUnit* cheapest = nullptr;
        const auto consider = [&](ModelUnit& unit, bool limits)
        {
            if (limits && (cheapest == nullptr || unit.Cost < cheapest->Cost))
                cheapest = &unit;
        };
        consider(m_Production, m_Production.ValuePerSec <= income);
        consider(m_Stable, m_Stable.ValuePerSec <= income);
        for (Dock& dock : m_Docks)
            consider(dock.Unit, dock.Status == Dock::State::Active && DocksValue() <= income);
        return cheapest;
    }

    void Act()
    {
        for (;;)
        {
            if (OpenDock())
                continue;
            const std::optional<LargeNumber> price = DockPrice();
            if (price && *price <= m_Money + Income() * LargeNumber(SAVING_SECONDS))
                return;
            ModelUnit* unit = NextUpgrade();
            if (unit == nullptr || !Pay(unit->Cost))
                return;
            Upgrade(*unit);
        }
    }

    void Upgrade(ModelUnit& unit)
    {
        ++unit.Level;
        unit.Compute(&unit == &m_Production ? -1 : &unit == &m_Stable ? ActiveDocks() : 0);
        for (Dock& dock : m_Docks)
        {
            const double rebuild =
                &dock.Unit == &unit
                    ? SimUtils::ComputeDockSimData(*unit.Setup, unit.Level, unit.Stage).StarTimer
                    : 0;
            if (rebuild > 0)
                dock = Dock{dock.Unit, Dock::State::Rebuilding, rebuild};
        }
    }

    GameSettings& m_Settings;
    const GenericSettings& m_Generic;
    PortSettings& m_Port;
    const PortSettings& m_Next;
    ModelUnit m_Production;
    ModelUnit m_Stable;
    std::vector<Dock> m_Docks;
    LargeNumber m_Money;
    LargeNumber m_BuildCost;
    LargeNumber m_DebrisCost;
    double m_DebrisTime = 0;
    double m_Time = 0;
    Pace m_Pace;
};

TEST(SettingsPaceTest, TheStartingTownKeepsItsPace)
{
    Engine::Resources::SetDataDir({});
    GameSettings::Reset();
    GameSettings* settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    const auto& towns = settings->Generic->PortsInGame;
    ASSERT_GE(towns.size(), 2u);
    PortSettings* first = settings->Ports->Get(settings->Generic->InitialPort);
    const PortSettings* second = settings->Ports->Get(towns[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    const Pace pace = PaceModel(*settings, *first, *second).Run(6 * 3600.0);
    const std::string timeline =
        pace.Timeline + (pace.SecondTown ? "second town at " + std::to_string(*pace.SecondTown) + " s" : "");
    std::printf("[ pace ] %s\n", timeline.c_str());
    SCOPED_TRACE(timeline);

    ASSERT_GE(pace.DockActive.size(), 2u);
    EXPECT_LE(pace.DockActive[0], 60.0);
    EXPECT_GE(pace.DockActive[1], 5 * 60.0);
    EXPECT_LE(pace.DockActive[1], 15 * 60.0);
    ASSERT_TRUE(pace.SecondTown.has_value());
    EXPECT_GE(*pace.SecondTown, 1 * 3600.0);
    EXPECT_LE(*pace.SecondTown, 4 * 3600.0);
    GameSettings::Reset();
}

} // namespace
