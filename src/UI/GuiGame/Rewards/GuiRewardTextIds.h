#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// The text ids of the reward and unlock screens (data/Texts/Rewards.*.txt).
struct GuiRewardTextIds
{
    // An artifact's caption by the unit kind it serves.
    static constexpr int32_t ArtifactCaption = 20200015;
    static constexpr int32_t ProductionArtifactCaption = 20200020;
    static constexpr int32_t StableArtifactCaption = 20200025;
    // "{0}" is the rank counted from 1.
    static constexpr int32_t Rank = 20200030;
    // A running merge or booster whose time is over.
    static constexpr int32_t MergeReady = 20350045;
    static constexpr int32_t DefaultRewardDescription = 20300530;

    static constexpr int32_t RewardCaption = 20204001;
    static constexpr int32_t Claim = 20204002;
    static constexpr int32_t BlueprintName = 20204003;
    static constexpr int32_t FameName = 20204004;
    static constexpr int32_t MultiplierName = 20204005;
    static constexpr int32_t Unlock = 20204010;
    static constexpr int32_t MainGoods = 20204011;
    static constexpr int32_t StarsNeeded = 20204012;
    static constexpr int32_t TownInfo1 = 20204013;
    static constexpr int32_t TownInfo2 = 20204014;
    static constexpr int32_t CoalTownInfo = 20204015;
    static constexpr int32_t WelcomeCaption = 20204020;
    static constexpr int32_t WelcomeGift = 20204021;
    // The merging feature's name (the foundry's caption).
    static constexpr int32_t FoundryName = 10030006;
    static constexpr int32_t FoundryDescription = 20204031;
    static constexpr int32_t FoundryGiftCaption = 20204040;
    static constexpr int32_t FoundryGiftText = 20204041;
};

} // namespace Ostrel::Game
