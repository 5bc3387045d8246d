/*
 * Maps placement values to the text that names them in analytics, through one constant table and a
 * linear search.
 */
#include "Plugins/Ads/EAdsPlacement.h"

#include <array>
#include <string>
#include <utility>

namespace Ostrel::Game
{
namespace
{
using Entry = std::pair<EAdsPlacement, std::string_view>;
// A new enumerator needs a row here and a larger array size. Without a row it is reported as a
// number, and a size larger than the number of rows would add entries with value 0 and an empty
// name.
constexpr std::array<Entry, 20> Names = {{
    {EAdsPlacement::PlayerRankUp, "PlayerRankUp"},
    {EAdsPlacement::OfflineMoney, "OfflineMoney"},
    {EAdsPlacement::ChestOpen, "ChestOpen"},
    {EAdsPlacement::Expedition, "Expedition"},
    {EAdsPlacement::DockBuildSpeedUp, "DockBuildSpeedUp"},
    {EAdsPlacement::AdSlot, "AdSlot"},
    {EAdsPlacement::FreeChest, "FreeChest"},
    {EAdsPlacement::ShipRepaint, "ShipRepaint"},
    {EAdsPlacement::LowProductionAdOffer, "LowProductionAdOffer"},
    {EAdsPlacement::AdSlotFeatureUnlock, "AdSlotFeatureUnlock"},
    {EAdsPlacement::AdSlotDiamonds, "AdSlotDiamonds"},
    {EAdsPlacement::AdSlotBooster, "AdSlotBooster"},
    {EAdsPlacement::ChestInterstitial, "ChestInterstitial"},
    {EAdsPlacement::UpgradeInterstitial, "UpgradeInterstitial"},
    {EAdsPlacement::ChestInterstitialSlot1, "ChestInterstitialSlot1"},
    {EAdsPlacement::ChestInterstitialSlot2, "ChestInterstitialSlot2"},
    {EAdsPlacement::ChestInterstitialSlot3, "ChestInterstitialSlot3"},
    {EAdsPlacement::UpgradeInterstitialSlot1, "UpgradeInterstitialSlot1"},
    {EAdsPlacement::UpgradeInterstitialSlot2, "UpgradeInterstitialSlot2"},
    {EAdsPlacement::UpgradeInterstitialSlot3, "UpgradeInterstitialSlot3"},
}};
} // namespace

std::string EAdsPlacementName(EAdsPlacement placement)
{
    // The value 201 finds its row and gives "ChestInterstitialSlot2"; 99 matches no row, leaves
    // the loop and gives "99".
    for (const auto& [value, name] : Names)
    {
        if (value == placement)
            return std::string(name);
    }
    // A value without a name reads as its number, as an enumeration's text form does.
    return std::to_string(static_cast<int32_t>(placement));
}

} // namespace Ostrel::Game
