/*
 * Builds, copies, searches, activates and destroys the object tree. A parent owns its children and
 * a scene owns its roots; only a root carries the scene pointer, and an object with neither parent
 * nor scene is a template, which is never active. State changes set their flags first and then
 * walk the tree, calling Refresh or CallOnDestroy on the components. Those calls run game code
 * that may delete what is being walked, so the walks go over weak references and check a life
 * token. Instantiate does its copying and placing inside a batch of the ObjectWorld.
 */
#include "engine/Core/GameObject.h"

#include "engine/Core/Debug.h"
#include "engine/Core/ObjectWorld.h"
#include "engine/Core/Scene.h"

#include <algorithm>
#include <deque>
#include <typeinfo>

namespace Engine
{

namespace
{
// A list of weak references to the owned objects, in scratch space kept between calls, one list per nesting
// level of the calls (a call reaches the children, whose callbacks may call again), so that enabling and
// disabling objects every frame allocates nothing once the lists have grown.
template <class T>
class ScratchRefs
{
public:
    // Takes the current level and raises it for calls nested inside. Instances must end in the
    // reverse order of their creation, which local variables do by themselves.
    explicit ScratchRefs(const std::vector<std::unique_ptr<T>>& owners) : m_Level(Level()++)
    {
        // A deque: a deeper level never moves the lists of the levels being walked.
        std::deque<std::vector<WeakRef<T>>>& pool = Pool();
        // Levels are entered one at a time, so at most one list is missing.
        if (pool.size() <= m_Level)
            pool.emplace_back();
        std::vector<WeakRef<T>>& refs = pool[m_Level];
        refs.clear();
        // A snapshot: objects added during the walk are not visited, and deleted ones read as
        // null.
        for (const auto& owner : owners)
            refs.emplace_back(owner.get());
    }
    ~ScratchRefs()
    {
        // Clearing drops the references but keeps the vector's capacity for the next call at this
        // level.
        Pool()[m_Level].clear();
        --Level();
    }
    ScratchRefs(const ScratchRefs&) = delete;
    ScratchRefs& operator=(const ScratchRefs&) = delete;

    const std::vector<WeakRef<T>>& Refs() const { return Pool()[m_Level]; }

private:
    static std::deque<std::vector<WeakRef<T>>>& Pool()
    {
        // Each type T has its own pool and level, so walks over components and over children do
        // not share lists.
        thread_local std::deque<std::vector<WeakRef<T>>> pool;
        return pool;
    }
    static size_t& Level()
    {
        thread_local size_t level = 0;
        return level;
    }

    size_t m_Level;
};

// Depth first, an object before its children. An object that is inactive or being destroyed hides
// its whole subtree from the search.
GameObject* FindIn(GameObject& object, std::string_view name)
{
    if (!object.ActiveInHierarchy() || object.IsDestroying())
        return nullptr;
    if (object.Name() == name)
        return &object;
    Transform& transform = object.GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i)
    {
        if (GameObject* found = FindIn(transform.GetChild(i)->GetGameObject(), name))
            return found;
    }
    return nullptr;
}
} // namespace

GameObject::GameObject(std::string name, Scene* scene) : Object(std::move(name)), m_Scene(scene)
{
    std::unique_ptr<Transform> transform(new Transform());
    transform->m_GameObject = this;
    m_Transform = transform.get();
    // The Transform takes index 0 without going through Attach, so it is neither registered here
    // nor refreshed. CopyHierarchy relies on this position.
    m_Components.push_back(std::move(transform));
}

GameObject::~GameObject()
{
    // Children go first, while this object's components still exist. The two lookups below hold
    // plain pointers into m_Components and are emptied before their targets are deleted.
    m_Children.clear();
    m_RenderNodes.clear();
    m_LayoutRect = nullptr;
    while (!m_Components.empty())
        m_Components.pop_back(); // the Transform last
}

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    if (parent != nullptr)
    {
        GameObject& owner = parent->GetGameObject();
        // A child gets no scene of its own; GetScene finds it through the root.
        owner.m_Children.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr)));
        owner.m_Children.back()->m_Parent = &owner;
        owner.ChildrenChanged();
        return owner.m_Children.back().get();
    }
    Scene& scene = ObjectWorld::Instance().SceneForNewObject();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), &scene));
    // Taken before the move below empties the unique_ptr.
    GameObject* created = object.get();
    scene.AddRoot(std::move(object), scene.RootCount());
    return created;
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name)
{
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr));
}

