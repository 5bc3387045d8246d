/*
 * Turns a control's state into a look on its target graphic. Presses, the control's own flag and
 * the canvas groups feed CurrentSelectionState; Refresh compares the result with the state last
 * shown and passes a change on to DoStateTransition, which tints, swaps a sprite or scales. Update
 * calls Refresh without force, so changes made elsewhere reach the look by themselves. Setters
 * that alter the look force the refresh, because the state itself has not changed.
 */
#include "engine/Gui/Selectable.h"

#include "engine/Core/GameObject.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/Graphic.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/RectTransform.h"

namespace Engine
{

// The press, the shown state and the base scale stay behind: a copy starts unpressed and takes its
// own base scale in Awake. The target reference is still the source's until OnCloned maps it.
Selectable::Selectable(const Selectable& other)
    : Component(other), m_Interactable(other.m_Interactable), m_Transition(other.m_Transition),
      m_Colors(other.m_Colors), m_SpriteState(other.m_SpriteState), m_Scales(other.m_Scales),
      m_TargetGraphic(other.m_TargetGraphic), m_TargetSet(other.m_TargetSet)
{
}

void Selectable::OnCloned(const CloneMap& map)
{
    if (Graphic* target = m_TargetGraphic.Get())
        m_TargetGraphic = map.Map(target);
}

void Selectable::SetInteractable(bool interactable)
{
    if (interactable == m_Interactable)
        return;
    m_Interactable = interactable;
    if (IsActiveAndEnabled())
        Refresh(false);
}

bool Selectable::IsInteractable() const
{
    return m_Interactable && IsActiveAndEnabled() && CanvasGroup::StateAt(*this).interactable;
}

// Does not ask whether the control is active and enabled; Refresh has tested that before it needs
// the state.
bool Selectable::ShownInteractable() const
{
    if (!m_Interactable)
        return false;
    const RectTransform* rect = RectTransform::Of(GetGameObject());
    return rect != nullptr ? rect->GroupInteractable() : CanvasGroup::StateAt(*this).interactable;
}

void Selectable::SetTransition(Transition transition)
{
    if (transition == m_Transition)
        return;
    // Must run while m_Transition still names the old kind. Going from ColorTint to Scale in the
    // other order would leave the tint on the graphic.
    ClearTransition();
    m_Transition = transition;
    Refresh(true, true);
}

void Selectable::SetColors(const ColorBlock& colors)
{
    m_Colors = colors;
    Refresh(true, true);
}

void Selectable::SetSpriteState(SpriteState state)
{
    m_SpriteState = std::move(state);
    Refresh(true, true);
}

void Selectable::SetScales(const ScaleBlock& scales)
{
    m_Scales = scales;
    Refresh(true, true);
}

Graphic* Selectable::TargetGraphic() const
{
    // The default is looked up on first use and kept. Once a target was set explicitly there is no
    // lookup, so setting nullptr means no target.
    if (!m_TargetSet && !m_TargetGraphic)
        m_TargetGraphic = GetComponent<Graphic>();
    return m_TargetGraphic.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    ClearTransition();
    m_TargetGraphic = graphic;
    m_TargetSet = true;
    // ScaleTarget reads m_TargetGraphic, so the new target has to be stored before its scale is
    // taken as the base.
    m_BaseScale = ScaleTarget().LocalScale();
    m_BaseScaleTaken = true;
    Refresh(true, true);
}

Image* Selectable::GetImage() const
{
    return dynamic_cast<Image*>(TargetGraphic());
}

Selectable::SelectionState Selectable::CurrentSelectionState() const
{
    if (!ShownInteractable())
        return SelectionState::Disabled;
    return m_PointerDown ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/)
{
    if (!IsInteractable())
        return;
    m_PointerDown = true;
    Refresh(false);
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/)
{
    // Not tied to IsInteractable: a control that was blocked during the press must still let go of
    // it.
    m_PointerDown = false;
    Refresh(false);
}

void Selectable::Awake()
{
    // Without a stored target this is the control's own transform, which a default graphic on the
    // same object shares.
    m_BaseScale = ScaleTarget().LocalScale();
    m_BaseScaleTaken = true;
}

void Selectable::OnEnable()
{
    Refresh(true, true);
}

void Selectable::OnDisable()
{
    // Drops a press in progress, so the control does not come back pressed when it is enabled
    // again.
    m_PointerDown = false;
    ClearTransition();
}

void Selectable::Update()
{
    Refresh(false);
}

void Selectable::Refresh(bool instant, bool force)
{
    if (!IsActiveAndEnabled())
        return;
    const SelectionState state = CurrentSelectionState();
    if (!force && state == m_ShownState)
        return;
    m_ShownState = state;
    DoStateTransition(state, instant);
}

Transform& Selectable::ScaleTarget() const
{
    const Graphic* target = m_TargetGraphic.Get();
    return target != nullptr ? target->GetTransform() : GetTransform();
}

void Selectable::ClearTransition()
{
    switch (m_Transition)
    {
    case Transition::ColorTint:
        if (Graphic* target = TargetGraphic())
            target->CrossFadeColor(Color::White(), 0.0f, true);
        break;
    case Transition::SpriteSwap:
        if (Image* image = GetImage())
            image->SetOverrideSprite(nullptr);
        break;
    case Transition::Scale:
        if (m_BaseScaleTaken)
            ScaleTarget().SetLocalScale(m_BaseScale);
        break;
    case Transition::None:
        break;
    }
    // The bare look can differ from the Normal one (normalColor need not be white), so a forced
    // refresh has to follow, at once in the setters or later in OnEnable.
    m_ShownState = SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    switch (m_Transition)
    {
    case Transition::ColorTint:
    {
        Graphic* target = TargetGraphic();
        if (target == nullptr)
            break;
        Color color = m_Colors.normalColor;
        if (state == SelectionState::Pressed)
            color = m_Colors.pressedColor;
        else if (state == SelectionState::Disabled)
            color = m_Colors.disabledColor;
        else if (state == SelectionState::Highlighted)
            color = m_Colors.highlightedColor;
        else if (state == SelectionState::Selected)
            color = m_Colors.selectedColor;
        // Alpha is multiplied as well: with a multiplier of 2, a disabled alpha of 0.5 becomes 1.
        const float k = m_Colors.colorMultiplier;
        target->CrossFadeColor({color.r * k, color.g * k, color.b * k, color.a * k},
                               instant ? 0.0f : m_Colors.fadeDuration, true);
        break;
    }
    case Transition::SpriteSwap:
    {
        Image* image = GetImage();
        if (image == nullptr)
            break;
        // Normal has no sprite of its own; the empty pointer takes the override away, as
        // ClearTransition does.
        SpritePtr sprite;
        if (state == SelectionState::Pressed)
            sprite = m_SpriteState.pressedSprite;
        else if (state == SelectionState::Disabled)
            sprite = m_SpriteState.disabledSprite;
        else if (state == SelectionState::Highlighted)
            sprite = m_SpriteState.highlightedSprite;
        else if (state == SelectionState::Selected)
            sprite = m_SpriteState.selectedSprite;
        image->SetOverrideSprite(std::move(sprite));
        break;
    }
    case Transition::Scale:
    {
        float factor = m_Scales.normalScale;
        if (state == SelectionState::Pressed)
            factor = m_Scales.pressedScale;
        else if (state == SelectionState::Disabled)
            factor = m_Scales.disabledScale;
        // Scales from the stored base, not from the current scale, so repeated presses do not add
        // up: base 2 goes to 1.86 at 0.93 and back to 2. The change is immediate even when instant
        // is false.
        ScaleTarget().SetLocalScale(m_BaseScale * factor);
        break;
    }
    case Transition::None:
        break;
    }
}

} // namespace Engine
