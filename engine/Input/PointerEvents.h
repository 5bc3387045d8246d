#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Object.h"
#include "engine/Core/Vector2.h"
#include "engine/Core/Vector3.h"

#include <cstdint>

namespace Engine
{

class BaseRaycaster;
class Camera;

// One thing a ray caster found under the pointer.
struct RaycastResult
{
    GameObject* gameObject = nullptr;
    BaseRaycaster* module = nullptr;
    float distance = 0.0f; // along the camera's view, nearer first
    int32_t index = 0;     // place in its ray caster's results
    int32_t depth = 0;     // hierarchy depth for GUI elements (deeper is in front)
    int32_t sortingLayer = 0;
    int32_t sortingOrder = 0;
    int64_t drawOrder = -1; // place in the last frame's drawing, -1 when unknown
    Vector3 worldPosition;
    Vector2 screenPosition;

    bool IsValid() const { return gameObject != nullptr && module != nullptr; }
};

// The state of one pointer (a finger, or the mouse as finger 0) that the event system hands to
// the handlers. Objects are held weakly: a handler may destroy them.
struct PointerEventData
{
    int32_t pointerId = 0;
    Vector2 position;      // screen pixels, origin at the bottom left
    Vector2 delta;         // movement since the last frame
    Vector2 pressPosition; // where it went down
    float clickTime = 0.0f;
    int32_t clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    WeakRef<GameObject> pointerPress;    // the object that took the press (down or click handler)
    WeakRef<GameObject> rawPointerPress; // the object under the pointer when it went down
    WeakRef<GameObject> pointerDrag;     // the object that takes the drag
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    GameObject* PointerPress() const { return pointerPress.Get(); }
    GameObject* PointerDrag() const { return pointerDrag.Get(); }
    // The object the pointer is over now.
    GameObject* PointerCurrent() const { return pointerCurrentRaycast.gameObject; }
};

// Handlers a component implements to take pointer events. The event system finds the receiver by
// walking up from the object under the pointer to the first object with an active, enabled
// component implementing the handler, and calls every such component of that object.
class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// A press and release on the same object without a drag taking it over: the tap, the submit.
class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler
{
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler
{
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// Finding and calling handlers.
class ExecuteEvents
{
public:
    // The first object from start up its parents with an active, enabled component implementing
    // Handler, or nullptr.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* start)
    {
        for (GameObject* object = start; object != nullptr; object = Parent(object))
        {
            if (Find<Handler>(*object) != nullptr)
                return object;
        }
        return nullptr;
    }

    // Calls call(handler) on every active, enabled Handler component of target; false when there
    // is none. The components are gathered first, so a handler may add or remove components.
    template <class Handler, class Call>
    static bool Execute(GameObject* target, Call&& call)
    {
        if (target == nullptr)
            return false;
        WeakRef<GameObject> alive(target);
        bool any = false;
        const size_t count = target->ComponentCount();
        for (size_t i = 0; i < count && alive; ++i)
        {
            Component* component = target->ComponentAt(i);
            auto* handler = dynamic_cast<Handler*>(component);
            if (handler == nullptr || !component->IsActiveAndEnabled())
                continue;
            WeakRef<Component> keep(component);
            call(*handler);
            any = true;
            if (!keep || target->ComponentCount() != count)
                break; // the handler changed the object: stop rather than call a stale list
        }
        return any;
    }

    // GetEventHandler then Execute; returns the object that took it, or nullptr.
    template <class Handler, class Call>
    static GameObject* ExecuteHierarchy(GameObject* start, Call&& call)
    {
        GameObject* target = GetEventHandler<Handler>(start);
        if (target != nullptr)
            Execute<Handler>(target, std::forward<Call>(call));
        return target;
    }

private:
    template <class Handler>
    static Handler* Find(const GameObject& object)
    {
        const size_t count = object.ComponentCount();
        for (size_t i = 0; i < count; ++i)
        {
            Component* component = object.ComponentAt(i);
            auto* handler = dynamic_cast<Handler*>(component);
            if (handler != nullptr && component->IsActiveAndEnabled())
                return handler;
        }
        return nullptr;
    }
    static GameObject* Parent(GameObject* object);
};

} // namespace Engine
