#pragma once

namespace Engine
{
class Scene;
}

namespace Ostrel::Game
{

// The scene the game starts in: a camera, the event system, the loading screen's manager and the
// start-up behaviour with the scene's audio listener. Main thread only.
class LoadingScene
{
public:
    static constexpr const char* NAME = "Loading";

    // Registers the scene (once).
    static void Register();
    static void Build(Engine::Scene& scene);
};

} // namespace Ostrel::Game
