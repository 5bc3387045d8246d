/*
 * Builds and caches a port's production, stable and docks setups per promotion tier, and works out
 * when a promotion is allowed and how much it multiplies. The three public getters share Lookup,
 * which returns a cached entry or has CreateNewProductionSetup fill it; entries above tier 0 hold
 * initial values scaled by the promotion multipliers. The caches are not checked against the
 * multiplier fields or the simulation settings, so RefreshProductionSettings must run after those
 * change for the setups to follow.
 */
#include "Simulation/Settings/PortSettings.h"

#include "Shared/Json/TypeBuilder.h"
#include "Shared/Log.h"
#include "Simulation/Settings/GameSettings.h"

#include <algorithm>
#include <string>

using Ostrel::Game::E_Currency;
using Ostrel::Game::GameSettings;
using Ostrel::Shared::Log;
using Ostrel::Shared::SettingsID;

const SettingsID PortSettings::MEADOWBAY("Port.01_Meadowbay");
const SettingsID PortSettings::KABANA("Port.03_Kabana");

namespace
{
// The tier the caches and multipliers work with.
int32_t UsableTier(int32_t tier, const SettingsID& port)
{
    if (tier >= 0 && tier <= PortSettings::MAX_TIER)
        return tier;
    Log::ErrorAlways("PortSettings: tier " + std::to_string(tier) + " of '" + port.ToString() +
                     "' is out of range; " + (tier < 0 ? "0" : std::to_string(PortSettings::MAX_TIER)) +
                     " is used");
    // A tier of -1 becomes 0 and one above MAX_TIER becomes MAX_TIER, so the result can serve as a
    // cache index.
    return std::clamp(tier, 0, PortSettings::MAX_TIER);
}
} // namespace

PortSettings::SetupCache PortSettings::Reserved()
{
    SetupCache cache;
    // Sets aside room only; the cache still starts with size 0, which Lookup takes as nothing
    // cached.
    cache.reserve(20);
    return cache;
}

std::shared_ptr<ProductionSetup> PortSettings::ProductionSetup(int32_t tier)
{
    return Lookup(tier, m_ProductionSetup, ProductionInitValues, ProductionSimSetup);
}

std::shared_ptr<ProductionSetup> PortSettings::StableSetup(int32_t tier)
{
    return Lookup(tier, m_StableSetup, StableInitValues, StableSimSetup);
}

std::shared_ptr<ProductionSetup> PortSettings::DocksSetup(int32_t tier)
{
    return Lookup(tier, m_DocksSetup, DockInitValues, DockSimSetup);
}

std::shared_ptr<ProductionSetup> PortSettings::Lookup(int32_t tier, SetupCache& cache,
                                                      const std::shared_ptr<ProductionInitValue>& initVal,
                                                      const SettingsID& simulationSetupID)
{
    // Must come before the cast below, which would turn a negative tier into a huge index.
    tier = UsableTier(tier, ID);
    const size_t index = static_cast<size_t>(tier);
    // Entry 0 shows which initial values the cache was built from, since it shares the caller's
    // pointer. Entries of higher tiers hold scaled copies, so their own pointers would never equal
    // initVal.
    const bool cached = index < cache.size() && cache[index] && cache[0] && cache[0]->InitValues == initVal;
    if (!cached)
        CreateNewProductionSetup(tier, cache, initVal, simulationSetupID);
    // The index is in range here: either the test above found it, or the creation step grew the
    // cache to hold it.
    return cache[index];
}

void PortSettings::CreateNewProductionSetup(int32_t tier, SetupCache& cache,
                                            const std::shared_ptr<ProductionInitValue>& initVal,
                                            const SettingsID& simulationSetupID)
{
    // A fresh tier-0 entry when there is none or it holds other initial values; a tier-0 request
    // always gets a fresh one (built once).
    const bool staleZero = cache.empty() || !cache[0] || cache[0]->InitValues != initVal;
    if (cache.empty())
        cache.emplace_back();
    if (staleZero || tier == 0)
        cache[0] = CreateNewProductionSetupEntry(0, initVal, simulationSetupID);
    if (tier == 0)
        return;
    const size_t index = static_cast<size_t>(tier);
    // Growing leaves empty pointers for tiers not yet asked for: tier 3 on a cache of size 1 makes
    // it 4 long with slots 1 and 2 null. Lookup's null test has them built on demand.
    if (cache.size() <= index)
        cache.resize(index + 1);
    cache[index] = CreateNewProductionSetupEntry(tier, initVal, simulationSetupID);
}

