#pragma once

#include "Shared/HashString.h"
#include "Shared/OrderedMap.h"
#include "Shared/SettingsID.h"
#include "Simulation/Data/ITownStatistics.h"
#include "User/Components/IUserComponent.h"

#include <memory>
#include <string>
#include <string_view>

class Statistics;

namespace Ostrel::Game
{

// The player's statistics counters: one set per town id under the whole game's set ("World"),
// which every other set adds into, plus the notion of the active town whose counters receive the
// game's events. The map of counters (town id text -> counters) is the whole document.
//
// Each set of counters keeps its address while the component lives, except that a load replaces
// them all: links handed out before a load (the world records, the economy's active counters) are
// made again after it (UserWorld::Init, and the game root's active counters).
class UserStatistics final : public IUserComponent, public ITownStatistics
{
public:
    static constexpr std::string_view FILE_NAME = "User.Statistics.json";
    static const Shared::SettingsID WorldID;
    static const Shared::SettingsID UnknownID;

    using Map = Shared::OrderedMap<std::string, std::unique_ptr<::Statistics>>;

    // "World", "Unknown" and one set per configured port, all but "World" under "World"; "Unknown"
    // active.
    UserStatistics();
    ~UserStatistics() override;
    UserStatistics(UserStatistics&&) noexcept;
    UserStatistics& operator=(UserStatistics&&) noexcept;

    std::string_view FileName() const override { return FILE_NAME; }
    // Takes the document's counters when it exists (a damaged document raises its error and
    // changes nothing); the active town is found again in them and every set is put under
    // "World". A missing document keeps the counters and is reported when a save was expected.
    void Load(const Shared::IStorage& storage) override;
    void Save(Shared::IStorage& storage) override;

    // The counters of a town id: an id without a value (absent or empty) gives "Unknown"; a new id
    // gets its counters, under "World", on first use.
    ::Statistics& Get(const Shared::SettingsID& townID);
    ::Statistics* TownStatistics(const Shared::SettingsID& townID) override { return &Get(townID); }

    // The town's counters become the active ones (an id without a value: "Unknown").
    void Activate(const Shared::SettingsID& townID);
    // "Unknown" becomes active, whatever the id.
    void Deactivate(const Shared::SettingsID& townID);

    // The counter named key of the whole game (global) or of the active town.
    double Statistics_Get(const Shared::HashString& key, bool global) const;

    ::Statistics& Global() const { return *m_Global; }
    const Shared::SettingsID& ActiveTownID() const { return m_ActiveTownID; }
    ::Statistics& ActiveTown() const { return *m_ActiveTown; }
    const Map& All() const { return m_Statistics; }

private:
    // The entry of the id text, made under "World" when missing.
    ::Statistics& Entry(const std::string& id);

    Map m_Statistics;
    ::Statistics* m_Global = nullptr;
    Shared::SettingsID m_ActiveTownID;
    ::Statistics* m_ActiveTown = nullptr;
};

} // namespace Ostrel::Game
