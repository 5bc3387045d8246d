/*
 * Reads and changes a dock's saved ship record for the ship choice and repaint screens, with no
 * scene model behind it. The getters look at the dock's active record afresh on each call, so they
 * follow a change at once. Both ways of changing it write the record, force a save and only then
 * run the changed callback, so a listener finds the finished record.
 */
#include "UI/GuiGame/Ships/DockShipVisual.h"

#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/Settings/ShipVisual.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/Ships/ShipScreenServices.h"

namespace Ostrel::Game
{

namespace
{
ShipSettings* FindShip(const Shared::SettingsID& id)
{
    GameSettings* settings = GameSettings::Instance();
    return settings != nullptr && id ? settings->Ships->Get(id) : nullptr;
}

Shared::SettingsID ColorID(const ColorVariant* color)
{
    return color != nullptr ? color->ID : Shared::SettingsID();
}
} // namespace

ShipSettings* DockShipRecord::CurrentShipSettings() const
{
    ShipSettings* ship = FindShip(m_Dock.ActiveShip().Data().ID);
    // An ID the settings do not know falls back in the same way as an unset one.
    return ship != nullptr ? ship : FindShip(m_DockShip);
}

ShipBuilder::ShipVariant DockShipRecord::ActiveShipVariant() const
{
    const DataShip& record = m_Dock.ActiveShip().Data();
    ::ShipVisual model;
    model.Settings = CurrentShipSettings();
    model.NameID = record.NameID;
    model.SetColorIDs(record.HullID, record.SailsID);
    return ShipBuilder::ToShipVariant(model);
}

int32_t DockShipRecord::RepaintCount() const
{
    return m_Dock.ActiveShip().Data().RepaintCount;
}

void DockShipRecord::TakeLook(DataShip& record, const ShipBuilder::ShipVariant& ship)
{
    record.NameID = ship.NameID;
    record.HullID = ColorID(ship.Hull);
    record.SailsID = ColorID(ship.Sails);
}

void DockShipRecord::RepaintShip(const ShipBuilder::ShipVariant& ship)
{
    DataShip& record = m_Dock.ActiveShip().Data();
    record.RepaintCount += 1;
    // A variant without settings changes the look but leaves the ship's kind as it was.
    if (ship.Settings != nullptr)
        record.ID = ship.Settings->ID;
    TakeLook(record, ship);
    record.ForceSave();
    if (m_Changed)
        m_Changed();
}

void DockShipRecord::ChangeShip(const ShipBuilder::ShipVariant& newShip)
{
    DataShip& record = m_Dock.ActiveShip().Data();
    // The old ship goes back first, while the record still holds its UID, colours and name.
    if (record.ID)
        ShipBuilder::ReturnShip(record.UID, record.ID, record.HullID, record.SailsID, record.NameID);
    record.ID = newShip.Settings != nullptr ? newShip.Settings->ID : Shared::SettingsID();
    // A valid instance keeps its index, so 7 stays 7; otherwise the services number the ship by
    // record.ID, which is why the ID is written before.
    record.UID = newShip.InstanceID.IsValid() ? newShip.InstanceID.Index()
                 : m_Ships != nullptr         ? m_Ships->NextShipUID(record.ID)
                                              : 0;
    TakeLook(record, newShip);
    record.ForceSave();
    ShipBuilder::MarkAsUsed(newShip);
    if (m_Changed)
        m_Changed();
}

} // namespace Ostrel::Game
