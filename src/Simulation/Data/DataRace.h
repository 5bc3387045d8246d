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
    // A ship that raced: it rests for the race's ship cooldown from Date, when it last started a
    // race (UTC).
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

    // The screen announcing the opened race was confirmed; the in-race timing tutorial was shown.
    bool Unlocked = false;
    bool Tutorial = false;
    // The local day the counters belong to.
    Shared::DateTime Date;
    // Races started in the current charge; recharges used on Date (-1: the day's race town is not
    // chosen yet).
    int32_t Races = 0;
    int32_t Charges = 0;
    // The race town's index in the game's town list, -1 for none.
    int32_t Town = -1;
    // The place (0 to 2) of a finished race whose chest is not claimed yet, -1 for none.
    int32_t Reward = -1;
    std::vector<Cooldown> Cooldowns;
    // Where Reset sends its save request (not saved); the world links it.
    ISaveRequest* SaveRequest = nullptr;

    static void DescribeType(Shared::Json::TypeBuilder<DataRace>& t);
};

} // namespace Ostrel::Game
