#include "GameRunner.h"

#include "DataFolderLock.h"
#include "DesktopWindow.h"
#include "GuiDemo.h"
#include "PlayScript.h"
#include "RenderDemo.h"
#include "SaveExport.h"

#include "Game/Loading/LoadingScene.h"
#include "Game/Loading/PlayGroundScenes.h"
#include "Game/MainScene.h"
#include "Shared/DateTime.h"
#include "UI/GuiGame/Ads/GuiAdsDemo.h"
#include "UI/GuiGame/Widgets/GuiScreensDemo.h"
#include "Utils/FPSManager.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Application.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Device.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/Random.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "engine/Input/SdlInput.h"
#include "engine/Platform/AndroidBridge.h"
#include "engine/Platform/BackgroundWorker.h"
#include "engine/Render/RenderDevice.h"
#include "engine/Render/Renderer.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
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

// Near the process's start: the watch below counts from here.
const std::chrono::steady_clock::time_point g_ProcessStart = std::chrono::steady_clock::now();

// Watches for the first frame that draws the object of a name (one of the renderers below it
// drawn): logs the time since the start and asks for the quit.
class FirstDrawnWatch
{
public:
    explicit FirstDrawnWatch(std::string name) : m_Name(std::move(name)) {}

    // Whether the object is there and active, so that this frame would draw it.
    bool Shown() const
    {
        const Engine::GameObject* object = Engine::GameObject::Find(m_Name);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // After a frame was drawn.
    void Check()
    {
        if (m_Seen || !Shown())
            return;
        for (const Engine::Renderer* renderer :
             Engine::GameObject::Find(m_Name)->GetComponentsInChildren<Engine::Renderer>())
        {
            if (!renderer->IsVisible())
                continue;
            m_Seen = true;
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - g_ProcessStart).count();
            Engine::Debug::Log("First frame drawing " + m_Name + " after " + std::to_string(seconds) +
                               " s, frame " + std::to_string(Engine::Time::FrameCount()));
            Engine::Application::Quit();
            return;
        }
    }

private:
    std::string m_Name;
    bool m_Seen = false;
};

