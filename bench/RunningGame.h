#pragma once

// The game of the game benchmarks: started headless from the late-game save (bench/LateGameSave.h)
// in a data folder of its own, on a manual clock of 60 frames a second, and warmed up.

#include "Game/Game.h"
#include "Game/MainScene.h"
#include "Port/Town.h"
#include "Shared/DateTime.h"
#include "Shared/Log.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/DockSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "User/User.h"
#include "Utils/CachedDateTime.h"
#include "bench/LateGameSave.h"
#include "engine/Core/Application.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/Random.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace Bench
{

inline constexpr double RUNNING_FRAME = 1.0 / 60.0;
inline constexpr int32_t RUNNING_WARM_FRAMES = 3000;

namespace fs = std::filesystem;
using Ostrel::Game::Game;
using Ostrel::Shared::DateTime;

// The first town grown to that many docks (its dock looks repeated down the column), for the
// late-game town with all its visuals.
inline void GrowFirstTown(int32_t docks)
{
    Ostrel::Game::GameSettings& settings = *Ostrel::Game::GameSettings::Instance();
    PortSettings& port = *settings.Ports->Get(settings.Generic->InitialPort);
    DockSettings* looks = settings.Docks ? settings.Docks->Get(port.VisualDocks) : nullptr;
    if (looks == nullptr || looks->DockSettingArray.empty())
        throw std::runtime_error("the first town has no dock looks");
    const size_t shipped = looks->DockSettingArray.size();
    for (size_t i = shipped; i < size_t(docks); ++i)
        looks->DockSettingArray.push_back(looks->DockSettingArray[i % shipped]);
    port.m_DockCount = docks;
}

// The game, started from that save in a data folder of its own and warmed up.
class RunningGame
{
public:
    // docks > 0: the first town grown to that many docks; warmFrames frames run before it is used;
    // beforeStart, when given, runs over the loaded settings before the town is built.
    explicit RunningGame(int32_t docks = 0, int32_t warmFrames = RUNNING_WARM_FRAMES,
                         const std::function<void()>& beforeStart = {})
        : m_Dir(fs::temp_directory_path() / ("marigold_bench_game_" + std::to_string(::getpid())))
    {
        Engine::Debug::SetConsoleOutput(false);
        Ostrel::Shared::Log::TimeStamps = false;
        fs::create_directories(m_Dir);
        Engine::Paths::SetDataDirOverride(m_Dir);
        Engine::Prefs::Reset();
        // The phone's portrait screen, as the drawn frames' headless device has it: the game camera
        // is fitted to the screen when the town opens.
        Engine::Screen::SetSize(540, 960);
        Engine::Time::SetClock(m_Clock);
        Engine::Time::Reset();
        Engine::Random::InitState(7);
        DateTime::SetUtcNowSource([this] { return m_Now; });
        CachedDateTime::Reset();
        Ostrel::Game::GameServices::Reset();
        Ostrel::Game::MainScene::StartUp();
        Ostrel::Game::MainScene::Register();
        if (docks > 0)
            GrowFirstTown(docks);
        if (beforeStart)
            beforeStart();
        Bench::WriteLateGameSave(m_Now);
        Engine::Prefs::SetInt(Game::INTRO_PLAYED_KEY, 1);
        Engine::SceneManager::LoadScene(Ostrel::Game::MainScene::NAME);
        Game* game = Game::Instance();
        for (int32_t i = 0; i < 100 && game != nullptr && !game->Initialized(); ++i)
            Frame();
        if (game == nullptr || !game->Initialized() || game->ActiveTown() == nullptr)
            throw std::runtime_error("the game did not start");
        Ostrel::Game::GameServices::Unlocks().SetWaggonUnlocked(true);
        Ostrel::Game::GameServices::Unlocks().SetOfflineRewardUnlocked(true);
        for (int32_t i = 0; i < warmFrames; ++i)
            Frame();
    }
    ~RunningGame()
    {
        Engine::Application::Reset();
        Game::ResetStatics();
        Ostrel::Game::GameServices::Reset();
        Ostrel::Game::GameSettings::Reset();
        Engine::Prefs::Reset();
        Engine::Paths::Reset();
        Engine::Time::SetClock(nullptr);
        DateTime::SetUtcNowSource({});
        CachedDateTime::Reset();
        std::error_code ignored;
        fs::remove_all(m_Dir, ignored);
    }

    void Frame()
    {
        m_Clock->Advance(RUNNING_FRAME);
        Engine::Application::RunFrame();
    }
    // The economy of the shown town alone, as the root's booster and region steps run it.
    void BareFrame()
    {
        Game::Instance()->Boosters()->GameUpdate();
        Port().GameUpdate(float(RUNNING_FRAME));
    }

    SimPort& Port() const { return *Game::Instance()->ActiveTown()->SimPort(); }
    uint64_t Saves() const { return Game::User()->SaveCounter(); }

private:
    fs::path m_Dir;
    std::shared_ptr<Engine::ManualClock> m_Clock = std::make_shared<Engine::ManualClock>();
    DateTime m_Now{2024, 5, 1, 12, 0, 0, Ostrel::Shared::DateTimeKind::Utc};
};

} // namespace Bench
