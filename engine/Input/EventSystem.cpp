/*
 * Turns the current touches into press, drag and release events for the objects under them. Ray
 * casters and event systems list themselves while enabled, and the first event system in its list
 * does the work from Update. For each touch, Process refreshes the pointer's position, casts
 * through the ray casters that are not blocked, keeps the front-most hit, and then calls Press,
 * Drag or Release by the touch's phase. The pointer's state lives in m_Pointers from the first
 * sight of a finger until it ends or vanishes, and carries the pressed and dragged objects from
 * one frame to the next.
 */
#include "engine/Input/EventSystem.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Input/Collider2D.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"

#include <algorithm>

namespace Engine
{

namespace
{
std::vector<BaseRaycaster*>& Raycasters()
{
    static auto* raycasters = new std::vector<BaseRaycaster*>();
    return *raycasters;
}

std::vector<EventSystem*>& Systems()
{
    static auto* systems = new std::vector<EventSystem*>();
    return *systems;
}
} // namespace

GameObject* ExecuteEvents::Parent(GameObject* object)
{
    // One step up the hierarchy; a root object gives nullptr, which ends a climb. The object
    // itself must not be null.
    Transform* parent = object->GetTransform().Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

void BaseRaycaster::OnEnable()
{
    Raycasters().push_back(this);
}

void BaseRaycaster::OnDisable()
{
    std::erase(Raycasters(), this);
}

const std::vector<BaseRaycaster*>& BaseRaycaster::All()
{
    return Raycasters();
}

Camera* BaseRaycaster::PressEventCamera(const PointerEventData& eventData)
{
    // Uses the hit stored by Press, not the current one, so the camera stays the same while the
    // pointer moves over objects that other ray casters find.
    const BaseRaycaster* module = eventData.pointerPressRaycast.module;
    return module != nullptr ? module->EventCamera() : nullptr;
}

Camera* Physics2DRaycaster::EventCamera() const
{
    return GetComponent<Camera>();
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    // Without an active camera on the same object, or with the pointer outside that camera's pixel
    // rectangle, nothing is appended and other ray casters' results stay as they are.
    Camera* camera = EventCamera();
    if (camera == nullptr || !camera->IsActiveAndEnabled())
        return;
    const Vector3 screen{eventData.position.x, eventData.position.y, 0.0f};
    if (!camera->PixelRect().Contains(eventData.position))
        return;
    const Vector3 world = camera->ScreenToWorldPoint(screen);
    // A collider must pass both masks. m_Hits is a member so that its storage is reused from cast
    // to cast.
    Physics2D::OverlapPointAll({world.x, world.y}, m_Hits, m_EventMask & camera->CullingMask());
    const float cameraZ = camera->GetTransform().Position().z;
    int32_t index = 0;
    for (Collider2D* collider : m_Hits)
    {
        const HitDrawOrder order = HitDrawOrder::Of(*collider);
        RaycastResult result;
        result.gameObject = &collider->GetGameObject();
        result.module = this;
        // Signed distance along z: a camera at -10 and a collider at 0 give 10. Smaller counts as
        // nearer in InFront.
        result.distance = collider->GetTransform().Position().z - cameraZ;
        // The hits arrive front-most first, so the index preserves that order when everything else
        // in InFront ties.
        result.index = index++;
        result.sortingLayer = order.sortingLayer;
        result.sortingOrder = order.sortingOrder;
        result.drawOrder = order.drawOrder;
        result.worldPosition = {world.x, world.y, collider->GetTransform().Position().z};
        result.screenPosition = eventData.position;
        results.push_back(result);
    }
}

EventSystem* EventSystem::Current()
{
    return Systems().empty() ? nullptr : Systems().front();
}

void EventSystem::OnEnable()
{
    Systems().push_back(this);
}

void EventSystem::OnDisable()
{
    // Leaves the list before the releases, so handlers that ask for Current no longer get this
    // system. Every pointer is then released as cancelled: pressed objects get their up and
    // running drags their end, but nothing is clicked.
    std::erase(Systems(), this);
    for (PointerEventData& pointer : m_Pointers)
        Release(pointer, true);
    m_Pointers.clear();
}

void EventSystem::SetBlocked(uint32_t layers, bool blocked)
{
    // The layers are plain bits, not counters: raising a layer twice is undone by lowering it
    // once. Lowering 4 while 5 is raised leaves 1.
    if (blocked)
        m_BlockedLayers |= layers;
    else
        m_BlockedLayers &= ~layers;
}

bool EventSystem::InFront(const RaycastResult& a, const RaycastResult& b)
{
    // Camera depth and the two priorities are compared only between hits of different ray casters.
    // A ray caster without a camera skips the depth test and is ranked by its priorities.
    if (a.module != b.module && a.module != nullptr && b.module != nullptr)
    {
        const Camera* ca = a.module->EventCamera();
        const Camera* cb = b.module->EventCamera();
        if (ca != nullptr && cb != nullptr && ca->Depth() != cb->Depth())
            return ca->Depth() > cb->Depth();
        if (a.module->SortOrderPriority() != b.module->SortOrderPriority())
            return a.module->SortOrderPriority() > b.module->SortOrderPriority();
        if (a.module->RenderOrderPriority() != b.module->RenderOrderPriority())
            return a.module->RenderOrderPriority() > b.module->RenderOrderPriority();
    }
    // Drawing order counts only when both hits were drawn. Otherwise, or when equal, the
    // comparison falls through to sorting layer, sorting order, depth and distance.
    if (a.drawOrder >= 0 && b.drawOrder >= 0 && a.drawOrder != b.drawOrder)
        return a.drawOrder > b.drawOrder;
    if (a.sortingLayer != b.sortingLayer)
        return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder)
        return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth)
        return a.depth > b.depth;
    if (a.distance != b.distance)
        return a.distance < b.distance;
    // Physics2DRaycaster numbers its hits from 0 on each cast, so hits of two such ray casters can
    // tie here too; RaycastAll then leaves them in the order the ray casters were enabled.
    return a.index < b.index;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    results.clear();
    for (BaseRaycaster* raycaster : BaseRaycaster::All())
    {
        if ((raycaster->BlockedBy() & m_BlockedLayers) != 0)
            continue;
        raycaster->Raycast(eventData, results);
    }
    // A stable insertion sort: the hits are few, and std::stable_sort would take a buffer from
    // the heap on every pointer of every frame.
    for (size_t i = 1; i < results.size(); ++i)
    {
        // Each hit moves forward only past hits it is strictly in front of, so equal ones never
        // swap.
        for (size_t j = i; j > 0 && InFront(results[j], results[j - 1]); --j)
            std::swap(results[j], results[j - 1]);
    }
}

