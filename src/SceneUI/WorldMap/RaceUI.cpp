/*
 * Drives the race pin's marker as a small state machine. The star states come from
 * TownStarProgress, and the later ones from RaceUIRules, fed with the race record. Attach builds
 * the parts, GameStart settles a first state, and Step does its work only between activation and
 * deactivation. Within a step the star progress has the first say, then a claimed chest is
 * noticed, then the status is read again if its timer ran out. Show switches the parts when the
 * state or star count changes, while UpdateStatus writes the status texts itself.
 */
#include "SceneUI/WorldMap/RaceUI.h"

#include "Port/WorldMap/WorldMap.h"
#include "Simulation/Data/DataRace.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"
#include "User/Components/UserWorld.h"
#include "Utils/CachedDateTime.h"
#include "Utils/DateTimeLocalization.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/MeshText.h"
#include "engine/Render/Drawables.h"

namespace SceneUI
{
namespace
{

constexpr Engine::Vector2 TEXT_AT{18.0f, 0.0f};

// The state's value is also its slot in m_StatusParts, so that array must stay longer than the
// highest state value (Unavailable = 5, six slots).
int32_t Index(RaceUIState state)
{
    return static_cast<int32_t>(state);
}

const Ostrel::Game::GenericSettings::RaceSetup& Setup()
{
    return Ostrel::Game::GenericSettingsAccess::Current().Race;
}

} // namespace

RaceUI& RaceUI::Attach(Engine::GameObject& pin, Ostrel::Game::WorldMap& map)
{
    auto* ui = pin.AddComponent<RaceUI>();
    ui->m_Map = &map;
    ui->m_Stars = MarkerParts::AddStarPart(pin, PART_OFFSET);
    const std::pair<RaceUIState, const char*> parts[] = {{RaceUIState::Unlocked, "Art/Map/RaceFlag"},
                                                         {RaceUIState::Claim, "Art/Map/RaceClaim"},
                                                         {RaceUIState::Charge, "Art/Map/RaceCharge"},
                                                         {RaceUIState::Unavailable, "Art/Map/RaceWait"}};
    // Locked and Unlocking get no part here because the star part serves both; their slots stay
    // null, which is why Show tests each pointer.
    for (const auto& [state, icon] : parts)
        ui->m_StatusParts[Index(state)] =
            &MarkerParts::AddPart(pin, "Race Part", PART_OFFSET, icon, PART_SIZE);
    ui->m_RaceProgress = MarkerParts::AddText(*ui->m_StatusParts[Index(RaceUIState::Unlocked)], TEXT_AT);
    ui->m_Timer = MarkerParts::AddText(*ui->m_StatusParts[Index(RaceUIState::Unavailable)], TEXT_AT);
    // These two texts are fixed, so no pointer to them is kept.
    MarkerParts::AddText(*ui->m_StatusParts[Index(RaceUIState::Charge)], TEXT_AT)->SetText("+");
    MarkerParts::AddText(*ui->m_StatusParts[Index(RaceUIState::Claim)], TEXT_AT)->SetText("!");
    return *ui;
}

// Null without a map or a world; the callers then count no races, no charges and no waiting chest.
const Ostrel::Game::DataRace* RaceUI::Data() const
{
    const Ostrel::Game::UserWorld* world = m_Map != nullptr ? m_Map->World() : nullptr;
    return world != nullptr ? &world->Data().Race : nullptr;
}

void RaceUI::GameStart(int32_t stars)
{
    const int32_t unlockStars = Setup().UnlockStars;
    // The progress speaks in town states; here Locked only means that the stars are no longer in
    // the way.
    m_Progress.Start(stars < unlockStars ? TownUIState::StarLocked : TownUIState::Locked, stars, unlockStars);
    m_State = stars < unlockStars ? RaceUIState::Locked : RaceUIState::Unlocked;
    // A negative timer makes the next status check due at once.
    m_UpdateTimer = -1.0f;
    Show();
}

void RaceUI::OnWorldMapActivation(int32_t stars)
{
    m_Active = true;
    m_UpdateTimer = -1.0f;
    m_Progress.Activate(stars);
    const Ostrel::Game::DataRace* data = Data();
    // Read after Activate, which may itself have moved the progress on to StarUnlocking. Claim is
    // entered only here, so a reward that appears while the map is open shows at the next
    // activation.
    if (m_Progress.State() != TownUIState::StarLocked && m_Progress.State() != TownUIState::StarUnlocking)
        m_State = data != nullptr && data->Reward >= 0 ? RaceUIState::Claim : RaceUIState::Unlocked;
    Show();
}

void RaceUI::OnWorldMapDeactivation()
{
    m_Active = false;
    m_Progress.Deactivate();
}

void RaceUI::Step(float deltaTime)
{
    if (!m_Active)
        return;
    m_Progress.Step(deltaTime);
    m_Stars.PlayEffects(m_Progress, GetTransform());
    // Taken and dropped: the race's state follows from the progress alone.
    m_Progress.TakeBecameUnlockable();
    const TownUIState stars = m_Progress.State();
    // The star states override whatever was shown; once they end, the marker passes through
    // Unlocked and the status check below refines it.
    if (stars == TownUIState::StarLocked || stars == TownUIState::StarUnlocking)
        m_State = stars == TownUIState::StarLocked ? RaceUIState::Locked : RaceUIState::Unlocking;
    else if (m_State == RaceUIState::Locked || m_State == RaceUIState::Unlocking)
        m_State = RaceUIState::Unlocked;
    const Ostrel::Game::DataRace* data = Data();
    if (m_State == RaceUIState::Claim && data != nullptr && data->Reward < 0)
        m_State = RaceUIState::Unlocked; // the chest was claimed meanwhile
    if (m_State != RaceUIState::Locked && m_State != RaceUIState::Unlocking && m_State != RaceUIState::Claim)
    {
        // The timer doesn't run during the star and claim states, so it is still negative when
        // they end and the status is read in that same step.
        m_UpdateTimer -= deltaTime;
        if (m_UpdateTimer <= 0.0f)
            UpdateStatus();
    }
    Show();
}

void RaceUI::UpdateStatus()
{
    const Ostrel::Game::DataRace* data = Data();
    const Ostrel::Shared::DateTime now = CachedDateTime::Now();
    // A record of another day counts as reset (the race resets it when it opens).
    const bool today =
        data != nullptr && data->Date.Year() == now.Year() && data->Date.DayOfYear() == now.DayOfYear();
    const double toMidnight = RaceUIRules::SecondsToMidnight(now.Hour(), now.Minute(), now.Second());
    // With a record from yesterday holding 3 races and 1 charge, both counts are passed as 0, as
    // on a fresh day.
    const RaceUIRules::Status status =
        RaceUIRules::StatusOf(today ? data->Races : 0, Setup().RacesPerCharge, today ? data->Charges : 0,
                              Setup().ChargesCount, toMidnight);
    m_State = status.State;
    // For Unlocked this is infinity, which no delta time can run down, so the next look comes with
    // the next activation's reset.
    m_UpdateTimer = status.NextCheck;
    if (status.State == RaceUIState::Unlocked)
        m_RaceProgress->SetText(status.Progress);
    // Show's key doesn't cover the texts, so the countdown has to be rewritten here at each check.
    if (status.State == RaceUIState::Unavailable)
        m_Timer->SetText(Ostrel::Shared::DateTimeLocalization::ToTimeString(toMidnight, true));
}

// Empty in the star states and also for Charge and Claim, although those two parts show a fixed
// sign.
std::string RaceUI::StatusText() const
{
    if (m_State == RaceUIState::Unlocked)
        return m_RaceProgress->Text();
    if (m_State == RaceUIState::Unavailable)
        return m_Timer->Text();
    return {};
}

void RaceUI::Show()
{
    // The star count is in the key so that each step of the count-up redraws the label. The
    // default key's -1 matches no state, so the first call always writes.
    const MarkerShownKey key{int32_t(m_State), m_Progress.ShownStars(), 0};
    if (key == m_Shown)
        return;
    m_Shown = key;
    const bool stars = m_State == RaceUIState::Locked || m_State == RaceUIState::Unlocking;
    m_Stars.Part->SetActive(stars);
    if (stars)
        m_Stars.Set(m_Progress.ShownStars(), m_Progress.UnlockStars(), true);
    for (int32_t i = 0; i < int32_t(std::size(m_StatusParts)); ++i)
        if (m_StatusParts[i] != nullptr)
            m_StatusParts[i]->SetActive(i == Index(m_State));
}

} // namespace SceneUI
