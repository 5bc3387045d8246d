#pragma once

#include "Features/Tutorial/Overlay/TutorialHandDockHints.h"
#include "Features/Tutorial/Overlay/TutorialOverlayDirector.h"
#include "Features/Tutorial/Overlay/TutorialOverlayGameWorld.h"
#include "Features/Tutorial/TutorialFirstObjective.h"
#include "Utils/GamePart.h"

#include <memory>
#include <vector>

namespace Ostrel::Game
{

class ITutorialScreensHost;
class TutorialHandUI;
class TutorialOverlayView;
class User;

// The tutorial's screen side as a part of the game: the overlay director over the first town and
// the main GUI, its canvas drawn over every screen, and the back key's fade query. Until the
// tutorial director reports (a play with every control open has none), the first town's first
// objective stands in. It also owns the hand hints and their one hand. Main thread only.
class TutorialOverlayPart final : public IGamePart
{
public:
    // Over the towns in map order, the loaded player (whose preferences keep the hand hints' use
    // counts) and the other features' screens the overlays open (null: none opens).
    TutorialOverlayPart(const std::vector<Town*>& towns, const std::unique_ptr<User>& player,
                        std::unique_ptr<ITutorialScreensHost> screens = nullptr);
    ~TutorialOverlayPart() override;

    void TownsBuilt() override;
    void GameInit() override;
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;
    // Lifts every restriction, removes the canvas and lets the back key reach the screens.
    void GameDone() override;

    GuiTutorialDirector& Director() { return m_Director; }
    TutorialOverlayView* View() const { return m_View.get(); }

    // What the unit panels ask of the hand hints.
    static IDockHints& DockHints();

private:
    std::unique_ptr<ITutorialScreensHost> m_Screens;
    TutorialOverlayGameWorld m_World;
    GuiTutorialDirector m_Director;
    FirstObjective m_StandIn;
    const std::unique_ptr<User>& m_Player;
    std::unique_ptr<TutorialOverlayView> m_View;
    std::unique_ptr<TutorialHandUI> m_Hands;
};

} // namespace Ostrel::Game
