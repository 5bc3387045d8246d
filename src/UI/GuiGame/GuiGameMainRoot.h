#pragma once

#include "UI/GuiGame/IGuiGameMain.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "engine/Core/Object.h"

namespace Ostrel::Game
{

class GuiGameMain;

// The main GUI as the main-scene root drives it: made when the root wakes (it builds the main
// screen manager with every framework screen and the flyovers, flying to the given counters), then
// driven through the root's lifecycle and frame. When the main GUI is gone (the scene torn down)
// every call does nothing.
class GuiGameMainRoot final : public IGuiGameMain
{
public:
    explicit GuiGameMainRoot(const GuiFlyoverTargets& targets = {});
    GuiGameMainRoot(const GuiGameMainRoot&) = delete;
    GuiGameMainRoot& operator=(const GuiGameMainRoot&) = delete;

    GuiGameMain* Main() const { return m_Main.Get(); }

    void GameInit() override;
    void GameStart() override;
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;
    void GameDone() override;
    void OnDeactivate() override;
    void OnActivate() override;

private:
    Engine::WeakRef<GuiGameMain> m_Main;
};

} // namespace Ostrel::Game
