#pragma once

#include "Simulation/Enums/DockStatus.h"
#include "Simulation/Numbers/Currency.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class SimDock;

namespace SceneUI
{

// The rules the dock panel follows, apart from any drawing: which group shows a status, when a
// status change is shown, which buttons a working dock offers, when the "help the workers" hint
// may come, how often the panel refreshes, what it reports to the off-screen dock indicator, and the
// order of payment and action of the finish-now purchases.
class DockUIRules
{
public:
    static constexpr int32_t GROUP_COUNT = 9;
    static constexpr float STATUS_CHANGE_DELAY = 0.1f;
    static constexpr float REFRESH_STAGGER = 0.004f;
    static constexpr float REFRESH_ON_SCREEN = 0.1f;
    static constexpr float REFRESH_OFF_SCREEN = 0.5f;
    static constexpr float CLEARING_STEP = 0.15f;
    static constexpr float BUILDING_STEP = 0.05f;
    static constexpr float BUILDING_DONE_STEP = 0.5f;
    // The worker-help hint shows until this share of the loading phase.
    static constexpr double HELP_HINT_MAX_RATIO = 0.75;
    static constexpr double HELP_HINT_START_RATIO = 0.1;
    // A help within this many seconds counts as the hint used.
    static constexpr double HELP_USED_SECONDS = 2.0;
    static constexpr int32_t CLEAR_CONFIRMATION_TEXT = 20705050;
    static constexpr int32_t REBUILD_CONFIRMATION_TEXT = 20705055;
    static constexpr const char* CLEAR_FINISH_TARGET = "Dock.ClearDebrisFinish";
    static constexpr const char* REBUILD_FINISH_TARGET = "Dock.RebuildFastFinish";

    // The group (0 .. GROUP_COUNT - 1) shown for a status: REVEALED is 0, REBUILDING_WAIT_FOR_ACTIVATION
    // 8; none (-1) for NOT_INITIALIZED and HIDDEN.
    static int32_t GroupOf(DockStatus status);
    // Changes into WAIT_FOR_BUILD_START and ACTIVE show in the same frame, others 0.1 s later.
    static float StatusChangeDelay(DockStatus newStatus);
    // Seconds after the last help before the worker-help hint: 20 below level 4, then 10 + 10 x level.
    static float DelaySinceLastManualHelp(int32_t level);
    // The wait after the first refresh (staggered by dock), and before each further one (r in [0, 1)).
    static float FirstRefreshWait(int32_t unitIndex) { return REFRESH_STAGGER * float(unitIndex); }
    static float NextRefreshWait(bool onScreen, float r);

    struct ActiveButtons
    {
        bool Send = false;
        bool Boost = false;
    };
    static ActiveButtons ButtonsOf(bool readyForManualLoad, bool shipIsLoading, bool sendWorkersUnlocked);

    // What the off-screen dock indicator gets: nothing, the dock alone (affordable), or the dock with
    // its price.
    struct Registration
    {
        bool Register = false;
        std::optional<Ostrel::Game::Currency> Price;
    };
    static Registration ForClearing(bool canClear, const Ostrel::Game::Currency& price);
    // The first dock never registers.
    static Registration ForBuilding(int32_t unitIndex, bool canBuild, const Ostrel::Game::Currency& price);
    // The price the build button shows: nothing to pay while the tutorial's free build is pending.
    static Ostrel::Game::Currency ShownBuildPrice(bool buildForFree, const Ostrel::Game::Currency& price);
    static bool AdButtonRemoved(int32_t speedupsUsed, int32_t maxUsage) { return speedupsUsed >= maxUsage; }

    // The conditions of the worker-help hint, all of which must hold for it to be considered.
    struct HelpHintInput
    {
        bool OnScreen = false;
        bool ShipWaitingOrLoading = false;
        double PhaseRatio01 = 0.0;
        bool CapacityBelowStoredCargo = false;
        bool TutorialWithFade = false;
        int32_t ActiveDocks = 0;
        int32_t Level = 0;
        double SecondsSinceLastHelp = 0.0;
    };
    static bool HelpHintConsidered(const HelpHintInput& input);
    static bool HelpHintStarts(double phaseRatio01) { return phaseRatio01 <= HELP_HINT_START_RATIO; }

    // Pay-then-act: the finish-now price goes through the spend flow with its text and target; the
    // flow asks again right before it takes the currency whether the dock is still in the status
    // (and, for the clearing, its countdown has not ended), and takes nothing otherwise. onPaid runs
    // only after a successful payment, to make the simulation call.
    // alive expires when the asker (and its dock) is gone; the answer is then ignored.
    static void FinishClearingNow(SimDock& dock, std::weak_ptr<void> alive,
                                  std::function<void(double progress01)> onFinished);
    static void FinishRebuildingNow(SimDock& dock, std::weak_ptr<void> alive,
                                    std::function<void()> onFinished);
    // Whether a finish-now is still wanted at the moment of payment.
    static bool ClearingStillRunning(const SimDock& dock);
    static bool RebuildStillRunning(const SimDock& dock);
};

} // namespace SceneUI
