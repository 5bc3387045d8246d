#pragma once

#include "engine/Core/SceneManager.h"

#include <memory>
#include <string>

namespace Engine
{
class Scene;
}

namespace Ostrel::Game
{

// A scene load that happens in a later frame, so that the frame asking for it can still be drawn
// (the loading screen shows its last step before the main scene is built). The handle says
// whether the load has happened and how far it is. The load runs on the engine's routine scheduler
// without an owner, so it completes even when the scene that asked is gone. Main thread only.
class AsyncSceneLoad
{
public:
    // Loads the scene name in the next frame.
    static std::shared_ptr<AsyncSceneLoad> Start(std::string name, Engine::LoadSceneMode mode);

    bool IsDone() const { return m_Done; }
    // 0 before the load, 1 once it has run.
    float Progress() const { return m_Done ? 1.0f : 0.0f; }
    // The loaded scene; nullptr before the load and when the name is not registered.
    Engine::Scene* Scene() const { return m_Scene; }

private:
    bool m_Done = false;
    Engine::Scene* m_Scene = nullptr;
};

} // namespace Ostrel::Game
