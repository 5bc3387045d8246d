/*
 * Hands the calls of the main-scene root to one main GUI, taken over if it exists and built
 * otherwise. Only a weak reference is kept, so each call asks for the pointer again and this class
 * does not keep the GUI alive.
 */
#include "UI/GuiGame/GuiGameMainRoot.h"

#include "UI/GuiGame/GuiGameMain.h"

namespace Ostrel::Game
{

GuiGameMainRoot::GuiGameMainRoot(const GuiFlyoverTargets& targets)
{
    // A main GUI that already exists (the scene was loaded again) stays the one.
    GuiGameMain* main = GuiGameMain::Instance();
    // targets reaches the GUI only when it is built here; for one taken over it goes unused.
    if (main == nullptr)
        main = GuiScreenBuilders::BuildMainGui(targets);
    m_Main = main;
}

void GuiGameMainRoot::GameInit()
{
    if (GuiGameMain* main = m_Main.Get())
        main->GameInit();
}

void GuiGameMainRoot::GameStart()
{
    if (GuiGameMain* main = m_Main.Get())
        main->GameStart();
}

void GuiGameMainRoot::GameUpdate(float deltaTime, float unscaledDeltaTime)
{
    if (GuiGameMain* main = m_Main.Get())
        main->GameUpdate(deltaTime, unscaledDeltaTime);
}

void GuiGameMainRoot::GameDone()
{
    if (GuiGameMain* main = m_Main.Get())
        main->GameDone();
}

void GuiGameMainRoot::RegionLeaving()
{
    if (GuiGameMain* main = m_Main.Get())
        main->OnDeactivate();
}

void GuiGameMainRoot::RegionEntered(const Shared::SettingsID& /*region*/)
{
    if (GuiGameMain* main = m_Main.Get())
        main->OnActivate();
}

} // namespace Ostrel::Game
