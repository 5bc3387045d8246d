#pragma once

#include "Features/Expeditions/ExpeditionHost.h"

namespace Ostrel::Game
{

class User;

// The expedition manager's host over the running game: the frame's and the system's UTC clock, the
// engine's random source, the player's forced saves and statistics, the installed reward model
// (whose artifact inventory makes the artifact cards), the tutorial's unlock flag, the analytics
// and the local notifications.
class ExpeditionGameHost final : public IExpeditionHost
{
public:
    // The player must outlive the host.
    explicit ExpeditionGameHost(User& user) : m_User(&user) {}

    Shared::DateTime FrameUtcNow() const override;
    Shared::DateTime UtcNow() const override;
    int32_t RandomRange(int32_t minInclusive, int32_t maxExclusive) override;
    float RandomRange(float minInclusive, float maxInclusive) override;
    void RequestSave() override;
    bool Unlocked() const override;
    std::unique_ptr<GeneralReward> CreateReward(const GeneralRewardDefinition& definition,
                                                ::SimPort* port) override;
    void Claim(const GeneralRewardHelper::RewardList& rewards, std::string_view source,
               ::SimPort* port) override;
    IArtifactManager* Artifacts() const override;
    ::Statistics* TownStatistics(const Shared::SettingsID& town) override;
    void ExpeditionStarted(std::string_view id, double duration) override;
    void ExpeditionEnded(std::string_view id) override;
    void RequestNotificationPermissions() override;
    int32_t SubscribeSchedule(std::function<void()> handler) override;
    void UnsubscribeSchedule(int32_t handle) override;
    bool ScheduleNotification(std::string_view identifier, MobileNotifications::ECategory category,
                              Shared::TimeSpan delay) override;

private:
    User* m_User;
};

} // namespace Ostrel::Game
