/*
 * Hosts one complete game inside the benchmark process and steps it on demand. Construction clears
 * the process-wide state, points the engine at a temporary folder, a hand-driven clock and a fixed
 * random seed, then loads the main scene and runs frames until a town is active. After that a
 * caller either steps frames, steps the economy alone, or hands control to the engine's own loop,
 * which ends the game. Since engine and game state is global and the folder is named by process
 * id, one instance must be gone before the next is built.
 */
#include "bench/Play/PlayedGame.h"

#include "Game/Game.h"
#include "Game/MainScene.h"
#include "Plugins/Analytics/Analytics.h"
#include "Plugins/Notifications/MobileNotifications.h"
#include "Plugins/OnlineStatus/OnlineStatus.h"
#include "Plugins/RemoteConfig/RemoteConfig.h"
#include "Port/Town.h"
#include "Shared/Log.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiScreen.h"
#include "User/Components/UserLeaderboard.h"
#include "User/Save/UserComponentIO.h"
#include "User/User.h"
#include "User/UserServices.h"
#include "Utils/ANRCrasher.h"
#include "Utils/AudioManager.h"
#include "Utils/CachedDateTime.h"
#include "Utils/GameOptions.h"
#include "bench/EveryFeatureSave.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Application.h"
#include "engine/Core/Debug.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/Random.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Screen.h"
#include "engine/Platform/AnalyticsService.h"
#include "engine/Platform/LocalNotifications.h"
#include "engine/Platform/Network.h"
#include "engine/Platform/RemoteConfigService.h"
#include "engine/Render/RenderDevice.h"
#include "engine/Render/SortingLayer.h"
#include "support/Globals.h"

#include <chrono>
#include <stdexcept>
#include <unistd.h>

