/*
 * Names the numeric ids under which the race looks up its texts: they run from 20800000 to
 * 20800027 with a gap after 20800001, except for the last three, which lie in other number ranges.
 */
#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// The text ids of the race (data/Texts/Race.*.txt).
struct RaceTextIds
{
    static constexpr int32_t QuitCaption = 20800000;
    static constexpr int32_t QuitMessage = 20800001;
    // "{0}" is the race town's name.
    static constexpr int32_t StartCaption = 20800010;
    static constexpr int32_t RaceName = 20800011;
    static constexpr int32_t FinishCaption = 20800012;
    static constexpr int32_t Speed = 20800013;
    static constexpr int32_t SpeedBonus = 20800014;
    static constexpr int32_t Resting = 20800015;
    static constexpr int32_t NextRace = 20800016;
    static constexpr int32_t Recharge = 20800017;
    static constexpr int32_t FreeRecharge = 20800018;
    static constexpr int32_t Play = 20800019;
    static constexpr int32_t Rewards = 20800020;
    static constexpr int32_t WithReward = 20800021;
    static constexpr int32_t WithoutReward = 20800022;
    static constexpr int32_t Locked = 20800023;
    static constexpr int32_t Unlocked = 20800024;
    // The numbers run against the names here: Tutorial2 is 20800025 and Tutorial1 is 20800026, so
    // tutorial steps can't be derived by counting up from one id.
    static constexpr int32_t Tutorial2 = 20800025;
    static constexpr int32_t Tutorial1 = 20800026;
    static constexpr int32_t Contest = 20800027;
    // From here on the ids lie outside the 208000xx run, so a range check on that run would miss
    // them.
    static constexpr int32_t PlayerLabel = 20900210;
    // "{0}" is the race town's name.
    static constexpr int32_t NoShip = 24000130;
    static constexpr int32_t ChargeConfirmation = 20705060;
};

} // namespace Ostrel::Game
