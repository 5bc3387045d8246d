#pragma once

#include <cstdint>
#include <string>

namespace Ostrel::Game
{

// What the promotion marker shows for a town: the promote button while the town is open and enough
// of its docks work for the next tier, otherwise the tier label once the town was promoted at least
// once (tier above 0), else nothing. The label shows the tier counted from 1 for the first town
// state (tier 0 is "1", tier 1 is "2").
class PromoteRules
{
public:
    // Seconds between two refreshes of the marker (its first runs when it is shown).
    static constexpr float REFRESH_INTERVAL = 2.0f;
    // The label's text: "{0}" is the shown tier.
    static constexpr int32_t TIER_TEXT_ID = 10030182;

    struct State
    {
        bool ShowButton = false;
        bool ShowTier = false;
        bool operator==(const State&) const = default;
    };

    static State Evaluate(bool townAvailable, bool promotionEnabled, int32_t townTier);
    // The tier as the label shows it (tier + 1).
    static int32_t ShownTier(int32_t townTier) { return townTier + 1; }
    // The label's text in the current language.
    static std::string TierText(int32_t townTier);
};

} // namespace Ostrel::Game
