#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// The texts of the offer popups and buttons (data/Texts/Offers.*.txt, and the shop's).
struct OffersTextIds
{
    static constexpr int32_t NotAvailable = 20700012;
    static constexpr int32_t OfferOver = 20700057;
    static constexpr int32_t PassDays = 20700080;
    static constexpr int32_t FailedCaption = 20700010;
    static constexpr int32_t FailedText = 20700008;
    static constexpr int32_t Buy = 20700300;
    static constexpr int32_t VIPCaption = 20700301;
    static constexpr int32_t NoInterstitials = 20700302;
    static constexpr int32_t BonusMoney = 20700303;
    static constexpr int32_t BonusFame = 20700304;
    static constexpr int32_t EndsIn = 20700305;
};

} // namespace Ostrel::Game
