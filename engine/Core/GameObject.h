#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine
{

class Scene;
class Transform;

// A scene object: a name, a Transform (always its first component), further components, an
// active flag, a layer and a place in the hierarchy of a scene.
//
//   Engine::GameObject* ship = Engine::GameObject::Create("Ship");       // in the active scene
//   auto* mover = ship->AddComponent<Mover>(2.0f);                         // Awake, OnEnable now
//   Engine::GameObject* sail = Engine::GameObject::Create("Sail", &ship->GetTransform());
//   Engine::Object::Destroy(ship);                                         // at the end of the frame
//
// Components that need each other in Awake: create the object inactive (SetActive(false)), add
// them, then activate it. Templates for Instantiate live outside every scene (CreateTemplate) and
// are never active.
class GameObject final : public Object
{
public:
    // A new active object: a root of the active scene, or a child of parent (in parent's scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // A new object outside every scene, owned by the caller: never active, so its components are
    // never awoken. Children created under it belong to it as well.
    static std::unique_ptr<GameObject> CreateTemplate(std::string name);
    // A copy of original with its children and components, named original's name + "(Clone)",
    // with the same active flag; a root of the active scene, or a child of parent keeping its
    // local position, rotation and scale. The copy is awoken once the whole copy exists.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    // The same, answering the copy's counterpart of the given component.
    template <class T>
    requires std::is_base_of_v<Component, T>
    static T* Instantiate(const T& original, Transform* parent = nullptr);
    // The first active object of that name in the loaded scenes (roots first, then depth first).
    static GameObject* Find(std::string_view name);
    // Moves a root object into the scene that survives scene loads ("DontDestroyOnLoad").
    static void DontDestroyOnLoad(GameObject* object);

    ~GameObject() override;

    Transform& GetTransform() const { return *m_Transform; }

    template <class T, class... Args>
    requires std::is_base_of_v<Component, T> T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth first, this object first, children in order. Without includeInactive, objects not
    // active in the hierarchy are skipped (components are found whether enabled or not).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents upwards.
    template <class T>
    T* GetComponentInParent() const;
    // All components in order (the Transform first).
    std::vector<Component*> Components() const;
    // The same without a copy, for per-frame walks.
    size_t ComponentCount() const { return m_Components.size(); }
    // The children in their order (the transform's children), without going through the transform.
    size_t ChildCount() const { return m_Children.size(); }
    const GameObject* ChildAt(size_t index) const
    {
        return index < m_Children.size() ? m_Children[index].get() : nullptr;
    }
    // The children active themselves and not being destroyed, in their order: the per-frame walks
    // read these without touching the hidden ones (pools of hidden objects are common). Kept until
    // the children, their order or one's active or destroyed state change.
    const std::vector<const GameObject*>& ShownChildren() const;
    // How many of them the frame's drawing looks at (renderers, masks, canvases, sorting groups):
    // it passes by the components of an object without any.
    size_t RenderNodeCount() const { return m_RenderNodes.size(); }
    // Those components in the order they were attached (the drawing walks only these).
    Component* RenderNodeAt(size_t index) const
    {
        return index < m_RenderNodes.size() ? m_RenderNodes[index] : nullptr;
    }
    // Its layout rectangle (an Engine::RectTransform), or nullptr.
    Component* LayoutRect() const { return m_LayoutRect; }
    Component* ComponentAt(size_t index) const
    {
        return index < m_Components.size() ? m_Components[index].get() : nullptr;
    }

    bool ActiveSelf() const { return m_ActiveSelf; }
    // Asks the processor to fetch what a walk over the scene reads first of this object (its
    // state, its placement, its first drawing component) while the walk is still elsewhere: a
    // walk of many objects waits mostly on their memory.
    void Prefetch() const
    {
        __builtin_prefetch(&m_ActiveSelf);
        __builtin_prefetch(m_Transform);
        if (!m_RenderNodes.empty())
            __builtin_prefetch(m_RenderNodes.front());
    }
    // Active itself and all its parents, and in a scene.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    int32_t Layer() const { return m_Layer; }
    void SetLayer(int32_t layer) { m_Layer = layer; }

    // The scene it belongs to; nullptr for templates.
    Scene* GetScene() const;
    bool IsTemplate() const { return GetScene() == nullptr; }
    // True between Destroy and the destroy taking place.
    bool IsDestroying() const { return m_Destroying; }

    // Calls visit for each component of this object and its children, depth first, this object
    // first; visit answers false to stop. Objects not active in the hierarchy are skipped unless
    // includeInactive.
    void VisitComponentsInChildren(bool includeInactive, const std::function<bool(Component&)>& visit) const;

protected:
    void RequestDestroy(bool immediate) override;

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class ObjectWorld;
    friend class Component;

    GameObject(std::string name, Scene* scene);
    Component* Attach(std::unique_ptr<Component> component, Component::Cloner cloner);
    GameObject* Root() const;
    // Lifecycle of every component of this object and its children after an activation change.
    void RefreshHierarchy();
    void RefreshComponents();
    std::unique_ptr<GameObject> CopyHierarchy(CloneMap& map) const;
    // Disable calls, then destroy calls for the whole hierarchy, then removal from the parent or
    // scene (which frees it).
    void DestroyNow();
    void MarkDestroying();
    // Calls call on the live components of this object / of its whole hierarchy (this object
    // first, then its children depth first), skipping what is destroyed meanwhile.
    void CallOnComponents(void (Component::*call)());
    void CallInHierarchy(void (Component::*call)());
    std::unique_ptr<GameObject> TakeChild(const GameObject& child);
    void RemoveComponent(const Component& component);
    // The vector owning this object (the parent's children or the scene's roots).
    std::vector<std::unique_ptr<GameObject>>* Siblings() const;
    // The children, their order or whether one is shown changed: ShownChildren is made again.
    void ChildrenChanged() { m_ShownStale = true; }
    // The parent's (none for a root).
    void ShownChanged()
    {
        if (m_Parent != nullptr)
            m_Parent->ChildrenChanged();
    }
    static GameObject* InstantiateMapped(const GameObject& original, Transform* parent, CloneMap& map);

    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& source);

    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<Component*> m_RenderNodes; // the drawing's components, in m_Components' order
    Component* m_LayoutRect = nullptr;
    GameObject* m_Parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_Children;
    mutable std::vector<const GameObject*> m_Shown;
    mutable bool m_ShownStale = true;
    Scene* m_Scene = nullptr; // only on roots; children ask their root
    bool m_ActiveSelf = true;
    bool m_Destroying = false;
    int32_t m_Layer = 0;
};

