/*
 * Drives one expedition marker on the world map. SetData compares the incoming expedition with
 * what is shown and either refills the current part, queues the unlock transition or rebuilds the
 * marker from nothing. The Fill methods write names, labels and bars, while PutUp and TakeDown
 * switch the part objects and keep m_State in step with them. Build must run first, since the
 * other methods use the objects it creates. GameUpdate then drives the countdown, the end of the
 * unlock clip and the delayed sent notice.
 */
#include "SceneUI/WorldMap/ExpeditionUI.h"

#include "Port/PortHost.h"
#include "SceneUI/WorldMap/ExpeditionUIRules.h"
#include "SceneUI/WorldMap/MarkerParts.h"
#include "SceneUI/WorldMap/WorldMapUI.h"
#include "SceneUI/WorldMap/WorldMapUIHost.h"
#include "Simulation/Services/IExpeditions.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "UI/GuiGame/GuiUtils.h"
#include "Utils/DateTimeLocalization.h"
#include "Utils/TextDatabase.h"
#include "engine/Anim/Animation.h"
#include "engine/Anim/AnimationAssets.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/MeshText.h"
#include "engine/Input/Collider2D.h"
#include "engine/Render/Color.h"
#include "engine/Render/Drawables.h"
#include "engine/Render/SpriteRenderer.h"

#include <string>

