#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Data/DataObject.h"

#include <cstdint>

namespace Ostrel::Shared::Json
{
template <typename T>
class TypeBuilder;
}

namespace Ostrel::Game
{

// The saved ship of a dock. The economy reads the ship kind and its colours; the ship choice and
// repaint screens write the record after a successful purchase or repaint.
class DataShip
{
public:
    // Raises the game's save-request flag (as DataObject::ForceSave); never saves inside the call.
    void ForceSave() { SaveRequestFlag::Raise(); }

    // Instance number of the ship (0 = none yet).
    uint32_t UID = 0;
    // Text id of the ship's name.
    int32_t NameID = 0;
    // The ship settings; absent until a ship is chosen.
    Shared::SettingsID ID;
    // The colour variants of hull and sails.
    Shared::SettingsID HullID;
    Shared::SettingsID SailsID;
    int32_t RepaintCount = 0;

    static void DescribeType(Shared::Json::TypeBuilder<DataShip>& t);
};

} // namespace Ostrel::Game
