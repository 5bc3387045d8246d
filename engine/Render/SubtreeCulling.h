#pragma once

#include "engine/Core/Rect.h"
#include "engine/Render/Renderer.h"

#include <cstdint>

namespace Engine
{

// Lets the frame's drawing skip its object's whole subtree while it is far from every camera: a
// dock at the bottom of a long port costs nothing while the player looks at the top.
//
// The drawing learns where the subtree draws (the union of its renderers' world bounds) whenever
// it walks it, and walks it at least every RefreshFrames frames. In between, the subtree is skipped
// when those bounds, grown by MarginViews of a view's height on each side, touch no camera's view.
// So something in the subtree may move that far from where it was drawn within RefreshFrames
// frames and still be drawn on time. A subtree whose root stands elsewhere than where it was last
// walked (a pooled dock placed again) is walked at once. A subtree with a screen-space canvas
// inside is never skipped (its bounds are not in world space).
class SubtreeCulling : public RenderComponent
{
public:
    static constexpr uint64_t RefreshFrames = 10;
    static constexpr float MarginViews = 0.5f;

    SubtreeCulling() : RenderComponent(Kind::SubtreeCulling) {}
    // A copy learns its own bounds.
    SubtreeCulling(const SubtreeCulling&) : SubtreeCulling() {}

    // Whether the bounds learnt are recent enough to decide on at that frame, with the subtree's
    // root at that world position.
    bool Decides(uint64_t frame, Vector2 origin) const
    {
        return m_Learned && frame < m_LearnedFrame + RefreshFrames && origin == m_Origin;
    }
    // Where the subtree drew when last walked.
    Rect LearnedBounds() const { return m_Bounds; }
    // What a walk of the subtree found (drawsInWorld false: something draws in screen space), with
    // its root at origin.
    void Learn(Rect bounds, bool drawsInWorld, uint64_t frame, Vector2 origin)
    {
        m_Bounds = bounds;
        m_Learned = drawsInWorld;
        m_LearnedFrame = frame;
        m_Origin = origin;
    }

private:
    Rect m_Bounds;
    Vector2 m_Origin;
    bool m_Learned = false;
    uint64_t m_LearnedFrame = 0;
};

} // namespace Engine
