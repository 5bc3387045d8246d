#pragma once

#include "Simulation/Data/ISaveRequest.h"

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
// statistics of the record's town, through which units count their upgrades and stars, and the
// save root's request, which its changes ask for a save through. The production, stable, dock,
// port and town records derive from it.
class DataObject
{
public:
    virtual ~DataObject() = default;

    // Asks the save root linked in (LinkSave) for a debounced save of the whole player data; never
    // saves inside the call and never fails. Nothing happens for a record not linked yet.
    void ForceSave()
    {
        if (SaveRequest != nullptr)
            SaveRequest->RequestSave();
    }

    // Links the record to its town's statistics (kept, not owned).
    virtual void Init(::Statistics* statistics) { Statistics = statistics; }
    // Links the record, and the records it holds, to where its save requests go (kept, not owned).
    virtual void LinkSave(ISaveRequest* saveRequest) { SaveRequest = saveRequest; }

    // The unit's saved level.
    int32_t Level = 1;
    // The town's statistics, set when the town's records are initialised; none before.
    ::Statistics* Statistics = nullptr;
    // Where ForceSave sends its request (not saved); none until the owner links the record.
    ISaveRequest* SaveRequest = nullptr;

    // The saved member: "Level" (the two links are never written).
    static void DescribeType(Shared::Json::TypeBuilder<DataObject>& t);
};

} // namespace Ostrel::Game
