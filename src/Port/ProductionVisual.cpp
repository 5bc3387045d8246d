#include "Port/ProductionVisual.h"

#include "Simulation/Settings/PortSettings.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

namespace Ostrel::Game
{

void ProductionVisual::Initialize(const PortSettings& settings)
{
    SpriteUI = settings.ProductionSprite;
    NameID = settings.ProductionName;
}

void ProductionVisual::InitCargo(const LargeNumber& min, const LargeNumber& max, int32_t maxStages)
{
    m_MinCargo = min;
    m_MaxCargo = max;
    m_MaxCargoStages = maxStages;
}

void ProductionVisual::GameInit()
{
    VisualUI = &GetGameObject();
    UnitRecommendedLevel = 1;
    LowProductionWarning = false;
}

Engine::Vector3 ProductionVisual::CargoPos() const
{
    return m_CargoPos != nullptr ? m_CargoPos->Position() : GetTransform().Position();
}

void ProductionVisual::OnCloned(const Engine::CloneMap& map)
{
    m_CargoPos = map.Map(m_CargoPos);
}

} // namespace Ostrel::Game
