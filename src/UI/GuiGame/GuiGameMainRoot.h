#pragma once

#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "Utils/GamePart.h"
#include "engine/Core/Object.h"

namespace Ostrel::Game
{

class GuiGameMain;

// The main GUI as the main-scene root drives it: made when the root wakes (it builds the main
// screen manager with every framework screen and the flyovers, flying to the given counters), then
// driven through the root's lifecycle, frame and region switches. When the main GUI is gone (the scene torn
// down) every call does nothing.
class GuiGameMainRoot final : public IGamePart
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
    void RegionLeaving() override;
    void RegionEntered(const Shared::SettingsID& region) override;

private:
    Engine::WeakRef<GuiGameMain> m_Main;
};

} // namespace Ostrel::Game
