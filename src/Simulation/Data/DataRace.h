#pragma once

#include "Shared/DateTime.h"
#include "Simulation/Data/ISaveRequest.h"

#include <cstdint>
#include <vector>

namespace Ostrel::Shared::Json
{
template <typename T>
class TypeBuilder;
}

namespace Ostrel::Game
{

// The state of the ship race mini-game.
class DataRace
{
public:
    // A ship that raced and rests until Date.
    class Cooldown
    {
    public:
        uint32_t UID = 0;
        Shared::DateTime Date;

        static void DescribeType(Shared::Json::TypeBuilder<Cooldown>& t);
    };

    // A new race day: no races run, charges not counted yet (-1), the date the cached local now;
    // asks for a save of the world.
    void Reset();

    bool Unlocked = false;
    bool Tutorial = false;
    Shared::DateTime Date;
    int32_t Races = 0;
    int32_t Charges = 0;
    // Town of the running race and its reward, -1 for none.
    int32_t Town = -1;
    int32_t Reward = -1;
    std::vector<Cooldown> Cooldowns;
    // Where Reset sends its save request (not saved); the world links it.
    ISaveRequest* SaveRequest = nullptr;

    static void DescribeType(Shared::Json::TypeBuilder<DataRace>& t);
};

} // namespace Ostrel::Game
