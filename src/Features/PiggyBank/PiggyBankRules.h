#pragma once

#include "Simulation/Numbers/Currency.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ostrel::Game
{

class GeneralReward;

// The plain rules of the piggy bank's widget and breaking screen.
class PiggyBankRules
{
public:
    static constexpr int32_t MAX_CLICKS = 10;
    // Delays up to this refresh at once.
    static constexpr float IMMEDIATE_DELAY = 0.0001f;

    // The widget's star part: the stars shown (clamped to 0..threshold), the bar's fill and the
    // "stars / threshold" label with thousands separators.
    struct Progress
    {
        int32_t Stars = 0;
        float Fill = 0.0f;
        std::string Label;
    };
    static Progress StarProgress(int32_t stars, int32_t threshold);
    // The first gem reward of a level's list; none when it has none (the widget keeps the last).
    static std::optional<Currency> GemReward(const std::vector<std::unique_ptr<GeneralReward>>& rewards);
    // The breaking progress after taps (0..1).
    static float BreakProgress(int32_t clicks);
    // The gems flying for a gem reward: 6 plus a hundredth of the whole gems, at most 10.
    static int32_t GemFlyovers(const Currency& gems);
};

} // namespace Ostrel::Game