std::unique_ptr<GameObject> GameObject::CopyHierarchy(CloneMap& map) const
{
    // The copy has neither parent nor scene yet, so it is inactive whatever m_ActiveSelf says, and
    // attaching components wakes none of them.
    std::unique_ptr<GameObject> copy(new GameObject(Name(), nullptr));
    copy->m_ActiveSelf = m_ActiveSelf;
    copy->m_Layer = m_Layer;
    Transform& transform = copy->GetTransform();
    transform.SetLocalPosition(m_Transform->LocalPosition());
    transform.SetLocalRotation(m_Transform->LocalRotation());
    transform.SetLocalScale(m_Transform->LocalScale());
    map.Add(this, copy.get());
    map.Add(m_Transform, &transform);
    // Starts at 1 because the constructor has already made the Transform, whose values were copied
    // above.
    for (size_t i = 1; i < m_Components.size(); ++i)
    {
        const Component& source = *m_Components[i];
        // Either there is no cloner or the cloner returns null; both leave the component out and
        // the copy goes on.
        std::unique_ptr<Component> clone = source.m_Cloner ? source.m_Cloner(source) : nullptr;
        if (!clone)
        {
            Debug::LogError("Instantiate: a component " + std::string(typeid(source).name()) + " of '" +
                            Name() + "' cannot be copied and is left out");
            continue;
        }
        map.Add(&source, clone.get());
        // The cloner is passed on, so the copy can itself be instantiated.
        copy->Attach(std::move(clone), source.m_Cloner);
    }
    for (const auto& child : m_Children)
    {
        copy->m_Children.push_back(child->CopyHierarchy(map));
        copy->m_Children.back()->m_Parent = copy.get();
    }
    return copy;
}

GameObject* GameObject::InstantiateMapped(const GameObject& original, Transform* parent, CloneMap& map)
{
    ObjectWorld& world = ObjectWorld::Instance();
    // Opened before the first component is attached: Refresh then only notes the object, and no
    // Awake runs on a partly built copy.
    world.BeginBatch();
    std::unique_ptr<GameObject> copy = original.CopyHierarchy(map);
    copy->SetName(original.Name() + "(Clone)");
    GameObject* placed = copy.get();
    if (parent != nullptr)
    {
        GameObject& owner = parent->GetGameObject();
        copy->m_Parent = &owner;
        owner.m_Children.push_back(std::move(copy));
        owner.ChildrenChanged();
    }
    else
    {
        Scene& scene = world.SceneForNewObject();
        copy->m_Scene = &scene;
        scene.AddRoot(std::move(copy), scene.RootCount());
    }
    // Runs once the map is complete and the copy is in its place, so a component can redirect a
    // pointer to any copied object, even one later in the hierarchy. Inactive objects are included
    // because they hold pointers too.
    placed->VisitComponentsInChildren(true,
                                      [&map](Component& component)
                                      {
                                          component.OnCloned(map);
                                          return true;
                                      });
    world.EndBatch({placed});
    return placed;
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent)
{
    CloneMap map;
    return InstantiateMapped(original, parent, map);
}

GameObject* GameObject::Find(std::string_view name)
{
    ObjectWorld& world = ObjectWorld::Instance();
    std::vector<Scene*> scenes;
    for (const auto& scene : world.loaded)
        scenes.push_back(scene.get());
    if (Scene* kept = world.DontDestroyOnLoadSceneIfAny())
        scenes.push_back(kept);
    for (Scene* scene : scenes)
    {
        for (GameObject* root : scene->GetRootGameObjects())
        {
            if (GameObject* found = FindIn(*root, name))
                return found;
        }
    }
    return nullptr;
}

void GameObject::DontDestroyOnLoad(GameObject* object)
{
    if (object == nullptr || object->IsTemplate())
        return;
    if (object->m_Parent != nullptr)
    {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects ('" + object->Name() + "')");
        return;
    }
    Scene& target = ObjectWorld::Instance().DontDestroyOnLoadScene();
    if (object->m_Scene == &target)
        return;
    // Ownership passes through a unique_ptr, so the object keeps its address and pointers to it
    // stay valid.
    std::unique_ptr<GameObject> owned = object->m_Scene->TakeRoot(*object);
    owned->m_Scene = &target;
    target.AddRoot(std::move(owned), target.RootCount());
}

