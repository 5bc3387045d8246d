#pragma once

#include "Features/Tutorial/Overlay/TutorialOverlayWorld.h"

#include <vector>

namespace Ostrel::Game
{

class ITutorialScreensHost;
class Town;

// The overlays' world in the running game: the first town's panels, visuals, camera and scrolling,
// the main GUI's screen stack, HUD and objective line, and the tutorial's flags. The offline money's
// tutorial screen belongs to another feature: it opens through the screens' host the root hands in.
class TutorialOverlayGameWorld final : public ITutorialOverlayWorld
{
public:
    // Over the game's towns in map order (filled before the towns are built) and the other
    // features' screens (null: none opens).
    explicit TutorialOverlayGameWorld(const std::vector<Town*>& towns,
                                      ITutorialScreensHost* screens = nullptr)
        : m_Towns(towns), m_Screens(screens)
    {
    }

    // The first town is the first configured port's.
    void TownsBuilt();
    Town* FirstTown() const { return m_FirstTown; }

    Engine::Transform* Anchor(TutorialAnchor anchor) const override;
    std::optional<Engine::Rect> ScreenRectOf(const Engine::Transform& node) const override;
    TutorialTopScreen Top() const override;
    void CloseAllScreens() override;
    void ScrollToView(const Engine::Transform& node, bool superFast) override;
    void BlockScrolling(bool block) override;
    void ShowObjective(int32_t textId) override;
    void ShowObjective(std::string_view text) override;
    void ObjectiveFinished() override;
    bool WorldMapIsActive() const override;
    void MapTutorialUsed() override;
    void OpenOfflineMoneyTutorial() override;
    bool DockBuildTapsDone(int32_t dock) const override;
    bool DockStarted(int32_t dock) const override;

    // The node's button (itself or its first active descendant with one), else the node; null
    // when the node is not shown.
    static Engine::Transform* ControlOf(Engine::Transform* node);

private:
    Engine::Transform* DockAnchor(TutorialAnchor anchor) const;
    Engine::Transform* UnitAnchor(TutorialAnchor anchor) const;
    Engine::Transform* ScreenAnchor(TutorialAnchor anchor) const;
    Engine::Transform* ChestAnchor(TutorialAnchor anchor) const;

    const std::vector<Town*>& m_Towns;
    ITutorialScreensHost* m_Screens;
    Town* m_FirstTown = nullptr;
    bool m_Blocked = false;
};

} // namespace Ostrel::Game
