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
// step, DOCK_BUILD); the tutorial layer owns the names of the steps.
class TutorialSetup
{
public:
    int32_t Version = 0;
    int32_t CurrentStep = 0;

    static void DescribeType(Shared::Json::TypeBuilder<TutorialSetup>& t);
};

} // namespace Ostrel::Game
