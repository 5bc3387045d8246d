/*
 * Describes the ambient-life tuning classes to the JSON type builder, pairing each field's text
 * name with its member pointer. The names are plain strings, so renaming a member in C++ does not
 * change the name registered for it.
 */
#include "Simulation/Settings/AmbientLifeSetup.h"

namespace Ostrel::Game
{

// The type is registered as Dog+Setup in Ostrel.Game, not under the C++ name DogSetup; a lookup by
// type name needs the registered form.
void DogSetup::DescribeType(Shared::Json::TypeBuilder<DogSetup>& t)
{
    t.Name("Ostrel.Game.Dog+Setup")
        .Field("MinSleepTime", &DogSetup::MinSleepTime)
        .Field("MaxSleepTime", &DogSetup::MaxSleepTime)
        .Field("TapSleepTimeReduction", &DogSetup::TapSleepTimeReduction)
        .Field("MinActionsPerCycle", &DogSetup::MinActionsPerCycle)
        .Field("MaxActionsPerCycle", &DogSetup::MaxActionsPerCycle)
        .Field("RewardAsPortProduction", &DogSetup::RewardAsPortProduction)
        .Field("RewardDelay", &DogSetup::RewardDelay);
}

void BirdSpawnerSetup::DescribeType(Shared::Json::TypeBuilder<BirdSpawnerSetup>& t)
{
    t.Name("Ostrel.Game.BirdSpawner+Setup")
        .Field("InitExtraSpawnTime", &BirdSpawnerSetup::InitExtraSpawnTime)
        .Field("MinSpawnTime", &BirdSpawnerSetup::MinSpawnTime)
        .Field("MaxSpawnTime", &BirdSpawnerSetup::MaxSpawnTime)
        .Field("MinRewardAsPortProduction", &BirdSpawnerSetup::MinRewardAsPortProduction)
        .Field("MaxRewardAsPortProduction", &BirdSpawnerSetup::MaxRewardAsPortProduction);
}

// Unlike the birds' description this one has WaitForCollectTime. The other five names match, but
// the member pointers belong to a separate class, so a field added to one is not added to the
// other.
void AquaAnimalSpawnerSetup::DescribeType(Shared::Json::TypeBuilder<AquaAnimalSpawnerSetup>& t)
{
    t.Name("Ostrel.Game.AquaAnimalSpawner+Setup")
        .Field("InitExtraSpawnTime", &AquaAnimalSpawnerSetup::InitExtraSpawnTime)
        .Field("MinSpawnTime", &AquaAnimalSpawnerSetup::MinSpawnTime)
        .Field("MaxSpawnTime", &AquaAnimalSpawnerSetup::MaxSpawnTime)
        .Field("WaitForCollectTime", &AquaAnimalSpawnerSetup::WaitForCollectTime)
        .Field("MinRewardAsPortProduction", &AquaAnimalSpawnerSetup::MinRewardAsPortProduction)
        .Field("MaxRewardAsPortProduction", &AquaAnimalSpawnerSetup::MaxRewardAsPortProduction);
}

} // namespace Ostrel::Game
