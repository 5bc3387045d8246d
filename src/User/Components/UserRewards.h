#pragma once

#include "Simulation/Boosters/GeneralReward.h"
#include "Simulation/Settings/GeneralRewardDefinition.h"
#include "User/Components/IUserComponent.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Game
{

// Rewards granted to the player through the cloud database: pending until claimed, and the ids
// already claimed, which are the whole document "User.Rewards.json" (written only once an id was
// claimed). A reward is granted once: a claimed id never becomes pending again, and its cloud copy
// is deleted as soon as the player is signed in. Main thread only.
class UserRewards final : public IUserComponent
{
public:
    static constexpr std::string_view FILE_NAME = "User.Rewards.json";
    // The source of the earnings of a claim.
    static constexpr std::string_view CLAIM_SOURCE = "Cloud.reward";

    // One cloud reward: its key, its description and reward definitions (the JSON keys
    // "Description" and "Setup"), and the rewards made from them.
    class Collection
    {
    public:
        // The cloud key; not part of the JSON.
        std::string ID;
        std::string Description;
        std::vector<GeneralRewardDefinition> Setup;
        // Made from Setup; not part of the JSON.
        std::vector<std::unique_ptr<GeneralReward>> Rewards;

        static void DescribeType(Shared::Json::TypeBuilder<Collection>& t);
    };

    std::string_view FileName() const override { return FILE_NAME; }
    // Applies the document when it exists (a damaged one raises its error); a missing document is
    // normal and not reported.
    void Load(const Shared::IStorage& storage) override;
    // Writes the document only when an id was claimed.
    void Save(Shared::IStorage& storage) override;

    // Offers every reward the cloud fetched at start (UserCloud) to Add.
    void GameInit();
    // The collection of a cloud reward (Base64 text of its UTF-8 JSON) with its rewards made, or
    // null with the error logged.
    static std::unique_ptr<Collection> ConstructRewardCollection(std::string_view id,
                                                                 std::string_view base64);
    // Ignores null, an empty id and a collection without rewards. A claimed id never becomes
    // pending again; while signed in its cloud copy is deleted. Any other collection becomes
    // pending.
    void Add(std::unique_ptr<Collection> collection);
    // Removes every pending collection of the id and, unless the id was claimed before (logged,
    // nothing granted), records the id and grants the rewards (RewardService, source
    // "Cloud.reward").
    void Claim(const Collection* collection);

    // The pending collections.
    const std::vector<std::unique_ptr<Collection>>& New() const { return m_Rewards; }
    const std::vector<std::string>& ClaimedRewards() const { return m_ClaimedRewards; }
    bool IsClaimed(std::string_view id) const;

    static void DescribeType(Shared::Json::TypeBuilder<UserRewards>& t);

private:
    std::vector<std::string> m_ClaimedRewards;
    std::vector<std::unique_ptr<Collection>> m_Rewards;
};

} // namespace Ostrel::Game