// The component as a T, or nullptr: for a final component class its exact type decides, which
// costs far less than a cast that searches the class tree (the lookups of a frame add up).
template <class T>
T* ComponentAs(Component* component)
{
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T> &&
                  requires { static_cast<T*>(component); })
        return component != nullptr && typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    else
        return dynamic_cast<T*>(component);
}

template <class T>
std::unique_ptr<Component> GameObject::CloneAs(const Component& source)
{
    if constexpr (std::is_copy_constructible_v<T>)
        return std::make_unique<T>(static_cast<const T&>(source));
    else
        return nullptr;
}

template <class T, class... Args>
requires std::is_base_of_v<Component, T> T* GameObject::AddComponent(Args&&... args)
{
    static_assert(!std::is_same_v<T, Transform>, "every GameObject already has its Transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* added = component.get();
    Attach(std::move(component), &CloneAs<T>);
    return added;
}

template <class T>
T* GameObject::GetComponent() const
{
    for (const auto& component : m_Components)
    {
        if (auto* found = ComponentAs<T>(component.get()))
            return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& component : m_Components)
    {
        if (auto* match = ComponentAs<T>(component.get()))
            found.push_back(match);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    T* found = nullptr;
    VisitComponentsInChildren(includeInactive,
                              [&found](Component& component)
                              {
                                  found = ComponentAs<T>(&component);
                                  return found == nullptr;
                              });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    VisitComponentsInChildren(includeInactive,
                              [&found](Component& component)
                              {
                                  if (auto* match = ComponentAs<T>(&component))
                                      found.push_back(match);
                                  return true;
                              });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const
{
    for (const GameObject* object = this; object != nullptr; object = object->m_Parent)
    {
        if (T* found = object->GetComponent<T>())
            return found;
    }
    return nullptr;
}

template <class T>
requires std::is_base_of_v<Component, T> T* GameObject::Instantiate(const T& original, Transform* parent)
{
    CloneMap map;
    InstantiateMapped(original.GetGameObject(), parent, map);
    return dynamic_cast<T*>(map.Find(&original));
}

// Component's lookups forward to its object.
template <class T>
T* Component::GetComponent() const
{
    return m_GameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const
{
    return m_GameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return m_GameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return m_GameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const
{
    return m_GameObject->GetComponentInParent<T>();
}

} // namespace Engine

#include "engine/Core/Transform.h"
