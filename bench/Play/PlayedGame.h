#pragma once

// The whole game as the player runs it, for the play figures: the main scene with the game's own
// subsystems (the HUD, the overlays, the tutorial), in a data folder of its own, on a clock the
// benchmark drives or, inside Run, on the frame loop's own pacing. It starts either from a
// late-game save of the first town (its docks working at a high level with a captain on every
// unit, hired in the save, boosters running, money to spare; the tutorial finished, so that every
// feature is open, twelve hours played, so that the limited offers run, and a league started) or
// as a new player's first start (intro played).
// Drawing goes through the window's path (the headless software device as the render hook of
// the frame), when asked for.

#include "Shared/DateTime.h"
#include "engine/Core/Time.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class SimPort;

namespace Engine
{
class RenderDevice;
}

namespace PlayBench
{

class PlayedGame
{
public:
    enum class Start
    {
        LateGameSave,
        FirstStart,
    };

    // Throws std::runtime_error when the game does not start.
    explicit PlayedGame(Start start);
    ~PlayedGame();
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    // Every frame (or every drawEvery-th frame) draws from now on through the headless device
    // (540 × 960); false with the device's error when it cannot draw.
    bool StartDrawing(std::string& error, int32_t drawEvery = 1);
    void StopDrawing();
    // Writes what was drawn last as a PNG; false with the error.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error);

    // Advances the benchmark's clock (and the calendar) by seconds, then runs one frame.
    void Frame(double seconds = FRAME_SECONDS);
    void Frames(int32_t count, double seconds = FRAME_SECONDS);
    // The economy of the shown town alone, as the root's booster and region steps run it.
    void BareFrame();

    // What a run of the frame loop cost over its measured stretch.
    struct LoopFigures
    {
        double WallSeconds = 0.0;
        // Processor time of the main thread and of the whole process (every thread).
        double ThreadCpuSeconds = 0.0;
        double ProcessCpuSeconds = 0.0;
        int64_t Frames = 0;
        int32_t TargetFrameRate = 0;
        // Every frame of the run, the warm-up included.
        int64_t AllFrames = 0;
    };
    // Runs the engine's own frame loop (Application::Run, real time when paced, else as fast as
    // possible) for warmSeconds and then wallSeconds of real time, and measures the second
    // stretch. The calendar follows the frames. The quit sequence runs at the end, so the game is
    // over afterwards.
    LoopFigures RunLoop(bool paced, double warmSeconds, double wallSeconds);

    SimPort& Port() const;
    // The drawing device once StartDrawing made it, else null.
    const Engine::RenderDevice* Device() const { return m_Device.get(); }
    // Seconds of game clock driven by Frame so far.
    double GameSeconds() const { return m_GameSeconds; }

    static constexpr double FRAME_SECONDS = 1.0 / 30.0;

private:
    // The late game's first two minutes, in which the screens that open by themselves close.
    static constexpr int32_t SETTLE_FRAMES = 3600;
    void SettleLateGame();

    std::filesystem::path m_Dir;
    std::shared_ptr<Engine::ManualClock> m_Clock = std::make_shared<Engine::ManualClock>();
    Ostrel::Shared::DateTime m_Now;
    double m_GameSeconds = 0.0;
    std::unique_ptr<Engine::RenderDevice> m_Device;
    int64_t m_HookFrames = 0;
};

} // namespace PlayBench
