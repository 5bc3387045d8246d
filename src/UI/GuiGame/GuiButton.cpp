/*
 * Turns pointer events into clicks, releases, autorepeat and a press effect. Pointer down starts
 * the routines of the on-press kinds; pointer up settles them by firing a click still pending, or
 * makes the click itself for the on-release kinds. The listeners of AddListener are reached only
 * through UniveralListener, which also counts the click and reports it to analytics. Two statics
 * shared by all buttons steer the input: s_EnabledTransform leaves a single button responsive, and
 * s_IgnoreNextRelease swallows a release. A routine handle may outlast its routine, so IsRunning
 * asks the scheduler.
 */
#include "UI/GuiGame/GuiButton.h"

#include "Plugins/Analytics/Analytics.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Stats/Statistics.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "Utils/WaitFor.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Graphic.h"
#include "engine/Gui/Image.h"

namespace Ostrel::Game
{

// Listeners added through AddListener and AddReleaseListener, running routines and the hold state
// are not taken along, so a copied button needs its own listeners.
GuiButton::GuiButton(const GuiButton& other)
    : Engine::Button(other), m_ClickSound(other.m_ClickSound), m_Iteraction(other.m_Iteraction),
      m_PressScale(other.m_PressScale), m_UsePressScaleEffect(other.m_UsePressScaleEffect),
      m_AutorepeatDelayOverride(other.m_AutorepeatDelayOverride),
      m_AutorepeatIntervalOverride(other.m_AutorepeatIntervalOverride),
      m_AutorepeatFastIntervalOverride(other.m_AutorepeatFastIntervalOverride), m_InitScale(other.m_InitScale)
{
}

void GuiButton::ResetStatics()
{
    s_EnabledTransform = nullptr;
    s_IgnoreNextRelease = false;
}

int32_t GuiButton::AddListener(Listener listener)
{
    return m_Listeners.Add(std::move(listener));
}

void GuiButton::RemoveListener(int32_t handle)
{
    m_Listeners.Remove(handle);
}

int32_t GuiButton::AddReleaseListener(Listener listener)
{
    return m_ReleaseListeners.Add(std::move(listener));
}

void GuiButton::RemoveReleaseListener(int32_t handle)
{
    m_ReleaseListeners.Remove(handle);
}

void GuiButton::SetAutorepeatOverrides(float delay, float interval, float fastInterval)
{
    // A value of 0 or below means the built-in time. PressRoutine reads the three once at its
    // start, so a change does not reach a hold already running.
    m_AutorepeatDelayOverride = delay;
    m_AutorepeatIntervalOverride = interval;
    m_AutorepeatFastIntervalOverride = fastInterval;
}

void GuiButton::UniveralListener()
{
    GameServices::ActiveTownStatistics().Clicks.Inc();
    Analytics::UIInteraction(this);
    m_Listeners.Invoke();
}

void GuiButton::UniveralReleaseListener()
{
    m_ReleaseListeners.Invoke();
}

void GuiButton::PlayClickSound()
{
    GuiGameMain* main = GuiGameMain::Instance();
    if (m_ClickSound != nullptr && IsActiveAndEnabled() && IsInteractable() && main != nullptr)
        main->PlayOneShot(m_ClickSound, true);
}

bool GuiButton::IsRunning(Engine::RoutineHandle handle) const
{
    return handle && Engine::RoutineScheduler::Instance().IsRunning(handle);
}

bool GuiButton::FastAutorepeatActive() const
{
    return IsRunning(m_Pressed) && m_Autorepeats > AUTOREPEAT_FAST_LIMIT;
}

bool GuiButton::IsLockedOut() const
{
    // A null transform locks nobody. Otherwise only the button on exactly that transform reacts;
    // buttons below it are locked too.
    return s_EnabledTransform != nullptr && s_EnabledTransform != &GetTransform();
}

Engine::Transform& GuiButton::ScaleTarget() const
{
    // With a sprite swap the target graphic is scaled instead of the button. The target is looked
    // up again on restore, so transition and graphic must not change during a press.
    if (GetTransition() == Engine::Transition::SpriteSwap)
    {
        if (Engine::Graphic* target = TargetGraphic())
            return target->GetTransform();
    }
    return GetTransform();
}

void GuiButton::TakeInitScale()
{
    // While the press shows, the current scale is the reduced one. Taking it would shrink the
    // button press by press: with a factor of 0.9, 1 becomes 0.9 and then 0.81.
    if (!m_PressScaleShown)
        m_InitScale = ScaleTarget().LocalScale();
}

void GuiButton::PressScaleEffect(bool activate)
{
    if (!m_UsePressScaleEffect)
        return;
    if (!activate || !IsInteractable())
    {
        RestoreScale();
        return;
    }
    // The scale the owner gave the button (a mirrored arrow, say) is taken at the press, so a
    // scale set after the button woke is the one the press returns to.
    TakeInitScale();
    m_PressScaleShown = true;
    ScaleTarget().SetLocalScale(m_InitScale * m_PressScale);
}

void GuiButton::RestoreScale()
{
    // Several paths end a press, so this may be called at any time; without a press shown it must
    // not overwrite a scale the owner has set since.
    if (!m_PressScaleShown)
        return;
    m_PressScaleShown = false;
    ScaleTarget().SetLocalScale(m_InitScale);
}

void GuiButton::StopRoutine(Engine::RoutineHandle& handle)
{
    if (handle)
        StopCoroutine(handle);
    handle = {};
}

void GuiButton::Awake()
{
    Engine::Button::Awake();
    TakeInitScale();
}

void GuiButton::OnEnable()
{
    Engine::Button::OnEnable();
    TakeInitScale();
    m_Pressed = {};
}

void GuiButton::OnDisable()
{
    // The hold ends here without waiting for a pointer up, so a running autorepeat stops at its
    // next check.
    m_Held = false;
    RestoreScale();
    Engine::Button::OnDisable();
}

Engine::Routine GuiButton::DelayedListener()
{
    co_yield Shared::WaitFor::Seconds(DELAYED_LISTENER_TIME);
    // Cleared before the listeners run, so that a release handled meanwhile finds no click pending
    // and does not fire it again. Nothing touches the button after the call, as a listener may
    // destroy it.
    m_DelayedListener = {};
    UniveralListener();
}

Engine::Routine GuiButton::PressRoutine(bool autorepeat)
{
    PlayClickSound();
    StopRoutine(m_DelayedListener);
    // The first click has a routine of its own, so it survives when this one ends or is stopped. A
    // release that comes sooner fires it from OnPointerUp.
    m_DelayedListener = StartCoroutine(DelayedListener());
    m_Autorepeats = 0;
    if (!autorepeat)
        co_return;
    const float delay = m_AutorepeatDelayOverride > 0.0f ? m_AutorepeatDelayOverride : AUTOREPEAT_DELAY;
    const float interval =
        m_AutorepeatIntervalOverride > 0.0f ? m_AutorepeatIntervalOverride : AUTOREPEAT_INTERVAL;
    const float fastInterval =
        m_AutorepeatFastIntervalOverride > 0.0f ? m_AutorepeatFastIntervalOverride : AUTOREPEAT_FAST_INTERVAL;
    co_yield Shared::WaitFor::Seconds(delay);
    // Both conditions are read again after each pause, so a button that its own listener switches
    // off stops repeating. If the limit were 3, the pauses after repeats 1 to 3 would be the
    // normal interval and from the fourth on the fast one.
    while (IsInteractable() && m_Held)
    {
        UniveralListener();
        ++m_Autorepeats;
        co_yield Shared::WaitFor::Seconds(m_Autorepeats <= AUTOREPEAT_FAST_LIMIT ? interval : fastInterval);
    }
}

Engine::Routine GuiButton::VisualPress()
{
    Engine::Image* image = GetTransition() == Engine::Transition::SpriteSwap ? GetImage() : nullptr;
    if (image != nullptr)
        image->SetOverrideSprite(GetSpriteState().pressedSprite);
    PressScaleEffect(true);
    co_yield Shared::WaitFor::Seconds(VISUAL_PRESS_TIME);
    if (image != nullptr)
        image->SetOverrideSprite(nullptr);
    RestoreScale();
    m_VisualPress = {};
}

void GuiButton::OnPointerDown(Engine::PointerEventData& eventData)
{
    // Runs ahead of the lock check, so any new press, even on a locked button, cancels a swallow
    // left over from before.
    s_IgnoreNextRelease = false;
    m_SwallowClick = false;
    if (IsLockedOut() || !IsInteractable())
        return;
    m_Held = true;
    if (m_Iteraction == ButtonInteraction::OnPress || m_Iteraction == ButtonInteraction::OnPressAutorepeat)
    {
        StopRoutine(m_Pressed);
        m_Pressed = StartCoroutine(PressRoutine(m_Iteraction == ButtonInteraction::OnPressAutorepeat));
    }
    Engine::Button::OnPointerDown(eventData);
    // The kind that ignores the press shows its effect after the release instead, through
    // VisualPress.
    if (m_Iteraction != ButtonInteraction::OnReleaseIgnorePress)
        PressScaleEffect(true);
}

void GuiButton::OnPointerUp(Engine::PointerEventData& eventData)
{
    if (s_IgnoreNextRelease)
    {
        // Swallowed: no listener runs, but the hold ends (a held button never repeats on).
        s_IgnoreNextRelease = false;
        m_SwallowClick = true;
        m_Held = false;
        StopRoutine(m_Pressed);
        Engine::Button::OnPointerUp(eventData);
        RestoreScale();
        return;
    }
    if (IsLockedOut())
    {
        m_Held = false;
        StopRoutine(m_Pressed);
        return;
    }
    Engine::Button::OnPointerUp(eventData);
    m_Held = false;
    m_Autorepeats = 0;

    // Over the button: the object under the pointer is the button's or one below it.
    const Engine::GameObject* current = eventData.PointerCurrent();
    const bool over = current != nullptr && current->GetTransform().IsChildOf(GetTransform());

    if (!IsInteractable() || eventData.dragging)
    {
        // A drag or a button switched off meanwhile cancels everything: the pending click is
        // dropped and no release listener runs. The handles are cleared by hand, since
        // StopAllCoroutines is not given them.
        StopAllCoroutines();
        RestoreScale();
        m_Pressed = {};
        m_DelayedListener = {};
        m_VisualPress = {};
        return;
    }
    if (!over || m_Iteraction == ButtonInteraction::OnPress ||
        m_Iteraction == ButtonInteraction::OnPressAutorepeat)
    {
        StopRoutine(m_Pressed);
        // Asked before StopRoutine clears the handle. A tap shorter than the listener delay still
        // has its click pending and gets it now; after a longer press it has already run.
        const bool clickPending = IsRunning(m_DelayedListener);
        StopRoutine(m_DelayedListener);
        // A click listener may destroy this button, so the weak reference is checked before any
        // member is used again.
        Engine::WeakRef<GuiButton> alive(this);
        if (clickPending)
            UniveralListener();
        if (!alive)
            return;
        RestoreScale();
        UniveralReleaseListener();
        return;
    }
    PlayClickSound();
    RestoreScale();
    if (m_Iteraction == ButtonInteraction::OnReleaseIgnorePress)
    {
        // The effect left out on pointer down plays now and the click follows after the delay;
        // release listeners are not called for this kind.
        StopRoutine(m_VisualPress);
        m_VisualPress = StartCoroutine(VisualPress());
        StopRoutine(m_DelayedListener);
        m_DelayedListener = StartCoroutine(DelayedListener());
        return;
    }
    Engine::WeakRef<GuiButton> alive(this);
    UniveralListener();
    if (alive)
        UniveralReleaseListener();
}

void GuiButton::OnPointerClick(Engine::PointerEventData& eventData)
{
    // The exchange stands first so that the flag is spent even on a locked button, and only one
    // click is dropped per swallowed release.
    if (std::exchange(m_SwallowClick, false) || IsLockedOut())
        return;
    Engine::Button::OnPointerClick(eventData);
}

void GuiButton::OnSubmit()
{
    if (IsLockedOut())
        return;
    PlayClickSound();
    Engine::Button::OnSubmit();
}

} // namespace Ostrel::Game
