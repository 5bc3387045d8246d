#pragma once

#include "User/Save/UserCloud.h"
#include "User/UserServices.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Game
{

// The save root's online services: the account manager's user id, the cloud database's record
// and save mirror and feedback, and the analytics and crash-report outlets. The game root installs
// it with UserServices::Set once the plug-ins exist. Main thread only.
class OnlineUserServices final : public IUserServices
{
public:
    std::string UserID() const override;
    bool CloudReady() const override;
    // None while no record is held; a held record gives its three values, missing ones as empty
    // text and 0.
    std::optional<CloudUserRecord> CloudUserData() const override;
    void SaveUserData(std::string_view userId, uint64_t saveCounter, std::string_view base64Data,
                      bool snapshot) override;
    void SendFeedback(std::string_view feedback, std::string_view userData) override;
    void MessageEvent(std::string_view message) override;
    void LoadInfoEvent(std::string_view source, const LoadReport& report) override;
    void ReportException(std::string_view message, std::string_view exception) override;
};

// The player data's view of the account and the cloud: the user id, the country the lookup found,
// the rewards fetched at start and their removal. The game root installs it with UserCloud::Set.
class OnlineUserCloud final : public IUserCloud
{
public:
    std::string UserID() const override;
    std::string CountryCode() const override;
    std::vector<Reward> Rewards() const override;
    void RemoveReward(std::string_view userID, std::string_view rewardID) override;
};

} // namespace Ostrel::Game
