#pragma once

#include "Simulation/Numbers/LargeNumber.h"

#include <cstdint>
#include <functional>
#include <string>

class SimPort;

namespace Ostrel::Game
{

// The low-production help the farm's and the stable's panels share: how much the docks take, which
// level the unit should reach for it, and what the panel shows for that: the warning with its hint,
// the highlighted level text, the rewarded-ad offer and the slider of the running ad booster.
class LowProductionRules
{
public:
    // The warning's text: "{0}" is the recommended level.
    static constexpr int32_t WARNING_TEXT_ID = 30000030;
    // The check waits this long after the panel is shown before its first pass.
    static constexpr float CHECK_DELAY = 1.0f;
    // Below this share of the docks' need the unit is low (a warning), not just below.
    static constexpr double LOW_SHARE = 0.5;
    // The recommended level must give this many times the docks' need.
    static constexpr double ENOUGH_SHARE = 1.1;
    // The recommendation climbs in steps of this many levels.
    static constexpr int32_t LEVEL_STEP = 2;

    struct Recommendation
    {
        int32_t Level = -1;
        bool Low = false;
        bool operator==(const Recommendation&) const = default;
    };

    struct Highlight
    {
        bool Below = false;
        bool Small = false;
        bool operator==(const Highlight&) const = default;
    };

    // The output per second of the docks that are active or rebuilding.
    static LargeNumber DockReference(const SimPort& port);
    // The level the unit needs for reference, given its level, its last level, its current output
    // and the raw output of any level: its own level when it already gives the reference (or none is
    // asked); otherwise from its level up in steps of two, while below its last level and that
    // level gives less than 1.1 x the reference. Low when twice its output stays below the reference.
    static Recommendation Recommend(int32_t level, int32_t maxLevel, const LargeNumber& output,
                                    const LargeNumber& reference,
                                    const std::function<LargeNumber(int32_t)>& outputAt);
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