std::shared_ptr<ProductionSetup>
PortSettings::CreateNewProductionSetupEntry(int32_t tier, const std::shared_ptr<ProductionInitValue>& initVal,
                                            const SettingsID& simulationSetupID) const
{
    // The leading :: is needed because inside this class the plain name means the member function
    // ProductionSetup.
    auto setup = std::make_shared<::ProductionSetup>();
    // Tier 0 shares the pointer instead of copying, as Lookup compares it to tell whether the
    // cache still fits.
    if (initVal && tier == 0)
        setup->InitValues = initVal;
    else if (initVal)
    {
        // Scaling works on a copy; multiplying the shared object would change tier 0 and compound
        // with every further tier built.
        auto scaled = std::make_shared<ProductionInitValue>(*initVal);
        const LargeNumber valueMultiplier = PromotionProductionMultiplier(tier);
        const LargeNumber costMultiplier = PromotionCostMultiplier(tier);
        scaled->UnlockCost = scaled->UnlockCost * costMultiplier;
        scaled->ValuePerSec = scaled->ValuePerSec * valueMultiplier;
        scaled->Cost = scaled->Cost * costMultiplier;
        setup->InitValues = std::move(scaled);
    }
    GameSettings* settings = GameSettings::Instance();
    const SimulationSettings* simulation =
        settings != nullptr ? settings->Simulation->Get(simulationSetupID) : nullptr;
    // The setup is still returned, with its initial values but no curves, and the caller caches
    // it, so callers get a usable pointer rather than null.
    if (simulation == nullptr)
    {
        Log::ErrorAlways("PortSettings: '" + ID.ToString() + "' names the simulation setup '" +
                         simulationSetupID.ToString() + "', which is not loaded; the setup has no curves");
        return setup;
    }
    setup->UpgradeProgress = simulation->Setup.UpgradeProgress;
    setup->StarBonus = simulation->Setup.StarBonus;
    setup->StageSetups = simulation->Setup.StageSetups;
    return setup;
}

bool PortSettings::PromotionEnabled(int32_t currentTier, int32_t activeDocks) const
{
    // Widened to 64 bits before multiplying, so large settings cannot overflow. With 10 docks to
    // start, 5 more per tier and a cap of 20, tier 1 needs 15 docks, and tier 3 works out at 25
    // but needs 20.
    const int64_t required =
        int64_t(DocksToEnablePromotion) + int64_t(currentTier) * int64_t(DocksAddToEnablePromotion);
    const int64_t cap = MaxDocksToEnablePromotion;
    // clamp(value, 0, cap) as the platform's clamp: the lower bound first, then the upper.
    const int64_t clamped = required < 0 ? 0 : (required > cap ? cap : required);
    return activeDocks >= clamped;
}

LargeNumber PortSettings::PromotionProductionMultiplier(int32_t tier) const
{
    return PromotionMultiplier(tier, PromoteProductionMult, PromoteProductionAddMult);
}

LargeNumber PortSettings::PromotionCostMultiplier(int32_t tier) const
{
    return PromotionMultiplier(tier, PromoteCostMult, PromoteCostAddMult);
}

LargeNumber PortSettings::PromotionMultiplier(int32_t tier, const LargeNumber& base,
                                              const LargeNumber& add) const
{
    // Tier 0 is the unpromoted port and stays unscaled. Negative tiers also end here, so
    // UsableTier below can only log and cut tiers that are too high.
    if (tier <= 0)
        return LargeNumber(1);
    tier = UsableTier(tier, ID);
    // The number of whole dock steps from the starting requirement up to its cap; past it the
    // factor stops growing. The max keeps a step of 0 from dividing by zero.
    const int32_t growthLimit =
        (MaxDocksToEnablePromotion - DocksToEnablePromotion) / std::max(1, DocksAddToEnablePromotion);
    LargeNumber result(1);
    LargeNumber factor = base;
    for (int32_t i = 0; i < tier; ++i)
    {
        // With base 2, add 1.5, a growth limit of 2 and tier 3, the factors are 2, 3 and 4.5, so
        // the result is 27. A tier 4 would multiply by 4.5 again, giving 121.5.
        result *= factor;
        if (i < growthLimit)
            factor *= add;
    }
    return result;
}

