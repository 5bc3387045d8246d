#pragma once

#include "engine/Anim/Targets.h"
#include "engine/Core/Vector2.h"
#include "engine/Render/Color.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Sprite.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{

enum class SpriteDrawMode : int32_t
{
    Simple, // the sprite at its own size
    Sliced, // nine-slice: corners keep their size, edges and centre stretch to Size
};

// Draws a sprite at its object, tinted by Color (alpha included), optionally mirrored.
//
// The picture's size is the sprite's size in world units (Simple) or Size (Sliced), times the
// object's scale; its pivot (the sprite's unless set) sits at the object's position. Recolourable
// vector art takes its palette from the first material when that carries one (a palette
// material), else the sprite's own palette. Tweens and clips reach its tint and picture through the
// colour and sprite targets.
class SpriteRenderer : public Renderer, public IColorTarget, public ISpriteTarget
{
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr sprite) : m_Sprite(std::move(sprite)) {}
    explicit SpriteRenderer(std::vector<Material*> materials) : Renderer(std::move(materials)) {}
    SpriteRenderer(const SpriteRenderer&) = default;

    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite) { m_Sprite = std::move(sprite); }
    // Loads the sprite by resource path (nullptr when it cannot be loaded).
    void SetSprite(std::string_view resourcePath);
    // The same (an empty path shows none).
    void SetSpritePath(std::string_view resourcePath) override;

    Color GetColor() const override { return m_Color; }
    void SetColor(Color color) override { m_Color = color; }
    bool FlipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    bool FlipY() const { return m_FlipY; }
    void SetFlipY(bool flip) { m_FlipY = flip; }

    SpriteDrawMode DrawMode() const { return m_DrawMode; }
    void SetDrawMode(SpriteDrawMode mode) { m_DrawMode = mode; }
    // The size in world units a sliced sprite is drawn at (the sprite's size until set).
    Vector2 Size() const;
    void SetSize(Vector2 size) { m_Size = size; }

    // The pivot in fractions of the size from the bottom left: the sprite's own unless set.
    Vector2 Pivot() const;
    void SetPivot(Vector2 pivot) { m_Pivot = pivot; }
    void ResetPivot() { m_Pivot.reset(); }

    // The palette the picture is drawn with, or nullopt for art without palette fills.
    std::optional<Palette> EffectivePalette() const;

    bool GetLocalBounds(Rect& bounds) const override;
    void Draw(DrawContext& context) override;
    uint64_t ContentKey() const override;

private:
    SpritePtr m_Sprite;
    Color m_Color = Color::White();
    bool m_FlipX = false;
    bool m_FlipY = false;
    SpriteDrawMode m_DrawMode = SpriteDrawMode::Simple;
    std::optional<Vector2> m_Size;
    std::optional<Vector2> m_Pivot;
};

} // namespace Engine
