/*
 * Turns clicks, submits and setter calls into on/off state, a faded check mark and OnValueChanged
 * events, and keeps grouped toggles exclusive. Both state setters end in Set, which applies the
 * group's rule before it plays the fade and raises the event. The group holds plain pointers to
 * its enabled toggles, while a toggle refers back weakly. So a toggle joins in OnEnable or
 * SetGroup, and must leave in OnDisable or its destructor before its pointer goes stale.
 */
#include "engine/Gui/Toggle.h"

#include "engine/Core/GameObject.h"
#include "engine/Gui/Graphic.h"

#include <algorithm>

namespace Engine
{

namespace
{
constexpr float kFadeSeconds = 0.1f;
} // namespace

// The copy refers to the group but is not in its list yet; OnEnable registers it.
Toggle::Toggle(const Toggle& other)
    : Selectable(other), m_IsOn(other.m_IsOn), m_Group(other.m_Group), m_Graphic(other.m_Graphic),
      m_ToggleTransition(other.m_ToggleTransition)
{
}

Toggle::~Toggle()
{
    if (ToggleGroup* group = m_Group.Get())
        group->Unregister(*this);
}

void Toggle::OnCloned(const CloneMap& map)
{
    Selectable::OnCloned(map);
    // The copy constructor took the original's references, so each one that is set is replaced by
    // what the map gives for it.
    if (ToggleGroup* group = m_Group.Get())
        m_Group = map.Map(group);
    if (Graphic* graphic = m_Graphic.Get())
        m_Graphic = map.Map(graphic);
}

void Toggle::SetGroup(ToggleGroup* group)
{
    // Leave the old group while m_Group still names it; afterwards it would keep a pointer that
    // nobody removes. An inactive toggle just stores the new group and registers in OnEnable.
    if (ToggleGroup* old = m_Group.Get())
        old->Unregister(*this);
    m_Group = group;
    if (group != nullptr && IsActiveAndEnabled())
    {
        group->Register(*this);
        if (m_IsOn)
            group->NotifyToggleOn(*this);
    }
}

void Toggle::SetCheckGraphic(Graphic* graphic)
{
    m_Graphic = graphic;
    PlayEffect(true);
}

void Toggle::SetIsOn(bool on)
{
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    Set(on, false);
}

void Toggle::Set(bool on, bool notify)
{
    const bool was = m_IsOn;
    if (on == was)
        return;
    m_IsOn = on;
    ToggleGroup* group = m_Group.Get();
    if (group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled())
    {
        // In a group, one that is on stays on unless the group allows all off.
        if (m_IsOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff()))
        {
            // This toggle is already off when AnyTogglesOn looks, so only the others count. If A
            // alone is on and is set to off, none is found, A goes back on, and no event follows
            // because the state equals was.
            m_IsOn = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    PlayEffect(m_ToggleTransition == ToggleTransition::None);
    if (notify && m_IsOn != was)
        OnValueChanged.Invoke(m_IsOn);
}

void Toggle::InternalToggle()
{
    if (IsInteractable())
        SetIsOn(!m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/)
{
    InternalToggle();
}

void Toggle::OnSubmit()
{
    InternalToggle();
}

void Toggle::PlayEffect(bool instant)
{
    Graphic* graphic = m_Graphic.Get();
    if (graphic == nullptr)
        return;
    graphic->CrossFadeColor({1.0f, 1.0f, 1.0f, m_IsOn ? 1.0f : 0.0f}, instant ? 0.0f : kFadeSeconds, true);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* group = m_Group.Get())
    {
        group->Register(*this);
        // If two toggles of an active group are both on, the one enabled later stays on and the
        // earlier one is switched off.
        if (m_IsOn && group->IsActiveAndEnabled())
            group->NotifyToggleOn(*this);
    }
    PlayEffect(true);
}

void Toggle::OnDisable()
{
    if (ToggleGroup* group = m_Group.Get())
        group->Unregister(*this);
    Selectable::OnDisable();
}

void ToggleGroup::Register(Toggle& toggle)
{
    if (std::find(m_Toggles.begin(), m_Toggles.end(), &toggle) == m_Toggles.end())
        m_Toggles.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle)
{
    std::erase(m_Toggles, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify)
{
    // A copy: a listener may change the group.
    const std::vector<Toggle*> toggles = m_Toggles;
    for (Toggle* other : toggles)
    {
        if (other == &toggle || !other->IsOn())
            continue;
        // Written directly instead of through Set, so the group's rule is not applied again for
        // each toggle.
        other->m_IsOn = false;
        other->PlayEffect(other->m_ToggleTransition == Toggle::ToggleTransition::None);
        if (notify)
            other->OnValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(m_Toggles.begin(), m_Toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    std::copy_if(m_Toggles.begin(), m_Toggles.end(), std::back_inserter(on),
                 [](const Toggle* t) { return t->IsOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify)
{
    const bool allow = m_AllowSwitchOff;
    // Without this, Set would turn the last toggle that is on back on.
    m_AllowSwitchOff = true;
    const std::vector<Toggle*> toggles = m_Toggles;
    for (Toggle* toggle : toggles)
        toggle->Set(false, notify);
    m_AllowSwitchOff = allow;
}

} // namespace Engine
