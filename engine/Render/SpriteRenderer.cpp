/*
 * Works out the size, pivot, palette and bounds with which a sprite is drawn, and the rectangle a
 * mask covers. Draw and ContentKey go through the same getters, where a value set on the renderer
 * wins over the sprite's own. Without a sprite there are no bounds, and Draw does nothing.
 */
#include "engine/Render/SpriteRenderer.h"

#include "engine/Render/DrawContext.h"
#include "engine/Render/SpriteMask.h"

namespace Engine
{

void SpriteRenderer::SetSprite(std::string_view resourcePath)
{
    // A failed load returns nullptr, so the previous picture is dropped, not kept.
    m_Sprite = Sprite::Load(resourcePath);
}

void SpriteRenderer::SetSpritePath(std::string_view resourcePath)
{
    if (resourcePath.empty())
        m_Sprite.reset();
    else
        SetSprite(resourcePath);
}

Vector2 SpriteRenderer::Size() const
{
    if (m_Size)
        return *m_Size;
    return m_Sprite ? m_Sprite->Size() : Vector2{};
}

Vector2 SpriteRenderer::Pivot() const
{
    if (m_Pivot)
        return *m_Pivot;
    return m_Sprite ? m_Sprite->Pivot() : Vector2{0.5f, 0.5f};
}

std::optional<Palette> SpriteRenderer::EffectivePalette() const
{
    // Art without placeholders ignores a material's palette too.
    if (!m_Sprite || !m_Sprite->IsRecolourable())
        return std::nullopt;
    if (const Material* material = SharedMaterial())
    {
        if (std::optional<Palette> palette = Palette::FromMaterial(*material))
            return palette;
    }
    return m_Sprite->DefaultPalette();
}

bool SpriteRenderer::GetLocalBounds(Rect& bounds) const
{
    if (!m_Sprite)
        return false;
    const Vector2 size = m_DrawMode == SpriteDrawMode::Sliced ? Size() : m_Sprite->Size();
    const Vector2 pivot = Pivot();
    // The pivot lands on the local origin: size 2 by 1 with pivot (0.5, 0) gives x -1, y 0, width
    // 2, height 1.
    bounds = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    return size.x > 0.0f && size.y > 0.0f;
}

uint64_t SpriteRenderer::ContentKey() const
{
    if (!m_Sprite)
        return 0;
    ContentHash hash;
    // The id stands for the sprite because ids are not reused, while a freed sprite's address can
    // be. A new property that changes the picture must be added to this hash.
    hash.Add(m_Sprite->Id()).Add(m_Color).Add(m_FlipX).Add(m_FlipY).Add(m_DrawMode).Add(Size()).Add(Pivot());
    if (const std::optional<Palette> palette = EffectivePalette())
        hash.Add(palette->Key());
    return hash.Add(SortingOrder()).Value();
}

void SpriteRenderer::Draw(DrawContext& context)
{
    Rect bounds;
    if (!GetLocalBounds(bounds))
        return;
    const std::optional<Palette> palette = EffectivePalette();
    // Points into the local optional above, so it is valid only during this call.
    const Palette* used = palette ? &*palette : nullptr;
    if (m_DrawMode == SpriteDrawMode::Sliced)
        context.DrawSpriteSliced(*m_Sprite, used, bounds, m_Color, m_FlipX, m_FlipY);
    else
        context.DrawSprite(*m_Sprite, used, bounds, m_Color, m_FlipX, m_FlipY);
}

bool SpriteMask::GetLocalBounds(Rect& bounds) const
{
    if (!m_Sprite)
        return false;
    const Vector2 size = m_Sprite->Size();
    const Vector2 pivot = m_Sprite->Pivot();
    bounds = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    return size.x > 0.0f && size.y > 0.0f;
}

} // namespace Engine
