#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// A unit's notification checker as its visual, its overlay and the unit screens read it: whether
// a better captain or better artifacts wait for the unit. Made for each unit visual through the
// port world's host (none by default: no marker).
class IUnitNotifications
{
public:
    virtual ~IUnitNotifications() = default;
    virtual bool AnyNotification() = 0;
    virtual bool BetterCaptainAvailable() = 0;
    virtual bool BetterArtifactsAvailable() = 0;
    virtual bool BetterArtifactAvailable(int32_t slot) = 0;
    // The next query recomputes.
    virtual void ForceRefresh() = 0;
};

} // namespace Ostrel::Game
