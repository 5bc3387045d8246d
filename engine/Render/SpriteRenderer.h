#pragma once

#include "engine/Core/Component.h"
#include "engine/Render/Material.h"

#include <utility>
#include <vector>

namespace Engine
{

// Draws a sprite with its materials. The materials are shared assets owned elsewhere; the
// renderer only points at them, one per slot.
class SpriteRenderer : public Component
{
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::vector<Material*> materials) : m_SharedMaterials(std::move(materials)) {}
    SpriteRenderer(const SpriteRenderer&) = default;

    const std::vector<Material*>& SharedMaterials() const { return m_SharedMaterials; }
    void SetSharedMaterials(std::vector<Material*> materials) { m_SharedMaterials = std::move(materials); }
    // The first slot, or nullptr.
    Material* SharedMaterial() const
    {
        return m_SharedMaterials.empty() ? nullptr : m_SharedMaterials.front();
    }

private:
    std::vector<Material*> m_SharedMaterials;
};

} // namespace Engine
