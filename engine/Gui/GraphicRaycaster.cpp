/*
 * Finds which graphics of a canvas lie under a pointer by walking the canvas's transform tree.
 * Raycast brings the pointer into world space, keeps the query in members and starts Walk, which
 * hands the accumulated placement and canvas group state down to the children and tests each
 * rectangle in its own local space. Since the query lives in members, a ray caster can serve only
 * one Raycast at a time.
 */
#include "engine/Gui/GraphicRaycaster.h"

#include "engine/Core/GameObject.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/Graphic.h"
#include "engine/Gui/Mask.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/SortingLayer.h"

namespace Engine
{

// Keeps the x and y part of the quaternion's rotation matrix and passes the two scaled axes, then
// the position. A quarter turn about z (z = w = 0.707) gives r00 = 0, r10 = 1, r01 = -1 and r11 =
// 0, so local x runs along the parent's y.
Affine2D GraphicRaycaster::LocalAffine(const Transform& transform)
{
    const Quaternion q = transform.LocalRotation();
    const Vector3 s = transform.LocalScale();
    const Vector3 t = transform.LocalPosition();
    const float r00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    const float r01 = 2 * (q.x * q.y - q.z * q.w);
    const float r10 = 2 * (q.x * q.y + q.z * q.w);
    const float r11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    return {r00 * s.x, r10 * s.x, r01 * s.y, r11 * s.y, t.x, t.y};
}

Affine2D GraphicRaycaster::WorldAffine(const Transform& transform)
{
    const Transform* parent = transform.Parent();
    return parent != nullptr ? WorldAffine(*parent) * LocalAffine(transform) : LocalAffine(transform);
}

bool GraphicRaycaster::FacesTheViewer(const Transform& transform)
{
    // Turned away means its front looks back along the view: a turn, never a mirroring scale
    // (a mirrored arrow still takes its taps).
    const Quaternion q = transform.Rotation();
    // This is the z component of the turned z axis, free of scale. A half turn about y (q.y = 1)
    // gives -1 and fails, a half turn about z gives 1 and passes, and edge on gives 0, which fails
    // too.
    return 1.0f - 2.0f * (q.x * q.x + q.y * q.y) > 0.0f;
}

Camera* GraphicRaycaster::EventCamera() const
{
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas != nullptr ? canvas->EventCamera() : nullptr;
}

int32_t GraphicRaycaster::SortOrderPriority() const
{
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas != nullptr && canvas->IsOverlay() ? canvas->SortingOrder() : INT32_MIN;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    const Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled())
        return;
    Vector2 point = eventData.position;
    // Without an event camera the screen position itself serves as the world point.
    if (const Camera* camera = canvas->EventCamera())
    {
        if (!camera->IsActiveAndEnabled() || !camera->PixelRect().Contains(eventData.position))
            return;
        const Vector3 world = camera->ScreenToWorldPoint({point.x, point.y, 0.0f});
        point = {world.x, world.y};
    }
    m_Point = point;
    m_Order = 0;
    m_Results = &results;
    m_Event = &eventData;
    m_Canvas = canvas;
    const Canvas* root = canvas->RootCanvas();
    m_SortingLayer = SortingLayer::GetLayerValueFromID(root->SortingLayerID());
    const Transform& transform = canvas->GetTransform();
    const Transform* parent = transform.Parent();
    // Walk applies the canvas's own placement, so it must start from the parent's, or the canvas
    // would be counted twice.
    Walk(transform, parent != nullptr ? WorldAffine(*parent) : Affine2D{}, CanvasGroup::State{});
    m_Results = nullptr;
    m_Event = nullptr;
}

void GraphicRaycaster::Walk(const Transform& transform, const Affine2D& parent,
                            const CanvasGroup::State& above)
{
    const GameObject& object = transform.GetGameObject();
    if (!object.ActiveSelf() || object.IsDestroying())
        return;
    const Affine2D world = parent * LocalAffine(transform);
    CanvasGroup::State state = above;
    const RectTransform* rect = RectTransform::Of(object);
    if (rect != nullptr)
    {
        const Canvas* nested = rect->GetCanvas();
        if (nested != nullptr && nested != m_Canvas && nested->Enabled())
        {
            // The whole subtree is left out, so its graphics are not reported by both ray casters.
            const GraphicRaycaster* own = nested->GetComponent<GraphicRaycaster>();
            if (own != nullptr && own->Enabled())
                return;
        }
        if (const CanvasGroup* group = rect->GetCanvasGroup())
            state = group->Apply(above);
        const Vector2 local = world.Inverse().Apply(m_Point);
        // Tested before the object's own graphic, so a miss drops that graphic as well as the
        // children.
        if (const Mask* mask = rect->GetMask();
            mask != nullptr && mask->Enabled() && !mask->LocalRect().Contains(local))
            return; // nothing below shows outside the mask
        const Graphic* graphic = rect->GetGraphic();
        // A graphic that fails here does not stop the walk; its children may still be hit. The
        // finer location test runs last and sees only points inside the rectangle.
        if (graphic != nullptr && graphic->Enabled() && graphic->RaycastTarget() && state.blocksRaycasts &&
            graphic->LocalRect().Contains(local) && (!m_IgnoreReversed || FacesTheViewer(transform)) &&
            graphic->IsRaycastLocationValid(local))
        {
            RaycastResult result;
            result.gameObject = &const_cast<GameObject&>(object);
            result.module = this;
            result.index = static_cast<int32_t>(m_Results->size());
            // Parents are visited before children and siblings in child order, so a later hit gets
            // a higher depth.
            result.depth = m_Order++;
            result.sortingLayer = m_SortingLayer;
            result.sortingOrder = m_Canvas->SortingOrder();
            result.drawOrder = graphic->LastDrawOrder();
            result.worldPosition = {m_Point.x, m_Point.y, transform.Position().z};
            result.screenPosition = m_Event->position;
            m_Results->push_back(result);
        }
    }
    const size_t count = transform.ChildCount();
    for (size_t i = 0; i < count; ++i)
        Walk(*transform.GetChild(i), world, state);
}

} // namespace Engine
