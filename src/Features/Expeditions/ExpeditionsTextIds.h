/*
 * Names the integer ids of the expedition screens' localized texts, so that code asks for a text
 * by constant instead of by bare number. The values are keys into the text data, so changing one
 * here alone selects another text or none.
 */
#pragma once

#include <cstdint>

// The expedition screens' texts (data/Texts/Expeditions.*.txt); 20200030 is the rank of an artifact.
namespace Ostrel::Game::ExpeditionsTextIds
{
inline constexpr int32_t Rank = 20200030;
// "{0}" ships needed.
inline constexpr int32_t Requirement = 20500202;
inline constexpr int32_t None = 20500406;
// "{0}" is the duration.
inline constexpr int32_t Sent = 20500407;
// From here to Locked the ids run from 20500101 to 20500116 without a gap or a repeat.
inline constexpr int32_t Duration = 20500101;
inline constexpr int32_t Send = 20500102;
inline constexpr int32_t Claim = 20500103;
inline constexpr int32_t Picks = 20500104;
inline constexpr int32_t ExclusivePicks = 20500105;
inline constexpr int32_t ExclusiveShips = 20500106;
inline constexpr int32_t BackIn = 20500107;
inline constexpr int32_t BonusCaption = 20500108;
inline constexpr int32_t BonusShips = 20500109;
inline constexpr int32_t BonusPicks = 20500110;
inline constexpr int32_t SentCaption = 20500111;
inline constexpr int32_t RewardCaption = 20500112;
inline constexpr int32_t PicksLeft = 20500113;
inline constexpr int32_t MorePicks = 20500114;
inline constexpr int32_t DefaultReward = 20500115;
inline constexpr int32_t Locked = 20500116;
} // namespace Ostrel::Game::ExpeditionsTextIds
