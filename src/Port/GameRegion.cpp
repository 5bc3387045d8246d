#include "Port/GameRegion.h"

#include "engine/Core/Time.h"

#include <utility>

namespace Ostrel::Game
{

void GameRegion::SetID(Shared::SettingsID id)
{
    m_ID = std::move(id);
    m_Name = m_ID.ToString();
}

void GameRegion::Activate(GameCamera* camera, InputTouch* input)
{
    m_Camera = camera;
    m_Input = input;
    m_GameFrameworkManager.OnActivate();
}

void GameRegion::Deactivate()
{
    m_GameFrameworkManager.OnDeactivate();
    m_Camera = nullptr;
    m_Input = nullptr;
}

void GameRegion::GameInit()
{
    m_GameFrameworkManager.GameInit();
}

void GameRegion::GameStart()
{
    m_GameFrameworkManager.GameStart();
}

void GameRegion::GameUpdate()
{
    m_GameFrameworkManager.GameUpdate(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
}

void GameRegion::GameDone()
{
    m_GameFrameworkManager.GameDeinit();
}

void GameRegion::BlockScrolling(bool block, InputBlockLayer layer)
{
    const auto bit = static_cast<int32_t>(layer);
    m_BlockedLayers = block ? (m_BlockedLayers | bit) : (m_BlockedLayers & ~bit);
}

} // namespace Ostrel::Game
