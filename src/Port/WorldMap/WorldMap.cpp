#include "Port/WorldMap/WorldMap.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"

namespace Ostrel::Game
{

const Shared::SettingsID& WorldMap::WorldMapID()
{
    static const Shared::SettingsID id("World");
    return id;
}

WorldMap::WorldMap() = default;

void WorldMap::Activate(GameCamera*, InputTouch*)
{
    m_IsActive = true;
}

void WorldMap::Deactivate()
{
    m_IsActive = false;
}

void WorldMap::GameUpdate()
{
    m_GameFrameworkManager.GameUpdate(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
}

void WorldMap::GameInit()
{
    for (GameFramework* object : GetGameObject().GetComponentsInChildren<GameFramework>())
        m_GameFrameworkManager.Register(object);
    m_GameFrameworkManager.GameInit();
}

void WorldMap::GameStart()
{
    m_GameFrameworkManager.GameStart();
}

void WorldMap::GameDone()
{
    m_GameFrameworkManager.GameDeinit();
}

} // namespace Ostrel::Game
