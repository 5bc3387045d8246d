#pragma once

#include "UI/GuiGame/GuiServices.h"
#include "Utils/GameFramework.h"

namespace Ostrel::Game
{

// The HUD registry of a screen manager: a lifecycle registry (GameFrameworkManager) of every
// GameFramework widget found below the manager's object, inactive ones included, in hierarchy
// order. The status bar, the action bar, the booster bar and the off-screen dock indicator get
// their passes through it.
class GuiFrameworkRegistry final : public IGuiFrameworkRegistry
{
public:
    void RegisterUnder(Engine::GameObject& root) override;
    void GameInit() override { m_Manager.GameInit(); }
    void GameStart() override { m_Manager.GameStart(); }
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override
    {
        m_Manager.GameUpdate(deltaTime, unscaledDeltaTime);
    }
    void OnActivate() override { m_Manager.OnActivate(); }
    void OnDeactivate() override { m_Manager.OnDeactivate(); }
    void GameDeinit() override { m_Manager.GameDeinit(); }

    const GameFrameworkManager& Manager() const { return m_Manager; }

private:
    GameFrameworkManager m_Manager;
};

} // namespace Ostrel::Game
