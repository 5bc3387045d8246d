#pragma once

#include "Features/Tutorial/TutorialStepObject.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Ostrel::Game
{

class DataWorld;
class ITutorialHost;
class ITutorialOverlay;

// Leads a new player through the first town: a fixed list of steps, one current at a time. The
// current step waits for its prerequisites, runs until it is finished, applies its final state and
// hands over to the next one; the record in the world (TutorialSetup) holds the current step, so a
// restarted game resumes there with the earlier steps' final states replayed. Main thread only.
class TutorialDirector
{
public:
    using Step = TutorialStepValue;
    using Status = TutorialStepStatus;

    static constexpr int32_t SAVE_VERSION = 2;
    static constexpr size_t STEP_COUNT = 27;

    // The records and services outlive the director; overlay and host may be null (quiet).
    TutorialDirector(DataWorld& dataWorld, GameUnlocks& gameUnlocks, GameBlackBoard& blackBoard,
                     const ITutorialClock& clock, ITutorialOverlay* overlay, ITutorialHost* host);
    ~TutorialDirector();
    TutorialDirector(const TutorialDirector&) = delete;
    TutorialDirector& operator=(const TutorialDirector&) = delete;

    // Builds the list over the first town (which outlives the director) and resumes the saved
    // step. Without a town the director stays idle, logged once.
    void Initialize(ITutorialTown* firstTown);
    // One frame: the current step's update, at most one completion, then the overlay's report.
    void GameUpdate(double deltaTime);
    // Completes the current step and makes the next one current.
    void SetNextTutorialStep();

    int32_t CurrentStepIndex() const { return m_CurrentStepIndex; }
    const std::vector<std::unique_ptr<StepObject>>& Steps() const { return m_Steps; }
    // The current step, or nullptr (before initialisation, idle, or finished).
    StepObject* CurrentStep() const;
    DataWorld& GetDataWorld() const { return m_DataWorld; }
    GameUnlocks& GetGameUnlocks() const { return m_GameUnlocks; }

private:
    void BuildSteps(const TutorialData& data);
    // The saved step, migrated from older versions and with values no entry has made LAST.
    Step MigratedStep() const;
    // A record never moved (version 0, the first step) beside a first dock that works: a save of a
    // game that opened every control at start.
    bool MadeWithEveryControlOpen(const ITutorialTown& firstTown) const;
    // The steps before the saved one replayed; the saved one made current.
    void Resume(Step saved);
    void Finished();
    void Store(Step step);

    DataWorld& m_DataWorld;
    GameUnlocks& m_GameUnlocks;
    GameBlackBoard& m_BlackBoard;
    const ITutorialClock& m_Clock;
    ITutorialOverlay* m_Overlay;
    ITutorialHost* m_Host;
    std::optional<TutorialData> m_Data;
    int32_t m_CurrentStepIndex = -1;
    std::vector<std::unique_ptr<StepObject>> m_Steps;
};

} // namespace Ostrel::Game
