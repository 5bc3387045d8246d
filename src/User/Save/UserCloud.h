#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ostrel::Game
{

// What the player data needs of the account and the cloud database: who is signed in, the
// player's country as the cloud reported it, the rewards the cloud database fetched at start and
// the removal of a claimed reward's cloud copy. The online services implement it and install it
// (UserCloud::Set); LocalUserCloud stands in until then and for tests. Main thread only.
class IUserCloud
{
public:
    // A cloud reward: its key and the Base64 text of its JSON.
    using Reward = std::pair<std::string, std::string>;

    virtual ~IUserCloud() = default;

    // The signed-in account's user id; "" while nobody is signed in.
    virtual std::string UserID() const = 0;
    // The player's country code; "" when unknown.
    virtual std::string CountryCode() const = 0;
    // The player's rewards as fetched at start, in the database's order.
    virtual std::vector<Reward> Rewards() const = 0;
    // Deletes the cloud copy of the player's reward.
    virtual void RemoveReward(std::string_view userID, std::string_view rewardID) = 0;
};

// An offline player: nobody signed in, no country and no rewards unless a test sets them; removals
// are only recorded.
class LocalUserCloud final : public IUserCloud
{
public:
    std::string UserID() const override { return m_UserID; }
    std::string CountryCode() const override { return m_CountryCode; }
    std::vector<Reward> Rewards() const override { return m_Rewards; }
    void RemoveReward(std::string_view userID, std::string_view rewardID) override
    {
        m_Removed.emplace_back(std::string(userID), std::string(rewardID));
    }

    void SetUserID(std::string userID) { m_UserID = std::move(userID); }
    void SetCountryCode(std::string countryCode) { m_CountryCode = std::move(countryCode); }
    void SetRewards(std::vector<Reward> rewards) { m_Rewards = std::move(rewards); }
    // The removals asked for, as (user id, reward id), oldest first.
    const std::vector<std::pair<std::string, std::string>>& Removed() const { return m_Removed; }

private:
    std::string m_UserID;
    std::string m_CountryCode;
    std::vector<Reward> m_Rewards;
    std::vector<std::pair<std::string, std::string>> m_Removed;
};

// The installed cloud of the player data.
class UserCloud
{
public:
    // Never null: a LocalUserCloud until one is set.
    static IUserCloud& Current();
    // Null restores a new LocalUserCloud.
    static void Set(std::shared_ptr<IUserCloud> cloud);
    static void Reset() { Set(nullptr); }
};

} // namespace Ostrel::Game
