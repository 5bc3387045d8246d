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

void ObjectWorld::Register(Component& component)
{
    component.m_WorldIndex = static_cast<int64_t>(m_Components.size());
    m_Components.push_back(&component);
    m_PassesStale = true;
}

void ObjectWorld::Unregister(Component& component)
{
    if (component.m_WorldIndex < 0)
        return;
    m_Components[static_cast<size_t>(component.m_WorldIndex)] = nullptr;
    component.m_WorldIndex = -1;
    ++m_FreeSlots;
}

void ObjectWorld::RunStarts()
{
    for (const auto& scene : loaded)
        scene->m_WaitsForStart = false;
    // Only a component turned live since the last pass can need its Start.
    if (!m_StartsPending)
        return;
    m_StartsPending = false;
    for (size_t i = 0, count = m_Components.size(); i < count; ++i)
    {
        Component* component = m_Components[i];
        if (component && component->m_Live && !component->m_Started && !component->m_Destroying)
        {
            component->m_Started = true;
            component->Start();
        }
    }
}

void ObjectWorld::RefreshPasses()
{
    if (!m_PassesStale)
        return;
    m_PassesStale = false;
    m_UpdateIndexes.clear();
    m_LateUpdateIndexes.clear();
    for (size_t i = 0; i < m_Components.size(); ++i)
    {
        const Component* component = m_Components[i];
        if (component == nullptr || !component->m_Live)
            continue;
        if (!component->m_NoUpdate)
            m_UpdateIndexes.push_back(static_cast<uint32_t>(i));
        if (!component->m_NoLateUpdate)
            m_LateUpdateIndexes.push_back(static_cast<uint32_t>(i));
    }
}

void ObjectWorld::RunPass(const std::vector<uint32_t>& indexes, void (Component::*pass)())
{
    RefreshPasses();
    const size_t count = m_Components.size();
    const auto run = [&](size_t i)
    {
        Component* component = m_Components[i];
        if (component && component->m_Live && component->m_Started && !component->m_Destroying)
            (component->*pass)();
    };
    // The live components with the pass, in creation order. When one of them changes what the
    // list holds (a component turned live, a new one), the rest of the pass looks at every
    // component after it, as if all were listed.
    for (size_t k = 0; k < indexes.size(); ++k)
    {
        const size_t i = indexes[k];
        if (i >= m_Components.size())
            return; // compacted meanwhile
        run(i);
        if (m_PassesStale)
        {
            for (size_t j = i + 1; j < count && j < m_Components.size(); ++j)
                run(j);
            return;
        }
    }
}

void ObjectWorld::RunUpdates()
{
    RunPass(m_UpdateIndexes, &Component::Update);
}

void ObjectWorld::RunLateUpdates()
{
    RunPass(m_LateUpdateIndexes, &Component::LateUpdate);
}

void ObjectWorld::Broadcast(const std::function<void(Component&)>& send)
{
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
    m_DestroyQueue.emplace_back(object.LifeToken(), &object);
}

void ObjectWorld::ProcessDestroys()
{
    for (int32_t round = 0; round < kMaxDestroyRounds && !m_DestroyQueue.empty(); ++round)
    {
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
        std::erase(m_Components, nullptr);
        for (size_t i = 0; i < m_Components.size(); ++i)
            m_Components[i]->m_WorldIndex = static_cast<int64_t>(i);
        m_FreeSlots = 0;
        m_PassesStale = true;
    }
}

void ObjectWorld::EndBatch(const std::vector<GameObject*>& roots)
{
    for (GameObject* root : roots)
        m_BatchRoots.emplace_back(root);
    if (--m_BatchDepth > 0)
        return;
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
    if (m_BatchObjects.empty() || m_BatchObjects.back().Get() != &object)
        m_BatchObjects.emplace_back(&object);
}

std::unique_ptr<Scene> ObjectWorld::NewScene(std::string name)
{
    return std::unique_ptr<Scene>(new Scene(std::move(name), ++m_LastSceneHandle));
}

Scene& ObjectWorld::SceneForNewObject()
{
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
        Debug::LogException("Scene '" + scene.Name() + "' builder failed: " + e.what());
    }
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
    ProcessDestroys();
}

} // namespace Engine
