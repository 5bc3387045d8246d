/*
 * Runs the tutorial as an ordered list of steps with one current index. Initialize builds the
 * steps, corrects the saved record and resumes from it; GameUpdate then advances the current step
 * and reports it to the overlay. Each advance applies the finished step's final state, activates
 * the next one and saves the new position. Overlay and host are optional and are checked before
 * use. No current step means that the tutorial is over or was never set up.
 */
#include "Features/Tutorial/TutorialDirector.h"

#include "Features/Tutorial/Steps/TutorialChestSteps.h"
#include "Features/Tutorial/Steps/TutorialDockSteps.h"
#include "Features/Tutorial/Steps/TutorialFarmSteps.h"
#include "Features/Tutorial/Steps/TutorialUnlockSteps.h"
#include "Features/Tutorial/TutorialListeners.h"
#include "Features/Tutorial/TutorialTown.h"
#include "Plugins/Analytics/Analytics.h"
#include "Shared/Log.h"
#include "Simulation/Data/DataWorld.h"

#include <string>

namespace Ostrel::Game
{
namespace
{

// The comma fold runs from left to right, so the steps land in the list in the order of the
// template arguments.
template <class... StepClass>
void Append(std::vector<std::unique_ptr<StepObject>>& steps, const TutorialData& data)
{
    (steps.push_back(std::make_unique<StepClass>(data)), ...);
}

} // namespace

TutorialDirector::TutorialDirector(DataWorld& dataWorld, GameUnlocks& gameUnlocks, GameBlackBoard& blackBoard,
                                   const ITutorialClock& clock, ITutorialOverlay* overlay,
                                   ITutorialHost* host)
    : m_DataWorld(dataWorld), m_GameUnlocks(gameUnlocks), m_BlackBoard(blackBoard), m_Clock(clock),
      m_Overlay(overlay), m_Host(host)
{
}

TutorialDirector::~TutorialDirector() = default;

// This order is the tutorial's order, and Resume treats each entry before the saved one as done.
// Moving an entry changes which features an existing save opens on load.
void TutorialDirector::BuildSteps(const TutorialData& data)
{
    m_Steps.reserve(STEP_COUNT);
    Append<TutorialStepDockBuild, TutorialStepDockBuilding, TutorialStepChooseShip, TutorialStepFarmStart,
           TutorialStepFarmHelp, TutorialStepSendWaggon, TutorialStepSendDockWorker, TutorialStepDockHelp,
           TutorialStepDockUpgrade, TutorialStepCaptainAssign, PiggyUnlockStep, ProductionUpgradeUnlockStep,
           StableUpgradeUnlockStep, TutorialStepSecondDockBuild, TutorialStepSecondDockBuilding,
           BronzeChestUnlockStep, TutorialStepBronzeChest, ShipRepaintUnlockStep, MapUnlockStep,
           ExpeditionUnlockStep, TutorialStepMap, ShopUnlockStep, GoldenChestUnlockStep,
           TutorialStepGoldenChest, TutorialOfflineRewardUnlockStep, ShipChangeUnlockStep,
           ShipChangeTutorialStep>(m_Steps, data);
}

// Without a town no steps are built, so CurrentStep stays null and the overlay is told LAST, but
// the host is not told that the tutorial finished.
void TutorialDirector::Initialize(ITutorialTown* firstTown)
{
    if (firstTown == nullptr)
    {
        Shared::Log::ErrorAlways(std::string_view("TutorialDirector: PortsInGame is empty or its first port "
                                                  "names no town; the tutorial stays idle"));
        return;
    }
    m_Data.emplace(TutorialData{*firstTown, m_GameUnlocks, m_BlackBoard, m_Clock});
    BuildSteps(*m_Data);
    if (MadeWithEveryControlOpen(*firstTown))
    {
        // Games before the tutorial opened every control at start and never moved the record: such
        // a player is past the tutorial's steps, and a first step that waits for the first dock's
        // building would never end and keep every control shut.
        Shared::Log::ErrorAlways(std::string_view("TutorialDirector: the saved tutorial never started but "
                                                  "the first dock works; the tutorial counts as finished"));
        // Has to happen before MigratedStep reads the record, which then yields LAST and makes
        // Resume apply every step's final state.
        Store(Step::LAST);
    }
    const Step saved = MigratedStep();
    if (saved == Step::DOCK_BUILD)
        Analytics::TutorialBegin();
    Resume(saved);
}

bool TutorialDirector::MadeWithEveryControlOpen(const ITutorialTown& firstTown) const
{
    const TutorialSetup& setup = m_DataWorld.TutorialSetup;
    return setup.Version == 0 && setup.CurrentStep == int32_t(Step::DOCK_BUILD) &&
           firstTown.DockCount() > 0 && firstTown.DockIsActiveOrRebuilding(0);
}

// The same number can mean different things under different versions: 25 is read as LAST in
// version 0 but as step 25 in version 1. Other numbers pass through unchecked, and Resume deals
// with those that match no step. Nothing is written here, so a record read as LAST is mapped again
// at the next load.
TutorialDirector::Step TutorialDirector::MigratedStep() const
{
    const TutorialSetup& setup = m_DataWorld.TutorialSetup;
    const int32_t stored = setup.CurrentStep;
    if ((setup.Version == 0 && (stored == 24 || stored == 25)) ||
        (setup.Version == 1 && (stored == 26 || stored == 27)))
        return Step::LAST;
    return static_cast<Step>(stored);
}

// Steps before the saved one are replayed, not activated. With CHOOSE_SHIP saved, entries 0 and 1
// get their final state and entry 2 becomes current. LAST matches no entry, so the loop replays
// them all, and an unknown value therefore also leaves every feature open.
void TutorialDirector::Resume(Step saved)
{
    m_CurrentStepIndex = -1;
    for (size_t index = 0; index < m_Steps.size(); ++index)
    {
        StepObject& step = *m_Steps[index];
        if (step.GetStep() == saved)
        {
            m_CurrentStepIndex = static_cast<int32_t>(index);
            step.Activate();
            return;
        }
        step.ApplyFinalState(true);
        if (m_Overlay != nullptr)
            m_Overlay->LoadIteration(step.GetStep());
    }
    if (saved != Step::LAST)
    {
        // A value no entry has (a damaged or foreign save): finished, and stored as such.
        Shared::Log::ErrorAlways("TutorialDirector: the saved step " +
                                 std::to_string(m_DataWorld.TutorialSetup.CurrentStep) +
                                 " is no step of the tutorial; the tutorial counts as finished");
        Store(Step::LAST);
    }
    Finished();
}

// Null covers both ends: -1 after resuming a finished save, and an index equal to the list size
// after the last step completes.
StepObject* TutorialDirector::CurrentStep() const
{
    if (m_CurrentStepIndex < 0 || static_cast<size_t>(m_CurrentStepIndex) >= m_Steps.size())
        return nullptr;
    return m_Steps[static_cast<size_t>(m_CurrentStepIndex)].get();
}

void TutorialDirector::GameUpdate(double deltaTime)
{
    if (StepObject* step = CurrentStep())
    {
        step->Update(deltaTime);
        if (step->StepStatus() == Status::InProgress && step->IsFinished())
            SetNextTutorialStep();
    }
    if (m_Overlay == nullptr)
        return;
    // Fetched again because the step may have just changed; the overlay then sees the new step in
    // the same frame. At most one step is completed per update.
    const StepObject* current = CurrentStep();
    if (current == nullptr)
        m_Overlay->UpdateStatus(Step::LAST, Status::WaitingForStart);
    else
        m_Overlay->UpdateStatus(current->GetStep(), current->StepStatus());
}

void TutorialDirector::SetNextTutorialStep()
{
    StepObject* step = CurrentStep();
    if (step == nullptr)
        return;
    // The final state comes before the next step's activation, so that step already finds the
    // unlocks in place and the free-of-charge flags cleared.
    step->ApplyFinalState(false);
    Analytics::QuestEnd(TutorialQuestId(step->GetStep()));
    Analytics::TutorialStep(TutorialStepName(step->GetStep()));
    ++m_CurrentStepIndex;
    StepObject* next = CurrentStep();
    if (next != nullptr)
        next->Activate();
    else
    {
        Finished();
        Analytics::TutorialComplete();
    }
    // Stored last, so a game that stops before this point resumes at the old step.
    Store(next != nullptr ? next->GetStep() : Step::LAST);
}

// Reached both on completion and on each load of a finished save, so the host must expect the call
// at startup too. The completion analytics are sent only from SetNextTutorialStep.
void TutorialDirector::Finished()
{
    if (m_Host != nullptr)
        m_Host->TutorialFinished();
}

void TutorialDirector::Store(Step step)
{
    TutorialSetup& setup = m_DataWorld.TutorialSetup;
    const auto value = static_cast<int32_t>(step);
    // The version is compared as well, so an unchanged step number under an older version is still
    // rewritten. A full match skips the forced save.
    if (setup.CurrentStep == value && setup.Version == SAVE_VERSION)
        return;
    setup.CurrentStep = value;
    setup.Version = SAVE_VERSION;
    m_DataWorld.ForceSave();
}

} // namespace Ostrel::Game