namespace PlayBench
{

namespace fs = std::filesystem;
using Ostrel::Game::Game;
using Ostrel::Shared::DateTime;
using Ostrel::Shared::SettingsID;

namespace
{

// Used for both the engine's screen and the headless device, so that the layout and the drawn
// picture have the same size.
constexpr int32_t SCREEN_WIDTH = 540;
constexpr int32_t SCREEN_HEIGHT = 960;

// Every global of the engine and the game back to a fresh process: the test programs' reset and
// the game root's own statics.
void ResetEverything()
{
    TestSupport::ResetGlobals();
    Game::ResetStatics();
    Ostrel::Game::GameOptions::Reset();
    Ostrel::Game::AudioManager::Reset();
    Ostrel::Game::User::ResetClassState();
    Ostrel::Game::UserComponentIO::Reset();
    Ostrel::Game::UserServices::Reset();
    Ostrel::Plugins::ANRCrasher::Done();
    Ostrel::Game::Analytics::Reset();
    Ostrel::Game::RemoteConfig::Reset();
    Ostrel::Game::OnlineStatus::Reset();
    Ostrel::MobileNotifications::Reset();
    Engine::AnalyticsService::Reset();
    Engine::RemoteConfigService::Reset();
    Engine::Network::Reset();
    Engine::LocalNotifications::Reset();
    Engine::Prefs::Reset();
    Engine::SortingLayer::Reset();
    Engine::AudioMixer::Reset();
}

// Reads one of the process's clocks in seconds.
double CpuSeconds(clockid_t clock)
{
    // Whole seconds plus nanoseconds: 2 s and 500000000 ns give 2.5. Callers subtract two
    // readings, so the clock's starting point does not matter.
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

} // namespace

PlayedGame::PlayedGame(Start start)
    : m_Dir(fs::temp_directory_path() / ("marigold_bench_play_" + std::to_string(::getpid()))),
      m_Now(2024, 5, 1, 12, 0, 0, Ostrel::Shared::DateTimeKind::Utc)
{
    // Has to precede the setup below, which writes into the same globals, the intro preference
    // among them.
    ResetEverything();
    Engine::Debug::SetConsoleOutput(false);
    Engine::AudioSystem::SetDriver("dummy");
    Ostrel::Shared::Log::TimeStamps = false;
    // With an error code given, remove_all reports a failure instead of throwing, so a folder that
    // cannot be removed does not end the run here.
    std::error_code ignored;
    fs::remove_all(m_Dir, ignored);
    fs::create_directories(m_Dir);
    Engine::MainThreadQueue::BindToCurrentThread();
    Engine::Paths::SetDataDirOverride(m_Dir);
    Engine::Screen::SetSize(SCREEN_WIDTH, SCREEN_HEIGHT);
    Engine::Time::SetClock(m_Clock);
    Engine::Random::InitState(7);
    // The source reads m_Now at each call, so changing the member is enough to move the game's
    // calendar. It captures this, which stays valid because the class cannot be copied.
    DateTime::SetUtcNowSource([this] { return m_Now; });
    CachedDateTime::Reset();
    Ostrel::Game::MainScene::StartUp();
    Ostrel::Game::MainScene::Register();
    // The save has to exist before the scene is loaded, as the game starts from it.
    if (start == Start::LateGameSave)
        Bench::WriteEveryFeatureSave(m_Now);
    Engine::Prefs::SetInt(Game::INTRO_PLAYED_KEY, 1);
    Engine::SceneManager::LoadScene(Ostrel::Game::MainScene::NAME);
    Game* game = Game::Instance();
    // At most 100 frames, about 3.3 s of game clock at 1/30 s each. They count towards
    // GameSeconds, as do the settling frames of a late game.
    for (int32_t i = 0; i < 100 && game != nullptr && !game->Initialized(); ++i)
        Frame();
    if (game == nullptr || !game->Initialized() || game->ActiveTown() == nullptr)
        throw std::runtime_error("the game did not start");
    if (start == Start::LateGameSave)
        SettleLateGame();
}

void PlayedGame::SettleLateGame()
{
    // The league the player starts from its widget, then the screens that open by themselves at
    // the start of a session (the first offers' popups, the league's start) closed as they come.
    Game::User()->Get<Ostrel::Game::UserLeaderboard>()->StartLeague();
    for (int32_t i = 0; i < SETTLE_FRAMES; ++i)
    {
        Frame();
        // Closes at most one screen per frame, so stacked screens go over successive frames.
        if (Ostrel::Game::GuiScreen* top = Ostrel::Game::GuiGameMain::Instance()->Top())
            top->Close();
    }
}

PlayedGame::~PlayedGame()
{
    // The hook holds a reference to the device, which is destroyed with the members after this
    // body, so it must be removed first.
    StopDrawing();
    ResetEverything();
    Engine::Paths::Reset();
    std::error_code ignored;
    fs::remove_all(m_Dir, ignored);
}

bool PlayedGame::StartDrawing(std::string& error, int32_t drawEvery)
{
    // A second call keeps the existing device and only installs a new hook with its own drawEvery.
    if (!m_Device)
        m_Device = Engine::RenderDevice::CreateHeadless(SCREEN_WIDTH, SCREEN_HEIGHT, error);
    if (!m_Device)
        return false;
    Engine::RenderDevice& device = *m_Device;
    // The window's render hook: the frame drawn and presented inside the engine's frame.
    m_HookFrames = 0;
    Engine::Application::SetRenderHook(
        [this, &device, drawEvery]
        {
            // The count is tested before it grows, so the first frame draws: with drawEvery 30,
            // frames 0, 30, 60 and so on. drawEvery must not be zero.
            if (m_HookFrames++ % drawEvery != 0)
                return;
            device.RenderFrame();
            device.Present();
        });
    return true;
}

void PlayedGame::StopDrawing()
{
    // Only the hook goes; the device stays, so the last picture can still be saved.
    Engine::Application::SetRenderHook({});
}

bool PlayedGame::SaveScreenshot(const fs::path& file, std::string& error)
{
    if (!m_Device)
        return error = "nothing is drawn", false;
    return m_Device->SaveScreenshot(file, error);
}

void PlayedGame::Frame(double seconds)
{
    // Clock and calendar move before the frame runs, and the cached date is dropped, so that the
    // frame sees the new time.
    m_Clock->Advance(seconds);
    m_Now = m_Now.AddSeconds(seconds);
    m_GameSeconds += seconds;
    CachedDateTime::Reset();
    Engine::Application::RunFrame();
}

void PlayedGame::Frames(int32_t count, double seconds)
{
    for (int32_t i = 0; i < count; ++i)
        Frame(seconds);
}

void PlayedGame::BareFrame()
{
    // Neither the clock, the calendar nor GameSeconds moves here; the port is simply told that
    // 1/30 s has passed.
    Game::Instance()->Boosters()->GameUpdate();
    Port().GameUpdate(float(FRAME_SECONDS));
}

PlayedGame::LoopFigures PlayedGame::RunLoop(bool paced, double warmSeconds, double wallSeconds)
{
    using Clock = std::chrono::steady_clock;
    // The engine's clock follows real time from here on (a paced run sleeps on it); an unpaced
    // run installs a frame clock of its own.
    Engine::Time::SetClock(nullptr);
    Engine::Application::SetPacing(paced ? Engine::Application::Pacing::RealTime
                                         : Engine::Application::Pacing::AsFastAsPossible);
    LoopFigures figures;
    const Clock::time_point start = Clock::now();
    Clock::time_point measureStart;
    double threadStart = 0.0;
    double processStart = 0.0;
    int64_t framesStart = 0;
    bool measuring = false;
    const int64_t frames = Engine::Application::Run(
        [&]
        {
            // The calendar moves with the frames the game sees.
            m_Now = m_Now.AddSeconds(Engine::Time::UnscaledDeltaTime());
            CachedDateTime::Reset();
            const Clock::time_point now = Clock::now();
            const double elapsed = std::chrono::duration<double>(now - start).count();
            // Both limits count from start, while WallSeconds counts from the frame that opened
            // the stretch. With 1 s warm and 5 s measured, opening at 1.02 s and closing at 6.01 s
            // gives 4.99 s, the length the processor times also cover.
            if (!measuring && elapsed >= warmSeconds)
            {
                measuring = true;
                measureStart = now;
                // This clock counts the calling thread only, so both readings must come from this
                // callback.
                threadStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
                processStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
                framesStart = Engine::Time::FrameCount();
            }
            else if (measuring && elapsed >= warmSeconds + wallSeconds)
            {
                figures.WallSeconds = std::chrono::duration<double>(now - measureStart).count();
                figures.ThreadCpuSeconds = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadStart;
                figures.ProcessCpuSeconds = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart;
                figures.Frames = Engine::Time::FrameCount() - framesStart;
                figures.TargetFrameRate = Engine::Time::TargetFrameRate();
                Engine::Application::Quit();
            }
        });
    figures.AllFrames = frames;
    return figures;
}

// Needs an active town, which the constructor has checked; not for use after RunLoop, which ends
// the game.
SimPort& PlayedGame::Port() const
{
    return *Game::Instance()->ActiveTown()->SimPort();
}

} // namespace PlayBench