namespace SceneUI
{
namespace
{

using Ostrel::Game::E_ExpeditionState;
using Ostrel::Game::I_Expedition;

constexpr const char* UNLOCK_CLIP = "Anim/Map/ExpeditionUnlock";
constexpr const char* UNLOCK_CLIP_NAME = "ExpeditionUnlock";
constexpr float LABEL_SIZE = 28.0f;
constexpr Engine::Vector2 LABEL_AT{0.0f, -62.0f};
constexpr Engine::Vector2 BAR_SIZE{84.0f, 10.0f};
constexpr Engine::Vector2 BAR_AT{0.0f, -36.0f};
// The name over the part's picture, in at most two lines narrow enough for a slot by the screen's
// edge (a long name is written smaller).
constexpr Engine::Vector2 NAME_AT{0.0f, 74.0f};
constexpr Engine::Vector2 NAME_SIZE{150.0f, 52.0f};
constexpr float NAME_TEXT_SIZE = 26.0f;
constexpr float NAME_TEXT_MIN = 16.0f;
// Indexed by the number of the Part, so the order must follow the enum; the first entry is null
// because None has no picture.
constexpr const char* PART_ART[] = {nullptr, "Art/Map/ExpeditionLocked", "Art/Map/ExpeditionAvailable",
                                    "Art/Map/ExpeditionRunning", "Art/Map/ExpeditionFinished"};

int32_t Index(ExpeditionUI::Part part)
{
    return static_cast<int32_t>(part);
}

} // namespace

ExpeditionUI& ExpeditionUI::Build(Engine::GameObject& pin, int32_t slot, IWorldMapUIHost* host)
{
    // The remainder keeps the index inside the table: with three offsets, slot 4 lands on offset
    // 1.
    const Engine::Vector2 at = SLOT_OFFSETS[size_t(slot) % std::size(SLOT_OFFSETS)];
    Engine::GameObject* object =
        Engine::CreateObjectAt("Expedition " + std::to_string(slot), at, &pin.GetTransform());
    object->AddComponent<Engine::BoxCollider2D>()->SetSize(SIZE);
    Engine::GameObject* body = Engine::CreateObjectAt("Body", {0.0f, 0.0f}, &object->GetTransform());
    auto* ui = object->AddComponent<ExpeditionUI>();
    ui->m_Host = host;
    ui->m_Body = body;
    // None is left out, so its entry in m_Parts stays null; PutUp and TakeDown rely on that null
    // to do nothing for it.
    for (Part part : {Part::Locked, Part::Available, Part::InProgress, Part::Finished})
    {
        Engine::GameObject* shown = Engine::CreateObjectAt("Part", {0.0f, 0.0f}, &body->GetTransform());
        Engine::CreateSprite("Badge", PART_ART[Index(part)], {0.0f, 0.0f}, "Default", 6,
                             &shown->GetTransform());
        shown->SetActive(false);
        ui->m_Parts[Index(part)] = shown;
    }
    Engine::GameObject& locked = *ui->m_Parts[Index(Part::Locked)];
    ui->m_LockedBar = MarkerParts::AddBar(locked, BAR_AT, 7);
    ui->m_LockedLabel = MarkerParts::AddText(locked, LABEL_AT, LABEL_SIZE);
    Engine::GameObject& running = *ui->m_Parts[Index(Part::InProgress)];
    ui->m_TimeBar = MarkerParts::AddBar(running, BAR_AT, 7);
    ui->m_TimeLabel = MarkerParts::AddText(running, LABEL_AT, LABEL_SIZE);
    // The name hangs on the body and not on a part, so it stays up whichever part is shown.
    ui->m_Name = MarkerParts::AddText(*body, NAME_AT, NAME_TEXT_SIZE);
    ui->m_Name->SetRectSize(NAME_SIZE);
    ui->m_Name->SetWrap(true);
    ui->m_Name->SetBestFit(true, NAME_TEXT_MIN, NAME_TEXT_SIZE);
    ui->m_UnlockAnimation = object->AddComponent<Engine::Animation>();
    ui->m_UnlockAnimation->SetPlayAutomatically(false);
    // Without the clips' reader (a game without its animation data) the unlock shows at once.
    if (Engine::AnimationAssets::HasReaders())
        ui->m_UnlockAnimation->AddClip(Engine::AnimationAssets::LoadClip(UNLOCK_CLIP), UNLOCK_CLIP_NAME);
    object->SetActive(false);
    return *ui;
}

// A null expedition and any state without a part of its own both give None, which SetData treats
// as a slot to hide.
ExpeditionUI::Part ExpeditionUI::PartOf(const I_Expedition* expedition)
{
    if (expedition == nullptr)
        return Part::None;
    switch (expedition->State())
    {
    case E_ExpeditionState::Locked:
        return Part::Locked;
    case E_ExpeditionState::Available:
        return Part::Available;
    case E_ExpeditionState::InProgress:
        return Part::InProgress;
    case E_ExpeditionState::Finished:
        return Part::Finished;
    default:
        return Part::None;
    }
}

bool ExpeditionUI::MapActive() const
{
    return WorldMapUI::IsActive();
}

Engine::GameObject* ExpeditionUI::PartObject(Part part) const
{
    return m_Parts[Index(part)];
}

void ExpeditionUI::SetData(I_Expedition* expedition)
{
    // Infinity never counts down below zero, so no refresh falls due from this timer until
    // FillInProgress arms it.
    m_Time2Update = std::numeric_limits<float>::infinity();
    const Part next = PartOf(expedition);
    // Same expedition in the same state: only the texts and bars are rewritten, and the part
    // object is not switched off and on.
    if (expedition != nullptr && expedition == m_Expedition && next == m_State)
    {
        Fill(next);
        return;
    }
    // Only an unlock of the expedition already on show is animated; another expedition that
    // arrives available goes straight to its part below.
    if (expedition != nullptr && expedition == m_Expedition && m_State == Part::Locked &&
        next == Part::Available)
    {
        FillLocked();
        // m_State stays Locked while the next part waits here. With the map closed,
        // OnWorldMapActivation finds the waiting part and starts the transition.
        m_StateNext = next;
        if (MapActive())
            StartTransition();
        return;
    }
    m_Expedition = expedition;
    m_StateNext = Part::None;
    m_Transition = false;
    // Works from m_State, so it has to run before PutUp overwrites that with the new part.
    TakeDown();
    if (next == Part::None)
    {
        GetGameObject().SetActive(false);
        return;
    }
    // Filled before it is put up, so the part never appears with the previous expedition's label.
    Fill(next);
    PutUp(next);
    if (MapActive())
        GetGameObject().SetActive(true);
}

void ExpeditionUI::Fill(Part part)
{
    FillName();
    if (part == Part::Locked)
        FillLocked();
    else if (part == Part::InProgress)
        FillInProgress();
}

void ExpeditionUI::FillName()
{
    if (m_Expedition != nullptr)
        m_Name->SetText(Ostrel::Shared::TextDatabase::Localize(m_Expedition->Settings().Name));
}

std::string ExpeditionUI::ExpeditionName() const
{
    // Emptying the slot leaves the old text in m_Name, so the expedition is tested instead of the
    // text.
    return m_Expedition != nullptr ? std::string(m_Name->Text()) : std::string();
}

void ExpeditionUI::FillLocked()
{
    if (m_Expedition == nullptr)
        return;
    const ::ExpeditionSettings& settings = m_Expedition->Settings();
    // The first level's ship count is the target. Without levels it is 0, and the label reads "0 /
    // 0" in the unlocked colour.
    const int32_t needed = settings.Levels.empty() ? 0 : settings.Levels.front().ShipsInPort;
    // An expedition that has just become available still shows the locked part until its
    // transition ends; a share of 1 makes it read, say, "5 / 5" with a full bar.
    const float progress =
        m_Expedition->State() == E_ExpeditionState::Locked ? m_Expedition->Progress() : 1.0f;
    const ExpeditionUIRules::LockedLabel label = ExpeditionUIRules::LockedLabelOf(progress, needed);
    m_Enough = label.Enough;
    m_LockedLabel->SetText(label.Text);
    m_LockedLabel->SetColor(Engine::Color::FromHex(label.Enough ? UNLOCKED_COLOR : LOCKED_COLOR));
    MarkerParts::SetBar(*m_LockedBar, progress, BAR_SIZE, BAR_AT);
}

void ExpeditionUI::FillInProgress()
{
    if (m_Expedition == nullptr)
        return;
    // A negative wait makes the next GameUpdate refresh at once, and UpdateState then sets the
    // real interval.
    m_Time2Update = -1.0f;
    m_LastRemainingTime = int32_t(m_Expedition->RemainingTime());
    MarkerParts::SetBar(*m_TimeBar, m_Expedition->Progress(), BAR_SIZE, BAR_AT);
    m_TimeLabel->SetText(Ostrel::Shared::DateTimeLocalization::ToTimeString(m_LastRemainingTime, true));
    ++m_TimeLabelWrites;
}

void ExpeditionUI::PutUp(Part part)
{
    m_State = part;
    if (Engine::GameObject* object = PartObject(part))
        object->SetActive(true);
    // Each newly shown part starts with a full step before its first repeat.
    m_RepeatTimer = REPEAT_STEP;
}

void ExpeditionUI::TakeDown()
{
    if (Engine::GameObject* object = PartObject(m_State))
        object->SetActive(false);
    m_State = Part::None;
}

void ExpeditionUI::UpdateState()
{
    if (m_State != Part::InProgress || m_Expedition == nullptr)
        return;
    // The bar moves on every refresh, but the label is written only when the helper reports a
    // change in the shown time.
    MarkerParts::SetBar(*m_TimeBar, m_Expedition->Progress(), BAR_SIZE, BAR_AT);
    const double left = m_Expedition->RemainingTime();
    if (Ostrel::Game::GuiUtils::UpdateShortTime(int32_t(left), m_LastRemainingTime))
    {
        m_TimeLabel->SetText(Ostrel::Shared::DateTimeLocalization::ToTimeString(m_LastRemainingTime, true));
        ++m_TimeLabelWrites;
    }
    m_Time2Update = ExpeditionUIRules::RefreshWait(left);
}

void ExpeditionUI::StartTransition()
{
    m_Transition = true;
    // The clip needs the locked part on show, an active object and a loaded clip. If one is
    // missing, the transition finishes within this call and the next part appears directly.
    if (m_State == Part::Locked && m_UnlockAnimation != nullptr && GetGameObject().ActiveInHierarchy() &&
        m_UnlockAnimation->State(UNLOCK_CLIP_NAME) != nullptr)
    {
        m_UnlockAnimation->Stop();
        m_UnlockAnimation->Play(UNLOCK_CLIP_NAME);
        return;
    }
    FinishTransition();
}

void ExpeditionUI::FinishTransition()
{
    m_Transition = false;
    if (m_UnlockAnimation != nullptr)
        m_UnlockAnimation->Stop();
    // The clip can be stopped halfway, for instance when the map closes, so the body's scale is
    // put back to 1 by hand.
    m_Body->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    TakeDown();
    // Copied before the field is cleared; an empty m_StateNext tells OnWorldMapActivation that
    // nothing waits.
    const Part next = m_StateNext;
    m_StateNext = Part::None;
    Fill(next);
    PutUp(next);
}

void ExpeditionUI::OnWorldMapActivation()
{
    // Activated before the transition starts, because StartTransition plays the clip only on an
    // object active in the hierarchy.
    if (m_State != Part::None)
        GetGameObject().SetActive(true);
    if (m_StateNext != Part::None && !m_Transition)
        StartTransition();
}

void ExpeditionUI::OnWorldMapDeactivation()
{
    // Drops a sent notice still waiting, so it does not open at the next visit to the map.
    m_SentTimer = -1.0f;
    // A running unlock is completed here rather than resumed, so the next opening shows the
    // available part.
    if (m_Transition)
        FinishTransition();
    GetGameObject().SetActive(false);
}

void ExpeditionUI::OnLanguageChanged()
{
    FillName();
    if (m_State != Part::InProgress)
        return;
    // Discards the last written time, so that UpdateState sees a difference and writes the label
    // in the new language even within the same second.
    m_LastRemainingTime = std::numeric_limits<int32_t>::max();
    UpdateState();
}

void ExpeditionUI::GameUpdate(float deltaTime)
{
    // The end of the clip is polled: once it no longer plays, the next part goes up.
    if (m_Transition && (m_UnlockAnimation == nullptr || !m_UnlockAnimation->IsPlaying(UNLOCK_CLIP_NAME)))
        FinishTransition();
    if (m_State == Part::InProgress)
    {
        m_RepeatTimer -= deltaTime;
        m_Time2Update -= deltaTime;
        if (m_RepeatTimer <= 0.0f || m_Time2Update < 0.0f)
        {
            // Adding the step keeps the overshoot: 0.05 s left and a frame of 0.1 s give -0.05,
            // then 0.15 until the next refresh.
            if (m_RepeatTimer <= 0.0f)
                m_RepeatTimer += REPEAT_STEP;
            UpdateState();
        }
    }
    if (m_SentTimer >= 0.0f)
    {
        m_SentTimer -= deltaTime;
        // Opens once, on the frame that takes the timer below zero: 0.25 s with frames of 0.1 s
        // gives 0.15, 0.05, then -0.05. The negative value then keeps this block shut.
        if (m_SentTimer < 0.0f && m_Expedition != nullptr && m_Host != nullptr)
            m_Host->OpenExpeditionSent(*m_Expedition);
    }
}

bool ExpeditionUI::Tap()
{
    if (m_Expedition == nullptr || m_Host == nullptr)
        return false;
    I_Expedition* expedition = m_Expedition;
    // Read before the screen opens, so the callback can tell an expedition sent from that screen
    // from one already under way.
    const bool wasRunning = expedition->State() == E_ExpeditionState::InProgress;
    // The callback can run after the marker is destroyed; the weak reference then yields null and
    // nothing is touched.
    Engine::WeakRef<ExpeditionUI> self(this);
    return m_Host->OpenExpedition(*expedition,
                                  [self, expedition, wasRunning]
                                  {
                                      ExpeditionUI* ui = self.Get();
                                      // The slot may hold another expedition by now. That
                                      // comparison comes before the state is read, so the captured
                                      // pointer is followed only while the slot still holds it.
                                      if (ui == nullptr || ui->m_Expedition != expedition || wasRunning ||
                                          expedition->State() != E_ExpeditionState::InProgress)
                                          return;
                                      ui->m_SentTimer = SENT_POPUP_DELAY;
                                  });
}

std::string ExpeditionUI::Label() const
{
    if (m_State == Part::Locked)
        return m_LockedLabel->Text();
    if (m_State == Part::InProgress)
        return m_TimeLabel->Text();
    return {};
}

void ExpeditionUI::OnPointerClick(Engine::PointerEventData&)
{
    // The finger that dragged the map is not a tap.
    if (Ostrel::Game::IPortHost::Of(*this).IgnoreNextRelease())
        return;
    Tap();
}

} // namespace SceneUI
