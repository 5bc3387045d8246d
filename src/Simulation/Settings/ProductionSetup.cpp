/*
 * Maps the JSON keys of a unit's level-1 values to their members.
 */
#include "Simulation/Settings/ProductionSetup.h"

#include "Shared/Json/TypeBuilder.h"

void ProductionInitValue::DescribeType(Ostrel::Shared::Json::TypeBuilder<ProductionInitValue>& t)
{
    // The build and debris values of the docks subclass get no key here; they are filled in by
    // computation, not read.
    t.Name("ProductionInitValue")
        .Field("MaxLevel", &ProductionInitValue::MaxLevel)
        .Field("ValuePerSec", &ProductionInitValue::ValuePerSec)
        .Field("Cost", &ProductionInitValue::Cost)
        .Field("UnlockCost", &ProductionInitValue::UnlockCost)
        .Field("LoadTime", &ProductionInitValue::LoadTime)
        .Field("TravelTime", &ProductionInitValue::TravelTime)
        .Field("UnloadTime", &ProductionInitValue::UnloadTime)
        .Field("Workers", &ProductionInitValue::Workers);
}
