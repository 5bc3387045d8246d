#pragma once

#include "Shared/Storage/IStorage.h"

#include <string_view>

namespace Ostrel::Game
{

// One part of the player's data. Each component reads and writes exactly one JSON document,
// named by FileName(), through the store it is given; during a save pass and a load that store
// is the save file itself.
class IUserComponent
{
public:
    virtual ~IUserComponent() = default;

    // The name of the component's document ("User.Data.json").
    virtual std::string_view FileName() const = 0;
    // Reads the component's document from the store. A missing document leaves the component at
    // its defaults (reported when a save was expected, User::ReportMissingDocument); a damaged one
    // throws, so that the save root refuses that copy of the save and tries the next one.
    virtual void Load(const Shared::IStorage& storage) = 0;
    // Writes the component's document into the store.
    virtual void Save(Shared::IStorage& storage) = 0;
};

} // namespace Ostrel::Game
