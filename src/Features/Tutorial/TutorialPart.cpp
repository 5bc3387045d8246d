#include "Features/Tutorial/TutorialPart.h"

#include "Features/Tutorial/TutorialFirstObjective.h"
#include "Simulation/Services/GameUnlocks.h"

namespace Ostrel::Game
{
namespace
{

class TownControlsUnlocked final : public IGamePart
{
public:
    explicit TownControlsUnlocked(GameUnlocks& unlocks) : m_Unlocks(unlocks) {}

    void TownsBuilt() override
    {
        m_Unlocks.SetSendFarmWorkerUnlocked(true);
        m_Unlocks.SetBoostFarmWorkerUnlocked(true);
        m_Unlocks.SetSendDockWorkerUnlocked(true);
        m_Unlocks.SetWaggonUnlocked(true);
        m_Unlocks.SetProductionUpgradeUnlocked(true);
        m_Unlocks.SetDockUpgradeUnlocked(true);
        m_Unlocks.SetStableUpgradeUnlocked(true);
        m_Unlocks.SetShipRepaintUnlocked(true);
        m_Unlocks.SetShipChangeUnlocked(true);
        // The tutorial's map step opens the map at the prestige threshold; until it exists the
        // map is open from the start, so a new player's first minutes can reach the other towns.
        m_Unlocks.SetMapUnlocked(true);
    }

private:
    GameUnlocks& m_Unlocks;
};

} // namespace

std::unique_ptr<IGamePart> TutorialPart::MakeDirector(GameUnlocks& unlocks)
{
    return std::make_unique<TownControlsUnlocked>(unlocks);
}

std::unique_ptr<IGamePart> TutorialPart::MakeGuiDirector(const std::vector<Town*>& towns)
{
    return std::make_unique<FirstObjective>(towns);
}

} // namespace Ostrel::Game
