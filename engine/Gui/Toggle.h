#pragma once

#include "engine/Core/Event.h"
#include "engine/Gui/Selectable.h"

#include <vector>

namespace Engine
{

class Graphic;
class ToggleGroup;

// An on/off switch. A click or submit switches it while it is interactable; OnValueChanged tells
// every change. Its Graphic (the check mark) shows while it is on, faded in and out over a tenth
// of a second unless ToggleTransition is None. In a toggle group it is one of a set of which at
// most one is on (exactly one unless the group allows switching all off).
class Toggle : public Selectable, public IPointerClickHandler
{
public:
    enum class ToggleTransition : int32_t
    {
        None,
        Fade,
    };

    Toggle() = default;
    // A copy is in the same group, with the same state and no listeners.
    Toggle(const Toggle& other);
    ~Toggle() override;

    bool IsOn() const { return m_IsOn; }
    // Raises OnValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* Group() const { return m_Group.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* CheckGraphic() const { return m_Graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);
    ToggleTransition GetToggleTransition() const { return m_ToggleTransition; }
    void SetToggleTransition(ToggleTransition transition) { m_ToggleTransition = transition; }

    Event<bool> OnValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    // The keyboard or controller confirm: the same as a click.
    virtual void OnSubmit();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void InternalToggle();
    // Shows or hides the check mark.
    void PlayEffect(bool instant);

    bool m_IsOn = false;
    WeakRef<ToggleGroup> m_Group;
    WeakRef<Graphic> m_Graphic;
    ToggleTransition m_ToggleTransition = ToggleTransition::Fade;
};

// Keeps at most one of its toggles on: switching one on switches the others off. Unless
// AllowSwitchOff, the toggle that is on cannot be switched off by hand.
class ToggleGroup : public Component
{
public:
    ToggleGroup() = default;
    explicit ToggleGroup(bool allowSwitchOff) : m_AllowSwitchOff(allowSwitchOff) {}
    // A copy starts without toggles (the copied toggles join it).
    ToggleGroup(const ToggleGroup& other) : Component(other), m_AllowSwitchOff(other.m_AllowSwitchOff) {}

    bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }

    // Switches the group's other toggles off (with their notifications when notify).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    // The toggles that are on.
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Toggle*>& Toggles() const { return m_Toggles; }
    // Switches every toggle off (allowed whatever AllowSwitchOff says).
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);

    bool m_AllowSwitchOff = false;
    std::vector<Toggle*> m_Toggles;
};

} // namespace Engine
