#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Data/DataWorld.h"
#include "User/Components/IUserComponent.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Ostrel::Game
{

class IUserData;
class UserStatistics;

// The user component that owns the world records (DataWorld) and stores them as
// "User.World.json"; the component itself has no saved fields. Lookups by town id give the town's
// record or, for an id without one, one shared placeholder at level 0 (locked, can be unlocked,
// not available). Main thread only.
class UserWorld final : public IUserComponent
{
public:
    static constexpr std::string_view FILE_NAME = "User.World.json";

    std::string_view FileName() const override { return FILE_NAME; }
    // The document becomes the world (keys it lacks keep their construction defaults; a damaged
    // document raises its error and leaves the world as it was); a missing document keeps the world
    // and is reported when a save was expected. The records are linked to their statistics by Init.
    // The free ship repaint is the player data's (UserData::FreeRepaintUsed): an older document
    // that still says it is used hands that on through FreeRepaintUsedInOlderSave, and the world
    // never writes it.
    void Load(const Shared::IStorage& storage) override;
    void Save(Shared::IStorage& storage) override;

    // Makes the world's value types known to the JSON mapper (the settings id as its text, as a
    // value and as a dictionary key); once at start-up, before the first load. Later calls do
    // nothing.
    static void Register();

    // Links every town, unit and dock to its statistics and to where its save requests go (the
    // save root's RecordRequests), and marks the docked ships' names as used; the save root runs
    // it after every load.
    void Init(UserStatistics& statistics, ISaveRequest& saveRequest);

    DataWorld& Data() { return m_World; }
    const DataWorld& Data() const { return m_World; }
    // The component as the indexer of the towns: World.Towns()[id].
    UserWorld& Towns() { return *this; }
    const Shared::SettingsID& LastActiveRegion() const { return m_World.LastActiveRegion; }
    void SetLastActiveRegion(Shared::SettingsID region) { m_World.LastActiveRegion = std::move(region); }

    // The town's record, or the shared placeholder (fresh at level 0 on every such lookup, so a
    // write to it never reaches a later lookup).
    DataTown& operator[](const Shared::SettingsID& townID);
    DataTown& Item(const Shared::SettingsID& townID) { return (*this)[townID]; }
    // A new town record at that level, unless the id has one (DataWorld::Construct).
    void Contruct(const Shared::SettingsID& townID, int32_t level) { m_World.Construct(townID, level); }
    void Unlock(const Shared::SettingsID& townID);
    // Removes the town's record; true when it existed.
    bool Clear(const Shared::SettingsID& townID) { return m_World.Towns.Remove(townID); }
    bool Exist(const Shared::SettingsID& townID) const { return m_World.Find(townID) != nullptr; }

    // The town's welcome reward (its port settings' WelcomeReward), granted once: when the town is
    // available, its reward is not zero and it was not granted before, the reward is added to
    // user with the source "WelcomeReward", the town records it (UnlockRewardClaimed, saved) and a
    // save is requested. False when nothing was granted.
    bool ClaimWelcomeReward(const Shared::SettingsID& townID, IUserData& user);

    // The loaded document is an older one that marks the free ship repaint as used.
    bool FreeRepaintUsedInOlderSave() const { return m_FreeRepaintUsedInOlderSave; }

private:
    // The world's towns and docks read as null (a hand-edited document) become new records.
    void RepairMissingRecords();

    DataWorld m_World;
    bool m_FreeRepaintUsedInOlderSave = false;
};

} // namespace Ostrel::Game
