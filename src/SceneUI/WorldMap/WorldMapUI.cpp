#include "SceneUI/WorldMap/WorldMapUI.h"

#include "Port/WorldMap/WorldMap.h"
#include "Port/WorldMap/WorldMapScene.h"
#include "SceneUI/WorldMap/TownUI.h"
#include "engine/Core/GameObject.h"

namespace SceneUI
{

WorldMapUI::~WorldMapUI()
{
    if (m_Initialized)
        s_Active = false;
}

void WorldMapUI::GameInit()
{
    m_Initialized = true;
    m_Towns.clear();
    for (Ostrel::Game::WorldMapPin* pin :
         m_Map.GetGameObject().GetComponentsInChildren<Ostrel::Game::WorldMapPin>(true))
    {
        TownUI* town = pin->GetGameObject().GetComponent<TownUI>();
        m_Towns.push_back(town != nullptr ? town : &TownUI::Attach(*pin, m_Map));
    }
}

void WorldMapUI::GameStart()
{
    const int32_t stars = m_Map.PlayerStars();
    for (TownUI* town : m_Towns)
        town->GameStart(stars);
}

void WorldMapUI::Activate()
{
    if (!m_Initialized)
        return;
    const int32_t stars = m_Map.PlayerStars();
    for (TownUI* town : m_Towns)
        town->OnWorldMapActivation(stars);
    s_Active = true;
}

void WorldMapUI::Deactivate()
{
    if (!m_Initialized)
        return;
    for (TownUI* town : m_Towns)
        town->OnWorldMapDeactivation();
    s_Active = false;
}

void WorldMapUI::GameUpdate(float deltaTime, float)
{
    if (!s_Active)
        return;
    for (TownUI* town : m_Towns)
        town->Step(deltaTime);
}

} // namespace SceneUI
