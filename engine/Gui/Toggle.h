#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine
{

// An on/off switch of the GUI. Input reaches it through the pointer and submit hooks; a click or
// submit switches it while it is active, enabled and interactable.
class Toggle : public Component
{
public:
    Toggle() = default;
    Toggle(const Toggle& other) : Component(other), m_IsOn(other.m_IsOn), m_Interactable(other.m_Interactable)
    {
    }

    bool IsOn() const { return m_IsOn; }
    // Raises OnValueChanged when the state changes.
    void SetIsOn(bool on);
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    // Active, enabled and interactable.
    bool IsInteractable() const { return m_Interactable && IsActiveAndEnabled(); }

    Event<bool> OnValueChanged;

    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerClick();
    virtual void OnSubmit();

private:
    void InternalToggle();

    bool m_IsOn = false;
    bool m_Interactable = true;
};

} // namespace Engine
