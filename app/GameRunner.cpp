#include "GameRunner.h"

#include "DesktopWindow.h"
#include "GuiDemo.h"
#include "RenderDemo.h"

#include "Game/Loading/LoadingScene.h"
#include "Game/Loading/PlayGroundScenes.h"
#include "Game/MainScene.h"
#include "Shared/FPSManager.h"
#include "UI/GuiGame/Ads/GuiAdsDemo.h"
#include "UI/GuiGame/Widgets/GuiScreensDemo.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Application.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Device.h"
#include "engine/Core/Paths.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "engine/Platform/AndroidBridge.h"
#include "engine/Render/RenderDevice.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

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
// True when the run has reached its frame or time limit or was interrupted; the quit is asked for.
bool CheckLimits(const Engine::LaunchOptions& options)
{
    const bool framesDone = options.frames && Engine::Time::FrameCount() >= *options.frames;
    const bool secondsDone = options.seconds && Engine::Time::RealtimeSinceStartup() >= *options.seconds;
    if (!framesDone && !secondsDone && !g_Interrupted.load())
        return false;
    Engine::Application::Quit();
    return true;
}

// Connects the engine to the drawing and the window while they live: every frame is drawn and
// presented, moving the app to the background minimises the window, and the quit sequence writes
// the screenshot asked for (while the scene still exists).
class DisplayHooks
{
public:
    DisplayHooks(Engine::RenderDevice& device, DesktopWindow* window, std::filesystem::path screenshot)
    {
        Engine::Application::SetRenderHook(
            [&device]
            {
                device.RenderFrame();
                device.Present();
            });
        if (window != nullptr)
            Engine::AndroidBridge::SetMoveToBackHook([window] { window->Minimise(); });
        if (!screenshot.empty())
            m_Quitting = Engine::Application::Quitting().Subscribe([this] { WriteScreenshot(); });
        m_Device = &device;
        m_Screenshot = std::move(screenshot);
    }
    // Writes the screenshot asked for, once: at the end of the last frame, before the quit handlers
    // leave the region (or, for a quit from elsewhere, while the quit runs).
    void WriteScreenshot()
    {
        if (m_Screenshot.empty() || m_Written)
            return;
        m_Written = true;
        std::string error;
        m_ScreenshotFailed = !m_Device->SaveScreenshot(m_Screenshot, error);
        if (m_ScreenshotFailed)
            Engine::Debug::LogError("Screenshot not written: " + error);
        else
            Engine::Debug::Log("Screenshot written to " + m_Screenshot.string());
    }
    ~DisplayHooks()
    {
        Engine::Application::SetRenderHook({});
        Engine::AndroidBridge::SetMoveToBackHook({});
        if (m_Quitting != 0)
            Engine::Application::Quitting().Unsubscribe(m_Quitting);
    }
    DisplayHooks(const DisplayHooks&) = delete;
    DisplayHooks& operator=(const DisplayHooks&) = delete;

    bool ScreenshotFailed() const { return m_ScreenshotFailed; }

private:
    int32_t m_Quitting = 0;
    Engine::RenderDevice* m_Device = nullptr;
    std::filesystem::path m_Screenshot;
    bool m_Written = false;
    bool m_ScreenshotFailed = false;
};

void RegisterScenes()
{
    if (!Engine::SceneManager::IsSceneRegistered(MainSceneName))
        Ostrel::Game::MainScene::Register();
    Ostrel::Game::LoadingScene::Register();
    Ostrel::Game::PlayGroundScenes::Register();
    RegisterRenderDemo();
    RegisterGuiDemo();
    Ostrel::Game::GuiScreensDemo::Register();
    Ostrel::Game::GuiAdsDemo::Register();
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
    Ostrel::Game::MainScene::StartUp();
    RegisterScenes();
    // The game starts in its loading scene, which loads the main scene once the player is signed in.
    const std::string scene = options.scene.empty() ? std::string(LoadingSceneName) : options.scene;
    if (!Engine::SceneManager::IsSceneRegistered(scene))
    {
        std::cerr << "marigold: there is no scene '" << scene << "' (known: " << LoadingSceneName << ", "
                  << MainSceneName << ", " << Ostrel::Game::PlayGroundScenes::INIT_GAME_SCENE << ", "
                  << Ostrel::Game::PlayGroundScenes::SIGN_IN_SCENE << ", " << RenderDemoSceneName << ", "
                  << GuiDemoSceneName << ", " << Ostrel::Game::GuiScreensDemo::MainSceneName << ", "
                  << Ostrel::Game::GuiScreensDemo::StartSceneName << ")\n";
        return 2;
    }

    // Declared in this order so that the hooks go first, then the drawing, then the window.
    std::unique_ptr<DesktopWindow> window;
    std::unique_ptr<Engine::RenderDevice> device;
    std::optional<DisplayHooks> hooks;
    std::string error;
    if (!options.headless)
    {
        window = DesktopWindow::Open(error);
        if (!window)
        {
            std::cerr << "marigold: cannot open a window (" << error
                      << "); run with --headless to play without one\n";
            return 1;
        }
        device = Engine::RenderDevice::CreateForWindow(window->Handle(), error);
        window->UpdateScreenSize();
    }
    else
        device =
            Engine::RenderDevice::CreateHeadless(Engine::Screen::Width(), Engine::Screen::Height(), error);
    if (!device)
    {
        std::cerr << "marigold: cannot draw (" << error << ")\n";
        return 1;
    }
    hooks.emplace(*device, window.get(), options.screenshot);
    // Window and headless runs alike are paced at the frame-rate manager's rate; --fast runs the
    // same frames back to back.
    Engine::Application::SetPacing(options.fast ? Engine::Application::Pacing::AsFastAsPossible
                                                : Engine::Application::Pacing::RealTime);
    // The main scene's root starts the frame-rate manager itself, after the device options.
    if (scene != MainSceneName)
        Ostrel::FPSManager::Initialize();

    Engine::Debug::Log("Marigold starting; device " + Engine::Device::UniqueIdentifier() + ", data folder " +
                       Engine::Paths::PersistentDataPath().string() + ", drawing with " +
                       device->BackendName());
    Engine::SceneManager::LoadScene(scene, Engine::LoadSceneMode::Single);
    const int64_t frames = Engine::Application::Run(
        [&]
        {
            if (window)
                window->PumpEvents();
            if (CheckLimits(options))
                hooks->WriteScreenshot();
        });
    Engine::Debug::Log("Marigold stopped after " + std::to_string(frames) + " frames, " +
                       std::to_string(Engine::Time::RealtimeSinceStartup()) + " s of the game's clock");
    // A screenshot asked for and not written fails the run, so that scripts notice.
    return hooks->ScreenshotFailed() ? 1 : 0;
}

} // namespace App
