/*
 * Passes the engine's frame calls to a weakly held manager; Start sets m_Started only after
 * game-init and game-start, so Update and OnDestroy skip a manager that never started.
 */
#include "UI/GuiGame/Widgets/GuiGameRunner.h"

#include "UI/GuiGame/GuiGame.h"
#include "engine/Core/Time.h"

namespace Ostrel::Game
{

void GuiGameRunner::Start()
{
    if (!m_Game)
        return;
    m_Game->GameInit();
    m_Game->GameStart();
    m_Started = true;
}

void GuiGameRunner::Update()
{
    if (m_Started && m_Game)
        m_Game->GameUpdate(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
}

void GuiGameRunner::OnDestroy()
{
    if (m_Started && m_Game)
        m_Game->GameDone();
    m_Started = false;
}

} // namespace Ostrel::Game
