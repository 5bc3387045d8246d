#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// The chest screen's texts (data/Texts/Chests and Progress).
struct ChestTextIds
{
    // "x{0} reward": the ad doubling's caption ({0} is the multiplier).
    static constexpr int32_t AdsCaption = 20200100;
    // The gem doubling's captions: any multiplier ({0}), twice, three times.
    static constexpr int32_t PremiumCaption = 20200102;
    static constexpr int32_t PremiumDouble = 20200104;
    static constexpr int32_t PremiumTriple = 20200106;
    // The gem confirmation of the doubling.
    static constexpr int32_t PremiumConfirm = 20705035;
    // The rarity headers: free, basic, epic, legendary.
    static constexpr int32_t FreeHeader = 20200120;
    static constexpr int32_t BasicHeader = 20200121;
    static constexpr int32_t EpicHeader = 20200122;
    static constexpr int32_t LegendaryHeader = 20200123;
    // The buttons: open, OK, OK without the doubling.
    static constexpr int32_t Open = 20200124;
    static constexpr int32_t Ok = 20109001;
};

} // namespace Ostrel::Game
