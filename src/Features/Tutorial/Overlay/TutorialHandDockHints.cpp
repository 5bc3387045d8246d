/*
 * Answers the unit panels' hint queries by mapping each hint kind to its record in the hand object
 * and passing that record to TutorialHandUI's static calls. The record is looked up again on every
 * call, so the answers follow the hand object as it comes and goes. The fade query goes to the
 * overlay director instead.
 */
#include "Features/Tutorial/Overlay/TutorialHandDockHints.h"

#include "Features/Tutorial/Overlay/TutorialHandUI.h"
#include "Features/Tutorial/Overlay/TutorialOverlayDirector.h"

namespace Ostrel::Game
{
namespace
{
// The result points into the live hand object and dies with it, so use it at once and do not store
// it.
TutorialHandUI::TutorialInfo* InfoOf(IDockHints::Kind kind)
{
    TutorialHandUI* hands = TutorialHandUI::Instance();
    if (hands == nullptr)
        return nullptr;
    switch (kind)
    {
    case IDockHints::Kind::DockUpgradeTutorial:
        return &hands->DockUpgradeTutorial;
    case IDockHints::Kind::ArtifactTutorial:
        return &hands->ArtifactTutorial;
    case IDockHints::Kind::DockWorkerHelpTutorial:
        return &hands->DockWorkerHelpTutorial;
    case IDockHints::Kind::ProductionUpgradeTutorial:
        return &hands->ProductionUpgradeTutorial;
    case IDockHints::Kind::StableUpgradeTutorial:
        return &hands->StableUpgradeTutorial;
    case IDockHints::Kind::BoosterTutorial:
        return &hands->BoosterTutorial;
    }
    return nullptr;
}
} // namespace

bool TutorialHandDockHints::CanShowTutorial(Kind kind) const
{
    const TutorialHandUI::TutorialInfo* info = InfoOf(kind);
    return info != nullptr && TutorialHandUI::CanShowTutorial(*info);
}

bool TutorialHandDockHints::IsActive(Kind kind, int32_t unitIndex) const
{
    const TutorialHandUI::TutorialInfo* info = InfoOf(kind);
    return info != nullptr && TutorialHandUI::IsTutorialActive(*info, unitIndex);
}

void TutorialHandDockHints::Show(Kind kind, int32_t unitIndex, Engine::Transform& parent,
                                 Engine::Vector3 position)
{
    // ShowTutorial repeats the CanShowTutorial test itself, so a call while another unit owns the
    // hand changes nothing.
    if (TutorialHandUI::TutorialInfo* info = InfoOf(kind))
        TutorialHandUI::ShowTutorial(&parent, *info, position, unitIndex);
}

void TutorialHandDockHints::Cancel(Kind kind, int32_t unitIndex)
{
    if (TutorialHandUI::TutorialInfo* info = InfoOf(kind))
        TutorialHandUI::CancelTutorial(*info, unitIndex);
}

// Unlike Cancel, this raises the hint's use count and starts its cooldown.
void TutorialHandDockHints::Finish(Kind kind, int32_t unitIndex)
{
    if (TutorialHandUI::TutorialInfo* info = InfoOf(kind))
        TutorialHandUI::FinishTutorial(*info, unitIndex);
}

bool TutorialHandDockHints::HasActiveStepWithFade() const
{
    const GuiTutorialDirector* director = GuiTutorialDirector::Instance();
    return director != nullptr && director->HasActiveStepWithFade();
}

} // namespace Ostrel::Game
