/*
 * Names the options texts by number, 20400310 to 20400318 without a gap; as inline constants they
 * can be included from several source files without clashing definitions.
 */
#pragma once

#include <cstdint>

namespace Ostrel::Game::OptionsTextIds
{

inline constexpr int32_t OptionsCaption = 20400310;
inline constexpr int32_t GemConfirm = 20400311;
inline constexpr int32_t LowBattery = 20400312;
inline constexpr int32_t Language = 20400313;
inline constexpr int32_t Privacy = 20400314;
inline constexpr int32_t Terms = 20400315;
inline constexpr int32_t ChangeNameCaption = 20400316;
inline constexpr int32_t Confirm = 20400317;
inline constexpr int32_t NameLabel = 20400318;

} // namespace Ostrel::Game::OptionsTextIds
