#pragma once

#include "engine/Core/Event.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine
{

class Scene;

enum class LoadSceneMode
{
    Single,   // unloads every loaded scene (except the one of DontDestroyOnLoad) first
    Additive, // adds the scene to the loaded ones
};

// Named scenes, each built in code by its registered builder.
//
//   Engine::SceneManager::RegisterScene("Main", [](Engine::Scene&) {
//       Engine::GameObject::Create("Game")->AddComponent<Game>();
//   });
//   Engine::SceneManager::LoadScene("Main", Engine::LoadSceneMode::Additive);
//
// Loading runs the builder at once; objects made by it go into the new scene, and are awoken and
// enabled after the builder returns (so that Awake finds the whole scene). Then the scene-loaded
// event is raised. A Single load makes the new scene the active one; the first scene loaded
// becomes active either way. Objects created while no scene is loaded go into an implicit scene
// "Untitled". Main thread only.
class SceneManager
{
public:
    using Builder = std::function<void(Scene&)>;

    // Registers (or replaces) the builder of a scene name.
    static void RegisterScene(std::string name, Builder builder);
    static bool IsSceneRegistered(std::string_view name);

    // nullptr with an error line for an unregistered name. Loading a name already loaded adds
    // another scene of that name.
    static Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Removes the scene at once; its objects get no further updates and are destroyed (disable
    // and destroy calls) at the end of the frame, so code of the scene may unload it. False for a
    // scene that is not loaded, for the DontDestroyOnLoad scene, and for the last loaded scene.
    static bool UnloadScene(Scene* scene);
    static bool UnloadScene(std::string_view name);

    static Scene* GetActiveScene();
    // False when the scene is not loaded.
    static bool SetActiveScene(Scene* scene);
    // The first loaded scene of that name, or nullptr.
    static Scene* GetSceneByName(std::string_view name);
    // Loaded scenes, in load order (without the DontDestroyOnLoad scene).
    static int32_t SceneCount();
    static Scene* GetSceneAt(int32_t index);

    // Raised after a scene was loaded and its objects awoken; and when a scene was unloaded (its
    // objects still exist until the end of the frame).
    static Event<Scene&, LoadSceneMode>& SceneLoaded();
    static Event<Scene&>& SceneUnloaded();

    // Destroys every object and scene, forgets the builders and the event subscribers
    // (between tests, and at shutdown).
    static void Reset();
};

} // namespace Engine
