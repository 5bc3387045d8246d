/*
 * Adds press feedback, a click sound and a one-control lock to the engine's toggle. Presses,
 * clicks and submits stop at the lock before they reach the base class, while a release passes
 * through, so a press begun before the lock was set still ends at full size.
 */
#include "Utils/GuiToggle.h"

#include "engine/Core/GameObject.h"

GuiToggle::SoundPlayer& GuiToggle::SoundPlayerSlot()
{
    static SoundPlayer player;
    return player;
}

bool GuiToggle::IsLockedOut() const
{
    return m_EnabledTransform != nullptr && m_EnabledTransform != &GetTransform();
}

void GuiToggle::Awake()
{
    Engine::Toggle::Awake();
    // Taken once, so OnEnable and OnPointerUp undo any scale given to the toggle later.
    m_InitScale = GetTransform().LocalScale();
}

void GuiToggle::OnEnable()
{
    Engine::Toggle::OnEnable();
    // A toggle disabled while held may never see its release; this keeps it from coming back
    // shrunken.
    GetTransform().SetLocalScale(m_InitScale);
}

void GuiToggle::OnPointerDown(Engine::PointerEventData& eventData)
{
    if (IsLockedOut())
        return;
    Engine::Toggle::OnPointerDown(eventData);
    // Scales from the stored size, not the current one, so repeated presses do not add up: 1
    // becomes 0.93 each time with the default press scale.
    if (Interactable())
        GetTransform().SetLocalScale(m_InitScale * m_PressScale);
}

void GuiToggle::OnPointerUp(Engine::PointerEventData& eventData)
{
    Engine::Toggle::OnPointerUp(eventData);
    GetTransform().SetLocalScale(m_InitScale);
}

void GuiToggle::OnPointerClick(Engine::PointerEventData& eventData)
{
    if (IsLockedOut())
        return;
    Engine::Toggle::OnPointerClick(eventData);
    // Played after the base class has handled the click, so IsInteractable is asked in the state
    // the click left behind.
    PlayClickSound();
}

void GuiToggle::OnSubmit()
{
    if (IsLockedOut())
        return;
    Engine::Toggle::OnSubmit();
    PlayClickSound();
}

void GuiToggle::PlayClickSound() const
{
    const SoundPlayer& player = SoundPlayerSlot();
    if (!m_ClickSound.empty() && IsInteractable() && player)
        player(m_ClickSound, true);
}
