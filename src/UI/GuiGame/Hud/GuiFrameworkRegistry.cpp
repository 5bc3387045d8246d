/*
 * Registers the widgets present when RegisterUnder is called; nothing here picks up ones added
 * later.
 */
#include "UI/GuiGame/Hud/GuiFrameworkRegistry.h"

#include "engine/Core/GameObject.h"

namespace Ostrel::Game
{

void GuiFrameworkRegistry::RegisterUnder(Engine::GameObject& root)
{
    for (GameFramework* object : root.GetComponentsInChildren<GameFramework>(true))
        m_Manager.Register(object);
}

} // namespace Ostrel::Game
