#pragma once

#include "Shared/DateTime.h"
#include "Shared/SettingsID.h"
#include "Shared/TimeSpan.h"
#include "Simulation/Boosters/GeneralRewardHelper.h"
#include "Simulation/Settings/NotificationCategory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

class PortSettings;
class SimPort;
class Statistics;

namespace Ostrel::Game
{

class GeneralRewardDefinition;
class IArtifactManager;

// One town as the expedition manager sees it: its id and settings, its economy (read anew, since a
// promotion rebuilds it), its fleet and whether the player has opened it.
class IExpeditionTown
{
public:
    virtual ~IExpeditionTown() = default;

    virtual const Shared::SettingsID& ID() const = 0;
    virtual const ::PortSettings* Settings() const = 0;
    // nullptr while the town has no simulation.
    virtual ::SimPort* SimPort() const = 0;
    virtual bool IsAvailable() const = 0;
    // Ships in service (docks active or being rebuilt), and the exclusive ones among the town's.
    virtual int32_t ShipsInService() const = 0;
    virtual int32_t ExclusiveShips() const = 0;
};

// What the expedition manager reaches of the running game: the clocks, the random source, the
// saves, the reward model, the statistics, the analytics and the notifications. The feature's part
// implements it over the game; tests hand in their own. Main thread only.
class IExpeditionHost
{
public:
    virtual ~IExpeditionHost() = default;

    // The UTC time of the current frame.
    virtual Shared::DateTime FrameUtcNow() const = 0;
    // The UTC time of the system clock now (a send's start time).
    virtual Shared::DateTime UtcNow() const = 0;
    // A uniform integer in [minInclusive, maxExclusive).
    virtual int32_t RandomRange(int32_t minInclusive, int32_t maxExclusive) = 0;
    // A uniform float in [minInclusive, maxInclusive].
    virtual float RandomRange(float minInclusive, float maxInclusive) = 0;

    // A forced save of the player.
    virtual void RequestSave() = 0;
    // The expeditions run only once the tutorial unlocked them.
    virtual bool Unlocked() const = 0;

    // A reward of the definition sized on the town; nullptr when it makes none.
    virtual std::unique_ptr<GeneralReward> CreateReward(const GeneralRewardDefinition& definition,
                                                        ::SimPort* port) = 0;
    // Grants the rewards with that analytics source.
    virtual void Claim(const GeneralRewardHelper::RewardList& rewards, std::string_view source,
                       ::SimPort* port) = 0;
    // The artifact inventory that makes the artifact cards' artifacts; nullptr without one.
    virtual IArtifactManager* Artifacts() const = 0;
    // The town's statistics; nullptr without a player.
    virtual ::Statistics* TownStatistics(const Shared::SettingsID& town) = 0;

    // The "expedition" analytics events.
    virtual void ExpeditionStarted(std::string_view id, double duration) = 0;
    virtual void ExpeditionEnded(std::string_view id) = 0;
    // The notification permission request after a send.
    virtual void RequestNotificationPermissions() = 0;
    // Subscribes to the notification service's reminder scheduling; returns the handle.
    virtual int32_t SubscribeSchedule(std::function<void()> handler) = 0;
    virtual void UnsubscribeSchedule(int32_t handle) = 0;
    // A local notification of the category after the delay; false when it failed.
    virtual bool ScheduleNotification(std::string_view identifier, MobileNotifications::ECategory category,
                                      Shared::TimeSpan delay) = 0;
};

} // namespace Ostrel::Game
