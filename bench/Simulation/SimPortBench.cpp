// A town's frame and its offline earnings, on the shipped curves. The late-game town has 60 working
// docks at level 150, a captain on every unit (so every worker, waggon and ship runs without taps)
// and a global, a town and a dock booster running. Allocations are counted per frame once warm.
#include "Shared/DateTime.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/JsonTypes.h"
#include "Simulation/Meta/BasicArtifactManager.h"
#include "Simulation/Port/BoosterManager.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/ICaptainManager.h"
#include "Simulation/Services/ITown.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "Utils/CachedDateTime.h"
#include "bench/AllocationCounter.h"
#include "engine/Core/Random.h"
#include "engine/Core/Resources.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using Ostrel::Game::Currency;
using Ostrel::Game::GameServices;
using Ostrel::Game::GameSettings;
using Ostrel::Shared::DateTime;

constexpr int32_t DOCKS = 60;
constexpr int32_t LEVEL = 150;
// The production and the stable at their top level, so that cargo reaches every dock.
constexpr int32_t FEED_LEVEL = 300;
constexpr float FRAME = 1.0f / 60.0f;
constexpr int32_t WARM_FRAMES = 3000;

// A town of 60 docks with Meadowbay's level-1 values, on the given dock curve.
std::string LatePort(const std::string& name, const std::string& dockSetup)
{
    return R"({"$Type": "PortSettings", "m_Name": ")" + name + R"(",
    "ProductionInitValues": {"MaxLevel": 300, "ValuePerSec": 2, "Cost": {"m_Currency": "Soft", "m_Amount": 5},
        "LoadTime": 2.0, "TravelTime": 3.0, "UnloadTime": 1.0, "Workers": 1},
    "ProductionSimSetup": "Simulation.Production",
    "StableInitValues": {"MaxLevel": 300, "ValuePerSec": 2, "Cost": {"m_Currency": "Soft", "m_Amount": 6},
        "LoadTime": 1.0, "TravelTime": 2.0, "UnloadTime": 1.0, "Workers": 1},
    "StableSimSetup": "Simulation.Stable",
    "DockInitValues": {"MaxLevel": 300, "ValuePerSec": 1, "Cost": {"m_Currency": "Soft", "m_Amount": 4},
        "LoadTime": 1.0, "TravelTime": 4.0, "UnloadTime": 1.0, "Workers": 1,
        "UnlockCost": {"m_Currency": "Soft", "m_Amount": 300}},
    "DockSimSetup": ")" +
           dockSetup + R"(", "m_DockCount": 60, "ProducedCurrency": "Soft"})";
}

// The shipped dock curve makes each dock yield 3x the one before, so the stable's cargo goes almost
// all to the last docks; with this one every dock yields the same and all of them work.
const char* const EVEN_DOCKS = R"({"$Type": "SimulationSettings", "m_Name": "Simulation.EvenDocks",
    "Setup": {"UpgradeProgress": [{"StartLevel": 1, "ValueMult": 1.08, "CostMult": 1.15}],
              "StageSetups": [{"StartStage": 1, "ValueMult": 1.0, "CostMult": 1.0, "BuildMultCost": 1.0,
                               "ClearDebrisMultCost": 0.0, "ClearDebrisTime": 0.0}]}},)";

// The town on the shipped dock curve, and the one whose docks all work.
const char* const LATE_TOWN = "Port.Late";
const char* const EVEN_TOWN = "Port.LateEven";

