#pragma once

#include "engine/Render/Renderer.h"
#include "engine/Render/Sprite.h"

#include <optional>

namespace Engine
{

// A sprite that limits where masked renderers draw: renderers set to VisibleInsideMask show only
// where a sprite mask seen by the same camera covers (the sprite's opaque pixels, soft at
// anti-aliased edges), those set to VisibleOutsideMask only where none does. The mask itself is
// not drawn. It has the sprite's size and pivot, placed by its object's transform (rotations are
// not followed).
class SpriteMask : public RenderComponent
{
public:
    SpriteMask() : RenderComponent(Kind::SpriteMask) {}
    explicit SpriteMask(SpritePtr sprite) : RenderComponent(Kind::SpriteMask), m_Sprite(std::move(sprite)) {}
    SpriteMask(const SpriteMask&) = default;

    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite) { m_Sprite = std::move(sprite); }

    // The local rectangle the mask sprite covers; false without a sprite.
    bool GetLocalBounds(Rect& bounds) const;

private:
    SpritePtr m_Sprite;
};

} // namespace Engine
