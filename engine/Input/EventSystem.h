#pragma once

#include "engine/Core/Component.h"
#include "engine/Input/PointerEvents.h"

#include <cstdint>
#include <vector>

namespace Engine
{

class Camera;

// Finds what lies under a pointer. Enabled ray casters of active objects are asked in turn; a
// disabled one lets pointers through to what lies behind. A ray caster that a raised block layer
// names (BlockedBy) is skipped while that layer is raised.
class BaseRaycaster : public Component
{
public:
    // Appends what lies under the pointer.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // The camera whose view it casts through (nullptr: screen space without a camera).
    virtual Camera* EventCamera() const = 0;
    // Among ray casters of equal camera depth, a higher priority comes first.
    virtual int32_t SortOrderPriority() const { return INT32_MIN; }
    virtual int32_t RenderOrderPriority() const { return INT32_MIN; }

    // The block layers (bits) that switch it off while raised.
    uint32_t BlockedBy() const { return m_BlockedBy; }
    void SetBlockedBy(uint32_t layers) { m_BlockedBy = layers; }

    // The enabled ray casters of active objects, in the order they were enabled.
    static const std::vector<BaseRaycaster*>& All();
    // The camera through which the object the pointer went down on was found (nullptr: none, or a
    // screen overlay, whose world space is the screen's pixels).
    static Camera* PressEventCamera(const PointerEventData& eventData);

protected:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster&) = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    uint32_t m_BlockedBy = 0;
};

// Casts through the camera on its object against the 2D colliders that camera sees (its culling
// mask and EventMask): the scene's tap targets.
class Physics2DRaycaster : public BaseRaycaster
{
public:
    Physics2DRaycaster() = default;
    Physics2DRaycaster(const Physics2DRaycaster&) = default;

    uint32_t EventMask() const { return m_EventMask; }
    void SetEventMask(uint32_t layers) { m_EventMask = layers; }

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;

private:
    uint32_t m_EventMask = 0xffffffffu;
    std::vector<class Collider2D*> m_Hits;
};

// Turns the frame's touches into pointer events: down, up, click, begin drag, drag, end drag,
// sent to the handlers of the object under each pointer (see ExecuteEvents). Put one in the scene;
// it works in its Update. The first enabled one is Current, and only Current works: a scene loaded
// beside another may bring its own, which takes over when the first one goes.
//
// A press goes to the nearest down handler above the object under the pointer (or, without one,
// the nearest click handler); the drag to the nearest drag handler. Once the pointer has moved
// PixelDragThreshold pixels from where it went down, the drag begins; when the drag handler is not
// the pressed object, the press is lifted then and no click follows. A release over the pressed
// object's click handler clicks it; a cancelled touch never clicks.
class EventSystem : public Component
{
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other) : Component(other), m_PixelDragThreshold(other.m_PixelDragThreshold)
    {
    }

    static EventSystem* Current();

    float PixelDragThreshold() const { return m_PixelDragThreshold; }
    void SetPixelDragThreshold(float pixels) { m_PixelDragThreshold = pixels; }

    // The block layers raised now; raising one switches off the ray casters it blocks.
    uint32_t BlockedLayers() const { return m_BlockedLayers; }
    void SetBlocked(uint32_t layers, bool blocked);

    // Everything under the pointer from every ray caster not blocked, front first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // Whether the pointer (any pointer for -1) is over an object found by a ray caster.
    bool IsPointerOverGameObject(int32_t pointerId = -1) const;
    // The live state of a pointer that is down, or nullptr.
    const PointerEventData* GetPointer(int32_t pointerId) const;

    // One pass over the current touches (Update calls it).
    void Process();

    // True when a is in front of b (the order RaycastAll sorts by).
    static bool InFront(const RaycastResult& a, const RaycastResult& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override
    {
        if (Current() == this)
            Process();
    }

private:
    void Press(PointerEventData& pointer);
    void Drag(PointerEventData& pointer);
    void Release(PointerEventData& pointer, bool canceled);

    float m_PixelDragThreshold = 10.0f;
    uint32_t m_BlockedLayers = 0;
    std::vector<PointerEventData> m_Pointers;
    std::vector<RaycastResult> m_Results;
    std::vector<bool> m_Seen;
};

} // namespace Engine
