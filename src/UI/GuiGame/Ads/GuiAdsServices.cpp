/*
 * Answers the widgets' questions about player, world and statistics from one process-wide save
 * root pointer, and passes reward grants on to the installed reward model. The pointer is
 * borrowed: nothing here deletes it, so whoever sets it must clear it before that user is
 * destroyed. Components are looked up anew on each call, so one that appears later is found
 * without another SetUser.
 */
#include "UI/GuiGame/Ads/GuiAdsServices.h"

#include "Plugins/Ads/AdsManager.h"
#include "Simulation/Stats/Statistics.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"
#include "User/RewardService.h"
#include "User/User.h"

#include <utility>

namespace Ostrel::Game
{
namespace
{
struct State
{
    User* SaveRoot = nullptr;
};

State& Current()
{
    static State state;
    return state;
}
} // namespace

void GuiAdsServices::SetUser(User* user)
{
    Current().SaveRoot = user;
}

User* GuiAdsServices::GetUser()
{
    return Current().SaveRoot;
}

UserData* GuiAdsServices::Player()
{
    if (User* user = GetUser())
    {
        if (UserData* player = user->Get<UserData>())
            return player;
    }
    // Reached without a save root and also when the save root has no UserData.
    return AdsManager::Host().Player();
}

DataWorld* GuiAdsServices::World()
{
    User* user = GetUser();
    UserWorld* world = user != nullptr ? user->Get<UserWorld>() : nullptr;
    return world != nullptr ? &world->Data() : nullptr;
}

bool GuiAdsServices::PlayerHasAdsRemoved()
{
    const UserData* player = Player();
    return player != nullptr && player->AdsRemoved();
}

double GuiAdsServices::GameplayTime()
{
    const ::Statistics* global = AdsManager::Host().GlobalStatistics();
    return global != nullptr ? global->GameplayTime.AsDouble() : 0.0;
}

std::string GuiAdsServices::PackFeedback(std::string_view feedback)
{
    User* user = GetUser();
    return user != nullptr ? user->SendFeedback(feedback) : std::string();
}

void GuiAdsServices::ClaimReward(const GeneralRewardDefinition& reward, std::string_view source,
                                 const IAdSlotServices::CurrencyClaimed& onCurrency)
{
    IRewardService& service = RewardService::Current();
    // The made reward lives only for this call, and a definition that yields no reward grants
    // nothing.
    if (std::unique_ptr<GeneralReward> made = service.Create(reward, nullptr))
        service.Claim(*made, source, onCurrency, nullptr);
}

void GuiAdsServices::Reset()
{
    Current() = State();
}

} // namespace Ostrel::Game
