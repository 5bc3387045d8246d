#pragma once

#include <cstdint>

namespace Ostrel::Shared::Json
{
template <typename T>
class TypeBuilder;
}

namespace Ostrel::Game
{

// The tutorial's progress. CurrentStep holds the tutorial director's step number (0 = the first
// step, DOCK_BUILD); the tutorial layer owns the names of the steps. ExclusiveShipGiftClaimed is set
// in the same frame as the gifted ship's blueprints are added, so every save that holds the gift
// also says it was claimed, and the gift is never offered twice.
class TutorialSetup
{
public:
    int32_t Version = 0;
    int32_t CurrentStep = 0;
    bool ExclusiveShipGiftClaimed = false;

    static void DescribeType(Shared::Json::TypeBuilder<TutorialSetup>& t);
};

} // namespace Ostrel::Game
