/*
 * Names the text ids as compile-time constants, so that code refers to a text by its role instead
 * of a bare number.
 */
#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// The texts of the offline-money screens (data/Texts/OfflineMoney.*.txt, and the shared ones).
struct OfflineMoneyTextIds
{
    // The compiler cannot check these values against the text data, so an id changed there must be
    // changed here too.
    static constexpr int32_t Caption = 20200110;
    static constexpr int32_t TutorialCaption = 20200111;
    static constexpr int32_t TutorialText = 20200112;
    static constexpr int32_t TimeAway = 20200115;
    static constexpr int32_t MaxTime = 20200116;
    static constexpr int32_t RewardAfterStart = 20100140;
    static constexpr int32_t RewardWhileAway = 20100141;
    static constexpr int32_t ExclusiveShips = 20100081;
    static constexpr int32_t SuperBonus = 20100082;
    static constexpr int32_t Multiplier = 20200100;
    static constexpr int32_t PremiumConfirmation = 20705040;
    static constexpr int32_t Ok = 20109001;
    static constexpr int32_t NoAdAvailable = 30001000;
};

} // namespace Ostrel::Game
