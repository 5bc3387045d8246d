/*
 * Turns a product of the shop settings into changes of the player's data. Grant first refuses or
 * recognises the request, then claims rewards through the current reward service, applies what is
 * special to the product's kind, notes the transaction and records the purchase last, because that
 * step writes the save. The class holds only the player's pointer; everything else is looked up at
 * each call, so a replaced service takes effect at once.
 */
#include "Features/Shop/ShopGrant.h"

#include "Features/Shop/ShopRules.h"
#include "Shared/Log.h"
#include "Simulation/Boosters/RewardHost.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Settings/IAPSettings.h"
#include "User/Components/UserData.h"
#include "User/Components/UserPrefs.h"
#include "User/Components/UserShopData.h"
#include "User/RewardService.h"
#include "User/User.h"

#include <array>
#include <utility>

namespace Ostrel::Game
{
namespace
{
// Passing the level as both bounds pins it, so level 5 with count 2 asks for two artifacts of
// exactly level 5. A count of zero or less asks for none.
void RegisterGenerated(IArtifactManager& artifacts, int32_t level, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
    {
        if (IArtifact* artifact =
                artifacts.GenerateArtifact(nullptr, false, AssignmentType::All, level, level))
            artifacts.RegisterNewArtifact(artifact);
    }
}

void GrantArtisanBundle(const IAPSettings_ArtisanBundle& bundle, UserData& data)
{
    if (IArtifactManager* artifacts = ShopGrant::Artifacts())
    {
        const std::array<std::pair<int32_t, int32_t>, 3> groups{
            {{bundle.Reward1ItemLevel, bundle.Reward1ItemCount},
             {bundle.Reward2ItemLevel, bundle.Reward2ItemCount},
             {bundle.Reward3ItemLevel, bundle.Reward3ItemCount}}};
        for (const auto& [level, count] : groups)
            RegisterGenerated(*artifacts, level, count);
    }
    data.AddCurrency(bundle.Reward4Coal, bundle.ID.ToString());
}

// The stored instance id, count and level are used, so the player gets the very artifact the shop
// offered. Setting Bought through the pointer changes the shop data itself, and a second grant
// then stops at the check.
void GrantDailyItem(const IAPSettings& product, UserData& data)
{
    UserShopData::DailyItem* item = data.Shop().GetDailyItem(product.ID.ToString());
    IArtifactManager* artifacts = ShopGrant::Artifacts();
    if (item == nullptr || item->Bought || artifacts == nullptr)
        return;
    if (IArtifact* artifact =
            artifacts->CreateArtifact(Shared::SettingsID(item->ArtefactSettingsID), item->ArtefactInstanceID,
                                      item->ArtefactCount, item->ArtefactLevel))
        artifacts->RegisterNewArtifact(artifact);
    item->Bought = true;
}

// The store transactions granted are noted in the player's preferences, which the same save
// writes, so that a completion reported again after that save is not granted twice.
bool WasGranted(UserPrefs* prefs, std::string_view transactionID)
{
    // Each transaction has its own key: an id of "A1" is looked up as "Store.Granted.A1". An empty
    // id never counts as granted, so purchases with game currency can be repeated.
    return prefs != nullptr && !transactionID.empty() &&
           prefs->GetInt(std::string(ShopGrant::GRANTED_KEY) + std::string(transactionID), 0) != 0;
}

void NoteGranted(UserPrefs* prefs, std::string_view transactionID)
{
    if (prefs != nullptr && !transactionID.empty())
        prefs->SetInt(std::string(ShopGrant::GRANTED_KEY) + std::string(transactionID), 1);
}
} // namespace

IArtifactManager* ShopGrant::Artifacts()
{
    // The reward service need not be a reward host as well; the cast finds out and yields nullptr
    // when it is not.
    const auto* host = dynamic_cast<const IRewardHost*>(&RewardService::Current());
    return host != nullptr ? host->Artifacts() : nullptr;
}

bool ShopGrant::CanGrant(const IAPSettings& product) const
{
    const std::optional<ShopItemKind> kind = ShopRules::KindOf(product);
    // A kind that grants no rewards passes without any, since its effect is the whole product.
    // This changes nothing and ignores transactions, so it can be asked before a purchase starts.
    const bool grantable = m_User != nullptr && m_User->Get<UserData>() != nullptr && kind &&
                           (!ShopRules::GrantsRewards(*kind) || !ShopRules::Rewards(product).empty());
    if (!grantable)
        Shared::Log::ErrorAlways("ShopGrant: the product '" + product.ID.ToString() + "' cannot be granted");
    return grantable;
}

bool ShopGrant::Grant(const IAPSettings& product, std::string_view transactionID,
                      const CurrencyClaim& onClaim, const Contents* contents) const
{
    const std::string id = product.ID.ToString();
    UserData* data = m_User != nullptr ? m_User->Get<UserData>() : nullptr;
    if (data == nullptr)
    {
        Shared::Log::ErrorAlways("ShopGrant: no player to grant '" + id + "' to");
        return false;
    }
    UserPrefs* prefs = m_User->Get<UserPrefs>();
    // Must come before any claim. It answers true, not false, so that the caller still lets the
    // store forget the repeated purchase.
    if (WasGranted(prefs, transactionID))
        return true;
    const std::optional<ShopItemKind> kind = ShopRules::KindOf(product);
    ShopRules::RewardList rewards = ShopRules::Rewards(product);
    if (!kind || (ShopRules::GrantsRewards(*kind) && rewards.empty()))
    {
        Shared::Log::ErrorAlways("ShopGrant: the product '" + id + "' grants nothing; nothing is granted");
        return false;
    }
    IRewardService& service = RewardService::Current();
    // Contents without a reward list count as no contents, and the product's own rewards are
    // claimed.
    if (contents != nullptr && contents->Rewards != nullptr)
        service.Claim(*contents->Rewards, contents->Source, onClaim, nullptr);
    else
    {
        service.RefreshAndApplyMultiplier(rewards, 1.0f, nullptr);
        service.Claim(rewards, ShopRules::SOURCE, onClaim, nullptr);
    }
    ApplyEffect(product);
    // Has to precede AddPurchase, whose save then holds the note together with the rewards.
    NoteGranted(prefs, transactionID);
    // Records the purchase and writes the save at once.
    data->Shop().AddPurchase(id);
    return true;
}

void ShopGrant::ApplyEffect(const IAPSettings& product) const
{
    // Dereferenced without a check because Grant, the caller, has already returned if the player
    // or the data is absent.
    UserData& data = *m_User->Get<UserData>();
    // A product without a kind falls back to Gems, which has no case here and so no extra effect.
    switch (ShopRules::KindOf(product).value_or(ShopItemKind::Gems))
    {
    case ShopItemKind::RemoveAds:
        data.RemoveAds();
        break;
    case ShopItemKind::VIP:
        data.ExtendVIPStatus();
        break;
    case ShopItemKind::ArtisanBundle:
        if (const auto* bundle = dynamic_cast<const IAPSettings_ArtisanBundle*>(&product))
            GrantArtisanBundle(*bundle, data);
        break;
    case ShopItemKind::DailyItem:
        GrantDailyItem(product, data);
        break;
    default:
        break;
    }
}

} // namespace Ostrel::Game
