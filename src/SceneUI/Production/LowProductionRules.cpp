/*
 * Turns plain numbers and flags into what a unit's panel shows, and sums the output of a port's
 * docks. No function here keeps state between calls. Warn, HighlightOf and OfferAd share the
 * strict test level < recommended, so a unit exactly at its recommended level gets none of the
 * three.
 */
#include "SceneUI/Production/LowProductionRules.h"

#include "Shared/StringExtension.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/SimData.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "Utils/TextDatabase.h"

#include <algorithm>

namespace Ostrel::Game
{

LargeNumber LowProductionRules::DockReference(const SimPort& port)
{
    LargeNumber sum;
    for (const std::unique_ptr<SimDock>& dock : port.Docks())
    {
        // A dock without level data adds nothing, because its output is read through
        // CurrentLevelData.
        if (dock->IsActiveOrRebuilding() && dock->SimData().CurrentLevelData)
            sum += dock->SimData().CurrentLevelData->ValuePerSec;
    }
    return sum;
}

bool LowProductionRules::Warn(bool levelLow, int32_t level, int32_t recommended)
{
    return levelLow && level < recommended;
}

LowProductionRules::Highlight LowProductionRules::HighlightOf(int32_t level, int32_t recommended,
                                                              bool levelLow)
{
    const bool below = level < recommended;
    // Level 3 of a recommended 5 gives {true, false} when low and {true, true} when not; level 5
    // gives {false, false}.
    return {below, below && !levelLow};
}

bool LowProductionRules::OfferAd(bool automated, bool bubbleVisibleOrPending, int32_t level,
                                 int32_t recommended, bool hintVisible, bool canUseAds)
{
    return automated && !bubbleVisibleOrPending && level < recommended && !hintVisible && canUseAds;
}

float LowProductionRules::BadgeProgress(bool active, double secondsLeft, double maxDurationSeconds)
{
    // Tested before the division, so a zero duration never divides. 30 s left of 120 gives 0.25;
    // 150 s left is clamped to 1.
    if (!active || maxDurationSeconds <= 0.0)
        return 0.0f;
    return float(std::clamp(secondsLeft / maxDurationSeconds, 0.0, 1.0));
}

std::string LowProductionRules::WarningText(int32_t level)
{
    return Shared::StringExtension::FastFormat(Shared::TextDatabase::Localize(WARNING_TEXT_ID),
                                               GuiStringBuilder::Get(int64_t(level), true));
}

} // namespace Ostrel::Game
