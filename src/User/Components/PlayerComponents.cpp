/*
 * Builds the component set that a User is made with and ties those components to each other and to
 * the economy. The four helpers are not called here; Set hands them out as callbacks. They find
 * their components by type, and Link does nothing unless all nine are present. Install publishes
 * pointers to components that the user goes on owning, so Uninstall has to run before that user is
 * destroyed.
 */
#include "User/Components/PlayerComponents.h"

#include "Simulation/Data/DataWorld.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/ShipBuilder.h"
#include "User/Components/UserData.h"
#include "User/Components/UserLeaderboard.h"
#include "User/Components/UserMedals.h"
#include "User/Components/UserPrefs.h"
#include "User/Components/UserQuests.h"
#include "User/Components/UserRewards.h"
#include "User/Components/UserStatistics.h"
#include "User/Components/UserStorage.h"
#include "User/Components/UserWorld.h"
#include "Utils/BuildInfo.h"

#include <memory>

namespace Ostrel::Game
{
namespace
{

UserComponentList CreateNine()
{
    UserComponentList components;
    // COMPONENT_ORDER gives only the capacity here. The sequence comes from the pushes below, so a
    // change to that table does not reorder this list.
    components.reserve(User::COMPONENT_ORDER.size());
    components.push_back(std::make_unique<UserData>());
    components.push_back(std::make_unique<UserLeaderboard>());
    components.push_back(std::make_unique<UserMedals>());
    components.push_back(std::make_unique<UserPrefs>());
    components.push_back(std::make_unique<UserQuests>());
    components.push_back(std::make_unique<UserStatistics>());
    components.push_back(std::make_unique<UserStorage>());
    components.push_back(std::make_unique<UserWorld>());
    components.push_back(std::make_unique<UserRewards>());
    return components;
}

void FixShipUIDs(User& user)
{
    UserWorld* world = user.Get<UserWorld>();
    UserStorage* storage = user.Get<UserStorage>();
    if (world == nullptr || storage == nullptr)
        return;
    for (const auto& [id, town] : world->Data().Towns)
    {
        if (town == nullptr)
            continue;
        for (const std::unique_ptr<DataDock>& dock : town->Port.Docks())
        {
            // A UID of 0 marks a ship without an instance id. A ship that already has one keeps
            // it, so of two docked ships with UIDs 7 and 0 only the second draws a new id from the
            // storage.
            if (dock != nullptr && Shared::SettingsIDExtensions::HasValue(dock->Ship.ID) &&
                dock->Ship.UID == 0)
                dock->Ship.UID = storage->GetItemUniqueID(dock->Ship.ID).Index();
        }
    }
}

void Link(User& user)
{
    const std::optional<PlayerParts> parts = PlayerComponents::Parts(user);
    if (!parts)
        return;
    parts->World.Init(parts->Statistics, user.RecordRequests());
    // The flag is only raised here, never lowered: when the world document has no such mark, the
    // value in the player's data stays as loaded.
    if (parts->World.FreeRepaintUsedInOlderSave())
        parts->Data.SetFreeRepaintUsed(true);
    parts->Quests.Init(parts->Data, parts->Statistics);
}

void MarkNewUser(User& user)
{
    if (UserData* data = user.Get<UserData>())
        data->SetCreatedInVersion(Shared::BuildInfo::Version());
}

} // namespace

UserComponentSet PlayerComponents::Set()
{
    return {.Create = CreateNine, .Fixup = FixShipUIDs, .Init = Link, .NewUser = MarkNewUser};
}

std::optional<PlayerParts> PlayerComponents::Parts(const User& user)
{
    UserData* data = user.Get<UserData>();
    UserLeaderboard* leaderboard = user.Get<UserLeaderboard>();
    UserMedals* medals = user.Get<UserMedals>();
    UserPrefs* prefs = user.Get<UserPrefs>();
    UserQuests* quests = user.Get<UserQuests>();
    UserStatistics* statistics = user.Get<UserStatistics>();
    UserStorage* storage = user.Get<UserStorage>();
    UserWorld* world = user.Get<UserWorld>();
    UserRewards* rewards = user.Get<UserRewards>();
    if (!data || !leaderboard || !medals || !prefs || !quests || !statistics || !storage || !world ||
        !rewards)
        return std::nullopt;
    return PlayerParts{*data,       *leaderboard, *medals, *prefs,  *quests,
                       *statistics, *storage,     *world,  *rewards};
}

void PlayerComponents::Install(const User& user)
{
    // The pointer is built from an empty owner, so it counts no references and never deletes the
    // component. It dangles as soon as the user destroys its UserData.
    if (UserData* data = user.Get<UserData>())
        GameServices::SetUser(std::shared_ptr<IUserData>(std::shared_ptr<void>(), data));
    if (UserStorage* storage = user.Get<UserStorage>())
        ShipBuilder::InstallStorage(storage);
}

void PlayerComponents::Uninstall()
{
    GameServices::SetUser(nullptr);
    ShipBuilder::InstallStorage(nullptr);
}

} // namespace Ostrel::Game
