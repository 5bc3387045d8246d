#pragma once

#include "engine/Anim/Targets.h"
#include "engine/Core/Object.h"
#include "engine/Core/Rect.h"
#include "engine/Render/Color.h"
#include "engine/Render/Renderer.h"

#include <cstdint>

namespace Engine
{

class RectTransform;

// Base of what the GUI draws (images and texts). A graphic fills its object's RectTransform (when it
// has one) and is drawn with its colour, times the tint a control's transition lays over it
// (CrossFadeColor), times the opacity of the canvas groups above. With RaycastTarget set, pointers
// hit it where its rectangle lies inside every mask above (see GraphicRaycaster).
//
// Graphics are ordinary renderers: under a canvas they are drawn as the canvas says; elsewhere
// (world texts) they are drawn like any sprite.
class Graphic : public Renderer, public IColorTarget
{
public:
    ~Graphic() override;

    Color GetColor() const override { return m_Color; }
    void SetColor(Color color) override;

    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

    // Lays a tint over the colour, reached over duration seconds (of unscaled time when
    // ignoreTimeScale) from the tint shown now; without useAlpha the alpha of the tint stays.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha = true);
    // The transition tint shown now.
    Color TransitionTint() const;

    // The object's RectTransform, or nullptr.
    RectTransform* GetRectTransform() const;
    // The rectangle it fills in local space.
    virtual Rect LocalRect() const;
    // The colour it is drawn with now: colour x transition tint x the groups' alpha.
    Color DrawColor() const;

    // After the rectangle test: whether a local point hits it (images may refine it).
    virtual bool IsRaycastLocationValid(Vector2 /*localPoint*/) const { return true; }
    // The size the graphic would like in a layout along an axis (0 horizontal, 1 vertical), in canvas
    // units; 0 when it has no size of its own.
    virtual float PreferredSize(int32_t /*axis*/) const { return 0.0f; }

    bool GetLocalBounds(Rect& bounds) const override;

protected:
    Graphic() = default;
    Graphic(const Graphic& other);

    void Awake() override;
    void OnDestroy() override;
    // The colour changed (texts mark their geometry dirty).
    virtual void OnColorChanged() {}
    // Whether the mask on its own object hides it (a mask that does not show its graphic).
    bool HiddenByMask() const;

private:
    Color m_Color = Color::White();
    bool m_RaycastTarget = true;
    mutable WeakRef<RectTransform> m_Rect;
    // The transition tint: from, to, start time and duration.
    Color m_TintFrom = Color::White();
    Color m_TintTo = Color::White();
    double m_TintStart = 0.0;
    float m_TintDuration = 0.0f;
    bool m_TintUnscaled = true;
};

} // namespace Engine
