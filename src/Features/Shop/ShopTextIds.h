#pragma once

#include <cstdint>

namespace Ostrel::Game::ShopTextIds
{

// The shop's own captions and headers (data/Texts/Shop.*.txt).
inline constexpr int32_t ShopCaption = 20700001;
inline constexpr int32_t SpendGemsCaption = 20700002;
inline constexpr int32_t MissingCoalCaption = 20700003;
inline constexpr int32_t PurchaseDoneCaption = 20700004;
inline constexpr int32_t PurchaseDoneText = 20700005;
inline constexpr int32_t MissingCoalText = 20700006;
inline constexpr int32_t Confirm = 20700007;
// The category headers, in the order of ShopRules::CATEGORIES.
inline constexpr int32_t CategoryHeaders = 20700020;
inline constexpr int32_t Ok = 20109001;
inline constexpr int32_t Offline = 20700012;

} // namespace Ostrel::Game::ShopTextIds
