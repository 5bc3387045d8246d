/*
 * Turns anchors, pivot and anchored position into the local x and y of a GUI object's Transform,
 * and takes moves made on the Transform back in. Setters that move the object sync first, then
 * change their value, then call WritePosition; without the sync, a move made since the last write
 * would be overwritten. m_Written holds the place both sides last agreed on. m_ParentRect is a
 * stored copy that LayOut refreshes, so a parent's change shows only after that. While
 * m_DrivenByCanvas is set, syncing and writing do nothing.
 */
#include "engine/Gui/RectTransform.h"

#include "engine/Core/GameObject.h"
#include "engine/Gui/Axis.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/Graphic.h"
#include "engine/Gui/LayoutGroup.h"
#include "engine/Gui/Mask.h"
#include "engine/Render/Camera.h"

namespace Engine
{

namespace
{
float& At(Vector2& v, RectAxis axis)
{
    return AxisOf(v, static_cast<int32_t>(axis));
}

float At(const Vector2& v, RectAxis axis)
{
    return AxisOf(v, static_cast<int32_t>(axis));
}
} // namespace

// Reading AnchoredPosition syncs the source first, and m_Written is copied after that because it
// is declared later; reordering the members could pair a fresh position with an old m_Written.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other), m_AnchorMin(other.m_AnchorMin), m_AnchorMax(other.m_AnchorMax),
      m_Pivot(other.m_Pivot), m_AnchoredPosition(other.AnchoredPosition()), m_SizeDelta(other.m_SizeDelta),
      m_ParentRect(other.m_ParentRect), m_Written(other.m_Written), m_HasWritten(other.m_HasWritten)
{
}

RectTransform* RectTransform::Create(std::string name, Transform* parent)
{
    return GameObject::Create(std::move(name), parent)->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(const GameObject& object)
{
    // Only a RectTransform marks itself the object's layout rectangle.
    return static_cast<RectTransform*>(object.LayoutRect());
}

RectTransform& RectTransform::Ensure(GameObject& object)
{
    if (RectTransform* rect = Of(object))
        return *rect;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::Awake()
{
    // Components woken before it (or never woken while it was missing) attach now.
    const GameObject& object = GetGameObject();
    for (size_t i = 0; i < object.ComponentCount(); ++i)
    {
        Component* component = object.ComponentAt(i);
        if (auto* graphic = dynamic_cast<Graphic*>(component))
            Attach(graphic);
        else if (auto* group = dynamic_cast<CanvasGroup*>(component))
            Attach(group);
        else if (auto* mask = dynamic_cast<Mask*>(component))
            Attach(mask);
        else if (auto* layout = dynamic_cast<LayoutGroup*>(component))
            Attach(layout);
        else if (auto* element = dynamic_cast<LayoutElement*>(component))
            Attach(element);
        else if (auto* fitter = dynamic_cast<ContentSizeFitter*>(component))
            Attach(fitter);
        else if (auto* canvas = dynamic_cast<Canvas*>(component))
            Attach(canvas);
    }
}

RectTransform* RectTransform::ParentRectTransform() const
{
    const Transform* parent = GetTransform().Parent();
    return parent != nullptr ? Of(parent->GetGameObject()) : nullptr;
}

void RectTransform::SyncFromTransform() const
{
    if (m_DrivenByCanvas)
        return;
    const Vector3 local = GetTransform().LocalPosition();
    const Vector2 now{local.x, local.y};
    // Before the first write the Transform's present place is the one that counts, and the
    // anchored position is derived from it.
    if (!m_HasWritten)
    {
        m_AnchoredPosition = now - AnchorReference();
        m_Written = now;
        m_HasWritten = true;
    }
    else if (now != m_Written)
    {
        // Only the difference is added, so a tween from x 10 to 15 adds 5, whatever the anchors
        // are.
        m_AnchoredPosition += now - m_Written;
        m_Written = now;
    }
}

Vector2 RectTransform::AnchorReference() const
{
    const Rect& p = m_ParentRect;
    const Vector2 min{p.x + p.width * m_AnchorMin.x, p.y + p.height * m_AnchorMin.y};
    const Vector2 max{p.x + p.width * m_AnchorMax.x, p.y + p.height * m_AnchorMax.y};
    // A parent starting at x -100 with width 200 and anchors at 0.25 and 0.75 gives -50 and 50;
    // pivot 0.5 then picks 0, and pivot 1 picks 50.
    return {min.x + (max.x - min.x) * m_Pivot.x, min.y + (max.y - min.y) * m_Pivot.y};
}

void RectTransform::WritePosition()
{
    if (m_DrivenByCanvas)
        return;
    const Vector2 place = AnchorReference() + m_AnchoredPosition;
    Transform& transform = GetTransform();
    const Vector3 local = transform.LocalPosition();
    if (local.x != place.x || local.y != place.y)
        transform.SetLocalPosition({place.x, place.y, local.z});
    // Recorded even when the Transform already stood there, so the next sync sees no move.
    m_Written = place;
    m_HasWritten = true;
}

void RectTransform::LayOut(Rect parentRect)
{
    m_DrivenByCanvas = false;
    m_ParentRect = parentRect;
    // On a first layout the sync already measures from the new parent rectangle, so the object
    // stays where it is; later layouts move it along with its anchors.
    SyncFromTransform();
    WritePosition();
}

void RectTransform::SetAnchorMin(Vector2 anchor)
{
    SyncFromTransform();
    m_AnchorMin = anchor;
    WritePosition();
}

void RectTransform::SetAnchorMax(Vector2 anchor)
{
    SyncFromTransform();
    m_AnchorMax = anchor;
    WritePosition();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    SyncFromTransform();
    m_AnchorMin = min;
    m_AnchorMax = max;
    WritePosition();
}

void RectTransform::SetPivot(Vector2 pivot)
{
    SyncFromTransform();
    m_Pivot = pivot;
    WritePosition();
}

Vector2 RectTransform::AnchoredPosition() const
{
    SyncFromTransform();
    return m_AnchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    SyncFromTransform();
    m_AnchoredPosition = position;
    WritePosition();
}

void RectTransform::SetSizeDelta(Vector2 size)
{
    SyncFromTransform();
    m_SizeDelta = size;
    WritePosition();
}

Vector2 RectTransform::OffsetMin() const
{
    const Vector2 position = AnchoredPosition();
    return {position.x - m_SizeDelta.x * m_Pivot.x, position.y - m_SizeDelta.y * m_Pivot.y};
}

void RectTransform::SetOffsetMin(Vector2 offset)
{
    const Vector2 change = offset - OffsetMin();
    // The size gives up the change and the pivot moves by its share of it, which keeps the top
    // right corner in place: a change of 10 at pivot 0.5 shrinks the size by 10 and moves the
    // pivot by 5.
    m_SizeDelta -= change;
    m_AnchoredPosition += Vector2{change.x * (1.0f - m_Pivot.x), change.y * (1.0f - m_Pivot.y)};
    WritePosition();
}

Vector2 RectTransform::OffsetMax() const
{
    const Vector2 position = AnchoredPosition();
    return {position.x + m_SizeDelta.x * (1.0f - m_Pivot.x), position.y + m_SizeDelta.y * (1.0f - m_Pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 offset)
{
    const Vector2 change = offset - OffsetMax();
    m_SizeDelta += change;
    m_AnchoredPosition += Vector2{change.x * m_Pivot.x, change.y * m_Pivot.y};
    WritePosition();
}

void RectTransform::SetStretched(float left, float bottom, float right, float top)
{
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetOffsetMin({left, bottom});
    // OffsetMax counts to the right and up, so inner margins are negated: in a parent 200 wide,
    // left 10 and right 20 give a SizeDelta of -30 and a width of 170.
    SetOffsetMax({-right, -top});
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size)
{
    SyncFromTransform();
    const float parentSize = At(m_ParentRect.Size(), axis);
    // Stores what remains beyond the anchors' span: 150 in a parent of 200, stretched from 0 to 1,
    // becomes -50. The pivot's place does not depend on the size, so no position is written.
    At(m_SizeDelta, axis) = size - parentSize * (At(m_AnchorMax, axis) - At(m_AnchorMin, axis));
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size)
{
    SyncFromTransform();
    const RectAxis axis =
        edge == RectEdge::Top || edge == RectEdge::Bottom ? RectAxis::Vertical : RectAxis::Horizontal;
    const bool end = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    // Both anchors go to the edge, so any stretching on this axis is lost and a later resize of
    // the parent leaves the size alone.
    At(m_AnchorMin, axis) = anchor;
    At(m_AnchorMax, axis) = anchor;
    At(m_SizeDelta, axis) = size;
    const float pivot = At(m_Pivot, axis);
    // Inset 10, size 40 and pivot 0.5 give 30 from the left edge but -30 from the top one, as y
    // grows upwards.
    At(m_AnchoredPosition, axis) = end ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    WritePosition();
}

Rect RectTransform::GetRect() const
{
    Vector2 size = m_DrivenSize;
    if (!m_DrivenByCanvas)
    {
        const Rect& p = m_ParentRect;
        size = {p.width * (m_AnchorMax.x - m_AnchorMin.x) + m_SizeDelta.x,
                p.height * (m_AnchorMax.y - m_AnchorMin.y) + m_SizeDelta.y};
    }
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::LocalCorners() const
{
    const Rect r = GetRect();
    return {Vector3{r.x, r.y, 0.0f}, Vector3{r.x, r.YMax(), 0.0f}, Vector3{r.XMax(), r.YMax(), 0.0f},
            Vector3{r.XMax(), r.y, 0.0f}};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    std::array<Vector3, 4> corners = LocalCorners();
    const Transform& transform = GetTransform();
    for (Vector3& corner : corners)
        corner = transform.TransformPoint(corner);
    return corners;
}

Vector2 RectTransform::WorldToLocalPoint(Vector3 world) const
{
    const Vector3 local = GetTransform().InverseTransformPoint(world);
    return {local.x, local.y};
}

Vector2 RectTransform::ScreenPointToLocalPoint(Vector2 screen, const Camera* camera) const
{
    const float z = GetTransform().Position().z;
    Vector3 world{screen.x, screen.y, z};
    if (camera != nullptr)
    {
        world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        world.z = z;
    }
    return WorldToLocalPoint(world);
}

bool RectTransform::ContainsScreenPoint(Vector2 screen, const Camera* camera) const
{
    // Tested in local space, so a turned or scaled rectangle is hit by its real shape.
    return GetRect().Contains(ScreenPointToLocalPoint(screen, camera));
}

} // namespace Engine