void PortSettings::RefreshProductionSettings()
{
    // Setups already handed out stay alive through their shared pointers but are no longer the
    // cached ones; callers must ask again to get the rebuilt values.
    m_ProductionSetup.clear();
    m_StableSetup.clear();
    m_DocksSetup.clear();
}

bool PortSettings::IsCoalTown() const
{
    // Both conditions are needed: a port that produces coal but has expeditions does not count.
    return m_Expeditions.empty() && ProducedCurrency == E_Currency::Coal;
}

void PortSettings::Unlocks::DescribeType(Ostrel::Shared::Json::TypeBuilder<Unlocks>& t)
{
    t.Name("PortSettings+Unlocks")
        .Field("DockLevelCaptainUnlocked", &Unlocks::DockLevelCaptainUnlocked)
        .Field("FarmLevelCaptainUnlocked", &Unlocks::FarmLevelCaptainUnlocked)
        .Field("StableLevelCaptainUnlocked", &Unlocks::StableLevelCaptainUnlocked)
        .Field("DockCaptainBuyPriceFromUpgrade", &Unlocks::DockCaptainBuyPriceFromUpgrade)
        .Field("StableCaptainBuyPriceFromUpgrade", &Unlocks::StableCaptainBuyPriceFromUpgrade)
        .Field("FarmCaptainBuyPriceFromUpgrade", &Unlocks::FarmCaptainBuyPriceFromUpgrade);
}

void PortSettings::DescribeType(Ostrel::Shared::Json::TypeBuilder<PortSettings>& t)
{
    using P = PortSettings;
    // The three setup caches are left out on purpose of the field list, being derived from the
    // fields here and rebuilt on demand.
    t.Name("PortSettings")
        .Base<Ostrel::Game::Settings>()
        .Field("ProductionInitValues", &P::ProductionInitValues)
        .Field("ProductionSimSetup", &P::ProductionSimSetup)
        .Field("StableInitValues", &P::StableInitValues)
        .Field("StableSimSetup", &P::StableSimSetup)
        .Field("DockInitValues", &P::DockInitValues)
        .Field("DockSimSetup", &P::DockSimSetup)
        .Field("m_DockCount", &P::m_DockCount)
        .Field("PromoteProductionMult", &P::PromoteProductionMult)
        .Field("PromoteCostMult", &P::PromoteCostMult)
        .Field("DocksToEnablePromotion", &P::DocksToEnablePromotion)
        .Field("DocksAddToEnablePromotion", &P::DocksAddToEnablePromotion)
        .Field("MaxDocksToEnablePromotion", &P::MaxDocksToEnablePromotion)
        .Field("PromoteProductionAddMult", &P::PromoteProductionAddMult)
        .Field("PromoteCostAddMult", &P::PromoteCostAddMult)
        .Field("ProducedCurrency", &P::ProducedCurrency)
        .Field("ShipLoadWorkerCycles", &P::ShipLoadWorkerCycles)
        .Field("UnlockStars", &P::UnlockStars)
        .Field("UnlockCost", &P::UnlockCost)
        .Field("UnlockSettings", &P::UnlockSettings)
        .Field("WelcomeReward", &P::WelcomeReward)
        .Field("WelcomeImage", &P::WelcomeImage)
        .Field("Name", &P::Name)
        .Field("Description", &P::Description)
        .Field("BasePrefabPath", &P::BasePrefabPath)
        .Field("DockPrefabPath", &P::DockPrefabPath)
        .Field("ProductionWorkerPrefab", &P::ProductionWorkerPrefab)
        .Field("WaggonPrefab", &P::WaggonPrefab)
        .Field("DockWorkerPrefabs", &P::DockWorkerPrefabs)
        .Field("AquaAnimalPrefab", &P::AquaAnimalPrefab)
        .Field("VisualDocks", &P::VisualDocks)
        .Field("MaxVisualCargoStages", &P::MaxVisualCargoStages)
        .Field("ProductionName", &P::ProductionName)
        .Field("StableName", &P::StableName)
        .Field("TownPreview", &P::TownPreview)
        .Field("ProductionSprite", &P::ProductionSprite)
        .Field("StableSprite", &P::StableSprite)
        .Field("ProductionPerSecSprite", &P::ProductionPerSecSprite)
        .Field("PrimaryCommodity", &P::PrimaryCommodity)
        .Field("SecondaryCommodity", &P::SecondaryCommodity)
        .Field("m_Expeditions", &P::m_Expeditions);
}
