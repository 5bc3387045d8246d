#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Vector2.h"

namespace Engine
{

// Sets the scale of the screen canvas on its object: canvas units to screen pixels. Scaled with the
// screen, the canvas keeps the reference resolution's width (MatchWidthOrHeight 0), its height (1)
// or a blend between them in a logarithmic sense (0.5 meets a wider and a taller screen halfway);
// the other side of the canvas follows the screen's shape. With a constant pixel size the scale is
// ScaleFactor whatever the screen.
class CanvasScaler : public Component
{
public:
    enum class ScaleMode : int32_t
    {
        ConstantPixelSize,
        ScaleWithScreenSize,
    };

    CanvasScaler() = default;
    CanvasScaler(Vector2 referenceResolution, float matchWidthOrHeight)
        : ReferenceResolution(referenceResolution), MatchWidthOrHeight(matchWidthOrHeight)
    {
    }
    CanvasScaler(const CanvasScaler&) = default;

    ScaleMode UiScaleMode = ScaleMode::ScaleWithScreenSize;
    // The portrait reference screen the art is drawn for (see data/Art/README.md).
    Vector2 ReferenceResolution{540.0f, 960.0f};
    float MatchWidthOrHeight = 0.0f;
    float ScaleFactor = 1.0f;
    // Sprite pixels per canvas unit (the border of sliced images).
    float ReferencePixelsPerUnit = 100.0f;

    // The canvas scale for a screen (or camera viewport) of that many pixels.
    float ScaleFactorFor(Vector2 screenPixels) const;
};

} // namespace Engine
