#pragma once

#include "Shared/Json/TypeBuilder.h"
#include <cstdint>

namespace Ostrel::Game
{

// The tuning of the port's ambient life, held by the generic settings: the dog (Dog::Setup), the
// birds (BirdSpawner::Setup) and the sea animals (AquaAnimalSpawner::Setup). Times are seconds;
// rewards are seconds of the town's income.

class DogSetup
{
public:
    float MinSleepTime = 20.0f;
    float MaxSleepTime = 40.0f;
    float TapSleepTimeReduction = 5.0f;
    int32_t MinActionsPerCycle = 3;
    int32_t MaxActionsPerCycle = 6;
    float RewardAsPortProduction = 0.01f;
    float RewardDelay = 0.5f;

    static void DescribeType(Shared::Json::TypeBuilder<DogSetup>& t);
};

class BirdSpawnerSetup
{
public:
    float InitExtraSpawnTime = 20.0f;
    float MinSpawnTime = 20.0f;
    float MaxSpawnTime = 40.0f;
    float MinRewardAsPortProduction = 0.01f;
    float MaxRewardAsPortProduction = 0.01f;

    static void DescribeType(Shared::Json::TypeBuilder<BirdSpawnerSetup>& t);
};

class AquaAnimalSpawnerSetup
{
public:
    float InitExtraSpawnTime = 5.0f;
    float MinSpawnTime = 10.0f;
    float MaxSpawnTime = 10.0f;
    float WaitForCollectTime = 5.0f;
    float MinRewardAsPortProduction = 1.0f;
    float MaxRewardAsPortProduction = 2.0f;

    static void DescribeType(Shared::Json::TypeBuilder<AquaAnimalSpawnerSetup>& t);
};

} // namespace Ostrel::Game
