#pragma once

// The spawners of the port scene's chests and ambient life, components of the port scene that the
// port drives: the chest models on the docks, the birds over the town and the sea animal beside
// the docks.
#include "Port/Life/AquaAnimals.h"
#include "Port/Life/Birds.h"
#include "Port/Life/ChestVisual.h"
