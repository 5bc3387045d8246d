#pragma once

#include "Simulation/Services/ICaptainManager.h"

#include <array>

namespace Ostrel::Game
{

// The captain manager of a town that hires nobody: there is no captain to buy, and every captain
// handed to AssignCaptain counts as hired. It keeps the captains it took off units, by unit kind,
// as the free captains; the caller keeps every captain alive while the manager or a unit holds it.
class BasicCaptainManager final : public ICaptainManager
{
public:
    void GameStart(SimPort&) override {}
    // Assigns at once when the unit's level reaches the captain's, replacing the unit's captain.
    void AssignCaptain(SimUnit& unit, IPortCaptain& captain, OnFinished onFinished) override;
    void RemoveCaptain(SimUnit& unit, ICaptain& captain) override;
    const std::vector<IPortCaptain*>* AvailableCaptains(const SimUnit& unit) const override;
    const std::vector<IPortCaptain*>* CaptainsToBuy(const SimUnit& unit) const override;

private:
    // 0 for the production, 1 for the stable, 2 for a dock, -1 for an id of no unit kind.
    static int32_t KindIndex(const SimUnit& unit);

    // Production, stable, docks.
    std::array<std::vector<IPortCaptain*>, 3> m_Available;
    std::vector<IPortCaptain*> m_NoneToBuy;
};

} // namespace Ostrel::Game
