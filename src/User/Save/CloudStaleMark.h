#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Ostrel::Game
{

// That this device's line of saves is behind the cloud: a run found in the player's cloud record
// a copy with counter Counter that this device never loaded (another device's progress). Kept in
// the device preferences across runs, so that no later run of this device replaces that copy,
// whatever its own counters: its next start offers the cloud copy first, and its saves go to
// the cloud again only once a run has loaded a copy of the cloud's line (counter >= Counter) and
// saved it above every counter of this device. Main thread only.
class CloudStaleMark
{
public:
    static constexpr std::string_view PrefsKey = "User.CloudStale";

    std::string UserID;
    uint64_t Counter = 0;

    // The mark for that user, or none (no mark, or one of another account).
    static std::optional<CloudStaleMark> For(std::string_view userId);
    // Marks the user's line stale against the cloud counter (a higher counter already marked
    // stays); stored at once.
    static void Mark(std::string_view userId, uint64_t counter);
    // The device's line has caught up with the cloud's.
    static void Clear();
};

} // namespace Ostrel::Game
