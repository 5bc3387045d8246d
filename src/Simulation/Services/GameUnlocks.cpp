/*
 * Holds the two rules that need more than reading or writing a flag: a prestige threshold checked
 * on each call, and a ship category that only rises.
 */
#include "Simulation/Services/GameUnlocks.h"

#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"

namespace Ostrel::Game
{

bool GameUnlocks::SpecialAdSlotUnlocked() const
{
    // No player data, no prestige: the slot stays locked.
    const std::shared_ptr<IUserData>& user = GameServices::User();
    // Reaching the threshold exactly is enough, because the comparison is greater or equal.
    return user != nullptr &&
           double(user->PlayerPrestige()) >= GenericSettingsAccess::Current().AdSpecialUnlockFame;
}

void GameUnlocks::ShipUnlocked(ShipSettings::ECategory shipCategory)
{
    // A repeated or lower category changes nothing, so docks may report in any order.
    if (shipCategory > m_MaxUnlockedShip)
        m_MaxUnlockedShip = shipCategory;
}

} // namespace Ostrel::Game
