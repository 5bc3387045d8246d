#include "engine/Gui/Toggle.h"

namespace Engine
{

void Toggle::SetIsOn(bool on)
{
    if (on == m_IsOn)
        return;
    m_IsOn = on;
    OnValueChanged.Invoke(on);
}

void Toggle::InternalToggle()
{
    if (IsInteractable())
        SetIsOn(!m_IsOn);
}

void Toggle::OnPointerClick()
{
    InternalToggle();
}

void Toggle::OnSubmit()
{
    InternalToggle();
}

} // namespace Engine
