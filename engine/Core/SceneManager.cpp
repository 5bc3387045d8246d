/*
 * Gives static access to the scene state held by the ObjectWorld singleton and keeps none of its
 * own. Builders are registered by name ahead of a load; the list of loaded scenes then answers the
 * lookups by name and index. Unloading and activating look at that list before they change
 * anything.
 */
#include "engine/Core/SceneManager.h"

#include "engine/Core/ObjectWorld.h"
#include "engine/Core/Scene.h"

namespace Engine
{

void SceneManager::RegisterScene(std::string name, Builder builder)
{
    ObjectWorld::Instance().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsSceneRegistered(std::string_view name)
{
    const auto& builders = ObjectWorld::Instance().builders;
    return builders.find(name) != builders.end();
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode)
{
    return ObjectWorld::Instance().LoadScene(name, mode);
}

bool SceneManager::UnloadScene(Scene* scene)
{
    ObjectWorld& world = ObjectWorld::Instance();
    // The last loaded scene stays, whichever pointer was passed in.
    if (world.loaded.size() <= 1)
        return false;
    return world.UnloadScene(scene);
}

bool SceneManager::UnloadScene(std::string_view name)
{
    // With two scenes of one name, the first in the list goes; an unknown name passes nullptr on.
    return UnloadScene(GetSceneByName(name));
}

Scene* SceneManager::GetActiveScene()
{
    return ObjectWorld::Instance().active;
}

bool SceneManager::SetActiveScene(Scene* scene)
{
    ObjectWorld& world = ObjectWorld::Instance();
    if (!world.IsLoaded(scene))
        return false;
    world.active = scene;
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name)
{
    for (const auto& scene : ObjectWorld::Instance().loaded)
    {
        if (scene->Name() == name)
            return scene.get();
    }
    return nullptr;
}

int32_t SceneManager::SceneCount()
{
    return static_cast<int32_t>(ObjectWorld::Instance().loaded.size());
}

Scene* SceneManager::GetSceneAt(int32_t index)
{
    const auto& loaded = ObjectWorld::Instance().loaded;
    // With two scenes loaded, 0 and 1 are valid; 2 and -1 give nullptr.
    return index >= 0 && static_cast<size_t>(index) < loaded.size() ? loaded[static_cast<size_t>(index)].get()
                                                                    : nullptr;
}

Event<Scene&, LoadSceneMode>& SceneManager::SceneLoaded()
{
    return ObjectWorld::Instance().sceneLoaded;
}

Event<Scene&>& SceneManager::SceneUnloaded()
{
    return ObjectWorld::Instance().sceneUnloaded;
}

void SceneManager::Reset()
{
    ObjectWorld& world = ObjectWorld::Instance();
    // Objects go while the builders and subscribers are still in place, so code run by their
    // destruction can find both.
    world.DestroyAll();
    world.builders.clear();
    world.sceneLoaded.Clear();
    world.sceneUnloaded.Clear();
}

} // namespace Engine
