/*
 * Ties the overlay to the game's life cycle: the constructor wires world and director, GameInit
 * creates the view and the hand, GameUpdate advances the logic before refreshing the view, and
 * GameDone undoes GameInit. The view exists only between GameInit and GameDone, so per-frame code
 * checks for it.
 */
#include "Features/Tutorial/Overlay/TutorialOverlayPart.h"

#include "Features/Tutorial/Overlay/TutorialHandUI.h"
#include "Features/Tutorial/Overlay/TutorialOverlaySteps.h"
#include "Features/Tutorial/Overlay/TutorialOverlayView.h"
#include "Features/Tutorial/TutorialPart.h"
#include "UI/GuiGame/GuiServices.h"
#include "User/Components/UserPrefs.h"
#include "User/User.h"

namespace Ostrel::Game
{

// m_World takes the raw pointer held by m_Screens, and m_Director is built on m_World, so the
// members' declaration order must stay.
TutorialOverlayPart::TutorialOverlayPart(const std::vector<Town*>& towns, const std::unique_ptr<User>& player,
                                         std::unique_ptr<ITutorialScreensHost> screens)
    : m_Screens(std::move(screens)), m_World(towns, m_Screens.get()),
      m_Director(m_World, TutorialOverlaySteps::Make()), m_StandIn(towns), m_Player(player)
{
}

IDockHints& TutorialOverlayPart::DockHints()
{
    static TutorialHandDockHints hints;
    return hints;
}

// Defaulted here because the header only forward-declares types that its unique_ptr members
// delete.
TutorialOverlayPart::~TutorialOverlayPart() = default;

void TutorialOverlayPart::TownsBuilt()
{
    m_World.TownsBuilt();
    m_StandIn.TownsBuilt();
}

void TutorialOverlayPart::GameInit()
{
    m_View = std::make_unique<TutorialOverlayView>(
        [this]
        {
            if (auto* map = dynamic_cast<GuiTutorialMap*>(m_Director.ActiveStep()))
                map->CloseHint2();
        });
    m_Hands = std::make_unique<TutorialHandUI>(m_Player ? m_Player->Get<UserPrefs>() : nullptr, m_View.get());
    m_Hands->Start();
    // The back key waits exactly while a shown overlay has its fade.
    GuiServices::SetTutorialFadeQuery([this] { return m_Director.HasActiveStepWithFade(); });
}

void TutorialOverlayPart::GameUpdate(float deltaTime, float unscaledDeltaTime)
{
    if (!m_Director.Reported())
        m_StandIn.GameUpdate(deltaTime, unscaledDeltaTime);
    else
        m_Director.GameUpdate(deltaTime);
    if (m_View)
        m_View->Refresh(m_Director.ActiveStep(), m_World.Top().Kind != TutorialScreenKind::None);
}

void TutorialOverlayPart::GameDone()
{
    m_Director.LiftAll();
    // The hands were given the view's pointer, so they go first.
    m_Hands.reset();
    if (m_View)
        m_View->Release();
    m_View.reset();
    // Replaces the query that captured this, which would dangle once the part is destroyed.
    GuiServices::SetTutorialFadeQuery([] { return false; });
}

} // namespace Ostrel::Game
