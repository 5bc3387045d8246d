/*
 * Hands the expedition manager's calls on to the services of the running game, one service per
 * method. The only state kept is the player pointer, which the saves and the town statistics go
 * through; the rest reaches static or global services. The reward service is asked for anew in
 * each call that uses it, so creating, claiming and the artifact lookup follow whichever model is
 * current at that moment.
 */
#include "Features/Expeditions/ExpeditionGameHost.h"

#include "Plugins/Analytics/Analytics.h"
#include "Plugins/Notifications/MobileNotifications.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "User/Components/UserStatistics.h"
#include "User/RewardService.h"
#include "User/User.h"
#include "Utils/CachedDateTime.h"
#include "engine/Core/Random.h"

namespace Ostrel::Game
{

Shared::DateTime ExpeditionGameHost::FrameUtcNow() const
{
    return CachedDateTime::UtcNow();
}

Shared::DateTime ExpeditionGameHost::UtcNow() const
{
    return Shared::DateTime::UtcNow();
}

// The argument types pick the overload: RandomRange(0, 3) gives 0, 1 or 2, while RandomRange(0.0f,
// 3.0f) may also reach 3.
int32_t ExpeditionGameHost::RandomRange(int32_t minInclusive, int32_t maxExclusive)
{
    return Engine::Random::Range(minInclusive, maxExclusive);
}

float ExpeditionGameHost::RandomRange(float minInclusive, float maxInclusive)
{
    return Engine::Random::Range(minInclusive, maxInclusive);
}

void ExpeditionGameHost::RequestSave()
{
    m_User->RequestSave(true);
}

bool ExpeditionGameHost::Unlocked() const
{
    return GameServices::Unlocks().ExpeditionUnlocked();
}

std::unique_ptr<GeneralReward> ExpeditionGameHost::CreateReward(const GeneralRewardDefinition& definition,
                                                                ::SimPort* port)
{
    return RewardService::Current().Create(definition, port);
}

void ExpeditionGameHost::Claim(const GeneralRewardHelper::RewardList& rewards, std::string_view source,
                               ::SimPort* port)
{
    RewardService::Current().Claim(rewards, source, {}, port);
}

IArtifactManager* ExpeditionGameHost::Artifacts() const
{
    // The game's reward model is also the host the rewards are made over.
    const auto* host = dynamic_cast<const IRewardHost*>(&RewardService::Current());
    // The pointer form of dynamic_cast yields nullptr instead of throwing, so a reward model that
    // is not an IRewardHost simply has no artifact inventory.
    return host != nullptr ? host->Artifacts() : nullptr;
}

::Statistics* ExpeditionGameHost::TownStatistics(const Shared::SettingsID& town)
{
    auto* statistics = m_User->Get<UserStatistics>();
    // Get returns a reference, so only a player without the UserStatistics component leads to
    // nullptr.
    return statistics != nullptr ? &statistics->Get(town) : nullptr;
}

void ExpeditionGameHost::ExpeditionStarted(std::string_view id, double duration)
{
    Analytics::ExpeditionStart(id, duration);
}

void ExpeditionGameHost::ExpeditionEnded(std::string_view id)
{
    Analytics::ExpeditionEnd(id);
}

void ExpeditionGameHost::RequestNotificationPermissions()
{
    // The platform asks nothing: the routine ends at once.
    Engine::Routine request = MobileNotifications::RequestPermissions();
}

// The returned handle is what ends the subscription, so whatever the handler captures must stay
// alive until UnsubscribeSchedule is called with it.
int32_t ExpeditionGameHost::SubscribeSchedule(std::function<void()> handler)
{
    return MobileNotifications::OnSchedule().Subscribe(std::move(handler));
}

void ExpeditionGameHost::UnsubscribeSchedule(int32_t handle)
{
    MobileNotifications::OnSchedule().Unsubscribe(handle);
}

bool ExpeditionGameHost::ScheduleNotification(std::string_view identifier,
                                              MobileNotifications::ECategory category, Shared::TimeSpan delay)
{
    return Ostrel::MobileNotifications::TryScheduleNotification(identifier, category, delay);
}

} // namespace Ostrel::Game
