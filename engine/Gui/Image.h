#pragma once

#include "engine/Anim/Targets.h"
#include "engine/Gui/Graphic.h"
#include "engine/Render/Sprite.h"

#include <string_view>

namespace Engine
{

// A GUI picture filling its RectTransform: a sprite tinted by the colour, or without a sprite a
// plain rectangle of the colour (panels, bars, dimmers).
//  - Simple: the sprite stretched over the rectangle (or fitted inside it keeping its shape, with
//    PreserveAspect).
//  - Sliced: nine-slice; the sprite's border keeps its size (sprite pixels over the canvas's pixels
//    per unit, over PixelsPerUnitMultiplier), the rest stretches.
//  - Filled: only FillAmount (0..1) of the picture shows, cut horizontally or vertically from the
//    FillOrigin side, or radially as a clock hand sweeping from its origin (top, right, bottom or
//    left) clockwise or not: progress bars and cooldowns.
// A control's sprite swap shows another sprite for a while (OverrideSprite) without changing Sprite.
class Image : public Graphic, public ISpriteTarget
{
public:
    enum class Type : int32_t
    {
        Simple,
        Sliced,
        Filled,
    };
    enum class FillMethod : int32_t
    {
        Horizontal,
        Vertical,
        Radial360,
    };
    // Horizontal fills start on the left (0) or right (1), vertical ones at the bottom (0) or top
    // (1); radial ones at the bottom (0), left (1), top (2) or right (3).
    enum FillOrigin : int32_t
    {
        Left = 0,
        Right = 1,
        Bottom = 0,
        Top = 1,
        RadialBottom = 0,
        RadialLeft = 1,
        RadialTop = 2,
        RadialRight = 3,
    };

    Image() = default;
    explicit Image(SpritePtr sprite) : m_Sprite(std::move(sprite)) {}
    Image(const Image&) = default;

    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite) { m_Sprite = std::move(sprite); }
    // Loads by resource path; an empty path shows none.
    void SetSpritePath(std::string_view resourcePath) override;
    // Shown instead of the sprite while set (a control's sprite swap).
    const SpritePtr& OverrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(SpritePtr sprite) { m_OverrideSprite = std::move(sprite); }
    // The sprite drawn now.
    const SpritePtr& ActiveSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }

    Type GetType() const { return m_Type; }
    void SetType(Type type) { m_Type = type; }
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }
    float PixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier) { m_PixelsPerUnitMultiplier = multiplier; }

    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    float FillAmount() const { return m_FillAmount; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    int32_t GetFillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int32_t origin) { m_FillOrigin = origin; }
    bool FillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise) { m_FillClockwise = clockwise; }

    // Sizes the RectTransform to the sprite's size in canvas units.
    void SetNativeSize();
    // The sprite's size in canvas units along an axis (0 without a sprite).
    float PreferredSize(int32_t axis) const override;

    void Draw(DrawContext& context) override;

protected:
    // Images always have a RectTransform.
    void Awake() override;

private:
    // Where the picture lies in the rectangle (fitted for PreserveAspect).
    Rect DrawnRect(const Sprite* sprite) const;
    void DrawFilled(DrawContext& context, const Sprite* sprite, Rect rect, Color color);
    float CanvasPixelsPerUnit() const;

    SpritePtr m_Sprite;
    SpritePtr m_OverrideSprite;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    float m_PixelsPerUnitMultiplier = 1.0f;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1.0f;
    int32_t m_FillOrigin = 0;
    bool m_FillClockwise = true;
};

} // namespace Engine
