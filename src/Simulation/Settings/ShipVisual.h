#pragma once

#include "Shared/SettingsID.h"
#include "engine/Core/Component.h"

#include <cstdint>
#include <utility>

class ShipSettings;

// The ship model component as the ship catalogue sees it: the kind it shows, the text id of its
// name and the hull and sail colour ids saved with its simulated ship. The catalogue pools whole
// models and reads nothing else; the port world derives its ship model from this class and
// overrides the colour ids to read them from the ship's saved record.
class ShipVisual : public Engine::Component
{
public:
    ShipVisual() = default;
    ShipVisual(const ShipVisual&) = default;

    // The kind of ship the model shows (nullptr until set).
    ShipSettings* Settings = nullptr;
    // Text id of the ship's name.
    int32_t NameID = 0;

    // The colour ids saved with the simulated ship; absent when none is saved.
    virtual Ostrel::Shared::SettingsID HullID() const { return m_HullID; }
    virtual Ostrel::Shared::SettingsID SailsID() const { return m_SailsID; }
    void SetColorIDs(Ostrel::Shared::SettingsID hullID, Ostrel::Shared::SettingsID sailsID)
    {
        m_HullID = std::move(hullID);
        m_SailsID = std::move(sailsID);
    }

private:
    Ostrel::Shared::SettingsID m_HullID;
    Ostrel::Shared::SettingsID m_SailsID;
};
