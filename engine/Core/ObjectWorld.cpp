/*
 * Keeps the registered components, the scenes and the deferred destroys, and drives the frame
 * passes over them. Components sit in creation order with a flag byte beside each; a flag change
 * that affects an update list marks the lists stale, and the next pass rebuilds them. Unregister
 * only empties a slot, so indexes held by a running pass keep their meaning until ProcessDestroys
 * closes the gaps. Scenes are built inside a batch, which holds back lifecycle work until the
 * builder is done, and an unloaded scene lives on until its root objects are gone.
 */
#include "engine/Core/ObjectWorld.h"

#include "engine/Core/Application.h"
#include "engine/Core/Debug.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"

#include <algorithm>
#include <exception>

namespace Engine
{

namespace
{
// Rounds of destroys queued by destroy calls themselves that one frame works through.
constexpr int32_t kMaxDestroyRounds = 64;
constexpr const char* kUntitledScene = "Untitled";
constexpr const char* kDontDestroyOnLoadScene = "DontDestroyOnLoad";
} // namespace

ObjectWorld& ObjectWorld::Instance()
{
    static ObjectWorld* world = new ObjectWorld();
    return *world;
}

uint8_t ObjectWorld::PassFlagsOf(const Component& component)
{
    return static_cast<uint8_t>((component.m_Live ? Live : 0) | (component.m_NoUpdate ? 0 : HasUpdate) |
                                (component.m_NoLateUpdate ? 0 : HasLateUpdate));
}

uint8_t ObjectWorld::ListedIn(uint8_t flags)
{
    // A component that isn't live is in no list, whatever passes it has. Live with an Update (1 |
    // 2 = 3) gives 2; the same component hidden (2) gives 0, so hiding it makes the lists stale,
    // while hiding one with neither pass goes from 0 to 0 and costs no rebuild.
    return (flags & Live) != 0 ? static_cast<uint8_t>(flags & (HasUpdate | HasLateUpdate)) : uint8_t{0};
}

void ObjectWorld::SetPassFlags(const Component& component)
{
    // A negative index marks a component that isn't registered and so has no flag slot.
    if (component.m_WorldIndex < 0)
        return;
    uint8_t& flags = m_PassFlags[static_cast<size_t>(component.m_WorldIndex)];
    const uint8_t now = PassFlagsOf(component);
    // Most components shown and hidden (transforms, renderers) are in neither list.
    m_PassesStale = m_PassesStale || ListedIn(flags) != ListedIn(now);
    flags = now;
}

void ObjectWorld::Register(Component& component)
{
    component.m_WorldIndex = static_cast<int64_t>(m_Components.size());
    m_Components.push_back(&component);
    m_PassFlags.push_back(PassFlagsOf(component));
    m_PassesStale = m_PassesStale || ListedIn(m_PassFlags.back()) != 0;
}

void ObjectWorld::Unregister(Component& component)
{
    if (component.m_WorldIndex < 0)
        return;
    // The slot is emptied, not erased, since erasing would shift the later indexes under a running
    // pass. The lists needn't be marked stale: RunPass skips an empty slot.
    m_Components[static_cast<size_t>(component.m_WorldIndex)] = nullptr;
    m_PassFlags[static_cast<size_t>(component.m_WorldIndex)] = 0;
    component.m_WorldIndex = -1;
    ++m_FreeSlots;
    if (!m_PendingStarts.empty())
        std::erase(m_PendingStarts, &component);
    if (!m_StartsRunning.empty())
        std::erase(m_StartsRunning, &component);
}

void ObjectWorld::NoteStartPending(Component& component)
{
    SetPassFlags(component);
    // A component shown, hidden and shown again before the pass can be listed twice; RunStarts
    // checks m_Started, so the second entry does nothing.
    if (!component.m_Started && component.m_WorldIndex >= 0)
        m_PendingStarts.push_back(&component);
}

void ObjectWorld::NoteNotLive(Component& component)
{
    SetPassFlags(component);
}

void ObjectWorld::NotePassesChanged(Component& component)
{
    SetPassFlags(component);
}

void ObjectWorld::TakePendingStarts(int64_t after, size_t before)
{
    // Those after the one just started (and made before this pass) join the running pass, the
    // lowest index last; the others wait for the next pass.
    const auto joins = [&](const Component* component)
    { return component->m_WorldIndex > after && static_cast<size_t>(component->m_WorldIndex) < before; };
    // With after = 4 and before = 10, waiting indexes 7, 2 and 12 split into 7, which joins, and 2
    // and 12, which stay. The partition may reorder entries, which is harmless because the joined
    // list is sorted below.
    const auto firstWaiting = std::partition(m_PendingStarts.begin(), m_PendingStarts.end(), joins);
    if (firstWaiting == m_PendingStarts.begin())
        return;
    m_StartsRunning.insert(m_StartsRunning.end(), m_PendingStarts.begin(), firstWaiting);
    m_PendingStarts.erase(m_PendingStarts.begin(), firstWaiting);
    std::sort(m_StartsRunning.begin(), m_StartsRunning.end(),
              [](const Component* a, const Component* b) { return a->m_WorldIndex > b->m_WorldIndex; });
}

void ObjectWorld::RunStarts()
{
    // Done ahead of the early return, so that scenes with nothing to start stop waiting too.
    for (const auto& scene : loaded)
        scene->m_WaitsForStart = false;
    // Only a component turned live since the last pass can need its Start: those are started in
    // creation order, as a walk over every component would; one turned live by a Start joins the
    // pass when it comes later in that order.
    if (m_PendingStarts.empty() || !m_StartsRunning.empty())
        return;
    const size_t count = m_Components.size();
    // Every index is above -1, so all waiting components join. Those registered during the pass
    // get indexes from count upwards and wait for the next one.
    TakePendingStarts(-1, count);
    while (!m_StartsRunning.empty())
    {
        Component* component = m_StartsRunning.back();
        m_StartsRunning.pop_back();
        if (component->m_Live && !component->m_Started && !component->m_Destroying)
        {
            // Set before the call, so that a Start that hides and shows its own component isn't
            // run a second time.
            component->m_Started = true;
            component->Start();
        }
        if (!m_PendingStarts.empty())
            TakePendingStarts(component->m_WorldIndex, count);
    }
}

void ObjectWorld::RefreshPasses()
{
    if (!m_PassesStale)
        return;
    // Cleared before the rebuild; from here on, a set flag tells RunPass that something changed
    // while it was running.
    m_PassesStale = false;
    m_UpdateIndexes.clear();
    m_LateUpdateIndexes.clear();
    for (size_t i = 0; i < m_PassFlags.size(); ++i)
    {
        const uint8_t flags = m_PassFlags[i];
        if ((flags & Live) == 0)
            continue;
        if ((flags & HasUpdate) != 0)
            m_UpdateIndexes.push_back(static_cast<uint32_t>(i));
        if ((flags & HasLateUpdate) != 0)
            m_LateUpdateIndexes.push_back(static_cast<uint32_t>(i));
    }
}

void ObjectWorld::RunPass(const std::vector<uint32_t>& indexes, void (Component::*pass)(), uint8_t flag)
{
    // This refills the same member vector that indexes refers to, so the list must not be read
    // before this call.
    RefreshPasses();
    const size_t count = m_Components.size();
    const auto run = [&](size_t i)
    {
        Component* component = m_Components[i];
        // Checked again at the moment of the call, because an earlier component in the pass may
        // have hidden or destroyed this one. A live component that hasn't had its Start is passed
        // over.
        if (component && component->m_Live && component->m_Started && !component->m_Destroying)
            (component->*pass)();
    };
    // The live components with the pass, in creation order. When one of them changes what the
    // list holds (a component turned live, a new one), the rest of the pass looks at every
    // component after it that is live and has the pass, as if all were listed.
    // A pass calls into components spread over memory: the ones a few ahead are fetched meanwhile.
    constexpr size_t Ahead = 4;
    for (size_t k = 0; k < indexes.size(); ++k)
    {
        const size_t i = indexes[k];
        if (i >= m_Components.size())
            return; // compacted meanwhile
        if (k + Ahead < indexes.size() && indexes[k + Ahead] < m_Components.size())
        {
            if (const Component* later = m_Components[indexes[k + Ahead]])
            {
                __builtin_prefetch(later);
                __builtin_prefetch(&later->m_Live);
            }
        }
        run(i);
        if (m_PassesStale)
        {
            const uint8_t wanted = Live | flag;
            // If the list is 2, 5, 9 and the Update of 2 turns 7 live, this walks on from 3 and
            // runs 5, 7 and 9 in order. The list itself is rebuilt by the next pass. The size is
            // tested each time because compaction can shrink the vector.
            for (size_t j = i + 1; j < count && j < m_Components.size(); ++j)
            {
                if ((m_PassFlags[j] & wanted) == wanted)
                    run(j);
            }
            return;
        }
    }
}

void ObjectWorld::RunUpdates()
{
    RunPass(m_UpdateIndexes, &Component::Update, HasUpdate);
}

void ObjectWorld::RunLateUpdates()
{
    RunPass(m_LateUpdateIndexes, &Component::LateUpdate, HasLateUpdate);
}

void ObjectWorld::Broadcast(const std::function<void(Component&)>& send)
{
    // The count is taken once, so components registered by send are not visited.
    for (size_t i = 0, count = m_Components.size(); i < count; ++i)
    {
        Component* component = m_Components[i];
        if (component && component->m_Awoken && !component->m_Destroyed &&
            component->GetGameObject().ActiveInHierarchy())
            send(*component);
    }
}

void ObjectWorld::QueueDestroy(Object& object)
{
    // The token lets ProcessDestroys tell whether the raw pointer may still be used, for instance
    // when a parent's destroy has already taken the object with it.
    m_DestroyQueue.emplace_back(object.LifeToken(), &object);
}

void ObjectWorld::ProcessDestroys()
{
    for (int32_t round = 0; round < kMaxDestroyRounds && !m_DestroyQueue.empty(); ++round)
    {
        // The entries are moved out because destroy calls may queue more, which would invalidate
        // the iteration. Those form the next round, and whatever is left after the last round
        // stays queued for the next call.
        auto queue = std::move(m_DestroyQueue);
        m_DestroyQueue.clear();
        for (auto& [token, object] : queue)
        {
            if (!token.expired())
                Object::DestroyImmediate(object);
        }
    }
    std::erase_if(m_Unloading, [](const auto& scene) { return scene->RootCount() == 0; });
    if (m_FreeSlots > 0)
    {
        // Slots A, empty, B, empty, C become A, B, C, and C's index goes from 4 to 2. kept never
        // passes i, so no unread slot is overwritten, and creation order survives.
        size_t kept = 0;
        for (size_t i = 0; i < m_Components.size(); ++i)
        {
            if (m_Components[i] == nullptr)
                continue;
            m_Components[kept] = m_Components[i];
            m_PassFlags[kept] = m_PassFlags[i];
            m_Components[kept]->m_WorldIndex = static_cast<int64_t>(kept);
            ++kept;
        }
        m_Components.resize(kept);
        m_PassFlags.resize(kept);
        m_FreeSlots = 0;
        m_PassesStale = true;
    }
}

void ObjectWorld::EndBatch(const std::vector<GameObject*>& roots)
{
    // The roots of an inner batch are only collected; the call that brings the depth to 0 handles
    // them all.
    for (GameObject* root : roots)
        m_BatchRoots.emplace_back(root);
    if (--m_BatchDepth > 0)
        return;
    // Both lists are moved out first, because the refreshes below may open a batch of their own
    // and fill the members again. Weak references cover objects destroyed by an earlier refresh.
    auto pendingRoots = std::move(m_BatchRoots);
    auto pendingObjects = std::move(m_BatchObjects);
    m_BatchRoots.clear();
    m_BatchObjects.clear();
    for (const WeakRef<GameObject>& root : pendingRoots)
    {
        if (GameObject* object = root.Get())
            object->RefreshHierarchy();
    }
    for (const WeakRef<GameObject>& noted : pendingObjects)
    {
        if (GameObject* object = noted.Get())
            object->RefreshComponents();
    }
}

void ObjectWorld::NoteInBatch(GameObject& object)
{
    // Only the last entry is compared, which catches several notes in a row for one object; A, B,
    // A still lists A twice. Going through Get means a new object at a dead one's address is not
    // mistaken for it.
    if (m_BatchObjects.empty() || m_BatchObjects.back().Get() != &object)
        m_BatchObjects.emplace_back(&object);
}

std::unique_ptr<Scene> ObjectWorld::NewScene(std::string name)
{
    return std::unique_ptr<Scene>(new Scene(std::move(name), ++m_LastSceneHandle));
}

Scene& ObjectWorld::SceneForNewObject()
{
    // The innermost scene being built comes first, so that a builder's objects land in its own
    // scene even when another scene is active.
    if (!m_BuildTargets.empty())
        return *m_BuildTargets.back();
    if (active == nullptr)
    {
        loaded.push_back(NewScene(kUntitledScene));
        active = loaded.back().get();
        active->m_Loaded = true;
    }
    return *active;
}

Scene& ObjectWorld::DontDestroyOnLoadScene()
{
    if (!m_DontDestroyOnLoad)
    {
        m_DontDestroyOnLoad = NewScene(kDontDestroyOnLoadScene);
        m_DontDestroyOnLoad->m_Loaded = true;
    }
    return *m_DontDestroyOnLoad;
}

bool ObjectWorld::IsLoaded(const Scene* scene) const
{
    return std::any_of(loaded.begin(), loaded.end(), [scene](const auto& s) { return s.get() == scene; });
}

Scene* ObjectWorld::LoadScene(std::string_view name, LoadSceneMode mode)
{
    // Looked up before anything is unloaded, so an unknown name leaves the current scenes as they
    // are.
    const auto builder = builders.find(name);
    if (builder == builders.end())
    {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    if (mode == LoadSceneMode::Single)
    {
        while (!loaded.empty())
            UnloadScene(loaded.back().get());
    }
    loaded.push_back(NewScene(std::string(name)));
    // The vector holds pointers, so this reference stays valid if a nested load makes it grow.
    Scene& scene = *loaded.back();
    if (mode == LoadSceneMode::Single || active == nullptr)
        active = &scene;

    m_BuildTargets.push_back(&scene);
    BeginBatch();
    try
    {
        builder->second(scene);
    }
    catch (const std::exception& e)
    {
        // The scene stays loaded with whatever the builder made before it threw.
        Debug::LogException("Scene '" + scene.Name() + "' builder failed: " + e.what());
    }
    // The target is popped and the scene's flags are set before EndBatch, whose refreshes can run
    // lifecycle code. Objects created there go to an outer build target or the active scene, not
    // automatically to this one. The sceneLoaded handlers come after those refreshes.
    m_BuildTargets.pop_back();
    scene.m_Loaded = true;
    scene.m_WaitsForStart = Application::InFrame();
    EndBatch(scene.GetRootGameObjects());
    Time::MarkLevelLoaded();
    sceneLoaded.Invoke(scene, mode);
    return &scene;
}

void ObjectWorld::DestroySceneObjects(Scene& scene, bool immediate)
{
    for (GameObject* root : scene.GetRootGameObjects())
    {
        if (immediate)
            Object::DestroyImmediate(root);
        else
            Object::Destroy(root);
    }
}

bool ObjectWorld::UnloadScene(Scene* scene)
{
    const auto it =
        std::find_if(loaded.begin(), loaded.end(), [scene](const auto& s) { return s.get() == scene; });
    // Also covers null, a scene already unloading and the DontDestroyOnLoad scene, none of which
    // are in loaded.
    if (it == loaded.end())
        return false;
    // The objects go at the end of the frame, so that code of the unloaded scene that asked for
    // the unload is never freed under its own feet.
    std::unique_ptr<Scene> unloading = std::move(*it);
    loaded.erase(it);
    unloading->m_Loaded = false;
    if (active == scene)
        active = loaded.empty() ? nullptr : loaded.front().get();
    DestroySceneObjects(*unloading, false);
    sceneUnloaded.Invoke(*unloading);
    m_Unloading.push_back(std::move(unloading));
    return true;
}

void ObjectWorld::DestroyAll()
{
    m_DestroyQueue.clear();
    for (auto& scene : loaded)
        DestroySceneObjects(*scene, true);
    for (auto& scene : m_Unloading)
        DestroySceneObjects(*scene, true);
    if (m_DontDestroyOnLoad)
        DestroySceneObjects(*m_DontDestroyOnLoad, true);
    // Destroy calls made above may have queued more objects; these go while their scenes still
    // exist.
    if (!m_DestroyQueue.empty())
        ProcessDestroys();
    loaded.clear();
    m_Unloading.clear();
    m_DontDestroyOnLoad.reset();
    active = nullptr;
    m_BuildTargets.clear();
    m_BatchRoots.clear();
    m_BatchObjects.clear();
    m_BatchDepth = 0;
    // Closes the slots emptied above, so that m_Components holds no gaps afterwards.
    ProcessDestroys();
}

} // namespace Engine
