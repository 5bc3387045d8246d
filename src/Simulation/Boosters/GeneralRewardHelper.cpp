/*
 * Grants rewards and brings their amounts up to date, telling the kinds apart with dynamic_cast. A
 * claim opens an analytics scope, multiplies the values of the multiplier cards, rescales the
 * rewards in place when that product is large enough, and then grants them in list order through
 * the host. Refreshing uses the same rescaling step without granting. Because scaling changes the
 * rewards themselves, a multiplier applied twice compounds; ApplyAndRemoveEmbeddedBonus takes the
 * cards out, so a later claim does not apply them again.
 */
#include "Simulation/Boosters/GeneralRewardHelper.h"

#include "Shared/Log.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Boosters/RewardHost.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Services/Equipment.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/IAnalytics.h"
#include "Simulation/Services/IArtifactManager.h"

#include <cmath>
#include <limits>
#include <span>
#include <string>

namespace Ostrel::Game
{
namespace
{
// This overload and the next let the templates below run the same code over a list of owning
// pointers and over an array of plain ones.
GeneralReward* EntryOf(const std::unique_ptr<GeneralReward>& entry)
{
    return entry.get();
}

GeneralReward* EntryOf(GeneralReward* entry)
{
    return entry;
}

// Closes the analytics scope of a claim on every way out.
class MultiEventScope
{
public:
    // Start and end are tied to the object's life, so events sent while it lives fall between the
    // pair. Copying is off because a copy would send a second end.
    MultiEventScope() { GameServices::Analytics().MultiEventStart(); }
    ~MultiEventScope() { GameServices::Analytics().MultiEventEnd(); }
    MultiEventScope(const MultiEventScope&) = delete;
    MultiEventScope& operator=(const MultiEventScope&) = delete;
};

void Skipped(std::string_view what, std::string_view source)
{
    Shared::Log::ErrorAlways("GeneralRewardHelper: " + std::string(what) + " of '" + std::string(source) +
                             "' is not granted");
}

// The multiplier rounded to the nearest integer, halves to the even one; below 2 it is 1.
int32_t CountFactor(float multiplier)
{
    // In the default rounding mode 1.5 and 2.5 both give 2, and 3.5 gives 4.
    const float rounded = std::nearbyint(multiplier);
    // Written as a negated comparison so that NaN, which fails any ordered comparison, also ends
    // up as 1.
    if (!(rounded >= 2.0f))
        return 1;
    // As a float the int32_t maximum becomes 2147483648, one more than the type holds, so the
    // limit itself must be capped and the cast sees only smaller values.
    return rounded >= float(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                 : static_cast<int32_t>(rounded);
}

// Cards multiply with each other rather than add up: values 2 and 3 give 6. Without cards the
// product is 1, which ClaimAll takes as no scaling.
template <typename Entry>
float MultiplierProduct(std::span<const Entry> rewards)
{
    float product = 1.0f;
    for (const Entry& entry : rewards)
    {
        // dynamic_cast of a null pointer gives null, so empty entries need no test of their own.
        if (const auto* card = dynamic_cast<const RewardMultiplier*>(EntryOf(entry)))
            product *= static_cast<float>(card->Value());
    }
    return product;
}

// Starts from the seconds the coins stand for, not from their old amount, so plain refreshes do
// not pile up: 60 seconds at 10 a second give 600 each time, or 1200 with a multiplier of 2.
LargeNumber Recomputed(const LargeNumber& perSecond, RewardCurrencyProduction& coins, float multiplier,
                       bool scale)
{
    if (!scale)
        return perSecond * LargeNumber(coins.Multiplier());
    return perSecond * LargeNumber(coins.Multiplier()) * LargeNumber(multiplier);
}

void RefreshProduction(RewardCurrencyProduction& coins, const LargeNumber& perSecond, float multiplier,
                       bool scale)
{
    // The amount has to be worked out before Set replaces the seconds it is read from. Storing 60
    // × 2 = 120 seconds lets a later plain refresh at 10 a second give 1200 again instead of
    // falling back to 600.
    const LargeNumber amount = Recomputed(perSecond, coins, multiplier, scale);
    coins.Set(amount, scale ? coins.Multiplier() * multiplier : coins.Multiplier());
}

// Here n must be CountFactor of the same multiplier; it is passed in so that a list works it out
// once. Amounts use the float and whole counts use n: at 1.5 a currency of 100 becomes 150 and 3
// blueprint parts become 6, while at 1.25 the currency becomes 125 and the parts stay 3.
void RefreshOne(GeneralReward* reward, float multiplier, int32_t n, SimPort* port, const IRewardHost& host)
{
    const bool scale = multiplier > GeneralRewardHelper::NO_MULTIPLIER;
    if (reward == nullptr || dynamic_cast<RewardMultiplier*>(reward) != nullptr)
        return;
    // Port and world coins derive from RewardCurrency, so their tests must stay ahead of the plain
    // currency test, or their income would no longer be read again.
    if (auto* artifact = dynamic_cast<RewardArtifact*>(reward))
    {
        if (n >= 2)
            artifact->SetCount(n * artifact->Count());
    }
    else if (auto* booster = dynamic_cast<RewardBooster*>(reward))
    {
        if (n >= 2)
            booster->SetCount(n * booster->Count());
    }
    else if (auto* portCoins = dynamic_cast<RewardCurrencyPort*>(reward))
        RefreshProduction(*portCoins, host.PortProductionPerSec(port), multiplier, scale);
    else if (auto* worldCoins = dynamic_cast<RewardCurrencyWorld*>(reward))
        RefreshProduction(*worldCoins, host.WorldProductionPerSec(), multiplier, scale);
    else if (auto* currency = dynamic_cast<RewardCurrency*>(reward))
    {
        // A fixed currency has no income to go back to, so its present amount is scaled and a
        // further multiplier builds on the last one.
        if (scale)
            currency->Set(currency->Currency().Amount() * LargeNumber(multiplier));
    }
    else if (auto* blueprint = dynamic_cast<RewardBlueprint*>(reward))
    {
        if (n >= 2)
            blueprint->SetCount(n * blueprint->Count());
    }
    else if (auto* fame = dynamic_cast<RewardFame*>(reward))
    {
        // The authored fame is multiplied and sent through the rank scaling again, so the result
        // keeps its cap and rounding. With n below 2 the fame keeps its last Value, even if the
        // prestige rank has changed since.
        if (n >= 2)
            fame->Set(n * fame->InternalValue(), host.PrestigeRank());
    }
}

template <typename Entry>
void RefreshAll(std::span<const Entry> rewards, float multiplier, SimPort* port, const IRewardHost& host)
{
    const int32_t n = CountFactor(multiplier);
    for (const Entry& entry : rewards)
        RefreshOne(EntryOf(entry), multiplier, n, port, host);
}

void GrantArtifact(RewardArtifact& reward, std::string_view source, IRewardHost& host)
{
    IArtifactManager* artifacts = host.Artifacts();
    IArtifact* artifact = reward.Artifact();
    if (artifact == nullptr || artifacts == nullptr)
    {
        Skipped(artifact == nullptr ? "an artifact reward without its artifact"
                                    : "an artifact (no inventory)",
                source);
        return;
    }
    // The count granted, read before a stack absorbs the artifact.
    const int32_t count = artifact->Count();
    artifacts->RegisterNewArtifact(artifact);
    GameServices::Analytics().NewArtefact(artifact->SettingsID(), count, source);
}

void GrantBooster(const RewardBooster& reward, std::string_view source, IRewardHost& host)
{
    ::Booster* booster = reward.Booster();
    // The first activation uses the reward's own booster and decides the outcome: on false there
    // is neither an analytics event nor a repeat.
    if (booster == nullptr || !host.ApplyGlobalBooster(*booster))
    {
        Skipped(booster == nullptr ? "a booster reward without its booster"
                                   : "a booster (no booster manager)",
                source);
        return;
    }
    GameServices::Analytics().NewBooster(booster->SettingsID(), reward.Count(), source);
    // Counting starts at 1 because one activation is already done, so a Count of 3 makes three in
    // all. Each repeat is a fresh booster of the same settings that lives for one pass, so the
    // host must not hold on to the reference.
    for (int32_t i = 1; i < reward.Count(); ++i)
    {
        ::Booster more(booster->Settings());
        host.ApplyGlobalBooster(more);
    }
}

void GrantCurrency(const RewardCurrency& reward, int32_t index, std::string_view source,
                   const GeneralRewardHelper::CurrencyClaim& currencyClaim, IRewardHost& host)
{
    const Currency& currency = reward.Currency();
    // Money of no kind is never paid, so nothing may fly toward a counter for it.
    if (currency.Type() == E_Currency::Invalid)
    {
        Skipped("a currency of no kind", source);
        return;
    }
    host.AddCurrency(currency, source);
    // Calling an empty std::function would throw, so a feature that animates nothing may pass one.
    if (currencyClaim)
        currencyClaim(index, currency);
}

void GrantBlueprint(const RewardBlueprint& reward, std::string_view source, IRewardHost& host)
{
    if (!host.AddBlueprint(reward.Blueprint(), reward.Count()))
    {
        Skipped("blueprint parts (no ship storage)", source);
        return;
    }
    GameServices::Analytics().NewBlueprint(reward.Blueprint(), reward.Count(), source);
}

void GrantOne(GeneralReward* reward, int32_t index, std::string_view source,
              const GeneralRewardHelper::CurrencyClaim& currencyClaim, IRewardHost& host)
{
    // Multiplier cards have already done their work in the product, so they are passed over
    // without an error line.
    if (reward == nullptr || dynamic_cast<RewardMultiplier*>(reward) != nullptr)
        return;
    // The RewardCurrency test below also catches port and world coins, so one branch pays all
    // three; they differ only in how they are sized.
    if (auto* artifact = dynamic_cast<RewardArtifact*>(reward))
        GrantArtifact(*artifact, source, host);
    else if (const auto* booster = dynamic_cast<const RewardBooster*>(reward))
        GrantBooster(*booster, source, host);
    else if (const auto* currency = dynamic_cast<const RewardCurrency*>(reward))
        GrantCurrency(*currency, index, source, currencyClaim, host);
    else if (const auto* blueprint = dynamic_cast<const RewardBlueprint*>(reward))
        GrantBlueprint(*blueprint, source, host);
    else if (const auto* fame = dynamic_cast<const RewardFame*>(reward))
        host.AddPrestige(fame->Value(), source);
}

template <typename Entry>
void ClaimAll(std::span<const Entry> rewards, std::string_view source,
              const GeneralRewardHelper::CurrencyClaim& currencyClaim, SimPort* port, IRewardHost& host)
{
    // Must come first, so that the scope is open before a grant sends its event.
    const MultiEventScope scope;
    // The product is complete and applied before the first grant, so a card also counts for the
    // entries ahead of it: 100 coins followed by a card of 2 pay 200.
    const float product = MultiplierProduct(rewards);
    if (product > GeneralRewardHelper::NO_MULTIPLIER)
        RefreshAll(rewards, product, port, host);
    // The span looks straight into the caller's storage, so currencyClaim must not add to or
    // remove from the list while this loop runs.
    for (size_t i = 0; i < rewards.size(); ++i)
        GrantOne(EntryOf(rewards[i]), static_cast<int32_t>(i), source, currencyClaim, host);
}
} // namespace

void GeneralRewardHelper::Claim(const RewardList* rewards, std::string_view source,
                                const CurrencyClaim& currencyClaim, SimPort* port, IRewardHost& host)
{
    if (rewards == nullptr)
    {
        Skipped("a missing reward list", source);
        return;
    }
    // A const unique_ptr still gives access to a mutable reward, which is how a claim can rescale
    // the entries of a const list.
    ClaimAll(std::span<const std::unique_ptr<GeneralReward>>(*rewards), source, currencyClaim, port, host);
}

void GeneralRewardHelper::Claim(GeneralReward* reward, std::string_view source,
                                const CurrencyClaim& currencyClaim, SimPort* port, IRewardHost& host)
{
    // A lone multiplier card forms a product with nothing to scale, and a null reward is passed
    // over without an error line.
    GeneralReward* const one[] = {reward};
    ClaimAll(std::span<GeneralReward* const>(one), source, currencyClaim, port, host);
}

void GeneralRewardHelper::RefreshAndApplyMultiplier(const RewardList& rewards, float multiplier,
                                                    SimPort* port, const IRewardHost& host)
{
    RefreshAll(std::span<const std::unique_ptr<GeneralReward>>(rewards), multiplier, port, host);
}

void GeneralRewardHelper::RefreshAndApplyMultiplier(GeneralReward* reward, float multiplier, SimPort* port,
                                                    const IRewardHost& host)
{
    RefreshOne(reward, multiplier, CountFactor(multiplier), port, host);
}

void GeneralRewardHelper::Refresh(const RewardList& rewards, SimPort* port, const IRewardHost& host)
{
    // 1 lies below NO_MULTIPLIER and gives a count factor of 1, so neither amounts nor counts are
    // scaled.
    RefreshAndApplyMultiplier(rewards, 1.0f, port, host);
}

void GeneralRewardHelper::Refresh(GeneralReward* reward, SimPort* port, const IRewardHost& host)
{
    RefreshAndApplyMultiplier(reward, 1.0f, port, host);
}

void GeneralRewardHelper::ApplyAndRemoveEmbeddedBonus(RewardList& rewards, SimPort* port,
                                                      const IRewardHost& host)
{
    float product = 1.0f;
    // The index moves on only past an entry that stays. With card 2, coins, card 3, card 3 takes
    // the first place, then the coins do, and the product is 6.
    for (size_t i = 0; i < rewards.size();)
    {
        const auto* card = dynamic_cast<const RewardMultiplier*>(rewards[i].get());
        if (card == nullptr)
        {
            ++i;
            continue;
        }
        // The value must be read before the card is destroyed by the two statements below.
        product *= static_cast<float>(card->Value());
        // The last entry takes the card's place and is looked at next.
        rewards[i] = std::move(rewards.back());
        // If the card is itself the last entry, the assignment above moves it onto itself, which
        // leaves a unique_ptr unchanged, and it goes here.
        rewards.pop_back();
    }
    if (product > NO_MULTIPLIER)
        RefreshAndApplyMultiplier(rewards, product, port, host);
}

} // namespace Ostrel::Game
