#pragma once

#include "Simulation/Numbers/LargeNumber.h"

#include <cstdint>
#include <string>

class SimPort;

namespace Ostrel::Game
{

// The low-production help the farm's and the stable's panels share: how much the docks take and,
// for the level the unit should reach (RecommendedLevel), what the panel shows: the warning with its hint,
// the highlighted level text, the rewarded-ad offer and the slider of the running ad booster.
class LowProductionRules
{
public:
    // The warning's text: "{0}" is the recommended level.
    static constexpr int32_t WARNING_TEXT_ID = 30000030;
    // The check waits this long after the panel is shown before its first pass.
    static constexpr float CHECK_DELAY = 1.0f;

    struct Highlight
    {
        bool Below = false;
        bool Small = false;
        bool operator==(const Highlight&) const = default;
    };

    // The output per second of the docks that are active or rebuilding.
    static LargeNumber DockReference(const SimPort& port);
    // The warning shows while the unit is low and below the recommended level.
    static bool Warn(bool levelLow, int32_t level, int32_t recommended);
    // The level text is highlighted below the recommended level; the small mark only when it is
    // not low.
    static Highlight HighlightOf(int32_t level, int32_t recommended, bool levelLow);
    // The rewarded-ad offer shows for a unit with a captain when no captain bubble is up or due,
    // it is below the recommended level, the low-production hint is not shown and the ad booster
    // may be used.
    static bool OfferAd(bool automated, bool bubbleVisibleOrPending, int32_t level, int32_t recommended,
                        bool hintVisible, bool canUseAds);
    // The running booster's slider: the share of its duration left, 0..1; 0 when it is not active
    // or has no duration.
    static float BadgeProgress(bool active, double secondsLeft, double maxDurationSeconds);
    // The warning's text for a level in the current language.
    static std::string WarningText(int32_t level);
};

} // namespace Ostrel::Game