// A data folder with the shipped settings whose towns are the two late-game ones.
class LateGameData
{
public:
    LateGameData() : m_Dir(fs::temp_directory_path() / ("marigold_bench_port_" + std::to_string(::getpid())))
    {
        const fs::path shipped = Engine::Resources::DataDir() / "Settings";
        fs::create_directories(m_Dir / "Settings");
        for (const fs::directory_entry& file : fs::directory_iterator(shipped))
            fs::copy_file(file.path(), m_Dir / "Settings" / file.path().filename(),
                          fs::copy_options::overwrite_existing);
        std::ofstream(m_Dir / "Settings" / "Settings_Port.json")
            << R"({"m_Settings": [)" << LatePort(LATE_TOWN, "Simulation.Docks") << ","
            << LatePort(EVEN_TOWN, "Simulation.EvenDocks") << "]}";
        AddEvenDocks(m_Dir / "Settings" / "Settings_Simulation.json");
        Engine::Resources::SetDataDir(m_Dir);
        // As the game does at start-up, before any settings load.
        Ostrel::RegisterJsonTypes();
        GameSettings::Reset();
    }
    ~LateGameData()
    {
        GameSettings::Reset();
        Engine::Resources::SetDataDir({});
        std::error_code ignored;
        fs::remove_all(m_Dir, ignored);
    }

private:
    static void AddEvenDocks(const fs::path& file)
    {
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string list = "\"m_Settings\": [";
        text.insert(text.find(list) + list.size(), EVEN_DOCKS);
        std::ofstream(file) << text;
    }

    fs::path m_Dir;
};

// Balances without the change log of the plain player data, as the real player data keeps them.
class BenchUser final : public Ostrel::Game::IUserData
{
public:
    bool HasEnough(const Currency& cost) const override { return !(m_Soft < cost.Amount()); }
    void AddCurrency(const Currency& amount, std::string_view) override { m_Soft += amount.Amount(); }
    void RemoveCurrency(const Currency& cost, std::string_view) override { m_Soft -= cost.Amount(); }
    int64_t AddPrestige(int64_t, std::string_view) override { return 0; }
    int64_t PlayerPrestige() const override { return 0; }
    const LargeNumber& Soft() const { return m_Soft; }

private:
    LargeNumber m_Soft;
};

class BenchCaptain final : public Ostrel::Game::IPortCaptain
{
public:
    int32_t Slots() const override { return 1; }
    const Ostrel::Shared::SettingsID& SettingsID() const override { return m_ID; }
    Currency Price() const override { return Currency::Soft(LargeNumber(0)); }
    int32_t UnlockLevel() const override { return 1; }
    std::vector<Ostrel::Game::IArtifact*>& TmpArtifacts() override { return m_None; }
    int32_t Name() const override { return 0; }
    Ostrel::Game::Sprite CaptainSprite() const override { return {}; }
    Ostrel::Game::Sprite BackgroundSprite() const override { return {}; }

private:
    Ostrel::Shared::SettingsID m_ID{"Captain.Bench"};
    std::vector<Ostrel::Game::IArtifact*> m_None;
};

// The late-game town, shown, with visibleDocks of its docks on screen.
class LateGameTown
{
public:
    LateGameTown(const char* settingsID, int32_t visibleDocks)
    {
        Engine::Random::InitState(7);
        DateTime::SetUtcNowSource([this] { return Now; });
        CachedDateTime::Reset();
        GameServices::Reset();
        GameServices::SetUser(std::make_shared<BenchUser>());
        GameServices::Unlocks().SetWaggonUnlocked(true);
        GameServices::Unlocks().SetOfflineRewardUnlocked(true);
        SimPort::ResetSharedState();
        GameSettings& settings = *GameSettings::Instance();
        PortSettings& late = *settings.Ports->Get(Ostrel::Shared::SettingsID(settingsID));
        Data.Init(&Stats);
        GameServices::SetActiveTownStatistics(&Stats);
        Data.Production.Level = FEED_LEVEL;
        Data.Stable.Level = FEED_LEVEL;
        Data.Port.InitDocks(DOCKS, &Stats);
        for (const auto& dock : Data.Port.m_Docks)
        {
            dock->Level = LEVEL;
            dock->Status = DockStatus::ACTIVE;
        }
        Port = std::make_unique<SimPort>(late, Boosters, Artifacts, 1, Data, true);
        Region = std::make_unique<Ostrel::Game::PortTown>(Port.get());
        Boosters.AddTown(*Region);
        Port->GameInit();
        Boosters.GameStart();
        Port->GameStart();
        Hire(Port->Production());
        Hire(Port->Stable());
        for (const auto& dock : Port->Docks())
            Hire(*dock);
        ApplyBoosters(settings);
        auto& board = GameServices::BlackBoard();
        board.SetActiveDocksCount(DOCKS);
        board.ClearDocksVisibility(DOCKS);
        for (int32_t i = 0; i < visibleDocks; ++i)
            board.DocksVisibility()[size_t(i)] = true;
        Port->OnActivate();
        for (int32_t i = 0; i < WARM_FRAMES; ++i)
            Frame();
    }
    ~LateGameTown()
    {
        Boosters.GameDone();
        Port.reset();
        GameServices::Reset();
        SimPort::ResetSharedState();
        DateTime::SetUtcNowSource({});
        CachedDateTime::Reset();
    }

