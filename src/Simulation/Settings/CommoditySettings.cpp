/*
 * Registers the commodity kind's one own field, its name, on top of the Settings base.
 */
#include "Simulation/Settings/CommoditySettings.h"

namespace Ostrel::Game
{

void CommoditySettings::DescribeType(Shared::Json::TypeBuilder<CommoditySettings>& t)
{
    t.Name("Ostrel.Game.CommoditySettings")
        .Base<Settings>()
        .Field("CommodityName", &CommoditySettings::CommodityName);
}

} // namespace Ostrel::Game
