/*
 * Takes a button from its locked to its unlocked look and then points the player to it. Initialize
 * sets the baseline, Activate compares the new lock state with it, and a difference starts a
 * sequence that Update advances by one state per call. The sequence ends by setting tutorial stage
 * 1; Update turns that into 2 once the tutorial is allowed, and a press in stage 2 returns it to
 * 0. Stages are stored under the caller's preference id, so a pending hint can outlast the
 * session.
 */
#include "UI/GuiGame/Units/GuiUnlockButton.h"

#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiOkPopups.h"
#include "engine/Anim/Animation.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/Time.h"

namespace Ostrel::Game
{

namespace
{
void SetShown(Engine::GameObject* object, bool shown)
{
    // Update comes through here every frame, so SetActive is called only on a real change.
    if (object != nullptr && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

void RewindAndHide(Engine::Animation* anim)
{
    if (anim == nullptr)
        return;
    anim->Stop();
    SetShown(&anim->GetGameObject(), false);
}
} // namespace

float GuiUnlockButton::Now()
{
    return Engine::Time::TimeSinceLevelLoad();
}

void GuiUnlockButton::Initialize(bool unlocked, std::string playerPrefsId)
{
    m_OrigButtonUnlocked = unlocked;
    RewindAndHide(m_Parts.UnlockAnim);
    SetShown(m_Parts.LockedStatic, true);
    SetShown(m_Parts.TutorialHand, false);
    Highlight(false);
    m_RequestedScreen.reset();
    m_PlayerPrefsId = std::move(playerPrefsId);
    m_UnlockState = UnlockState::DONE;
    TutorialStage = m_ButtonUnlocked ? Engine::Prefs::GetInt(m_PlayerPrefsId, 0) : 0;
}

void GuiUnlockButton::Activate(bool unlocked, std::optional<std::type_index> requestedScreen)
{
    m_ButtonUnlocked = unlocked;
    OnActivate(requestedScreen);
}

void GuiUnlockButton::OnActivate(std::optional<std::type_index> requestedScreen)
{
    SetShown(&GetGameObject(), true);
    // A running sequence keeps its baseline and requested screen; a state passed meanwhile is
    // compared only by the next activation after DONE.
    if (m_UnlockState != UnlockState::DONE)
        return;
    if (m_OrigButtonUnlocked == m_ButtonUnlocked)
    {
        SetShown(m_Parts.Locked, !m_ButtonUnlocked);
        SetShown(m_Parts.Unlocked, m_ButtonUnlocked);
        return;
    }
    m_UnlockState = UnlockState::INIT;
    // With the new state as baseline, repeating Activate with the same value shows the plain look
    // instead of replaying the sequence.
    m_OrigButtonUnlocked = m_ButtonUnlocked;
    m_RequestedScreen = requestedScreen;
}

void GuiUnlockButton::Highlight(bool on)
{
    SetShown(m_Parts.Highlight, on);
}

bool GuiUnlockButton::Interactable() const
{
    return m_Parts.Button != nullptr && m_Parts.Button->Interactable();
}

void GuiUnlockButton::SetInteractable(bool interactable)
{
    if (m_Parts.Button != nullptr)
        m_Parts.Button->SetInteractable(interactable);
}

void GuiUnlockButton::Start()
{
    // A nonzero handle means the listener is registered, so one press can't fire twice.
    if (m_Parts.Button != nullptr && m_PressHandle == 0)
        m_PressHandle = m_Parts.Button->AddListener([this] { OnPress(); });
}

void GuiUnlockButton::OnDestroy()
{
    if (m_Parts.Button != nullptr && m_PressHandle != 0)
        m_Parts.Button->RemoveListener(m_PressHandle);
    m_PressHandle = 0;
}

void GuiUnlockButton::StepSequence()
{
    switch (m_UnlockState)
    {
    case UnlockState::INIT:
        SetShown(m_Parts.Unlocked, false);
        m_Timeout = Now() + PREPARE_TIME;
        m_UnlockState = UnlockState::PREPARE;
        break;
    case UnlockState::PREPARE:
        if (Now() < m_Timeout)
            break;
        SetShown(m_Parts.LockedStatic, false);
        RewindAndHide(m_Parts.UnlockAnim);
        if (m_Parts.UnlockAnim != nullptr)
        {
            SetShown(&m_Parts.UnlockAnim->GetGameObject(), true);
            m_Parts.UnlockAnim->Play();
        }
        m_Timeout = Now() + ANIM_TIMEOUT;
        m_UnlockState = UnlockState::WAIT_FOR_ANIM;
        break;
    case UnlockState::WAIT_FOR_ANIM:
        // The timeout bounds the wait: a clip still playing after ANIM_TIMEOUT, or no clip at all,
        // goes on to FINISH.
        if (m_Parts.UnlockAnim != nullptr && m_Parts.UnlockAnim->IsPlaying() && Now() < m_Timeout)
            break;
        m_UnlockState = UnlockState::FINISH;
        break;
    case UnlockState::FINISH:
        SetShown(m_Parts.Locked, false);
        SetShown(m_Parts.Unlocked, true);
        StoreStage(1);
        m_UnlockState = UnlockState::DONE;
        break;
    case UnlockState::DONE:
        break;
    }
}

void GuiUnlockButton::Update()
{
    if (m_UnlockState != UnlockState::DONE)
        StepSequence();
    // Runs after the sequence step, so the stage 1 set by FINISH can become 2 and show the hand
    // within the same call.
    if (IsTutorialAllowed && TutorialStage == 1)
        FinishTutorial();
    if (m_Parts.TutorialHand != nullptr)
        SetShown(m_Parts.TutorialHand, TutorialStage != 0 && IsTutorialAllowed);
}

// Moves to stage 2 even when no popup opens, as with a stage 1 restored from the preferences, for
// which Initialize has cleared the requested screen.
void GuiUnlockButton::FinishTutorial()
{
    if (TutorialStage != 1)
        return;
    if (GuiGameMain* main = GuiGameMain::Instance(); main != nullptr && m_RequestedScreen)
    {
        if (*m_RequestedScreen == std::type_index(typeid(GuiRepaintUnlockedPopup)))
            main->OpenScreen<GuiRepaintUnlockedPopup>(true);
        else if (*m_RequestedScreen == std::type_index(typeid(GuiShipChangeUnlockedPopup)))
            main->OpenScreen<GuiShipChangeUnlockedPopup>(true);
    }
    StoreStage(2);
}

void GuiUnlockButton::StoreStage(int32_t stage)
{
    TutorialStage = stage;
    if (!m_PlayerPrefsId.empty())
        Engine::Prefs::SetInt(m_PlayerPrefsId, stage);
}

void GuiUnlockButton::OnPress()
{
    // Clears the hint before the listener runs. Presses on a locked button reach the listener too,
    // which is why it receives the lock state.
    if (m_ButtonUnlocked && TutorialStage == 2)
        StoreStage(0);
    if (m_Listener)
        m_Listener(m_ButtonUnlocked);
}

} // namespace Ostrel::Game
