/*
 * Copies the stable's sprite and name from the port settings and keeps a pointer to the caller's
 * dock list, not a copy, so that list must outlive its use here.
 */
#include "Port/StableVisual.h"

#include "Simulation/Settings/PortSettings.h"
#include "engine/Core/GameObject.h"

namespace Ostrel::Game
{

void StableVisual::Initialize(const PortSettings& settings)
{
    SpriteUI = settings.StableSprite;
    NameID = settings.StableName;
}

void StableVisual::SetDocks(const std::vector<DockVisual*>& docks, int32_t activeDockCount)
{
    m_Docks = &docks;
    m_ActiveDockCount = activeDockCount;
}

void StableVisual::GameInit()
{
    VisualUI = &GetGameObject();
    UnitRecommendedLevel = 1;
    LowProductionWarning = false;
}

} // namespace Ostrel::Game
