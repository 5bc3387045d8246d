#include "Game/Loading/LoadingScene.h"

#include "Game/Loading/InitGame.h"
#include "UI/GuiGame/Loading/GuiLoadingBuilders.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Transform.h"
#include "engine/Input/EventSystem.h"
#include "engine/Render/Camera.h"

namespace Ostrel::Game
{

void LoadingScene::Register()
{
    if (!Engine::SceneManager::IsSceneRegistered(NAME))
        Engine::SceneManager::RegisterScene(NAME, &Build);
}

void LoadingScene::Build(Engine::Scene&)
{
    auto* camera = Engine::GameObject::Create("Loading Camera")->AddComponent<Engine::Camera>();
    camera->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    camera->SetBackgroundColor(Engine::Color::FromHex(0x1f6f8b));
    // It only clears the screen behind the loading screen (an overlay): it sees no layer, so that
    // the main scene, loaded beside it, is never drawn through it at this camera's scale.
    camera->SetCullingMask(0);
    Engine::GameObject::Create("Event System")->AddComponent<Engine::EventSystem>();
    GuiLoadingBuilders::BuildGuiGameInit();
    Engine::GameObject* init = Engine::GameObject::Create("Init Game");
    auto* listener = init->AddComponent<Engine::AudioListener>();
    init->AddComponent<InitGame>(listener);
}

} // namespace Ostrel::Game
