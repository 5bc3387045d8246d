#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace SceneUI
{

// The rules of an expedition's marker beside its town, apart from any drawing: which slot shows an
// expedition, the locked part's fleet label and colour, and how often the running part refreshes.
class ExpeditionUIRules
{
public:
    static constexpr float REFRESH_LAST_HOUR = 0.5f;
    static constexpr float REFRESH_LONG = 30.0f;
    static constexpr double LAST_HOUR_SECONDS = 3600.0;

    // The marker slot of an expedition's destination among the town's markers; none beyond them.
    static std::optional<int32_t> SlotOf(int32_t destination, int32_t markerCount)
    {
        if (destination < 0 || destination >= markerCount)
            return std::nullopt;
        return destination;
    }

    struct LockedLabel
    {
        std::string Text;    // "{0} / {1}": the ships in port of those needed
        bool Enough = false; // the unlocked colour instead of the locked one
    };
    // progress: the unlock's share (0 .. 1) while locked, else 1; needed: the ships it asks for.
    static LockedLabel LockedLabelOf(float progress, int32_t needed);
    // Seconds until the running part refreshes again with that many seconds left.
    static float RefreshWait(double secondsLeft)
    {
        return secondsLeft < LAST_HOUR_SECONDS ? REFRESH_LAST_HOUR : REFRESH_LONG;
    }
};

} // namespace SceneUI
