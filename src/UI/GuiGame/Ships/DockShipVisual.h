#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Data/DataShip.h"
#include "Simulation/Settings/ShipBuilder.h"

#include <cstdint>
#include <functional>

class ShipSettings;
class SimDock;

namespace Ostrel::Game
{
class IShipScreenServices;
}

namespace Ostrel::Game
{

// A dock's ship as the ship choice and repaint screens see and change it: the port's dock visual
// stands behind it (its model follows the record), and DockShipRecord serves where no port scene
// exists.
class IDockShipVisual
{
public:
    virtual ~IDockShipVisual() = default;

    // The settings of the dock's ship; while it has none, of the ship its dock setting names;
    // nullptr when neither is known.
    virtual ShipSettings* CurrentShipSettings() const = 0;
    // The dock's ship as a variant with its current name and colours.
    virtual ShipBuilder::ShipVariant ActiveShipVariant() const = 0;
    // Repaints the dock has had.
    virtual int32_t RepaintCount() const = 0;
    // A repaint was paid for: the record takes the variant's colours and name and counts it.
    virtual void RepaintShip(const ShipBuilder::ShipVariant& ship) = 0;
    // Another ship was bought: the current one goes back to the catalogue (an exclusive one into
    // the player's storage) and the record takes the new one.
    virtual void ChangeShip(const ShipBuilder::ShipVariant& newShip) = 0;
};

// The dock's saved ship record changed as the port's dock visual changes it, without a model.
// Changed (may be empty) runs after each change, for whoever shows the ship.
class DockShipRecord final : public IDockShipVisual
{
public:
    // dockShip is the ship the dock's setting names (its kind while the dock has no ship); ships
    // (which must outlive the record) numbers a new ship from the player's storage, and a record
    // without one only reads.
    DockShipRecord(SimDock& dock, Shared::SettingsID dockShip, std::function<void()> changed = {},
                   IShipScreenServices* ships = nullptr)
        : m_Dock(dock), m_DockShip(std::move(dockShip)), m_Changed(std::move(changed)), m_Ships(ships)
    {
    }

    SimDock& Dock() const { return m_Dock; }
    ShipSettings* CurrentShipSettings() const override;
    ShipBuilder::ShipVariant ActiveShipVariant() const override;
    int32_t RepaintCount() const override;
    void RepaintShip(const ShipBuilder::ShipVariant& ship) override;
    void ChangeShip(const ShipBuilder::ShipVariant& newShip) override;

private:
    // Name and colours of the variant into the record.
    static void TakeLook(DataShip& record, const ShipBuilder::ShipVariant& ship);

    SimDock& m_Dock;
    Shared::SettingsID m_DockShip;
    std::function<void()> m_Changed;
    IShipScreenServices* m_Ships = nullptr;
};

} // namespace Ostrel::Game
