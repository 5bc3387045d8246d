#pragma once

#include "engine/Render/Renderer.h"

namespace Engine
{

// Clips what its object and its subtree draw to its object's RectTransform, and what pointers hit
// there (a scroll view's viewport). Its own graphic is drawn unless ShowMaskGraphic is off; it is
// hit by pointers either way. Clipping is by the rectangle on the screen (a turned mask clips to
// the box around it).
class Mask : public RectMask
{
public:
    Mask() = default;
    Mask(const Mask&) = default;

    bool ShowMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_ShowMaskGraphic = show; }

    Rect LocalRect() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_ShowMaskGraphic = true;
};

} // namespace Engine
