/*
 * Shared colour, tint and mask handling for GUI graphics. A cross-fade is not advanced every
 * frame: CrossFadeColor stores its ends and start time, and TransitionTint computes the value from
 * the clock whenever it is asked. DrawColor then combines the graphic's own colour, that tint and
 * the group opacity held by the rectangle.
 */
#include "engine/Gui/Graphic.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Gui/Mask.h"
#include "engine/Gui/RectTransform.h"

#include <algorithm>

namespace Engine
{

namespace
{
Color Lerp(Color a, Color b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

double Now(bool unscaled)
{
    return unscaled ? Time::UnscaledTimeSinceStart() : Time::TimeSinceStart();
}
} // namespace

// A running tint fade and the cached rectangle are left out, so a copy starts those afresh.
Graphic::Graphic(const Graphic& other)
    : Renderer(other), IColorTarget(other), m_Color(other.m_Color), m_RaycastTarget(other.m_RaycastTarget)
{
}

Graphic::~Graphic() = default;

void Graphic::SetColor(Color color)
{
    if (color == m_Color)
        return;
    m_Color = color;
    OnColorChanged();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha)
{
    // Read before the fade fields are overwritten, so a fade that interrupts another continues
    // from the tint shown now, without a jump.
    const Color current = TransitionTint();
    if (!useAlpha)
        target.a = current.a;
    m_TintFrom = current;
    m_TintTo = target;
    // Remembered because later reads must use the same clock as the start time.
    m_TintUnscaled = ignoreTimeScale;
    m_TintStart = Now(ignoreTimeScale);
    m_TintDuration = std::max(duration, 0.0f);
    OnColorChanged();
}

Color Graphic::TransitionTint() const
{
    // An instant change; this also keeps the division below away from zero.
    if (m_TintDuration <= 0.0f)
        return m_TintTo;
    const double t = (Now(m_TintUnscaled) - m_TintStart) / m_TintDuration;
    // Going from alpha 1 to 0 over 0.5 seconds, 0.125 seconds in gives t = 0.25 and alpha 0.75.
    return t >= 1.0 ? m_TintTo : Lerp(m_TintFrom, m_TintTo, static_cast<float>(std::max(t, 0.0)));
}

RectTransform* Graphic::GetRectTransform() const
{
    // Looked up again as long as the cached reference yields nothing.
    if (RectTransform* rect = m_Rect.Get())
        return rect;
    RectTransform* rect = RectTransform::Of(GetGameObject());
    m_Rect = rect;
    return rect;
}

Rect Graphic::LocalRect() const
{
    const RectTransform* rect = GetRectTransform();
    return rect != nullptr ? rect->GetRect() : Rect{};
}

Color Graphic::DrawColor() const
{
    Color color = m_Color * TransitionTint();
    if (const RectTransform* rect = GetRectTransform())
        color.a *= rect->GroupAlpha();
    return color;
}

bool Graphic::GetLocalBounds(Rect& bounds) const
{
    bounds = LocalRect();
    // The bounds are filled in even when the result is false, which means there is no area or a
    // mask hides the graphic.
    return bounds.width > 0.0f && bounds.height > 0.0f && !HiddenByMask();
}

// Only an enabled mask can hide its graphic.
bool Graphic::HiddenByMask() const
{
    const RectTransform* rect = GetRectTransform();
    const Mask* mask = rect != nullptr ? rect->GetMask() : nullptr;
    return mask != nullptr && mask->Enabled() && !mask->ShowMaskGraphic();
}

void Graphic::Awake()
{
    Renderer::Awake();
    if (RectTransform* rect = GetRectTransform())
        rect->Attach(this);
}

void Graphic::OnDestroy()
{
    // Reverses Awake: leaves the rectangle first, then lets the base class finish.
    RectTransform::DetachComponent(*this);
    Renderer::OnDestroy();
}

} // namespace Engine
