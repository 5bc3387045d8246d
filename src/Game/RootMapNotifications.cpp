#include "Game/RootMapNotifications.h"

#include "Game/Game.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"

#include <climits>

namespace Ostrel::Game
{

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
