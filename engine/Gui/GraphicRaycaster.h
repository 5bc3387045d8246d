#pragma once

#include "engine/Core/Vector2.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Input/EventSystem.h"
#include "engine/Render/Affine2D.h"

#include <vector>

namespace Engine
{

class Canvas;
class RectTransform;

// Finds the GUI graphics of its canvas under a pointer, for the event system (beside the scene's
// colliders): enabled graphics with RaycastTarget set whose rectangle holds the point, inside every
// enabled mask above them, and not under a canvas group that stops ray casts. Put it on the canvas's
// object. Hits come front first: the one drawn last in front. A nested canvas with a ray caster of
// its own is left to that one.
//
// Among ray casters, an overlay canvas's results come before everything seen through cameras
// (and overlay canvases by their sorting order); camera and world canvases sort by their event
// camera's depth and then by the order they were drawn in.
class GraphicRaycaster : public BaseRaycaster
{
public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster& other)
        : BaseRaycaster(other), m_IgnoreReversed(other.m_IgnoreReversed)
    {
    }

    // Graphics turned away from the camera (turned half round about x or y) are not hit while set;
    // a graphic mirrored by a negative scale still faces it.
    bool IgnoreReversedGraphics() const { return m_IgnoreReversed; }
    void SetIgnoreReversedGraphics(bool ignore) { m_IgnoreReversed = ignore; }

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;
    int32_t SortOrderPriority() const override;

    // The 2D placement of a transform in the world (its position, turn about z and scale).
    static Affine2D WorldAffine(const Transform& transform);
    static Affine2D LocalAffine(const Transform& transform);

private:
    static bool FacesTheViewer(const Transform& transform);
    void Walk(const Transform& transform, const Affine2D& parent, const CanvasGroup::State& state);

    bool m_IgnoreReversed = true;
    // The pointer's world point and the hits of the walk being made.
    Vector2 m_Point;
    int32_t m_Order = 0;
    std::vector<RaycastResult>* m_Results = nullptr;
    const PointerEventData* m_Event = nullptr;
    const Canvas* m_Canvas = nullptr;
    int32_t m_SortingLayer = 0;
};

} // namespace Engine
