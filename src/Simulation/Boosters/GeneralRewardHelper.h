#pragma once

#include "Simulation/Boosters/GeneralReward.h"
#include "Simulation/Numbers/Currency.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class SimPort;

namespace Ostrel::Game
{

class IRewardHost;

// The one way to grant rewards to the player and to bring their amounts up to date: every feature
// that pays hands its list to Claim with an analytics source and, to animate the coins, a callback
// told each currency credited with its position in the list. Every operation tells the kinds apart
// in the order of GeneralReward and skips null entries. The host is the economy and the player the
// rewards are sized on and granted to. Nothing here throws or asks for a save. Main thread only.
class GeneralRewardHelper
{
public:
    using RewardList = std::vector<std::unique_ptr<GeneralReward>>;
    // The currency's position in the list (counting every entry, null ones and multiplier cards
    // included) and the currency just credited.
    using CurrencyClaim = std::function<void(int32_t index, const Currency& currency)>;

    // Grants every reward of the list inside one analytics multi-event scope. When the list's
    // multiplier cards multiply to more than 1.00001, RefreshAndApplyMultiplier with that product
    // runs first (port sizes the production coins then); otherwise the amounts are granted as they
    // stand. Multiplier cards grant nothing and stay. An artifact joins the inventory (a stack of
    // its type and rank absorbs it); a booster runs globally Count durations; currency is
    // credited (a currency of kind Invalid is neither credited nor called back); blueprint parts go
    // to the storage; fame adds its scaled Value. A null list, an artifact or booster reward
    // without its object, and a grant the host cannot make are skipped with an error line; the
    // rest is granted.
    static void Claim(const RewardList* rewards, std::string_view source, const CurrencyClaim& currencyClaim,
                      SimPort* port, IRewardHost& host);
    // The same for one reward, through a list of its own (the callback's index is 0), so that a
    // callback may start another claim.
    static void Claim(GeneralReward* reward, std::string_view source, const CurrencyClaim& currencyClaim,
                      SimPort* port, IRewardHost& host);

    // Recomputes the production coins from the economy now (the town's income, or dock 0's when
    // the town shows none, or zero without a town; the best town's for world coins). For a
    // multiplier above 1.00001 it also scales, in place: fixed currencies and production coins by
    // the float multiplier (production coins keep the multiplied size for later refreshes); counts
    // (artifacts, boosters, blueprints, the authored fame) by the multiplier rounded half to even,
    // when that is 2 or more. Multiplier cards are left as they are.
    static void RefreshAndApplyMultiplier(const RewardList& rewards, float multiplier, SimPort* port,
                                          const IRewardHost& host);
    static void RefreshAndApplyMultiplier(GeneralReward* reward, float multiplier, SimPort* port,
                                          const IRewardHost& host);
    // RefreshAndApplyMultiplier with 1: only the production coins are recomputed.
    static void Refresh(const RewardList& rewards, SimPort* port, const IRewardHost& host);
    static void Refresh(GeneralReward* reward, SimPort* port, const IRewardHost& host);

    // Takes the multiplier cards out of the list (each replaced by the last entry, so the others
    // change order) and applies their product to the rest when it is above 1.00001.
    static void ApplyAndRemoveEmbeddedBonus(RewardList& rewards, SimPort* port, const IRewardHost& host);

    // A product of multipliers at or below this leaves the rewards unscaled.
    static constexpr float NO_MULTIPLIER = 1.00001f;
};

} // namespace Ostrel::Game
