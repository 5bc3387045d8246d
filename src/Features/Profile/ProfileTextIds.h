/*
 * Names the text IDs that ProfileBuilders passes to labels, buttons and popup frames.
 */
#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// The captions of the rank-up screen, the player's profile and page.
struct ProfileTextIds
{
    // The number picks the text shown, so changing one changes the caption wherever its name is
    // used. The run is not gapless: 20110023 has no name here, and LevelUp lies in another range.
    static constexpr int32_t RankUpCaption = 20110011;
    static constexpr int32_t Reward = 20110012;
    static constexpr int32_t Claim = 20110013;
    static constexpr int32_t NoThanks = 20110014;
    static constexpr int32_t PlayerCaption = 20110015;
    static constexpr int32_t Prestige = 20110016;
    static constexpr int32_t PlayingTime = 20110017;
    static constexpr int32_t ShipsOwned = 20110018;
    static constexpr int32_t MusicOff = 20110019;
    static constexpr int32_t SoundsOff = 20110020;
    static constexpr int32_t Options = 20110021;
    static constexpr int32_t ChangeName = 20110022;
    static constexpr int32_t Rank = 20110024;
    static constexpr int32_t LevelUp = 20100066;
};

} // namespace Ostrel::Game
