#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Data/ISaveRequest.h"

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
    // Asks the save root linked in for a save (as DataObject::ForceSave); never saves inside the
    // call. Nothing happens for a ship not linked yet.
    void ForceSave()
    {
        if (SaveRequest != nullptr)
            SaveRequest->RequestSave();
    }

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
    // Where ForceSave sends its request (not saved); its dock links it.
    ISaveRequest* SaveRequest = nullptr;

    static void DescribeType(Shared::Json::TypeBuilder<DataShip>& t);
};

} // namespace Ostrel::Game
