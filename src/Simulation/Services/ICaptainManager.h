#pragma once

#include "Simulation/Numbers/Currency.h"
#include "Simulation/Services/Equipment.h"
#include "Simulation/Settings/Sprite.h"

#include <cstdint>
#include <functional>
#include <vector>

class SimPort;
class SimUnit;

namespace Ostrel::Game
{

// A captain as the hiring operations of a town see it: beyond the unit's view, its hire price,
// the unit level it needs, its look on the screens and the artifacts the hiring screen offers with
// it.
class IPortCaptain : public ICaptain
{
public:
    // The hire price.
    virtual Currency Price() const = 0;
    // The unit level needed.
    virtual int32_t UnlockLevel() const = 0;
    // How the captain looks on the screens: the text id of its name, its portrait and the
    // background of its card.
    virtual int32_t Name() const = 0;
    virtual Sprite CaptainSprite() const = 0;
    virtual Sprite BackgroundSprite() const = 0;
    // Artifacts offered with the captain on the hiring screen (not yet registered); emptied once
    // they have been handed over.
    virtual std::vector<IArtifact*>& TmpArtifacts() = 0;
};

// A town's captains by unit kind: those hired and free, and those still to hire. The captains
// feature implements it from the captain settings (CaptainManager); BasicCaptainManager is the
// plain one a town gets without it (tests of the economy).
class ICaptainManager
{
public:
    // Gets whether the captain is now assigned.
    using OnFinished = std::function<void(bool assigned)>;

    virtual ~ICaptainManager() = default;

    // Builds the lists to hire and applies the saved captains to the town's units.
    virtual void GameStart(SimPort& port) = 0;
    // Needs the unit's level to reach the captain's UnlockLevel (else onFinished(false) at once).
    // A captain still to hire is bought through the spend flow and assigned on success; a hired
    // one is assigned at once, the unit's old captain removed. onFinished runs exactly once.
    virtual void AssignCaptain(SimUnit& unit, IPortCaptain& captain, OnFinished onFinished) = 0;
    // Only when it is the unit's captain: taken off the unit and back among the free or to-hire
    // captains.
    virtual void RemoveCaptain(SimUnit& unit, ICaptain& captain) = 0;
    // The hired, unassigned captains of the unit's kind (docks share one list); nullptr for other
    // units.
    virtual const std::vector<IPortCaptain*>* AvailableCaptains(const SimUnit& unit) const = 0;
    // The captains still to hire for the unit's kind; nullptr for other units.
    virtual const std::vector<IPortCaptain*>* CaptainsToBuy(const SimUnit& unit) const = 0;
};

} // namespace Ostrel::Game
