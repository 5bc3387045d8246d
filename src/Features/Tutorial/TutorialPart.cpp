/*
 * Makes the tutorial's parts for the game root and forwards hint queries to the overlay code, so
 * callers need only this class and IGamePart. The director part runs the steps, the overlay part
 * is the screen side, and the open-controls part sets unlock flags without running any step.
 * ExclusiveShipGiftClaimed is different: it writes straight into the world record.
 */
#include "Features/Tutorial/TutorialPart.h"

#include "Features/Tutorial/Overlay/TutorialHandUI.h"
#include "Features/Tutorial/Overlay/TutorialOverlayPart.h"
#include "Features/Tutorial/TutorialDirector.h"
#include "Features/Tutorial/TutorialDirectorPart.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Services/GameUnlocks.h"
#include "User/User.h"

namespace Ostrel::Game
{
namespace
{

// Works entirely through the unlock flags: they are set when the towns are built, and nothing here
// clears them again or touches the saved step.
class OpenTownControls final : public IGamePart
{
public:
    explicit OpenTownControls(GameUnlocks& unlocks) : m_Unlocks(unlocks) {}

    void TownsBuilt() override
    {
        m_Unlocks.SetSendFarmWorkerUnlocked(true);
        m_Unlocks.SetBoostFarmWorkerUnlocked(true);
        m_Unlocks.SetSendDockWorkerUnlocked(true);
        m_Unlocks.SetWaggonUnlocked(true);
        m_Unlocks.SetProductionUpgradeUnlocked(true);
        m_Unlocks.SetDockUpgradeUnlocked(true);
        m_Unlocks.SetStableUpgradeUnlocked(true);
        m_Unlocks.SetShipRepaintUnlocked(true);
        m_Unlocks.SetShipChangeUnlocked(true);
        m_Unlocks.SetMapUnlocked(true);
    }

private:
    GameUnlocks& m_Unlocks;
};

} // namespace

std::unique_ptr<IGamePart> TutorialPart::MakeDirector(const std::unique_ptr<User>& player,
                                                      GameUnlocks& unlocks, const std::vector<Town*>& towns)
{
    return std::make_unique<TutorialDirectorPart>(player, unlocks, towns);
}

std::unique_ptr<IGamePart> TutorialPart::MakeOpenControls(GameUnlocks& unlocks)
{
    return std::make_unique<OpenTownControls>(unlocks);
}

std::unique_ptr<IGamePart> TutorialPart::MakeGuiDirector(const std::vector<Town*>& towns)
{
    // Static, so that the reference handed on stays valid after this call returns; a local pointer
    // would leave it dangling.
    static const std::unique_ptr<User> noPlayer;
    return MakeGuiDirector(towns, noPlayer);
}

std::unique_ptr<IGamePart> TutorialPart::MakeGuiDirector(const std::vector<Town*>& towns,
                                                         const std::unique_ptr<User>& player)
{
    return MakeGuiDirector(towns, player, nullptr);
}

std::unique_ptr<IGamePart> TutorialPart::MakeGuiDirector(const std::vector<Town*>& towns,
                                                         const std::unique_ptr<User>& player,
                                                         std::unique_ptr<ITutorialScreensHost> screens)
{
    return std::make_unique<TutorialOverlayPart>(towns, player, std::move(screens));
}

IDockHints& TutorialPart::DockHints()
{
    return TutorialOverlayPart::DockHints();
}

bool TutorialPart::IsUpgradeHintActive(int32_t unitKind, int32_t index)
{
    const TutorialHandUI::TutorialInfo* hint = TutorialHandUI::UpgradeHint(unitKind);
    // A unit kind that has no hint gives null and counts as not active, so the index is looked at
    // only when there is a hint.
    return hint != nullptr && TutorialHandUI::IsTutorialActive(*hint, index);
}

void TutorialPart::FinishUpgradeHint(int32_t unitKind, int32_t index)
{
    if (TutorialHandUI::TutorialInfo* hint = TutorialHandUI::UpgradeHint(unitKind))
        TutorialHandUI::FinishTutorial(*hint, index);
}

void TutorialPart::ExclusiveShipGiftClaimed(DataWorld& world)
{
    TutorialSetup& setup = world.TutorialSetup;
    // At any other step the record is left alone and no save is asked for; a second claim
    // therefore does nothing, as the first has already moved the step to LAST.
    if (setup.CurrentStep != int32_t(TutorialStepValue::SHIP_CHANGE_TUTORIAL))
        return;
    setup.CurrentStep = int32_t(TutorialStepValue::LAST);
    // The version is written together with the step, because a record with an older version has
    // its step migrated at the next start.
    setup.Version = TutorialDirector::SAVE_VERSION;
    world.ForceSave();
}

} // namespace Ostrel::Game
