#pragma once

#include "engine/Core/Object.h"
#include "engine/Core/RoutineScheduler.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine
{

class GameObject;
class Transform;
class CloneMap;

// Base of everything attached to a GameObject. Derive from it and override the lifecycle calls
// you need; add it with GameObject::AddComponent<T>(constructor arguments).
//
// Lifecycle, all on the main thread:
// - Awake: once, when the object is first active in the hierarchy (at AddComponent on an active
//   object; for objects built by a scene builder or copied by Instantiate, after the whole
//   hierarchy exists). Called also when the component itself is disabled.
// - OnEnable / OnDisable: each time the component becomes active and enabled / stops being so
//   (object activation, SetEnabled, destroy).
// - Start: once, before the first Update, in the first frame in which it is active and enabled.
// - Update, LateUpdate: every frame while active and enabled and not being destroyed.
// - OnDestroy: once, when it is destroyed, if Awake ran.
// - OnApplicationPause, OnApplicationFocus, OnApplicationQuit: to components of active objects.
//
// Routines started with StartCoroutine stop when the object is deactivated or the component is
// destroyed (disabling the component alone does not stop them).
//
// Instantiate copies components with their copy constructor (components that cannot be copied
// are left out with an error line); OnCloned then lets the copy redirect pointers into the copied
// hierarchy.
class Component : public Object
{
public:
    ~Component() override;

    const std::string& Name() const override;
    void SetName(std::string name) override;

    GameObject& GetGameObject() const { return *m_GameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Starts a routine owned by this component. Logs an error and returns an empty handle when the
    // object is not active in the hierarchy.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Whether it is one of the drawing's components (Engine::RenderComponent): the frame's drawing
    // walks every component of the shown scenes and tells them apart with this flag, not a cast.
    bool IsRenderNode() const { return m_RenderNode; }
    // Whether it is the object's layout rectangle (Engine::RectTransform), which the object keeps at
    // hand for the per-frame walks.
    bool IsLayoutRect() const { return m_LayoutRect; }

protected:
    Component();
    Component(const Component& other);
    // Set once by the drawing's component base.
    void MarkRenderNode() { m_RenderNode = true; }
    // Set once by the layout rectangle.
    void MarkLayoutRect() { m_LayoutRect = true; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The default passes note that this component has none, so the frame skips it.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // After Instantiate copied this component: map pointers to objects of the original hierarchy
    // to their copies.
    virtual void OnCloned(const CloneMap& /*map*/) {}

    void RequestDestroy(bool immediate) override;

private:
    friend class GameObject;
    friend class ObjectWorld;
    friend class Application;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    // Brings the lifecycle in line with the object's and component's state (Awake, OnEnable,
    // OnDisable as needed).
    void Refresh();
    bool WantsLive() const;
    // Disable and destroy calls, then removal from the object.
    void DestroyNow();
    // OnDestroy, once, if Awake ran.
    void CallOnDestroy();

    GameObject* m_GameObject = nullptr;
    Cloner m_Cloner = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Live = false; // OnEnable delivered, OnDisable not yet
    bool m_Started = false;
    bool m_Destroying = false;
    bool m_Destroyed = false; // OnDestroy delivered
    bool m_RenderNode = false;
    bool m_LayoutRect = false;
    bool m_NoUpdate = false;     // its Update is the empty default
    bool m_NoLateUpdate = false; // its LateUpdate is the empty default
    int64_t m_WorldIndex = -1;
};

// Maps the objects and components of a copied hierarchy to their copies.
class CloneMap
{
public:
    // The copy of original when it belongs to the copied hierarchy; else original itself.
    template <class T>
    T* Map(T* original) const
    {
        const auto it = m_Map.find(original);
        return it == m_Map.end() ? original : static_cast<T*>(it->second);
    }

    // The copy of original, or nullptr when it was not copied.
    Object* Find(const Object* original) const
    {
        const auto it = m_Map.find(original);
        return it == m_Map.end() ? nullptr : it->second;
    }

    void Add(const Object* original, Object* copy) { m_Map[original] = copy; }

private:
    std::unordered_map<const Object*, Object*> m_Map;
};

} // namespace Engine

#include "engine/Core/GameObject.h"