    void Frame()
    {
        Boosters.GameUpdate();
        Port->GameUpdate(FRAME);
    }

    DateTime Now{2024, 5, 1, 12, 0, 0, Ostrel::Shared::DateTimeKind::Utc};
    Statistics Stats;
    Ostrel::Game::DataTown Data;
    Ostrel::Game::DataWorld World;
    Ostrel::Game::BasicArtifactManager Artifacts;
    BoosterManager Boosters{World};
    std::unique_ptr<SimPort> Port;
    std::unique_ptr<Ostrel::Game::PortTown> Region;

private:
    void Hire(SimUnit& unit)
    {
        Captains.push_back(std::make_unique<BenchCaptain>());
        Port->AssignCaptain(&unit, Captains.back().get(), {});
    }

    void ApplyBoosters(GameSettings& settings)
    {
        for (const char* id : {"Booster.Global_2x_1h", "Booster.Town_2x_1h", "Booster.Ship_Capacity_1"})
        {
            auto booster =
                BoosterManager::CreateBooster(*settings.Boosters->Get(Ostrel::Shared::SettingsID(id)));
            if (std::string_view(id).starts_with("Booster.Global"))
                Boosters.ApplyGlobalBooster(*booster);
            else
                Boosters.ApplyPortBooster(*Port, *booster);
        }
    }

    std::vector<std::unique_ptr<BenchCaptain>> Captains;
};

void LateGameFrame(benchmark::State& state)
{
    LateGameData data;
    LateGameTown town(state.range(1) != 0 ? EVEN_TOWN : LATE_TOWN, int32_t(state.range(0)));
    const int64_t before = Bench::AllocationCount();
    for (auto _ : state)
        town.Frame();
    state.counters["allocs/frame"] =
        benchmark::Counter(double(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["ships"] = double(town.Port->GetNumberOfShips());
    bool limited = false;
    state.counters["income/s"] = town.Port->GetTotalProductionPerSecWithBoosters(limited).ToDouble();
    state.counters["coins"] = static_cast<const BenchUser&>(*GameServices::User()).Soft().ToDouble();
}
// All 60 docks on screen (each updated every frame) and the usual view of 6; on the shipped dock
// curve and with every dock working.
BENCHMARK(LateGameFrame)
    ->ArgNames({"visible", "even"})
    ->ArgsProduct({{60, 6}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void OfflineEarnings(benchmark::State& state)
{
    LateGameData data;
    LateGameTown town(LATE_TOWN, 6);
    const double away = double(state.range(0)) * 86400.0;
    const DateTime departure = town.Now;
    double measured = 0;
    for (auto _ : state)
    {
        town.Now = departure;
        CachedDateTime::Reset();
        town.Port->OnDeactivate();
        town.Now = departure.AddSeconds(away);
        CachedDateTime::Reset();
        town.Port->OnActivate();
        benchmark::DoNotOptimize(town.Port->WaitingOfflineMoney());
        measured = town.Port->OfflineTimeUncapped();
        town.Port->ClaimOfflineMoney(false, false);
    }
    state.counters["away s"] = measured;
}
// Days away: the cost does not grow with the time away.
BENCHMARK(OfflineEarnings)->ArgName("days")->Arg(1)->Arg(30)->Arg(365)->Unit(benchmark::kMicrosecond);

} // namespace