Component* GameObject::Attach(std::unique_ptr<Component> component, Component::Cloner cloner)
{
    Component* attached = component.get();
    // Must come before Register and Refresh, since Refresh reads the object through this pointer.
    attached->m_GameObject = this;
    attached->m_Cloner = cloner;
    m_Components.push_back(std::move(component));
    if (attached->IsRenderNode())
        m_RenderNodes.push_back(attached);
    // The first layout rectangle stays the chosen one when another is added.
    if (attached->IsLayoutRect() && m_LayoutRect == nullptr)
        m_LayoutRect = attached;
    ObjectWorld::Instance().Register(*attached);
    // Last, because it may run Awake at once, and Awake can then already find the component on its
    // object.
    attached->Refresh();
    return attached;
}

std::vector<Component*> GameObject::Components() const
{
    std::vector<Component*> components;
    components.reserve(m_Components.size());
    for (const auto& component : m_Components)
        components.push_back(component.get());
    return components;
}

GameObject* GameObject::Root() const
{
    const GameObject* object = this;
    while (object->m_Parent != nullptr)
        object = object->m_Parent;
    return const_cast<GameObject*>(object);
}

// Walks up to the root, so the cost grows with the depth. One inactive ancestor is enough for
// false, and at the root a missing scene gives false as well.
bool GameObject::ActiveInHierarchy() const
{
    const GameObject* object = this;
    for (; object->m_Parent != nullptr; object = object->m_Parent)
    {
        if (!object->m_ActiveSelf)
            return false;
    }
    return object->m_ActiveSelf && object->m_Scene != nullptr;
}

void GameObject::SetActive(bool active)
{
    if (m_ActiveSelf == active)
        return;
    m_ActiveSelf = active;
    ShownChanged();
    // Descendants are refreshed too, because their own active state depends on this flag.
    RefreshHierarchy();
}

Scene* GameObject::GetScene() const
{
    return Root()->m_Scene;
}

// A component deleted by an earlier one's callback is skipped.
void GameObject::CallOnComponents(void (Component::*call)())
{
    const ScratchRefs<Component> components(m_Components);
    for (const WeakRef<Component>& component : components.Refs())
    {
        if (Component* live = component.Get())
            (live->*call)();
    }
}

void GameObject::CallInHierarchy(void (Component::*call)())
{
    // A local token, because a callback may delete this object and its members can then no longer
    // be read.
    const std::weak_ptr<const void> alive = LifeToken();
    CallOnComponents(call);
    if (alive.expired())
        return;
    // Listed only after the object's own components have run, so a child created in one of their
    // callbacks is still reached.
    const ScratchRefs<GameObject> children(m_Children);
    for (const WeakRef<GameObject>& child : children.Refs())
    {
        if (GameObject* live = child.Get())
            live->CallInHierarchy(call);
    }
}

void GameObject::RefreshComponents()
{
    CallOnComponents(&Component::Refresh);
}

void GameObject::RefreshHierarchy()
{
    CallInHierarchy(&Component::Refresh);
}

void GameObject::VisitComponentsInChildren(bool includeInactive,
                                           const std::function<bool(Component&)>& visit) const
{
    // Depth first without recursion, so that deep hierarchies cannot exhaust the stack.
    std::vector<const GameObject*> pending{this};
    while (!pending.empty())
    {
        const GameObject* object = pending.back();
        pending.pop_back();
        if (!includeInactive && !object->ActiveInHierarchy())
            continue;
        // Walks the live vector, unlike CallOnComponents, so visit must not add or remove
        // components on the object it is called for.
        for (const auto& component : object->m_Components)
        {
            if (!visit(*component))
                return;
        }
        // Pushed in reverse because the last one is taken first: with children A and B, A and its
        // whole subtree come before B.
        for (auto child = object->m_Children.rbegin(); child != object->m_Children.rend(); ++child)
            pending.push_back(child->get());
    }
}

