/*
 * Maps a unit to its assignment kind by testing its runtime type against three classes in turn.
 */
#include "Simulation/Units/UnitAssignment.h"

#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"

AssignmentType UnitAssignment(const SimUnit& unit)
{
    // A class derived from SimProduction matches here too, since dynamic_cast accepts subclasses.
    if (dynamic_cast<const SimProduction*>(&unit) != nullptr)
        return AssignmentType::Production;
    if (dynamic_cast<const SimStable*>(&unit) != nullptr)
        return AssignmentType::Stable;
    if (dynamic_cast<const SimDock*>(&unit) != nullptr)
        return AssignmentType::Dock;
    return AssignmentType::All;
}
