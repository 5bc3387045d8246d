/*
 * Moves captains between units and three free lists, one per unit kind, chosen from the unit's id.
 * AssignCaptain first sends the old captain through RemoveCaptain, which frees it, then takes the
 * new one off the free list and puts it on the unit.
 */
#include "Simulation/Meta/BasicCaptainManager.h"

#include "Simulation/SimIdHelper.h"
#include "Simulation/Units/SimUnit.h"

#include <algorithm>

namespace Ostrel::Game
{

void BasicCaptainManager::AssignCaptain(SimUnit& unit, IPortCaptain& captain, OnFinished onFinished)
{
    const bool assigned = unit.Level() >= captain.UnlockLevel();
    if (assigned && unit.Captain() != &captain)
    {
        if (ICaptain* old = unit.Captain())
            RemoveCaptain(unit, *old);
        const int32_t kind = KindIndex(unit);
        if (kind >= 0)
            std::erase(m_Available[size_t(kind)], &captain);
        unit.AssignCaptain(&captain);
    }
    // Called before AssignCaptain returns, once the unit has changed. It also gets true when the
    // captain was already on this unit.
    if (onFinished)
        onFinished(assigned);
}

void BasicCaptainManager::RemoveCaptain(SimUnit& unit, ICaptain& captain)
{
    if (unit.Captain() != &captain)
        return;
    unit.RemoveCaptain();
    const int32_t kind = KindIndex(unit);
    // The free lists hold IPortCaptain only; another kind of captain leaves the unit without being
    // listed.
    auto* portCaptain = dynamic_cast<IPortCaptain*>(&captain);
    if (kind >= 0 && portCaptain != nullptr)
        m_Available[size_t(kind)].push_back(portCaptain);
}

const std::vector<IPortCaptain*>* BasicCaptainManager::AvailableCaptains(const SimUnit& unit) const
{
    const int32_t kind = KindIndex(unit);
    return kind >= 0 ? &m_Available[size_t(kind)] : nullptr;
}

const std::vector<IPortCaptain*>* BasicCaptainManager::CaptainsToBuy(const SimUnit& unit) const
{
    // A known unit kind gets an empty list, an unknown one null.
    return KindIndex(unit) >= 0 ? &m_NoneToBuy : nullptr;
}

int32_t BasicCaptainManager::KindIndex(const SimUnit& unit)
{
    if (SimIdHelper::IsProduction(unit.ID()))
        return 0;
    if (SimIdHelper::IsStable(unit.ID()))
        return 1;
    return SimIdHelper::IsDock(unit.ID()) ? 2 : -1;
}

} // namespace Ostrel::Game
