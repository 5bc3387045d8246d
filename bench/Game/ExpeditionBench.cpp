// The expedition manager's frame over the shipped settings: four towns of ten ships each, the map
// full (three expeditions, one of them running), the per-frame shuffle and generation walk and the
// state update every 0.5 s. Its peer in the same run is FirstTownBareSimPortFrame (GameBench.cpp):
// the economy of the late-game first town alone. Allocations are counted per frame once warm.
#include "Features/Expeditions/ExpeditionHost.h"
#include "Features/Expeditions/ExpeditionManager.h"
#include "Game/MainScene.h"
#include "Simulation/Boosters/GeneralReward.h"
#include "Simulation/Boosters/RewardHost.h"
#include "Simulation/Data/DataExpeditions.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "bench/AllocationCounter.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Random.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace Ostrel::Game;

constexpr float FRAME = 1.0f / 60.0f;
constexpr int32_t WARM_FRAMES = 600;

class BenchTown final : public IExpeditionTown
{
public:
    explicit BenchTown(const PortSettings& settings) : m_Settings(&settings) {}
    const Ostrel::Shared::SettingsID& ID() const override { return m_Settings->ID; }
    const ::PortSettings* Settings() const override { return m_Settings; }
    ::SimPort* SimPort() const override { return nullptr; }
    bool IsAvailable() const override { return true; }
    int32_t ShipsInService() const override { return 10; }
    int32_t ExclusiveShips() const override { return 1; }

private:
    const PortSettings* m_Settings;
};

// The game's clock moving by whole frames; the rewards made plainly, nothing saved or sent.
class BenchHost final : public IExpeditionHost
{
public:
    Ostrel::Shared::DateTime FrameUtcNow() const override { return Now; }
    Ostrel::Shared::DateTime UtcNow() const override { return Now; }
    int32_t RandomRange(int32_t min, int32_t max) override { return Engine::Random::Range(min, max); }
    float RandomRange(float min, float max) override { return Engine::Random::Range(min, max); }
    void RequestSave() override {}
    bool Unlocked() const override { return true; }
    std::unique_ptr<GeneralReward> CreateReward(const GeneralRewardDefinition& definition,
                                                ::SimPort* port) override
    {
        return GeneralReward::Create(definition, port, m_Rewards);
    }
    void Claim(const GeneralRewardHelper::RewardList&, std::string_view, ::SimPort*) override {}
    IArtifactManager* Artifacts() const override { return nullptr; }
    ::Statistics* TownStatistics(const Ostrel::Shared::SettingsID&) override { return nullptr; }
    void ExpeditionStarted(std::string_view, double) override {}
    void ExpeditionEnded(std::string_view) override {}
    void RequestNotificationPermissions() override {}
    int32_t SubscribeSchedule(std::function<void()>) override { return 1; }
    void UnsubscribeSchedule(int32_t) override {}
    bool ScheduleNotification(std::string_view, MobileNotifications::ECategory,
                              Ostrel::Shared::TimeSpan) override
    {
        return true;
    }

    Ostrel::Shared::DateTime Now{2024, 5, 1, 12, 0, 0, Ostrel::Shared::DateTimeKind::Utc};

private:
    IRewardHost m_Rewards;
};

void ExpeditionManagerFrame(benchmark::State& state)
{
    Engine::Debug::SetConsoleOutput(false);
    Engine::Random::InitState(7);
    // The settings' types, as the game registers them at start-up.
    MainScene::StartUp();
    const GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr)
        throw std::runtime_error("no settings");
    std::vector<std::unique_ptr<BenchTown>> towns;
    std::vector<IExpeditionTown*> regions;
    for (const Ostrel::Shared::SettingsID& id : settings->Generic->PortsInGame)
    {
        if (const PortSettings* port = settings->Ports->Get(id))
        {
            towns.push_back(std::make_unique<BenchTown>(*port));
            regions.push_back(towns.back().get());
        }
    }
    BenchHost host;
    DataExpeditions records;
    ExpeditionManager manager(records, host);
    manager.GameInit(regions);
    for (const IExpeditionTown* town : regions)
        manager.RegisterTownExpeditions(town->ID(), 3);
    manager.GameStart();
    const auto frame = [&]
    {
        host.Now = host.Now.AddSeconds(FRAME);
        manager.GameUpdate(FRAME);
    };
    for (int32_t i = 0; i < WARM_FRAMES; ++i)
        frame();
    if (manager.Count() < 3)
        throw std::runtime_error("the map is not full: " + std::to_string(manager.Count()) + " of " +
                                 std::to_string(regions.size()) + " towns");
    manager.StartExpedition(manager.At(0));
    for (int32_t i = 0; i < WARM_FRAMES; ++i)
        frame();
    const int32_t onMap = manager.Count();
    const int64_t before = Bench::AllocationCount();
    for (auto _ : state)
        frame();
    state.counters["allocs/frame"] =
        benchmark::Counter(double(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["towns"] = double(regions.size());
    state.counters["expeditions on the map"] = double(onMap);
    manager.GameDone();
    GameSettings::Reset();
}
BENCHMARK(ExpeditionManagerFrame)->Unit(benchmark::kNanosecond);

} // namespace
