/*
 * Turns encoded cloud rewards into pending collections and grants each id once, with the list of
 * claimed ids as the deciding record. Load has to run before GameInit, because Add consults that
 * list to choose between queueing a reward and deleting its cloud copy. Claim moves an id from
 * pending to claimed and leaves the cloud copy alone; Add removes it when the same reward is
 * offered again.
 */
#include "User/Components/UserRewards.h"

#include "Shared/Json/TypeBuilder.h"
#include "Shared/Log.h"
#include "Shared/Storage/Base64Storage.h"
#include "User/RewardService.h"
#include "User/Save/UserCloud.h"
#include "User/Save/UserComponentIO.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Ostrel::Game
{

void UserRewards::Load(const Shared::IStorage& storage)
{
    const std::optional<std::string> json = UserComponentIO::Read(storage, FILE_NAME, false);
    if (json)
        Shared::Json::Mapper::ApplyOnObject(*this, *json);
}

void UserRewards::Save(Shared::IStorage& storage)
{
    if (!m_ClaimedRewards.empty())
        UserComponentIO::Write(storage, FILE_NAME, *this);
}

void UserRewards::GameInit()
{
    // A reward that cannot be read arrives at Add as null and is ignored, so one bad entry does
    // not stop the rest.
    for (const IUserCloud::Reward& reward : UserCloud::Current().Rewards())
        Add(ConstructRewardCollection(reward.first, reward.second));
}

std::unique_ptr<UserRewards::Collection> UserRewards::ConstructRewardCollection(std::string_view id,
                                                                                std::string_view base64)
{
    try
    {
        UserComponentIO::RegisterTypes();
        const std::string json = Shared::Base64Storage::FromBase64Text(base64);
        auto collection = std::make_unique<Collection>(Shared::Json::Mapper::ToObject<Collection>(json));
        // Set after parsing, since the id comes from the cloud key and the JSON mapping does not
        // cover it.
        collection->ID = std::string(id);
        collection->Rewards = RewardService::CreateAll(collection->Setup, nullptr);
        return collection;
    }
    catch (const std::exception& error)
    {
        Shared::Log::ErrorAlways("UserRewards: reward '" + std::string(id) +
                                 "' cannot be read: " + error.what());
        return nullptr;
    }
}

void UserRewards::Add(std::unique_ptr<Collection> collection)
{
    if (!collection || collection->ID.empty() || collection->Rewards.empty())
        return;
    if (!IsClaimed(collection->ID))
    {
        m_Rewards.push_back(std::move(collection));
        return;
    }
    // Without a signed-in user the cloud copy stays, and the removal is tried again the next time
    // this reward is offered.
    const std::string userID = UserCloud::Current().UserID();
    if (!userID.empty())
        UserCloud::Current().RemoveReward(userID, collection->ID);
}

void UserRewards::Claim(const Collection* collection)
{
    if (collection == nullptr)
    {
        Shared::Log::ErrorAlways("Somebody tries to claim null reward");
        return;
    }
    if (collection->ID.empty())
    {
        Shared::Log::ErrorAlways("Claim Reward with invalid id");
        return;
    }
    // Copied because the loop below compares against it while the pending list is being changed.
    const std::string id = collection->ID;
    // The claimed collection may be one of the pending ones: keep those alive until granted.
    std::vector<std::unique_ptr<Collection>> removed;
    // Add does not look for pending duplicates, so the whole list is searched: with two pending
    // entries of one id, both are taken out and only the collection passed in is granted. Moving
    // an owner leaves its collection at the same address, so the caller's pointer still works
    // after the erase.
    for (auto pending = m_Rewards.begin(); pending != m_Rewards.end();)
    {
        if ((*pending)->ID == id)
        {
            removed.push_back(std::move(*pending));
            pending = m_Rewards.erase(pending);
        }
        else
            ++pending;
    }
    if (IsClaimed(id))
    {
        Shared::Log::ErrorAlways("UserRewards: reward '" + id + "' was claimed before; nothing granted");
        return;
    }
    // Recorded before granting, so a second Claim of this id made during the grant, or after a
    // grant that threw, gives nothing.
    m_ClaimedRewards.push_back(id);
    RewardService::Current().Claim(collection->Rewards, CLAIM_SOURCE, {}, nullptr);
}

bool UserRewards::IsClaimed(std::string_view id) const
{
    return std::find(m_ClaimedRewards.begin(), m_ClaimedRewards.end(), id) != m_ClaimedRewards.end();
}

void UserRewards::Collection::DescribeType(Shared::Json::TypeBuilder<Collection>& t)
{
    t.Name("Ostrel.Game.UserRewards+Collection")
        .Field("Description", &Collection::Description)
        .Field("Setup", &Collection::Setup);
}

void UserRewards::DescribeType(Shared::Json::TypeBuilder<UserRewards>& t)
{
    t.Name("Ostrel.Game.UserRewards")
        .Field("m_ClaimedRewards", &UserRewards::m_ClaimedRewards)
        .Private()
        .SerializeField();
}

} // namespace Ostrel::Game
