#pragma once

#include "Simulation/Enums/AssignmentType.h"

class SimUnit;

// The kind of a town's unit as captains, artifacts and boosters name it: Production, Stable or
// Dock; All for a unit of no such kind.
AssignmentType UnitAssignment(const SimUnit& unit);
