#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Vector2.h"

#include <cstdint>
#include <vector>

namespace Engine
{

// Base of the 2D shapes that taps and point queries hit. Enabled colliders of active objects take
// part.
class Collider2D : public Component
{
public:
    // Whether a world point lies inside.
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;

    // The enabled colliders of active objects, in the order they were enabled.
    static const std::vector<Collider2D*>& All();

protected:
    Collider2D() = default;
    Collider2D(const Collider2D& other) = default;
    void OnEnable() override;
    void OnDisable() override;
};

// A box of Size around Offset in its object's local space (so it turns and scales with it).
class BoxCollider2D : public Collider2D
{
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size, Vector2 offset = {}) : m_Size(size), m_Offset(offset) {}
    BoxCollider2D(const BoxCollider2D&) = default;

    Vector2 Size() const { return m_Size; }
    void SetSize(Vector2 size) { m_Size = size; }
    Vector2 Offset() const { return m_Offset; }
    void SetOffset(Vector2 offset) { m_Offset = offset; }
    Rect LocalRect() const
    {
        return {m_Offset.x - m_Size.x * 0.5f, m_Offset.y - m_Size.y * 0.5f, m_Size.x, m_Size.y};
    }

    bool OverlapPoint(Vector2 worldPoint) const override;

private:
    Vector2 m_Size{1.0f, 1.0f};
    Vector2 m_Offset;
};

// Point queries against the 2D colliders.
class Physics2D
{
public:
    static constexpr uint32_t AllLayers = 0xffffffffu;

    // The front-most collider at a world point on the given object layers (bit 1 << layer), or
    // nullptr. Front-most: drawn last by the last frame (its object's renderer, or one below it),
    // then the higher sorting layer and order, then the nearer z.
    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = AllLayers);
    // Every such collider, front-most first; returns how many.
    static size_t OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results,
                                  uint32_t layerMask = AllLayers);
};

// How a hit object is drawn, for ordering hits front to back.
struct HitDrawOrder
{
    int32_t sortingLayer = 0; // the layer's value (its place in the order)
    int32_t sortingOrder = 0;
    int64_t drawOrder = -1; // place in the last frame's drawing, -1 when not drawn

    static HitDrawOrder Of(const Component& hit);
    // True when a is in front of b.
    static bool InFront(const HitDrawOrder& a, const HitDrawOrder& b);
};

} // namespace Engine
