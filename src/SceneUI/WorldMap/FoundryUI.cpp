/*
 * Runs the foundry's marker by combining two sources: a star progress shared in kind with the town
 * markers, and the merges read from the artifact inventory. Attach builds the parts, GameStart
 * sets the first state, and Step advances both sources while the map is open. Each path ends in
 * Show, which touches the scene only when the visible result has changed.
 */
#include "SceneUI/WorldMap/FoundryUI.h"

#include "Port/WorldMap/WorldMapScene.h"
#include "SceneUI/WorldMap/MarkerParts.h"
#include "Simulation/Boosters/RewardHost.h"
#include "Simulation/Services/ArtifactMergeOperation.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Settings/GenericSettings.h"
#include "User/RewardService.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/MeshText.h"
#include "engine/Render/Drawables.h"
#include "engine/Render/SpriteRenderer.h"

#include <vector>

namespace SceneUI
{
namespace
{

int32_t FoundryUnlockStars()
{
    // Without a configured merge setup, the star count comes from a default-built ItemMerge.
    const auto& setup = Ostrel::Game::GenericSettingsAccess::Current().ItemMergeSetup;
    return setup ? setup->UnlockStars : Ostrel::Game::GenericSettings::ItemMerge().UnlockStars;
}

// The merges as the marker sees them, from the game's artifact inventory (none without one).
std::vector<FoundryUIRules::Merge> Merges()
{
    std::vector<FoundryUIRules::Merge> merges;
    // The cast gives null when the current reward service is not a reward host; the result is then
    // an empty list and no signs.
    const auto* host =
        dynamic_cast<const Ostrel::Game::IRewardHost*>(&Ostrel::Game::RewardService::Current());
    Ostrel::Game::IArtifactManager* artifacts = host != nullptr ? host->Artifacts() : nullptr;
    if (artifacts == nullptr)
        return merges;
    for (const Ostrel::Game::ArtifactMergeOperation* merge : artifacts->MergeInProgress())
    {
        // An operation without an artifact is still listed, but with HoldsArtifact false, so
        // StatusOf passes over it.
        if (merge != nullptr)
            merges.push_back(
                {merge->MergeInProgress() && merge->Artifact() != nullptr, merge->MergeCompleted()});
    }
    return merges;
}

} // namespace

FoundryUI& FoundryUI::Attach(Ostrel::Game::WorldMapFoundryPin& pin)
{
    Engine::GameObject& object = pin.GetGameObject();
    auto* ui = object.AddComponent<FoundryUI>();
    ui->m_Pin = &pin;
    ui->m_Stars = MarkerParts::AddStarPart(object, PART_OFFSET);
    ui->m_Running = &Engine::CreateSprite("Running", "Art/Map/FoundryRunning", RUNNING_AT, "Default", 6,
                                          &object.GetTransform())
                         ->GetGameObject();
    ui->m_Badge =
        &Engine::CreateSprite("Badge", "Art/Map/MarkerBadge", BADGE_AT, "Default", 6, &object.GetTransform())
             ->GetGameObject();
    // Both signs start hidden; Show raises them once a merge calls for it.
    ui->m_Running->SetActive(false);
    ui->m_Badge->SetActive(false);
    return *ui;
}

FoundryUIState FoundryUI::State() const
{
    switch (m_Progress.State())
    {
    case TownUIState::StarLocked:
        return FoundryUIState::StarLocked;
    case TownUIState::StarUnlocking:
        return FoundryUIState::StarUnlocking;
    // The foundry has no town states past the star lock, so all the remaining ones count as
    // unlocked.
    default:
        return FoundryUIState::Unlocked;
    }
}

void FoundryUI::GameStart(int32_t stars)
{
    const int32_t unlockStars = FoundryUnlockStars();
    const FoundryUIState state = FoundryUIRules::StartState(stars, unlockStars);
    // Locked is the town state that follows the star lock, and State() maps it to Unlocked. With
    // 10 stars needed, a player with 9 starts StarLocked and one with 10 starts here.
    m_Progress.Start(state == FoundryUIState::StarLocked ? TownUIState::StarLocked : TownUIState::Locked,
                     stars, unlockStars);
    m_Status = {};
    Show();
}

void FoundryUI::OnWorldMapActivation(int32_t stars)
{
    m_Active = true;
    m_Progress.Activate(stars);
    // Merges may have moved on while the map was closed, so they are read now instead of at the
    // next timed check.
    CheckMerges();
    Show();
}

void FoundryUI::OnWorldMapDeactivation()
{
    m_Active = false;
    m_Progress.Deactivate();
}

void FoundryUI::Step(float deltaTime)
{
    if (!m_Active)
        return;
    m_Progress.Step(deltaTime);
    m_Stars.PlayEffects(m_Progress, GetTransform());
    // Nothing is saved: the state follows the stars at every start.
    m_Progress.TakeBecameUnlockable();
    m_MergeTimer += deltaTime;
    // The inventory is read about once a second and not every frame, so a finished merge can take
    // that long to show its badge.
    if (m_MergeTimer >= FoundryUIRules::MERGE_CHECK_STEP)
    {
        m_MergeTimer = 0.0f;
        CheckMerges();
    }
    Show();
}

void FoundryUI::CheckMerges()
{
    m_MergeTimer = 0.0f;
    // Until the foundry is unlocked the status stays empty, so neither sign appears beside the
    // star bar.
    m_Status = State() == FoundryUIState::Unlocked ? FoundryUIRules::StatusOf(Merges())
                                                   : FoundryUIRules::MergeStatus{};
}

bool FoundryUI::RunningShown() const
{
    // Reports the sign's own switch, which stays on even while a parent object is inactive.
    return m_Running != nullptr && m_Running->ActiveSelf();
}

bool FoundryUI::BadgeShown() const
{
    return m_Badge != nullptr && m_Badge->ActiveSelf();
}

void FoundryUI::Show()
{
    const FoundryUIState state = State();
    // The two flags are packed into one number: running alone is 1, the badge alone 2, both 3.
    // Anything new that Show displays must enter this key, or its change is skipped.
    const MarkerShownKey key{int32_t(state), m_Progress.ShownStars(),
                             (m_Status.Running ? 1 : 0) + (m_Status.Badge ? 2 : 0)};
    if (key == m_Shown)
        return;
    m_Shown = key;
    const bool stars = state != FoundryUIState::Unlocked;
    m_Stars.Part->SetActive(stars);
    if (stars)
        m_Stars.Set(m_Progress.ShownStars(), m_Progress.UnlockStars(), true);
    m_Running->SetActive(m_Status.Running);
    m_Badge->SetActive(m_Status.Badge);
    // Set only when the key changes, which is enough because the state is part of the key.
    if (m_Pin != nullptr)
        m_Pin->Unlocking = state == FoundryUIState::StarUnlocking;
}

} // namespace SceneUI
