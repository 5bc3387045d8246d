#pragma once

#include "User/User.h"

namespace Ostrel::Game
{

class UserData;
class UserLeaderboard;
class UserMedals;
class UserPrefs;
class UserQuests;
class UserRewards;
class UserStatistics;
class UserStorage;
class UserWorld;

// The nine components of a player, as the save root holds them after a load, reached by name.
struct PlayerParts
{
    UserData& Data;
    UserLeaderboard& Leaderboard;
    UserMedals& Medals;
    UserPrefs& Prefs;
    UserQuests& Quests;
    UserStatistics& Statistics;
    UserStorage& Storage;
    UserWorld& World;
    UserRewards& Rewards;
};

// The player's real component set for the save root: the nine components in save-pass order, the
// fix-up of the docked ships' instance ids, the links between the components after every load and
// the creation version of a new player; and the seams of the economy that reach the loaded
// player. Main thread only.
class PlayerComponents
{
public:
    // Create makes the nine at their defaults; Fixup gives every docked ship that has a ship id
    // but no instance id a fresh one from the item storage; Init links the world to the statistics
    // and its records to the user's RecordRequests, takes the free repaint an older world document
    // marks as used into the player's data, and links the quests to the player's data and
    // statistics; NewUser sets the profile's creation version to this build's.
    static UserComponentSet Set();

    // The nine components of the user; none unless the user holds all nine.
    static std::optional<PlayerParts> Parts(const User& user);

    // Makes the loaded player the economy's: its data as the player's balances (not owned: the
    // user keeps it) and its item storage as the ship catalogue's storage. Again after every load.
    static void Install(const User& user);
    // The economy's plain defaults again (before the user goes).
    static void Uninstall();
};

} // namespace Ostrel::Game
