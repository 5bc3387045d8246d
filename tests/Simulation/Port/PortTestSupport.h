#pragma once

#include "Shared/DateTime.h"
#include "Simulation/Boosters/Booster.h"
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
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Settings/SettingsTestData.h"
#include "Simulation/SimData.h"
#include "Simulation/Stats/Statistics.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "Simulation/Units/SimUnit.h"
#include "Utils/CachedDateTime.h"
#include "support/CountingSaveRequest.h"

#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

namespace PortTest
{

// Flat curves: every level and every dock has the initial output and price; no debris.
inline constexpr std::string_view SIMULATION = R"(
    {"$Type": "SimulationSettings", "m_Name": "Simulation.Flat",
     "Setup": {"UpgradeProgress": [{"StartLevel": 1, "ValueMult": 1.0, "CostMult": 1.0}],
               "StageSetups": [{"StartStage": 1, "ValueMult": 1.0, "CostMult": 1.0, "BuildMultCost": 1.0,
                                "ClearDebrisMultCost": 0.0, "ClearDebrisTime": 0.0}]}})";

// Global time-scale boosters (3x, 2x, one below 1, one with the default scale), town boosters
// for each placement and the ad boosters of the production and the stable.
inline constexpr std::string_view BOOSTERS = R"(
    {"$Type": "BoosterSettings", "m_Name": "Booster.Time3", "Type": "Global_3x", "Value": 2.0,
     "DurationInSeconds": 600, "TimeScale": 3.0, "Placement": "All"},
    {"$Type": "BoosterSettings", "m_Name": "Booster.Time3Long", "Type": "Global_3x", "Value": 2.0,
     "DurationInSeconds": 1200, "TimeScale": 3.0, "Placement": "All"},
    {"$Type": "BoosterSettings", "m_Name": "Booster.Time2", "Type": "Global_2x", "Value": 1.0,
     "DurationInSeconds": 1800, "TimeScale": 2.0, "Placement": "All"},
    {"$Type": "BoosterSettings", "m_Name": "Booster.SlowTime", "Type": "Global_5x", "Value": 1.0,
     "DurationInSeconds": 600, "TimeScale": 0.5, "Placement": "All"},
    {"$Type": "BoosterSettings", "m_Name": "Booster.NoTime", "Type": "Global_10x", "Value": 1.0,
     "DurationInSeconds": 600, "Placement": "All"},
    {"$Type": "BoosterSettings", "m_Name": "Booster.Town2x", "Type": "TotalProduction", "Value": 1.0,
     "DurationInSeconds": 3600, "Placement": "All"},
    {"$Type": "BoosterSettings", "m_Name": "Booster.DockCapacity", "Type": "Capacity", "Value": 0.5,
     "DurationInSeconds": 900, "Placement": "Dock"},
    {"$Type": "BoosterSettings", "m_Name": "Booster.AdProduction", "Type": "TotalProduction", "Value": 1.0,
     "DurationInSeconds": 600, "Placement": "Production"},
    {"$Type": "BoosterSettings", "m_Name": "Booster.AdStable", "Type": "TotalProduction", "Value": 1.0,
     "DurationInSeconds": 600, "Placement": "Stable"},
    {"$Type": "BoosterSettings", "m_Name": "Booster.ShipIncome20", "Type": "MoneyIncome", "Value": 0.2,
     "Placement": "Dock"},
    {"$Type": "BoosterSettings", "m_Name": "Booster.ShipIncome40", "Type": "MoneyIncome", "Value": 0.4,
     "Placement": "Dock"})";

// Two exclusive ships (bought with gems) whose own boosters raise their money by 20 and 40 %,
// and a plain one.
inline constexpr std::string_view SHIPS = R"(
    {"$Type": "ShipSettings", "m_Name": "Ship.Gold", "BuyCost": {"m_Currency": "Hard", "m_Amount": 100},
     "ShipBoosters": ["Booster.ShipIncome20"]},
    {"$Type": "ShipSettings", "m_Name": "Ship.Ruby", "BuyCost": {"m_Currency": "Hard", "m_Amount": 200},
     "ShipBoosters": ["Booster.ShipIncome40"]},
    {"$Type": "ShipSettings", "m_Name": "Ship.Plain", "BuyCost": {"m_Currency": "Soft", "m_Amount": 50}})";

inline constexpr std::string_view INIT_VALUES = R"(
    {"MaxLevel": 300, "ValuePerSec": 10, "Cost": {"m_Currency": "Soft", "m_Amount": 10},
     "LoadTime": 1.0, "TravelTime": 2.0, "UnloadTime": 1.0, "Workers": 1,
     "UnlockCost": {"m_Currency": "Soft", "m_Amount": 100}})";

// A port description with the given name, dock count and currency.
inline std::string PortJson(std::string_view name, int32_t docks, std::string_view currency)
{
    const std::string init(INIT_VALUES);
    return R"({"$Type": "PortSettings", "m_Name": ")" + std::string(name) + R"(", "ProductionInitValues": )" +
           init + R"(, "ProductionSimSetup": "Simulation.Flat", "StableInitValues": )" + init +
           R"(, "StableSimSetup": "Simulation.Flat", "DockInitValues": )" + init +
           R"(, "DockSimSetup": "Simulation.Flat", "m_DockCount": )" + std::to_string(docks) +
           R"(, "ProducedCurrency": ")" + std::string(currency) +
           R"(", "DocksToEnablePromotion": 2, "DocksAddToEnablePromotion": 1, "MaxDocksToEnablePromotion": 4})";
}

