#include "Port/Life/LifeTown.h"

#include "Port/GameRegion.h"
#include "Port/Life/ChestVisual.h"
#include "Port/Port.h"
#include "Port/PortHost.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "User/Components/UserRewards.h"
#include "engine/Core/GameObject.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace Ostrel::Game
{

// ---- the tap target ------------------------------------------------------------------------------

void LifeButton::Press()
{
    if (Interactable && m_Listener)
    {
        // The listener may remove itself.
        std::function<void()> listener = m_Listener;
        listener();
    }
}

void LifeButton::OnPointerClick(Engine::PointerEventData&)
{
    // The finger that dragged the port is not a tap.
    if (IPortHost::Of(*this).IgnoreNextRelease())
        return;
    Press();
}

// ---- the town ----------------------------------------------------------------------------------

LifeTown LifeTown::Of(const Engine::Component& component)
{
    LifeTown town;
    town.Port = component.GetComponentInParent<::Ostrel::Game::Port>();
    if (town.Port != nullptr)
    {
        town.SimPort = town.Port->SimPort();
        town.Region = town.Port->ParentTown;
    }
    return town;
}

std::string LifeTown::Name() const
{
    if (Region != nullptr)
        return Region->Name();
    return SimPort != nullptr ? SimPort->Settings().ID.ToString() : std::string();
}

bool LifeTown::IsAutoscrolling() const
{
    return Region != nullptr && Region->IsAutoscrolling();
}

LargeNumber AmbientRewardBase(IPortHost& host, const ::SimPort& port)
{
    if (port.ProducedCurrency() == E_Currency::Coal)
        return host.TotalProductionPerSec();
    LargeNumber base = port.GetTotalProductionPerSecNoBoosters();
    if (base.IsZeroAsString())
        base = port.GetDock0ProductionPerSecNoBoosters();
    return base;
}

void PayAmbientReward(const LargeNumber& amount, std::string_view source)
{
    GameServices::User()->AddCurrency(Currency::Soft(amount), source);
    GameServices::ActiveTownStatistics().AnimalsCashOut.Inc();
}

double TuningValue(float value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.7g", double(value));
    return std::strtod(text, nullptr);
}

} // namespace Ostrel::Game
