/*
 * Works out what a town marker shows from the arguments alone: starting state, star count, bar
 * fill, label, glow, and whether a tap leads to the unlock screen. TownGlowWatch alone keeps
 * state, the readiness of its last look, and asks GlowOf for a glow when that changes.
 */
#include "SceneUI/WorldMap/TownUIRules.h"

#include <algorithm>
#include <cmath>

namespace SceneUI
{
namespace
{

// 12345 is written "12,345".
std::string Grouped(int32_t value)
{
    // Widened before negating, because the negated lowest int32_t does not fit in 32 bits.
    std::string digits = std::to_string(value < 0 ? -int64_t(value) : int64_t(value));
    // Working from the right keeps the remaining positions valid: 1234567 gets commas at 4, then
    // at 1.
    for (int64_t at = int64_t(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(size_t(at), ",");
    return value < 0 ? "-" + digits : digits;
}

} // namespace

TownUIState TownUIRules::StartState(bool townKnown, bool unlocked, int32_t stars, int32_t unlockStars)
{
    if (!townKnown)
        return TownUIState::ComingSoon;
    if (unlocked)
        return TownUIState::Unlocked;
    return stars < unlockStars ? TownUIState::StarLocked : TownUIState::Locked;
}

int32_t TownUIRules::SettledStars(int32_t stars, int32_t unlockStars)
{
    // The inner max keeps the bounds in order, as std::clamp requires: a requirement of -5 settles
    // on 0.
    return std::clamp(stars, 0, std::max(unlockStars, 0));
}

int32_t TownUIRules::CountedStars(int32_t from, int32_t to, float elapsed)
{
    const float t = std::clamp(elapsed / COUNT_SECONDS, 0.0f, 1.0f);
    // From 10 to 20 at 0.25 s: 2.5 rounds to 3, so 13 shows.
    return from + int32_t(std::lround(float(to - from) * t));
}

float TownUIRules::StarBar(int32_t shown, int32_t unlockStars)
{
    if (unlockStars <= 0)
        return 1.0f;
    return std::clamp(float(shown) / float(unlockStars), 0.0f, 1.0f);
}

std::string TownUIRules::StarLabel(int32_t shown, int32_t unlockStars, bool groupSeparators)
{
    if (groupSeparators)
        return Grouped(shown) + " / " + Grouped(unlockStars);
    return std::to_string(shown) + " / " + std::to_string(unlockStars);
}

TownGlow TownUIRules::GlowOf(bool ready, double seconds, double minAdsSeconds, double maxSeconds)
{
    if (!ready)
        return TownGlow::None;
    if (seconds < minAdsSeconds)
        return TownGlow::Glow;
    return seconds < maxSeconds - 1.0 ? TownGlow::Big : TownGlow::SuperBig;
}

std::optional<TownGlow> TownGlowWatch::Look(bool ready, double seconds, double minAdsSeconds,
                                            double maxSeconds)
{
    // An empty optional equals neither true nor false, so the first look passes. While readiness
    // stays true, more seconds alone do not change the glow.
    if (m_Ready == ready)
        return std::nullopt;
    m_Ready = ready;
    return TownUIRules::GlowOf(ready, seconds, minAdsSeconds, maxSeconds);
}

bool TownUIRules::TapOpensUnlockScreen(TownUIState state)
{
    return state == TownUIState::StarLocked || state == TownUIState::Locked;
}

} // namespace SceneUI