// Connects the engine to the drawing and the window while they live: every frame is drawn and
// presented, moving the app to the background minimises the window, and the quit sequence writes
// the screenshot asked for (while the scene still exists).
class DisplayHooks
{
public:
    // drawFrame, when set, tells whether a frame is drawn (else every one is); afterDraw, when
    // set, runs after each frame drawn.
    DisplayHooks(Engine::RenderDevice& device, DesktopWindow* window, std::filesystem::path screenshot,
                 std::function<bool()> drawFrame, std::function<void()> afterDraw)
    {
        Engine::Application::SetRenderHook(
            [&device, drawFrame = std::move(drawFrame), afterDraw = std::move(afterDraw)]
            {
                if (drawFrame && !drawFrame())
                    return;
                device.RenderFrame();
                device.Present();
                if (afterDraw)
                    afterDraw();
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

// A scripted run's calendar: a fixed start, moved on by the game's clock of whole frames, so two
// runs of one script see the same dates whenever they run (the engine's frame clock only moves
// between frames; other threads read the last value).
class ScriptCalendar
{
public:
    // 2026-03-02 09:00:00 UTC, a Monday morning.
    static constexpr int64_t START_TICKS = 639080388000000000;

    // startSeconds: how far the calendar has moved on in earlier starts and absences.
    explicit ScriptCalendar(double startSeconds) : m_StartSeconds(startSeconds)
    {
        Follow();
        Ostrel::Shared::DateTime::SetUtcNowSource(
            [this] { return Ostrel::Shared::DateTime(m_Ticks.load(), Ostrel::Shared::DateTimeKind::Utc); });
    }
    ~ScriptCalendar() { Ostrel::Shared::DateTime::SetUtcNowSource({}); }
    ScriptCalendar(const ScriptCalendar&) = delete;
    ScriptCalendar& operator=(const ScriptCalendar&) = delete;

    void Follow() { m_Ticks.store(START_TICKS + static_cast<int64_t>(Seconds() * 1e7)); }
    // The seconds since the script's first start.
    double Seconds() const { return m_StartSeconds + Engine::Time::UnscaledTimeSinceStart(); }

private:
    double m_StartSeconds = 0.0;
    std::atomic<int64_t> m_Ticks{START_TICKS};
};

// Without a window, SDL's event queue alone: a script's mouse events reach the engine's input as
// a window's would.
class HeadlessEvents
{
public:
    HeadlessEvents() { m_Ready = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0; }
    ~HeadlessEvents()
    {
        if (m_Ready)
            SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    HeadlessEvents(const HeadlessEvents&) = delete;
    HeadlessEvents& operator=(const HeadlessEvents&) = delete;

    bool Ready() const { return m_Ready; }
    void Pump()
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
        {
            if (!Engine::SdlInput::HandleEvent(event, Engine::Screen::Width(), Engine::Screen::Height()) &&
                event.type == SDL_QUIT)
                Engine::Application::Quit();
        }
    }

private:
    bool m_Ready = false;
};

// The environment variables that choose the window's renderer, and whether a frame draws only
// what changed or everything.
constexpr const char* RendererVariable = "MARIGOLD_RENDERER";
constexpr const char* RedrawVariable = "MARIGOLD_REDRAW";

// The key the engine keeps the device's id under.
constexpr const char* DEVICE_ID_KEY = "Engine.DeviceUniqueIdentifier";

// Seeds the game's random source; a data folder without a device id gets one made from the seed,
// so that two seeded runs from fresh folders are the same device.
void ApplySeed(uint64_t seed)
{
    Engine::Random::InitState(seed);
    if (!Engine::Prefs::GetString(DEVICE_ID_KEY).empty())
        return;
    std::mt19937_64 generator(seed ^ 0x6d617269676f6c64ull);
    const uint64_t hi = (generator() & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    const uint64_t lo = (generator() & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", unsigned(hi >> 32),
                  unsigned((hi >> 16) & 0xFFFF), unsigned(hi & 0xFFFF), unsigned(lo >> 48),
                  static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
    Engine::Prefs::SetString(DEVICE_ID_KEY, text);
    Engine::Prefs::Save();
}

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

RunOutcome RunGame(const Engine::LaunchOptions& options, const ScriptResume& resume)
{
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    if (!options.dataDir.empty())
        Engine::Paths::SetDataDirOverride(options.dataDir);
    if (!options.exportSave.empty())
    {
        Ostrel::Game::MainScene::StartUp();
        return {ExportSave(options.exportSave)};
    }
    // One game at a time on a data folder: a second one would save over the first one's player.
    DataFolderLock::Outcome lockOutcome = DataFolderLock::Outcome::Held;
    std::string lockMessage;
    const std::unique_ptr<DataFolderLock> folderLock =
        DataFolderLock::Take(Engine::Paths::PersistentDataPath(), lockOutcome, lockMessage);
    if (lockOutcome == DataFolderLock::Outcome::HeldElsewhere)
    {
        std::cerr << "marigold: " << lockMessage << "\n";
        return {4};
    }
    if (lockOutcome == DataFolderLock::Outcome::Unavailable)
        Engine::Debug::LogWarning("Marigold: " + lockMessage);
    if (options.seed)
        ApplySeed(*options.seed);
    std::unique_ptr<PlayScript> script;
    std::optional<ScriptCalendar> calendar;
    if (!options.script.empty())
    {
        std::string error;
        script = PlayScript::Load(options.script,
                                  options.scriptOut.empty() ? Engine::Paths::PersistentDataPath() / "Script"
                                                            : options.scriptOut,
                                  error, resume.Step);
        if (!script)
        {
            std::cerr << "marigold: " << error << "\n";
            return {2};
        }
        calendar.emplace(resume.Clock);
        // No background thread's timing may move what the frames see.
        Engine::BackgroundWorker::SetRunInline(true);
    }

    // Frames back to back leave a background thread no time of its own: a read the game waits
    // for a few frames at 30 a second would time out before it ends. Its jobs run at once instead,
    // as they do for a script.
    if (options.fast)
        Engine::BackgroundWorker::SetRunInline(true);
    // Headless runs make every sound on the silent dummy device, unless SDL_AUDIODRIVER names
    // another one (the disk driver writes what would be heard to a file).
    if (options.headless && std::getenv("SDL_AUDIODRIVER") == nullptr)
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
        return {2};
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
            return {1};
        }
        // MARIGOLD_RENDERER=software|accelerated|auto chooses the window's renderer.
        device = Engine::RenderDevice::CreateForWindow(
            window->Handle(), error, Engine::RenderDevice::WindowRendererFrom(std::getenv(RendererVariable)));
        window->UpdateScreenSize();
    }
    else
        device =
            Engine::RenderDevice::CreateHeadless(Engine::Screen::Width(), Engine::Screen::Height(), error);
    if (!device)
    {
        std::cerr << "marigold: cannot draw (" << error << ")\n";
        return {1};
    }
    // MARIGOLD_REDRAW=full draws every frame whole (for comparison); by default a frame draws only
    // where it changed.
    device->SetRedraw(Engine::RenderDevice::RedrawFrom(std::getenv(RedrawVariable)));
    // Headless, no one watches: only the frames written out are drawn (a script's screenshot
    // steps; the screenshot at the end draws its own frame).
    // (and the frame that first shows the object a run waits for).
    std::optional<FirstDrawnWatch> watch;
    std::function<void()> afterDraw;
    if (!options.untilDrawn.empty())
    {
        watch.emplace(options.untilDrawn);
        afterDraw = [&watch] { watch->Check(); };
    }
    std::function<bool()> drawFrame;
    if (!window)
        drawFrame = [&script, &watch]
        { return (script && script->DrawsForScreenshot()) || (watch && watch->Shown()); };
    // A long script may ask its window to show one frame in N, as a fast-forward (its screenshot
    // frames are drawn all the same).
    else if (script && script->WindowDrawsEvery() > 1)
        drawFrame = [&script] {
            return script->DrawsForScreenshot() ||
                   Engine::Time::FrameCount() % script->WindowDrawsEvery() == 0;
        };
    hooks.emplace(*device, window.get(), options.screenshot, std::move(drawFrame), std::move(afterDraw));
    std::optional<HeadlessEvents> headlessEvents;
    if (script)
    {
        if (window)
            script->SetWindowSize(
                [&window]
                {
                    int width = 1;
                    int height = 1;
                    SDL_GetWindowSize(window->Handle(), &width, &height);
                    return Engine::Vector2Int{width, height};
                });
        else if (!headlessEvents.emplace().Ready())
        {
            std::cerr << "marigold: no event queue for the script (" << SDL_GetError() << ")\n";
            return {1};
        }
        script->SetScreenshot([&device](const std::filesystem::path& file, std::string& error)
                              { return device->SaveScreenshot(file, error); });
    }
    // Window and headless runs alike are paced at the frame-rate manager's rate; --fast runs the
    // same frames back to back, and so does a script, whose clock moves by whole frames.
    Engine::Application::SetPacing(options.fast || script ? Engine::Application::Pacing::AsFastAsPossible
                                                          : Engine::Application::Pacing::RealTime);
    // The main scene's root starts the frame-rate manager itself, after the device options.
    if (scene != MainSceneName)
        Ostrel::FPSManager::Initialize();

    Engine::Debug::Log("Marigold starting; device " + Engine::Device::UniqueIdentifier() + ", data folder " +
                       Engine::Paths::PersistentDataPath().string() + ", drawing with " + device->Choice() +
                       (device->DrawsChangesOnly() ? ", only where a frame changed" : ", every frame whole"));
    Engine::SceneManager::LoadScene(scene, Engine::LoadSceneMode::Single);
    const int64_t frames = Engine::Application::Run(
        [&]
        {
            if (calendar)
                calendar->Follow();
            if (script)
                script->BeforeFrame();
            if (window)
                window->PumpEvents();
            else if (headlessEvents)
                headlessEvents->Pump();
            if (CheckLimits(options))
                hooks->WriteScreenshot();
        });
    Engine::Debug::Log("Marigold stopped after " + std::to_string(frames) + " frames, " +
                       std::to_string(Engine::Time::RealtimeSinceStartup()) + " s of the game's clock, " +
                       std::to_string(device->Stats().frames) + " drawn");
    // A screenshot asked for and not written fails the run, so that scripts notice; so does a
    // script that could not be played to its end.
    if (script && script->Failed())
        return {3};
    RunOutcome outcome{hooks->ScreenshotFailed() ? 1 : 0};
    if (script && script->AwaySeconds())
        outcome.Next = ScriptResume{script->NextStep(), calendar->Seconds() + *script->AwaySeconds()};
    return outcome;
}

} // namespace App