bool EventSystem::IsPointerOverGameObject(int32_t pointerId) const
{
    return std::any_of(m_Pointers.begin(), m_Pointers.end(),
                       [pointerId](const PointerEventData& p) {
                           // Any negative id, not just -1, matches every pointer.
                           return (pointerId < 0 || p.pointerId == pointerId) &&
                                  p.pointerCurrentRaycast.IsValid();
                       });
}

const PointerEventData* EventSystem::GetPointer(int32_t pointerId) const
{
    for (const PointerEventData& pointer : m_Pointers)
    {
        if (pointer.pointerId == pointerId)
            return &pointer;
    }
    return nullptr;
}

void EventSystem::Press(PointerEventData& pointer)
{
    GameObject* hit = pointer.pointerCurrentRaycast.gameObject;
    pointer.pressPosition = pointer.position;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
    pointer.eligibleForClick = true;
    pointer.dragging = false;
    pointer.used = false;
    pointer.delta = {};
    // The drag target is chosen at the press and kept, so a drag goes on with the same object
    // after the pointer has left it.
    pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    // The down handler runs before pointerPress and rawPointerPress are set for this press, so it
    // cannot read the new values from the event data.
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&pointer](IPointerDownHandler& handler) { handler.OnPointerDown(pointer); });
    // An object that handles clicks but not downs still has to become the pressed one, or Release
    // would find nothing to click.
    if (pressed == nullptr)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    const float now = static_cast<float>(Time::UnscaledTimeSinceStart());
    pointer.clickCount =
        pressed != nullptr && pressed == pointer.pointerPress.Get() && now - pointer.clickTime < 0.3f
            ? pointer.clickCount + 1
            : 1;
    pointer.clickTime = now;
    pointer.pointerPress = pressed;
    pointer.rawPointerPress = hit;
}

void EventSystem::Drag(PointerEventData& pointer)
{
    GameObject* drag = pointer.pointerDrag.Get();
    if (drag == nullptr)
        return;
    if (!pointer.dragging)
    {
        // Measured from the press position, not from the last frame, so slow movement adds up.
        // Squares avoid a root: at a threshold of 10, a move of (6, 8) gives 100 and starts the
        // drag, while (6, 7) gives 85 and does not.
        const Vector2 moved = pointer.position - pointer.pressPosition;
        const bool far = moved.x * moved.x + moved.y * moved.y >= m_PixelDragThreshold * m_PixelDragThreshold;
        // With useDragThreshold off, the drag begins on the first call after the press, even if
        // the finger has not moved.
        if (!far && pointer.useDragThreshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&pointer](IBeginDragHandler& h)
                                                  { h.OnBeginDrag(pointer); });
        // Set after the begin handler, which therefore still sees dragging as false.
        pointer.dragging = true;
        // A drag taken by another object lifts the press: no click follows.
        GameObject* press = pointer.pointerPress.Get();
        // When the pressed object is itself the drag target the press is kept, so a release over
        // it can still click after the drag.
        if (press != nullptr && press != drag)
        {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&pointer](IPointerUpHandler& h)
                                                      { h.OnPointerUp(pointer); });
            pointer.eligibleForClick = false;
            pointer.pointerPress = nullptr;
            pointer.rawPointerPress = nullptr;
        }
    }
    if (pointer.IsPointerMoving())
    {
        // Read again because the begin or up handler may have destroyed the object. The frame that
        // begins a drag also sends its first drag event here if the pointer is moving.
        if (GameObject* still = pointer.pointerDrag.Get())
            ExecuteEvents::Execute<IDragHandler>(still, [&pointer](IDragHandler& h) { h.OnDrag(pointer); });
    }
}

