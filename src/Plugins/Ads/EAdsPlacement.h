#pragma once

#include <cstdint>
#include <string>

namespace Ostrel::Game
{

// Where an ad is requested. Values below 100 are rewarded placements, 100 and above interstitial
// ones (the 2xx values are the two interstitial placements of each interstitial slot 1 to 3). The
// enumerator's name is what analytics receives.
enum class EAdsPlacement : int32_t
{
    PlayerRankUp = 0,
    OfflineMoney = 1,
    ChestOpen = 2,
    Expedition = 3,
    DockBuildSpeedUp = 4,
    AdSlot = 5,
    FreeChest = 6,
    ShipRepaint = 7,
    LowProductionAdOffer = 8,
    AdSlotFeatureUnlock = 9,
    AdSlotDiamonds = 10,
    AdSlotBooster = 11,
    ChestInterstitial = 100,
    UpgradeInterstitial = 101,
    ChestInterstitialSlot1 = 200,
    ChestInterstitialSlot2 = 201,
    ChestInterstitialSlot3 = 202,
    UpgradeInterstitialSlot1 = 210,
    UpgradeInterstitialSlot2 = 211,
    UpgradeInterstitialSlot3 = 212,
};

// The enumerator's name ("AdSlotDiamonds"); the number as text for a value that names none.
std::string EAdsPlacementName(EAdsPlacement placement);

inline bool IsInterstitialPlacement(EAdsPlacement placement)
{
    return static_cast<int32_t>(placement) >= 100;
}

} // namespace Ostrel::Game
