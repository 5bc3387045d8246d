#pragma once

#include "UI/GuiGame/GuiGame.h"
#include "engine/Core/Component.h"
#include "engine/Core/Object.h"

namespace Ostrel::Game
{

// Drives a screen manager on the engine's own frame calls where no scene root does (the demo
// scenes, the checks and the benchmark): game-init and game-start on its first frame, the update
// every frame, game-done when it goes.
class GuiGameRunner : public Engine::Component
{
public:
    explicit GuiGameRunner(GuiGame* game) : m_Game(game) {}
    GuiGameRunner(const GuiGameRunner&) = delete;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::WeakRef<GuiGame> m_Game;
    bool m_Started = false;
};

} // namespace Ostrel::Game