void EventSystem::Release(PointerEventData& pointer, bool canceled)
{
    GameObject* press = pointer.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(press,
                                              [&pointer](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    // The click target is looked up under the pointer's present position, so sliding off the
    // pressed object before lifting the finger gives an up but no click.
    GameObject* clickTarget =
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(pointer.pointerCurrentRaycast.gameObject);
    // The weak reference is read once more because the up handler just called may have destroyed
    // the object, leaving press dangling.
    if (!canceled && press != nullptr && press == clickTarget && pointer.eligibleForClick &&
        pointer.pointerPress.Get())
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&pointer](IPointerClickHandler& h)
                                                     { h.OnPointerClick(pointer); });
    // A cancelled drag gets its end event as well, so a drag handler can rely on it to clean up.
    if (pointer.dragging)
    {
        // The last move, made with the release, still goes to the drag before it ends.
        if (GameObject* drag = pointer.pointerDrag.Get(); drag != nullptr && pointer.IsPointerMoving())
            ExecuteEvents::Execute<IDragHandler>(drag, [&pointer](IDragHandler& h) { h.OnDrag(pointer); });
        if (GameObject* drag = pointer.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(drag,
                                                    [&pointer](IEndDragHandler& h) { h.OnEndDrag(pointer); });
    }
    // Clearing everything here is what keeps the last loop of Process from releasing an ended
    // pointer a second time.
    pointer.eligibleForClick = false;
    pointer.dragging = false;
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;
    pointer.pointerDrag = nullptr;
}

void EventSystem::Process()
{
    // Pointers for new fingers first: handlers get references that must stay valid.
    const size_t touches = Input::TouchCount();
    for (size_t i = 0; i < touches; ++i)
    {
        const Touch touch = Input::GetTouch(i);
        // A finger first seen in mid-touch gets a pointer but no press; Drag then returns at once
        // because it has no drag target.
        if (GetPointer(touch.fingerId) == nullptr)
        {
            PointerEventData pointer;
            pointer.pointerId = touch.fingerId;
            pointer.position = pointer.pressPosition = touch.position;
            m_Pointers.push_back(pointer);
        }
    }
    // Entry i belongs to m_Pointers[i], so the two must keep the same order until the last loop is
    // done.
    m_Seen.assign(m_Pointers.size(), false);
    for (size_t i = 0; i < touches; ++i)
    {
        const Touch touch = Input::GetTouch(i);
        // The loop above made a pointer for each touching finger, so the search finds one.
        const auto it =
            std::find_if(m_Pointers.begin(), m_Pointers.end(),
                         [&](const PointerEventData& p) { return p.pointerId == touch.fingerId; });
        PointerEventData& pointer = *it;
        m_Seen[static_cast<size_t>(it - m_Pointers.begin())] = true;
        pointer.position = touch.position;
        pointer.delta = touch.deltaPosition;
        // Cast on every pass, even for a finger at rest, since objects can move or vanish beneath
        // it. An empty result resets the current hit, so a later release there clicks nothing.
        RaycastAll(pointer, m_Results);
        pointer.pointerCurrentRaycast = m_Results.empty() ? RaycastResult{} : m_Results.front();
        switch (touch.phase)
        {
        case TouchPhase::Began:
            if (pointer.pointerPress.Get() != nullptr || pointer.dragging)
                Release(pointer, true); // the finger went down again before its end was seen
            Press(pointer);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            Drag(pointer);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            Release(pointer, touch.phase == TouchPhase::Canceled);
            m_Seen[static_cast<size_t>(it - m_Pointers.begin())] = false; // ends here
            break;
        }
    }
    // Pointers whose finger is gone (ended above, or lost without an end) go.
    for (size_t i = m_Pointers.size(); i-- > 0;)
    {
        if (m_Seen[i])
            continue;
        // Only a finger lost without an end still has a press or drag here; it is released as
        // cancelled so that its objects are not left pressed.
        if (m_Pointers[i].pointerPress.Get() != nullptr || m_Pointers[i].dragging)
            Release(m_Pointers[i], true);
        m_Pointers.erase(m_Pointers.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace Engine
