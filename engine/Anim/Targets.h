#pragma once

#include "engine/Render/Color.h"

#include <string_view>

namespace Engine
{

// What tweens, animation clips and particle effects change on things that are drawn. A component
// that shows something (a GUI image or text, a canvas group, a sprite renderer) implements the
// ones that fit it; tweens and clips find them on the object by these interfaces, so this layer
// needs nothing of the drawing code.

// An opacity in [0, 1] (a canvas group's alpha; the alpha of a tinted graphic).
class IAlphaTarget
{
public:
    virtual ~IAlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

// A tint colour. Its alpha is the opacity, so every colour target is also an alpha target.
class IColorTarget : public IAlphaTarget
{
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    float GetAlpha() const override { return GetColor().a; }
    void SetAlpha(float alpha) override
    {
        Color color = GetColor();
        color.a = alpha;
        SetColor(color);
    }
};

// A picture chosen by its resource path ("Art/Chest/Lid_Open"); an empty path shows none.
class ISpriteTarget
{
public:
    virtual ~ISpriteTarget() = default;
    virtual void SetSpritePath(std::string_view resourcePath) = 0;
};

} // namespace Engine
