/*
 * Decides what a dock panel shows and when, and runs the two finish-now purchases. Most functions
 * work out their answer from the arguments alone and keep no state, so a panel can ask again at
 * each refresh. The purchase functions check that the countdown still runs, hand price, text and
 * target to TradeUtils::TryBuy, and touch the dock again only after a successful payment while the
 * asker still lives.
 */
#include "SceneUI/Dock/DockUIRules.h"

#include "Simulation/TradeUtils.h"
#include "Simulation/Units/SimDock.h"
#include "Utils/TextDatabase.h"

#include <memory>

namespace SceneUI
{

using Ostrel::Game::Currency;

int32_t DockUIRules::GroupOf(DockStatus status)
{
    // Relies on the shown statuses being numbered without gaps from REVEALED on: first + 8 gives
    // group 8, first + 9 gives -1. A status inserted among them shifts the groups after it.
    const int32_t value = static_cast<int32_t>(status);
    const int32_t first = static_cast<int32_t>(DockStatus::REVEALED);
    return value >= first && value < first + GROUP_COUNT ? value - first : -1;
}

float DockUIRules::StatusChangeDelay(DockStatus newStatus)
{
    return newStatus == DockStatus::WAIT_FOR_BUILD_START || newStatus == DockStatus::ACTIVE
               ? 0.0f
               : STATUS_CHANGE_DELAY;
}

float DockUIRules::DelaySinceLastManualHelp(int32_t level)
{
    // The wait jumps where the formula takes over: level 3 waits 20 s, level 4 waits 50 s, level 5
    // waits 60 s.
    return level < 4 ? 20.0f : 10.0f + 10.0f * float(level);
}

float DockUIRules::NextRefreshWait(bool onScreen, float r)
{
    // Off screen the wait lies between 0.5 and 1 s, for example 0.75 s for r = 0.5, so panels with
    // different r do not refresh in step. On screen r has no effect.
    return onScreen ? REFRESH_ON_SCREEN : REFRESH_OFF_SCREEN + REFRESH_OFF_SCREEN * r;
}

DockUIRules::ActiveButtons DockUIRules::ButtonsOf(bool readyForManualLoad, bool shipIsLoading,
                                                  bool sendWorkersUnlocked)
{
    ActiveButtons buttons;
    buttons.Send = readyForManualLoad && sendWorkersUnlocked;
    // Boost comes with Send and also stays while the ship loads. Without sendWorkersUnlocked both
    // are off.
    buttons.Boost = buttons.Send || (shipIsLoading && sendWorkersUnlocked);
    return buttons;
}

DockUIRules::Registration DockUIRules::ForClearing(bool canClear, const Currency& price)
{
    Registration registration{true, std::nullopt};
    // The price is set only when it cannot be paid; an empty Price is what marks the dock as
    // affordable.
    if (!canClear)
        registration.Price = price;
    return registration;
}

DockUIRules::Registration DockUIRules::ForBuilding(int32_t unitIndex, bool canBuild, const Currency& price)
{
    if (unitIndex < 1)
        return {};
    return ForClearing(canBuild, price);
}

Currency DockUIRules::ShownBuildPrice(bool buildForFree, const Currency& price)
{
    return buildForFree ? Currency(Ostrel::Game::E_Currency::Soft, LargeNumber(0)) : price;
}

bool DockUIRules::HelpHintConsidered(const HelpHintInput& input)
{
    // A single active dock needs level 2, while two docks pass at level 1. The ratio must be below
    // 0.75, but a wait exactly as long as the delay is enough.
    return input.OnScreen && input.ShipWaitingOrLoading && input.PhaseRatio01 < HELP_HINT_MAX_RATIO &&
           input.CapacityBelowStoredCargo && !input.TutorialWithFade &&
           (input.ActiveDocks > 1 || input.Level >= 2) &&
           input.SecondsSinceLastHelp >= double(DelaySinceLastManualHelp(input.Level));
}

bool DockUIRules::ClearingStillRunning(const SimDock& dock)
{
    // A pending status change counts as ended even with time left on the countdown.
    return dock.Status() == DockStatus::CLEARING_DEBRIS && !dock.PendingStatusChange() &&
           dock.DebrisClearDuration() - dock.ElapsedDebrisClearTime() > 0.0;
}

bool DockUIRules::RebuildStillRunning(const SimDock& dock)
{
    return dock.Status() == DockStatus::REBUILDING &&
           dock.RebuildDuration() - dock.ElapsedRebuildTime() > 0.0;
}

namespace
{
// The dock (and the panel asking) may be gone when the spend flow answers: alive says it is not.
std::function<bool()> StillWanted(const SimDock& dock, const std::weak_ptr<void>& alive,
                                  bool (*running)(const SimDock&))
{
    // The order matters: dock is held by reference, so alive is tested first and running does not
    // read a dock that is gone. The weak pointer does not keep the asker alive.
    return [&dock, alive, running] { return !alive.expired() && running(dock); };
}
} // namespace

void DockUIRules::FinishClearingNow(SimDock& dock, std::weak_ptr<void> alive,
                                    std::function<void(double progress01)> onFinished)
{
    if (!ClearingStillRunning(dock))
        return;
    Ostrel::Game::TradeUtils::TryBuy(
        dock.FinishDebrisClearCost(), Ostrel::Shared::TextDatabase::Localize(CLEAR_CONFIRMATION_TEXT),
        CLEAR_FINISH_TARGET,
        [&dock, alive, onFinished = std::move(onFinished)](Ostrel::Game::EPurchaseResult result)
        {
            // The answer may come later than the call, so alive is tested again before dock is
            // used.
            if (result != Ostrel::Game::EPurchaseResult::Success || alive.expired())
                return;
            // FinishClearDebrisNow writes the progress that onFinished receives.
            double progress = 0.0;
            dock.FinishClearDebrisNow(progress);
            if (onFinished)
                onFinished(progress);
        },
        StillWanted(dock, alive, &ClearingStillRunning));
}

void DockUIRules::FinishRebuildingNow(SimDock& dock, std::weak_ptr<void> alive,
                                      std::function<void()> onFinished)
{
    // Nothing is offered for sale once the rebuild has ended; the same test goes along to TryBuy
    // as its last argument.
    if (!RebuildStillRunning(dock))
        return;
    Ostrel::Game::TradeUtils::TryBuy(
        dock.FinishRebuildCost(), Ostrel::Shared::TextDatabase::Localize(REBUILD_CONFIRMATION_TEXT),
        REBUILD_FINISH_TARGET,
        [&dock, alive, onFinished = std::move(onFinished)](Ostrel::Game::EPurchaseResult result)
        {
            if (result != Ostrel::Game::EPurchaseResult::Success || alive.expired())
                return;
            dock.FinishRebuildNow();
            if (onFinished)
                onFinished();
        },
        StillWanted(dock, alive, &RebuildStillRunning));
}

} // namespace SceneUI
