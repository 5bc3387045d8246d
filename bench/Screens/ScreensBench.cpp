// The screen framework under load, on the main GUI as the game builds it (every framework popup and
// the flyovers layer) over a 540 x 960 screen, with a list screen open underneath:
//  - BM_PopupOpenClose: one round opens the generic popup over the list screen and closes it again
//    1000 times, with a frame after each open and each close;
//  - BM_FlyoverBurstFrame: one round is a burst of 30 flying coins, 0.05 s apart, flown for 2 s
//    (120 timed frames of a 60th of a second), then 1.5 s untimed in which the last ones land;
//  - BM_IdleFrame: the same screen's frame with nothing flying, as the peer of the burst's frames;
//  - BM_ShopOpenClose: as BM_PopupOpenClose, the shop with every product on sale (every offer
//    running) opened over the list screen and closed, 100 times a round, its catalogue ready on the
//    local store;
//  - BM_ShopFrame: BM_IdleFrame's frame with that shop open (its widgets' price checks and
//    countdowns), as the peer of BM_IdleFrame.
// A frame is the whole frame loop without drawing (updates, routines, tweens, animations, the
// canvas layout); BM_FlyoverBurstFrameDrawn adds the headless software drawing of each frame.
// Reported per round: the heap bytes in use after the round compared with after the first round
// ("heap_growth_B", from glibc's mallinfo2), the allocations per round, and for the frame benches the
// mean and the worst frame as a share of a 60 fps frame.
#define MARIGOLD_DEFINE_ALLOCATION_COUNTER
#include "bench/AllocationCounter.h"
#include "bench/FrameCost.h"

#include "Features/Shop/GuiIAPShopScreen.h"
#include "Features/Shop/IAPManager.h"
#include "Features/Shop/ShopPart.h"
#include "Shared/Json/TypeRegistry.h"
#include "Simulation/JsonTypes.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiScrollListScreen.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/User.h"
#include "Utils/CachedDateTime.h"
#include "Utils/Json/AnimationData.h"
#include "Utils/TypeInfo.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Application.h"
#include "engine/Core/Debug.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Random.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Platform/LocalStore.h"
#include "engine/Render/RenderDevice.h"
#include "engine/Tween/Tweens.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <memory>
#include <string>