// One town's record, its statistics linked to the whole game's, and the town as its managers see
// it.
struct Town
{
    Statistics World;
    Statistics Stats{&World};
    Ostrel::Game::DataTown Data;
    std::unique_ptr<SimPort> Port;
    std::unique_ptr<Ostrel::Game::PortTown> Region;
};

// Test towns "Port.Test" (3 docks), "Port.Coal" (2 docks, coal), "Port.Gems" (1 dock, a currency
// offline earnings cannot pay) and "Port.Big" (60 docks) on flat curves, the test boosters, fresh
// services with a plain balance store, and a UTC clock that stands still until the test moves it.
class PortFixture : public SettingsTest::SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        WriteCollection("Settings/Settings_Simulation", SIMULATION);
        WriteCollection("Settings/Settings_Booster", BOOSTERS);
        WriteCollection("Settings/Settings_Ship", SHIPS);
        WriteCollection("Settings/Settings_Port",
                        PortJson("Port.Test", 3, "Soft") + "," + PortJson("Port.Coal", 2, "Coal") + "," +
                            PortJson("Port.Gems", 1, "Hard") + "," + PortJson("Port.Big", 60, "Soft"));
        Ostrel::Game::GameServices::SetUser(User);
        Ostrel::Shared::DateTime::SetUtcNowSource([this] { return Now; });
        CachedDateTime::Reset();
        ASSERT_NE(Ostrel::Game::GameSettings::Instance(), nullptr);
        Generic().AdsLowProductionRewardFarm = BoosterReward("Booster.AdProduction");
        Generic().AdsLowProductionRewardStable = BoosterReward("Booster.AdStable");
        m_Errors.Take();
    }

    void TearDown() override
    {
        Boosters.GameDone();
        Towns.clear();
        SettingsFixture::TearDown();
    }

    static Ostrel::Game::GenericSettings& Generic()
    {
        return *Ostrel::Game::GameSettings::Instance()->Generic;
    }
    static PortSettings& Settings(std::string_view id = "Port.Test")
    {
        return *Ostrel::Game::GameSettings::Instance()->Ports->Get(
            Ostrel::Shared::SettingsID(std::string(id)));
    }
    static const BoosterSettings& BoosterOf(std::string_view id)
    {
        return *Ostrel::Game::GameSettings::Instance()->Boosters->Get(
            Ostrel::Shared::SettingsID(std::string(id)));
    }
    static Ostrel::Game::GeneralRewardDefinition BoosterReward(std::string_view id)
    {
        Ostrel::Game::GeneralRewardDefinition reward;
        reward.Booster = Ostrel::Shared::SettingsID(std::string(id));
        return reward;
    }

    // A new town of those settings at the given 1-based index, added to the booster manager and
    // initialised (GameInit) unless told otherwise; setRecord may prepare the record first.
    template <class Prepare>
    Town& AddTown(std::string_view settings, int32_t index, Prepare setRecord, bool init = true)
    {
        Town& town = Towns.emplace_back();
        town.Data.Port.InitDocks(Settings(settings).DockCount(), nullptr);
        town.Data.Init(&town.Stats);
        town.Data.LinkSave(&Saves);
        setRecord(town.Data);
        town.Port = std::make_unique<SimPort>(Settings(settings), Boosters, *ArtifactManager, index,
                                              town.Data, index == 1);
        town.Region = std::make_unique<Ostrel::Game::PortTown>(town.Port.get());
        Boosters.AddTown(*town.Region);
        if (init)
            town.Port->GameInit();
        return town;
    }
    Town& AddTown(std::string_view settings = "Port.Test", int32_t index = 1)
    {
        return AddTown(settings, index, [](Ostrel::Game::DataTown&) {});
    }

    // The port scene's facts: count docks shown, each on screen or not.
    static void ShowDocks(int32_t count, bool visible)
    {
        auto& board = Ostrel::Game::GameServices::BlackBoard();
        board.SetActiveDocksCount(count);
        board.ClearDocksVisibility(size_t(count));
        for (int32_t i = 0; i < count; ++i)
            board.DocksVisibility()[size_t(i)] = visible;
    }

    // Moves the clock by seconds (the per-frame cached clock follows at once).
    void Advance(double seconds)
    {
        Now = Now.AddSeconds(seconds);
        CachedDateTime::Reset();
    }

    std::shared_ptr<Ostrel::Game::UserBalances> User = std::make_shared<Ostrel::Game::UserBalances>();
    Ostrel::Shared::DateTime Now{2024, 5, 1, 12, 0, 0, Ostrel::Shared::DateTimeKind::Utc};
    // The save root of the towns' records.
    TestSupport::CountingSaveRequest Saves;
    Ostrel::Game::DataWorld World;
    Ostrel::Game::BasicArtifactManager Artifacts;
    // The artifact inventory new towns get.
    Ostrel::Game::IArtifactManager* ArtifactManager = &Artifacts;
    BoosterManager Boosters{World};
    std::deque<Town> Towns;
};

// A record of the given value per second, raw and boosted, for a unit's current level.
inline void SetOutput(SimUnit& unit, double raw, double boosted)
{
    auto rawData = std::make_shared<SimData>();
    rawData->ValuePerSec = LargeNumber(raw);
    auto boostedData = std::make_shared<SimData>(*rawData);
    boostedData->ValuePerSec = LargeNumber(boosted);
    unit.SimData().RawCurrentLevelData = rawData;
    unit.SimData().CurrentLevelData = boostedData;
}

// The factor the unit's boosters give its output per second, recomputed now.
inline double Boost(SimUnit& unit)
{
    unit.RecomputeLevelData();
    return unit.SimData().CurrentLevelData->ValuePerSec.ToDouble() /
           unit.SimData().RawCurrentLevelData->ValuePerSec.ToDouble();
}

} // namespace PortTest
