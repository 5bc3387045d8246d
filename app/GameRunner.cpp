#include "GameRunner.h"

#include "DesktopWindow.h"

#include "Shared/FPSManager.h"
#include "Shared/Json/TypeRegistry.h"
#include "Shared/TypeInfo.h"
#include "Simulation/JsonTypes.h"
#include "UI/GuiGame/GuiStringBuilder.h"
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

// What the game does once at start-up, before the first scene and before any JSON is read or
// written: the JSON type registrations, the type descriptions the member containers read, and
// the screens' number formatter for every number text.
void StartUp()
{
    Ostrel::RegisterJsonTypes();
    Ostrel::Unsorted::TypeInfo::SetDescriptions(&Ostrel::Shared::Json::TypeRegistry::Instance());
    Ostrel::Game::GuiStringBuilder::InstallDisplay();
}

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
    }
    // Window and headless runs alike are paced at the frame-rate manager's rate; --fast runs the
    // same frames back to back.
    Engine::Application::SetPacing(options.fast ? Engine::Application::Pacing::AsFastAsPossible
                                                : Engine::Application::Pacing::RealTime);
    Ostrel::FPSManager::Initialize();

    Engine::Debug::Log("Marigold starting; device " + Engine::Device::UniqueIdentifier() + ", data folder " +
                       Engine::Paths::PersistentDataPath().string());
    StartUp();
    RegisterScenes();
    Engine::SceneManager::LoadScene(MainSceneName, Engine::LoadSceneMode::Single);
    const int64_t frames = Engine::Application::Run(
        [&]
        {
            if (window)
                window->PumpEvents();
            CheckLimits(options);
            Ostrel::FPSManager::Update();
        });
    Engine::Debug::Log("Marigold stopped after " + std::to_string(frames) + " frames, " +
                       std::to_string(Engine::Time::RealtimeSinceStartup()) + " s of the game's clock");
    return 0;
}

} // namespace App
