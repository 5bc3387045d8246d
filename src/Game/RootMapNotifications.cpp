/*
 * Gives the world map marker's checks their facts, looked up afresh at each call through global
 * access points instead of a stored Game. Where a lookup is guarded, a missing piece yields the
 * answer that raises no notification: no world, zero stars, not enough money, nothing ready.
 */
#include "Game/RootMapNotifications.h"

#include "Features/Expeditions/ExpeditionsPart.h"
#include "Game/Game.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/IExpeditions.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"

#include <climits>

namespace Ostrel::Game
{

// The result points into the loaded player's world record, so it must not be kept past that
// player's lifetime.
const DataWorld* RootMapNotifications::World() const
{
    const User* user = Game::User();
    const UserWorld* world = user != nullptr ? user->Get<UserWorld>() : nullptr;
    return world != nullptr ? &world->Data() : nullptr;
}

int32_t RootMapNotifications::Stars() const
{
    const User* user = Game::User();
    const UserData* data = user != nullptr ? user->Get<UserData>() : nullptr;
    return data != nullptr ? data->Stars() : 0;
}

bool RootMapNotifications::HasEnough(const Currency& cost) const
{
    const auto& user = GameServices::User();
    return user != nullptr && user->HasEnough(cost);
}

bool RootMapNotifications::ExpeditionUnlocked() const
{
    return GameServices::Unlocks().ExpeditionUnlocked();
}

// One expedition is enough: either it can be sent out or it has come back finished. The direction
// of the walk does not change the result, only which one is met first.
bool RootMapNotifications::ExpeditionReady() const
{
    const Game* game = Game::Instance();
    const ExpeditionsPart* part = game != nullptr ? game->Part<ExpeditionsPart>() : nullptr;
    const IExpeditions* expeditions = part != nullptr ? part->Manager() : nullptr;
    if (expeditions == nullptr)
        return false;
    // From the last to the first, as the map lists them.
    for (int32_t i = expeditions->Count() - 1; i >= 0; --i)
    {
        const E_ExpeditionState state = expeditions->At(i).State();
        if (state == E_ExpeditionState::Available || state == E_ExpeditionState::Finished)
            return true;
    }
    return false;
}

// Without settings the threshold is the largest int32_t, so a normal star count stays below it and
// the race does not seem within reach.
int32_t RootMapNotifications::RaceUnlockStars() const
{
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr && settings->Generic ? settings->Generic->Race.UnlockStars : INT32_MAX;
}

bool RootMapNotifications::RaceUnlocked() const
{
    const DataWorld* world = World();
    return world != nullptr && world->Race.Unlocked;
}

} // namespace Ostrel::Game
