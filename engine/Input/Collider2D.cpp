/*
 * Keeps a list of the enabled 2D colliders and answers which of them lie under a world point,
 * front-most first. Colliders add and remove themselves in OnEnable and OnDisable; a query filters
 * that list by object layer and shape, then sorts the hits by how their objects were drawn.
 * HitDrawOrder supplies that sort key from a renderer on or below the object.
 */
#include "engine/Input/Collider2D.h"

#include "engine/Core/GameObject.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/SortingLayer.h"

#include <algorithm>

namespace Engine
{

namespace
{
std::vector<Collider2D*>& Colliders()
{
    // Allocated once and not freed, so the list outlives static destruction and a collider
    // disabled during exit can still remove itself.
    static auto* colliders = new std::vector<Collider2D*>();
    return *colliders;
}

bool OnLayer(const Component& component, uint32_t layerMask)
{
    const int32_t layer = component.GetGameObject().Layer();
    // The range check comes first because shifting by a negative count or by 32 and more is
    // undefined. Layer 3 tests bit 8 of the mask.
    return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
}
} // namespace

void Collider2D::OnEnable()
{
    Colliders().push_back(this);
}

void Collider2D::OnDisable()
{
    std::erase(Colliders(), this);
}

const std::vector<Collider2D*>& Collider2D::All()
{
    return Colliders();
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const
{
    // Testing in local space lets one upright rectangle serve a turned or scaled box. With the
    // default size and a scale of 2, a point 0.9 to the right of the centre becomes 0.45 and hits,
    // as the edge is at 0.5. Points on the edge count as inside.
    const Vector3 local =
        GetTransform().InverseTransformPoint({worldPoint.x, worldPoint.y, GetTransform().Position().z});
    const Rect rect = LocalRect();
    return local.x >= rect.x && local.x <= rect.XMax() && local.y >= rect.y && local.y <= rect.YMax();
}

HitDrawOrder HitDrawOrder::Of(const Component& hit)
{
    HitDrawOrder order;
    const Renderer* renderer = hit.GetComponent<Renderer>();
    if (renderer == nullptr)
    {
        // The latest-drawn renderer below the object stands for it.
        for (const Renderer* child : hit.GetComponentsInChildren<Renderer>())
        {
            if (renderer == nullptr || child->LastDrawOrder() > renderer->LastDrawOrder())
                renderer = child;
        }
    }
    // With no renderer at all the defaults stay: layer 0, order 0, not drawn.
    if (renderer != nullptr)
    {
        order.sortingLayer = SortingLayer::GetLayerValueFromID(renderer->SortingLayerID());
        order.sortingOrder = renderer->SortingOrder();
        order.drawOrder = renderer->LastDrawOrder();
    }
    return order;
}

bool HitDrawOrder::InFront(const HitDrawOrder& a, const HitDrawOrder& b)
{
    // Actual drawing outranks the sorting settings, but only when both were drawn: 7 beats 3
    // whatever their layers. If either is -1, the layers and orders decide.
    if (a.drawOrder >= 0 && b.drawOrder >= 0)
        return a.drawOrder > b.drawOrder;
    if (a.sortingLayer != b.sortingLayer)
        return a.sortingLayer > b.sortingLayer;
    return a.sortingOrder > b.sortingOrder;
}

size_t Physics2D::OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results, uint32_t layerMask)
{
    results.clear();
    for (Collider2D* collider : Collider2D::All())
    {
        if (OnLayer(*collider, layerMask) && collider->OverlapPoint(point))
            results.push_back(collider);
    }
    std::stable_sort(results.begin(), results.end(),
                     [](const Collider2D* a, const Collider2D* b)
                     {
                         // Asking both ways round tells a tie from a loss; only a tie goes on to
                         // z, where the smaller value is in front. Hits that still tie keep the
                         // order in which they were enabled.
                         const HitDrawOrder oa = HitDrawOrder::Of(*a);
                         const HitDrawOrder ob = HitDrawOrder::Of(*b);
                         if (HitDrawOrder::InFront(oa, ob))
                             return true;
                         if (HitDrawOrder::InFront(ob, oa))
                             return false;
                         return a->GetTransform().Position().z < b->GetTransform().Position().z;
                     });
    return results.size();
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask)
{
    std::vector<Collider2D*> results;
    OverlapPointAll(point, results, layerMask);
    return results.empty() ? nullptr : results.front();
}

} // namespace Engine
