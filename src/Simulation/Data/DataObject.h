#pragma once

#include <cstdint>

class Statistics;

namespace Ostrel::Shared::Json
{
template <typename T>
class TypeBuilder;
}

namespace Ostrel::Game
{

// The game's save-request flag, as the persisted records raise it: the number of save requests
// not yet turned into a save. The records raise it (ForceSave); the save system reads and lowers
// it through GameServices. Main thread only.
class SaveRequestFlag
{
public:
    static void Raise() { ++s_Pending; }
    static int32_t Pending() { return s_Pending; }
    static void Clear() { s_Pending = 0; }

private:
    static inline int32_t s_Pending = 0;
};

// The base of the persisted unit and town records: the saved level and, not saved, the
// statistics of the record's town, through which units count their upgrades and stars. The
// player-data layer derives the production, stable and dock records from it.
class DataObject
{
public:
    virtual ~DataObject() = default;

    // Raises the game's save-request flag, which the save system turns into a debounced save of
    // the whole player data; never saves inside the call and never fails.
    void ForceSave() { SaveRequestFlag::Raise(); }

    // Links the record to its town's statistics (kept, not owned).
    virtual void Init(::Statistics* statistics) { Statistics = statistics; }

    // The unit's saved level.
    int32_t Level = 1;
    // The town's statistics, set when the town's records are initialised; none before.
    ::Statistics* Statistics = nullptr;

    // The saved member: "Level" (the statistics link is never written).
    static void DescribeType(Shared::Json::TypeBuilder<DataObject>& t);
};

} // namespace Ostrel::Game
