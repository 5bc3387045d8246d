#pragma once

// Engine-internal: the state behind GameObject, Component and SceneManager (game code does not
// use this header). One instance, never destroyed, so objects left at process exit never touch
// a destroyed registry.

#include "engine/Core/Event.h"
#include "engine/Core/Object.h"
#include "engine/Core/SceneManager.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class Component;
class GameObject;
class Scene;

class ObjectWorld
{
public:
    static ObjectWorld& Instance();

    // Components in creation order, for the update passes (Transforms are not listed).
    void Register(Component& component);
    void Unregister(Component& component);

    // Frame passes.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    // A component turned live (it may need its Start).
    void NoteStartPending(Component& component);
    // A component stopped being live.
    void NoteNotLive(Component& component);
    // A component showed it has no Update or LateUpdate of its own.
    void NotePassesChanged(Component& component);
    // Calls send for every awoken component of an active object.
    void Broadcast(const std::function<void(Component&)>& send);

    // Deferred destroys.
    void QueueDestroy(Object& object);
    // Destroys what was queued (and what those destroys queue), then frees unloaded scenes.
    void ProcessDestroys();

    // While a batch is open, components get no lifecycle calls (their objects are noted
    // instead); closing the outermost batch brings the hierarchies of the given roots (and of
    // inner batches) up to date, then every other object noted meanwhile.
    void BeginBatch() { ++m_BatchDepth; }
    void EndBatch(const std::vector<GameObject*>& roots);
    bool InBatch() const { return m_BatchDepth > 0; }
    void NoteInBatch(GameObject& object);

    // Scenes.
    Scene& SceneForNewObject();
    Scene& DontDestroyOnLoadScene();
    Scene* DontDestroyOnLoadSceneIfAny() const { return m_DontDestroyOnLoad.get(); }
    Scene* LoadScene(std::string_view name, LoadSceneMode mode);
    bool UnloadScene(Scene* scene);
    bool IsLoaded(const Scene* scene) const;

    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<std::unique_ptr<Scene>> loaded; // load order, without DontDestroyOnLoad
    Scene* active = nullptr;
    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;

    // Destroys every object at once (with their disable and destroy calls) and every scene.
    void DestroyAll();

private:
    ObjectWorld() = default;
    std::unique_ptr<Scene> NewScene(std::string name);
    void DestroySceneObjects(Scene& scene, bool immediate);

    // What the passes need to know of each component of m_Components, kept beside it so that
    // the passes' lists are remade without reading every component (objects shown and hidden as
    // a town plays change them often).
    enum PassFlags : uint8_t
    {
        Live = 1,
        HasUpdate = 2,
        HasLateUpdate = 4,
    };
    static uint8_t PassFlagsOf(const Component& component);
    // The passes whose lists hold a component of these flags.
    static uint8_t ListedIn(uint8_t flags);
    // Keeps a component's flags, and marks the lists stale when it joins or leaves one.
    void SetPassFlags(const Component& component);

    std::vector<Component*> m_Components;
    std::vector<uint8_t> m_PassFlags;
    size_t m_FreeSlots = 0;
    // The update passes walk only the components with an Update (a LateUpdate) of their own:
    // the live ones' indexes in m_Components, in creation order, made again when that list changes.
    void RefreshPasses();
    void RunPass(const std::vector<uint32_t>& indexes, void (Component::*pass)(), uint8_t flag);
    std::vector<uint32_t> m_UpdateIndexes;
    std::vector<uint32_t> m_LateUpdateIndexes;
    bool m_PassesStale = true;
    // The components turned live since the last start pass (they may need their Start), and
    // those the running start pass has still to look at; a component destroyed meanwhile leaves
    // both.
    std::vector<Component*> m_PendingStarts;
    std::vector<Component*> m_StartsRunning;
    void TakePendingStarts(int64_t after, size_t before);
    std::vector<std::pair<std::weak_ptr<const void>, Object*>> m_DestroyQueue;
    int32_t m_BatchDepth = 0;
    std::vector<WeakRef<GameObject>> m_BatchRoots;
    std::vector<WeakRef<GameObject>> m_BatchObjects;
    std::vector<Scene*> m_BuildTargets;
    std::unique_ptr<Scene> m_DontDestroyOnLoad;
    std::vector<std::unique_ptr<Scene>> m_Unloading;
    int32_t m_LastSceneHandle = 0;
};

} // namespace Engine
