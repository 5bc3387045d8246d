#pragma once

#include "Features/Notifications/NotificationsPart.h"

namespace Ostrel::Game
{

// The world map marker's view of the running game: the player's towns, stars and money, the
// expeditions' unlock, whether one waits on the map, and the race's unlock.
class RootMapNotifications final : public ::SceneUI::NotificationMapSource
{
public:
    const DataWorld* World() const override;
    int32_t Stars() const override;
    bool HasEnough(const Currency& cost) const override;
    bool ExpeditionUnlocked() const override;
    bool ExpeditionReady() const override;
    int32_t RaceUnlockStars() const override;
    bool RaceUnlocked() const override;
};

} // namespace Ostrel::Game
