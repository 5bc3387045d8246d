#pragma once

#include "engine/Core/Event.h"
#include "engine/Gui/Selectable.h"

namespace Engine
{

// A push button: a click (a press and release on it without a drag taking the pointer away) or a
// submit raises OnClick while it is interactable.
class Button : public Selectable, public IPointerClickHandler
{
public:
    Button() = default;
    // A copy has the same look and no listeners.
    Button(const Button& other) : Selectable(other) {}

    Event<> OnClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // The keyboard or controller confirm: the same as a click.
    virtual void OnSubmit();

private:
    void Press();
};

} // namespace Engine