void GameObject::RequestDestroy(bool immediate)
{
    // Its owner holds it in a unique_ptr, and there is no sibling list to remove it from.
    if (m_Parent == nullptr && m_Scene == nullptr)
    {
        Debug::LogError("The template '" + Name() + "' is destroyed by its owner, not by Destroy");
        return;
    }
    if (immediate)
    {
        DestroyNow();
        return;
    }
    // A repeated request is dropped here, so the object is queued once.
    if (!m_Destroying)
    {
        MarkDestroying();
        ObjectWorld::Instance().QueueDestroy(*this);
    }
}

// Marks the whole subtree before any callback runs. From then on WantsLive is false for each
// marked component, and a later delayed destroy of one of them is not queued again.
void GameObject::MarkDestroying()
{
    m_Destroying = true;
    ShownChanged();
    for (const auto& component : m_Components)
        component->m_Destroying = true;
    for (const auto& child : m_Children)
        child->MarkDestroying();
}

void GameObject::DestroyNow()
{
    const std::weak_ptr<const void> alive = LifeToken();
    MarkDestroying();
    RefreshHierarchy(); // OnDisable where enabled
    // A second pass, so the OnDisable calls of the whole subtree come before the first OnDestroy.
    if (!alive.expired())
        CallInHierarchy(&Component::CallOnDestroy);
    if (alive.expired())
        return;
    // Looked up only now, since the callbacks may have moved the object to another parent.
    std::vector<std::unique_ptr<GameObject>>* siblings = Siblings();
    if (siblings == nullptr)
        return;
    const auto it =
        std::find_if(siblings->begin(), siblings->end(), [this](const auto& o) { return o.get() == this; });
    if (it == siblings->end())
        return;
    ShownChanged();
    // Taken out of the list before it is deleted, so destructors that run meanwhile find the list
    // without it. The reset deletes this object, and no member may be used afterwards.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings->erase(it);
    self.reset();
}

// Rebuilt only when marked stale. With A active, B inactive and C being destroyed, the list holds
// A alone. The pointers do not own, and the returned list changes with the next rebuild.
const std::vector<const GameObject*>& GameObject::ShownChildren() const
{
    if (m_ShownStale)
    {
        m_ShownStale = false;
        m_Shown.clear();
        for (const auto& child : m_Children)
        {
            if (child->m_ActiveSelf && !child->m_Destroying)
                m_Shown.push_back(child.get());
        }
    }
    return m_Shown;
}

// Null for a template, which stands in no list.
std::vector<std::unique_ptr<GameObject>>* GameObject::Siblings() const
{
    if (m_Parent != nullptr)
        return &m_Parent->m_Children;
    return m_Scene != nullptr ? &m_Scene->Roots() : nullptr;
}

std::unique_ptr<GameObject> GameObject::TakeChild(const GameObject& child)
{
    const auto it = std::find_if(m_Children.begin(), m_Children.end(),
                                 [&child](const auto& o) { return o.get() == &child; });
    if (it == m_Children.end())
        return nullptr;
    std::unique_ptr<GameObject> taken = std::move(*it);
    m_Children.erase(it);
    ChildrenChanged();
    // The caller now owns the object and must give it a new parent or scene before it can be
    // active again.
    taken->m_Parent = nullptr;
    return taken;
}

void GameObject::RemoveComponent(const Component& component)
{
    const auto it = std::find_if(m_Components.begin(), m_Components.end(),
                                 [&component](const auto& c) { return c.get() == &component; });
    if (it == m_Components.end())
        return;
    // Held here until the end, so the component is deleted only after the lists below have stopped
    // pointing to it.
    std::unique_ptr<Component> removed = std::move(*it);
    m_Components.erase(it);
    if (removed->IsRenderNode())
        m_RenderNodes.erase(std::find(m_RenderNodes.begin(), m_RenderNodes.end(), removed.get()));
    if (removed.get() == m_LayoutRect)
    {
        // Another layout rectangle on the object takes over, if there is one; the removed one has
        // already left m_Components and cannot be found again.
        const auto other = std::find_if(m_Components.begin(), m_Components.end(),
                                        [](const auto& c) { return c->IsLayoutRect(); });
        m_LayoutRect = other != m_Components.end() ? other->get() : nullptr;
    }
    removed.reset();
}

} // namespace Engine
