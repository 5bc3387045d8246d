#include "GameRunner.h"

#include "DesktopWindow.h"

#include "Shared/Json/AnimationData.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Application.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Device.h"
#include "engine/Core/Paths.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Time.h"
#include "engine/Platform/AndroidBridge.h"

#include <atomic>
#include <csignal>
#include <iostream>
#include <optional>

namespace App
{

namespace
{
constexpr int32_t kWindowFrameRate = 60;

std::atomic<bool> g_Interrupted{false};

void OnSignal(int)
{
    g_Interrupted.store(true);
}

// Quits as a window close would, once the frame or time limit is reached or on SIGINT/SIGTERM.
void CheckLimits(const Engine::LaunchOptions& options)
{
    const bool framesDone = options.frames && Engine::Time::FrameCount() >= *options.frames;
    const bool secondsDone = options.seconds && Engine::Time::RealtimeSinceStartup() >= *options.seconds;
    if (framesDone || secondsDone || g_Interrupted.load())
        Engine::Application::Quit();
}

// Connects the engine to the window while both live: frames are presented in it, and moving the
// app to the background minimises it.
class WindowHooks
{
public:
    explicit WindowHooks(DesktopWindow& window)
    {
        Engine::Application::SetRenderHook([&window] { window.Present(); });
        Engine::AndroidBridge::SetMoveToBackHook([&window] { window.Minimise(); });
    }
    ~WindowHooks()
    {
        Engine::Application::SetRenderHook({});
        Engine::AndroidBridge::SetMoveToBackHook({});
    }
    WindowHooks(const WindowHooks&) = delete;
    WindowHooks& operator=(const WindowHooks&) = delete;
};

void RegisterScenes()
{
    if (!Engine::SceneManager::IsSceneRegistered(MainSceneName))
        Engine::SceneManager::RegisterScene(MainSceneName, [](Engine::Scene&) {});
}
} // namespace

int RunGame(const Engine::LaunchOptions& options)
{
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    if (!options.dataDir.empty())
        Engine::Paths::SetDataDirOverride(options.dataDir);

    // Headless runs make every sound on the silent dummy device.
    if (options.headless)
        Engine::AudioSystem::SetDriver("dummy");
    Ostrel::Shared::Json::AnimationData::Install();

    std::unique_ptr<DesktopWindow> window;
    std::optional<WindowHooks> hooks; // dropped before the window closes
    if (!options.headless)
    {
        std::string error;
        window = DesktopWindow::Open(error);
        if (!window)
        {
            std::cerr << "marigold: cannot open a window (" << error
                      << "); run with --headless to play without one\n";
            return 1;
        }
        hooks.emplace(*window);
        if (Engine::Time::TargetFrameRate() <= 0)
            Engine::Time::SetTargetFrameRate(kWindowFrameRate);
    }

    Engine::Debug::Log("Marigold starting; device " + Engine::Device::UniqueIdentifier() + ", data folder " +
                       Engine::Paths::PersistentDataPath().string());
    RegisterScenes();
    Engine::SceneManager::LoadScene(MainSceneName, Engine::LoadSceneMode::Single);
    Engine::Application::Run(
        [&]
        {
            if (window)
                window->PumpEvents();
            CheckLimits(options);
        });
    return 0;
}

} // namespace App
