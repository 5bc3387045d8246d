/*
 * Reads the kind of a unit from the bits of its id and names it, so 4099 gives "DOCK.3" and the
 * bare town id 4096 gives "UNKNOWN.4096".
 */
#include "Simulation/SimIdHelper.h"

std::string SimIdHelper::IDToString(int32_t id)
{
    if (IsProduction(id))
        return "PRODUCTION";
    if (IsStable(id))
        return "STABLE";
    if (IsDock(id))
        return "DOCK." + std::to_string(DockIndex(id));
    return "UNKNOWN." + std::to_string(id);
}

std::string SimIdHelper::AssetType(int32_t id)
{
    if (IsProduction(id))
        return "PRODUCTION";
    if (IsStable(id))
        return "STABLE";
    return IsDock(id) ? "DOCK" : "UNKNOWN";
}
