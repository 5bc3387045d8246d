/*
 * Clicks and submits share Press, so the interactable check covers both.
 */
#include "engine/Gui/Button.h"

namespace Engine
{

void Button::Press()
{
    if (IsInteractable())
        OnClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& /*eventData*/)
{
    Press();
}

void Button::OnSubmit()
{
    Press();
}

} // namespace Engine
