#pragma once

#include "Shared/DateTime.h"

#include <cstdint>

namespace Ostrel::Shared::Json
{
template <typename T>
class TypeBuilder;
}

namespace Ostrel::Game
{

// The world map's pick-ups claimed on the day of Date.
class DataMapRewards
{
public:
    Shared::DateTime Date;
    int32_t ClaimedDiamonds = 0;
    int32_t ClaimedRewards = 0;

    static void DescribeType(Shared::Json::TypeBuilder<DataMapRewards>& t);
};

} // namespace Ostrel::Game