namespace
{

using Ostrel::Game::GuiFlyovers;
using Ostrel::Game::GuiGameMain;

constexpr double kFrame = Bench::kFrameSeconds;
constexpr int32_t kOpenCloses = 1000;
constexpr int32_t kShopOpenCloses = 100;
constexpr int32_t kBurst = 30;
constexpr int32_t kBurstFrames = 120;
// Frames after the timed ones in which the last flyovers of a burst land, so every round starts
// with all of them back in their pool.
constexpr int32_t kSettleFrames = 90;

int64_t HeapInUse()
{
    return static_cast<int64_t>(mallinfo2().uordblks);
}

// The shop's player and catalogue, as the game's shop part holds them.
struct Shop
{
    std::unique_ptr<Ostrel::Game::User> player;
    std::unique_ptr<Ostrel::Game::IAPManager> catalogue;
};

struct Scene
{
    std::shared_ptr<Engine::ManualClock> clock;
    GuiGameMain* main = nullptr;
    Engine::Transform* source = nullptr;
    Shop shop;
};

// A new player whose every offer runs, the shop's screens in the main GUI and its catalogue handed
// to the local store (its records in a fresh folder).
Shop InstallShop(GuiGameMain& main)
{
    char folder[] = "/tmp/marigold-bench-shop-XXXXXX";
    if (mkdtemp(folder) != nullptr)
        Engine::Paths::SetDataDirOverride(folder);
    Shop shop;
    shop.player = std::make_unique<Ostrel::Game::User>(Ostrel::Game::PlayerComponents::Set(), true);
    Ostrel::Game::PlayerComponents::Install(*shop.player);
    auto& data = *shop.player->Get<Ostrel::Game::UserData>();
    for (const IAPSettings* product : Ostrel::Game::GameSettings::Instance()->IAP->GetAllOf(true))
    {
        const auto* offer = dynamic_cast<const IAPSettings_LimitedOffer*>(product);
        if (auto* run = offer != nullptr ? data.Shop().AddLimitedOffer(offer, true) : nullptr)
            run->End = CachedDateTime::Now().AddSeconds(86400.0);
    }
    // The bundles without an artifact inventory say so at every fill; the figures need no log.
    Engine::Debug::SetConsoleOutput(false);
    Engine::StoreService::Install(std::make_shared<Engine::LocalStore>());
    shop.catalogue = std::make_unique<Ostrel::Game::IAPManager>();
    Ostrel::Game::ShopPart::Install(&main, *shop.player);
    shop.catalogue->Initialize();
    return shop;
}

// The main GUI driven by hand as the game root drives it, with the list screen open (and the shop
// ready to open, when asked).
Scene MakeScene(bool withShop = false)
{
    Scene scene;
    // As the game does at start-up, before any settings load.
    Ostrel::RegisterJsonTypes();
    Ostrel::Unsorted::TypeInfo::SetDescriptions(&Ostrel::Shared::Json::TypeRegistry::Instance());
    Engine::Application::Reset();
    Engine::AudioSystem::SetDriver("dummy");
    scene.clock = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(scene.clock);
    Engine::Screen::SetSize(540, 960);
    Engine::Tweens::SetCapacity(3125, 50);
    Engine::Random::InitState(24);
    Ostrel::Shared::Json::AnimationData::Install(); // the screens' clips, as the game installs them
    Engine::GameObject* hud = Engine::GameObject::Create("HUD");
    Engine::RectTransform* coins = Engine::RectTransform::Create("Coins", &hud->GetTransform());
    coins->GetTransform().SetPosition({60.0f, 920.0f, 0.0f});
    Engine::RectTransform* source = Engine::RectTransform::Create("Source", &hud->GetTransform());
    source->GetTransform().SetPosition({270.0f, 400.0f, 0.0f});
    scene.source = &source->GetTransform();
    scene.main =
        Ostrel::Game::GuiScreenBuilders::BuildMainGui({&coins->GetTransform(), nullptr, nullptr, nullptr});
    if (withShop)
        scene.shop = InstallShop(*scene.main);
    scene.main->GameInit();
    scene.main->GameStart();
    scene.main->OpenScreen<Ostrel::Game::GuiScrollListScreen>(false);
    return scene;
}

void Frame(Scene& scene)
{
    scene.clock->Advance(kFrame);
    Engine::Application::RunFrame();
    scene.main->GameUpdate(static_cast<float>(kFrame), static_cast<float>(kFrame));
}

void EndScene(Scene& scene);

// Rounds of step, reporting the heap growth after the first round and the allocations per round.
template <class Round>
void MeasureRounds(benchmark::State& state, Round&& round)
{
    round(); // warm: pools, text layouts, sprites and the popups' first openings
    int64_t afterFirst = -1;
    int64_t rounds = 0;
    const int64_t allocations = Bench::AllocationCount();
    for (auto _ : state)
    {
        round();
        if (afterFirst < 0)
            afterFirst = HeapInUse();
        ++rounds;
    }
    state.counters["heap_growth_B"] = double(HeapInUse() - afterFirst);
    state.counters["allocs/round"] = benchmark::Counter(double(Bench::AllocationCount() - allocations),
                                                        benchmark::Counter::kAvgIterations);
    state.counters["rounds"] = double(rounds);
}

void BM_PopupOpenClose(benchmark::State& state)
{
    Scene scene = MakeScene();
    Frame(scene);
    MeasureRounds(state,
                  [&]
                  {
                      for (int32_t i = 0; i < kOpenCloses; ++i)
                      {
                          scene.main->ShowPopup("Harbour news", "A merchant ship is due at noon.", false);
                          Frame(scene);
                          scene.main->Top()->Close();
                          Frame(scene);
                      }
                  });
    if (scene.main->Stack().size() != 1)
        state.SkipWithError("the list screen is not alone on the stack");
    EndScene(scene);
}

// The scene's objects go, then the shop's player and catalogue.
void EndScene(Scene& scene)
{
    if (scene.shop.player)
        Ostrel::Game::ShopPart::Uninstall(scene.main);
    Engine::Application::Reset();
    scene.shop.catalogue.reset();
    Engine::StoreService::Reset();
    Engine::MainThreadQueue::Reset();
    Ostrel::Game::PlayerComponents::Uninstall();
    scene.shop.player.reset();
}

void BM_ShopOpenClose(benchmark::State& state)
{
    Scene scene = MakeScene(true);
    for (int32_t i = 0; i < 3; ++i)
        Frame(scene);
    if (!Ostrel::Game::IAPManager::IsAvailable())
        state.SkipWithError("the store is not ready");
    MeasureRounds(state,
                  [&]
                  {
                      for (int32_t i = 0; i < kShopOpenCloses; ++i)
                      {
                          scene.main->OpenScreen<Ostrel::Game::GuiIAPShopScreen>(false);
                          Frame(scene);
                          scene.main->Top()->Close();
                          Frame(scene);
                      }
                  });
    auto* shop = scene.main->FindScreen<Ostrel::Game::GuiIAPShopScreen>();
    size_t shown = 0;
    for (IAPSettings::ECategory category : Ostrel::Game::ShopRules::CATEGORIES)
        shown += shop->ShopItems(category).size();
    state.counters["products"] = double(shown);
    if (scene.main->Stack().size() != 1)
        state.SkipWithError("the list screen is not alone on the stack");
    EndScene(scene);
}

// One burst round, timing every frame; max and sum are kept across rounds.
struct FrameTimes
{
    double sum = 0.0;
    double worst = 0.0;
    int64_t frames = 0;
};

void BurstRound(Scene& scene, FrameTimes& times, bool burst, Engine::RenderDevice* device)
{
    if (burst)
        scene.main->Flyovers()->GenerateMulti(GuiFlyovers::EType::MultiSoftCurrency, *scene.source,
                                              {60.0f, 40.0f}, kBurst, 0.05f, true);
    for (int32_t i = 0; i < kBurstFrames; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        Frame(scene);
        if (device != nullptr)
            device->RenderFrame();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        times.sum += seconds;
        times.worst = std::max(times.worst, seconds);
        ++times.frames;
    }
    for (int32_t i = 0; i < kSettleFrames; ++i)
        Frame(scene);
}

void ReportFrames(benchmark::State& state, const FrameTimes& times, const Scene& scene)
{
    const double mean = times.sum / double(std::max<int64_t>(times.frames, 1));
    state.counters["us/frame"] = mean * 1e6;
    state.counters["frame_share_%"] = 100.0 * mean / kFrame;
    state.counters["worst_frame_share_%"] = 100.0 * times.worst / kFrame;
    state.counters["flyovers_left"] = scene.main->Flyovers()->ActiveCount();
}

void RunFrames(benchmark::State& state, bool burst, bool draw, bool shopOpen = false)
{
    std::unique_ptr<Engine::RenderDevice> device;
    if (draw)
    {
        std::string error;
        device = Engine::RenderDevice::CreateHeadless(540, 960, error);
        if (!device)
        {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    Scene scene = MakeScene(shopOpen);
    Frame(scene);
    if (shopOpen)
        scene.main->OpenScreen<Ostrel::Game::GuiIAPShopScreen>(false);
    Frame(scene);
    FrameTimes times;
    bool warm = true;
    MeasureRounds(state,
                  [&]
                  {
                      FrameTimes round;
                      BurstRound(scene, round, burst, device.get());
                      if (!warm)
                      {
                          times.sum += round.sum;
                          times.frames += round.frames;
                          times.worst = std::max(times.worst, round.worst);
                      }
                      warm = false;
                  });
    ReportFrames(state, times, scene);
    EndScene(scene);
    device.reset();
}

void BM_FlyoverBurstFrame(benchmark::State& state)
{
    RunFrames(state, true, false);
}

void BM_IdleFrame(benchmark::State& state)
{
    RunFrames(state, false, false);
}

void BM_FlyoverBurstFrameDrawn(benchmark::State& state)
{
    RunFrames(state, true, true);
}

void BM_ShopFrame(benchmark::State& state)
{
    RunFrames(state, false, false, true);
}

void BM_IdleFrameDrawn(benchmark::State& state)
{
    RunFrames(state, false, true);
}

} // namespace

BENCHMARK(BM_PopupOpenClose)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FlyoverBurstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ShopOpenClose)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ShopFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FlyoverBurstFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IdleFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(3);
