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

// The base of the persisted unit and town records: the saved level and, not saved, the
// statistics of the record's town, through which units count their upgrades and stars. The
// player-data layer derives the production, stable and dock records from it.
class DataObject
{
public:
    virtual ~DataObject() = default;

    // Links the record to its town's statistics (kept, not owned).
    virtual void Init(::Statistics* statistics) { Statistics = statistics; }

    // Asks for a save of the whole player data (GameServices::RequestSave); never saves inside the
    // call and never fails.
    void ForceSave();

    // The unit's saved level.
    int32_t Level = 1;
    // The town's statistics, set when the town's records are initialised; none before.
    ::Statistics* Statistics = nullptr;

    // The saved member: "Level" (the statistics link is never written).
    static void DescribeType(Shared::Json::TypeBuilder<DataObject>& t);
};

} // namespace Ostrel::Game
