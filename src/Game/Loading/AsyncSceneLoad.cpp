/*
 * Puts a scene load off by one scheduler step and reports the outcome through a handle shared by
 * the caller and the coroutine.
 */
#include "Game/Loading/AsyncSceneLoad.h"

#include "engine/Core/Routine.h"
#include "engine/Core/RoutineScheduler.h"

#include <utility>

namespace Ostrel::Game
{
namespace
{
// The name and the handle are taken by value, so they live in the coroutine's frame across the
// yield.
Engine::Routine LoadLater(std::string name, Engine::LoadSceneMode mode,
                          std::shared_ptr<AsyncSceneLoad> operation,
                          void (*finish)(AsyncSceneLoad&, Engine::Scene*))
{
    co_yield nullptr;
    finish(*operation, Engine::SceneManager::LoadScene(name, mode));
}
} // namespace

std::shared_ptr<AsyncSceneLoad> AsyncSceneLoad::Start(std::string name, Engine::LoadSceneMode mode)
{
    auto operation = std::make_shared<AsyncSceneLoad>();
    // The lambda is written inside a member function, which lets it set the private fields that
    // LoadLater cannot reach.
    Engine::RoutineScheduler::Instance().Start(LoadLater(std::move(name), mode, operation,
                                                         [](AsyncSceneLoad& load, Engine::Scene* scene)
                                                         {
                                                             load.m_Scene = scene;
                                                             load.m_Done = true;
                                                         }),
                                               nullptr);
    return operation;
}

} // namespace Ostrel::Game
