/*
 * Builds each kind's card from the settings and carries out the later changes of amount.
 * Constructors fill the GeneralReward base first and their own members after it, so what the card
 * shows is read before a parameter is moved away. Missing ship or artifact settings give an empty
 * picture instead of a failure. Fame keeps two numbers, the authored one and a public one derived
 * from it and the prestige rank.
 */
#include "Simulation/Boosters/RewardKinds.h"

#include "Shared/Log.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Services/Equipment.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/ShipSettings.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Ostrel::Game
{
namespace
{
const GenericSettings& Generic()
{
    return GenericSettingsAccess::Current();
}

Sprite ShipPicture(const Shared::SettingsID& ship)
{
    const GameSettings* settings = GameSettings::Instance();
    const ShipSettings* found = settings != nullptr && settings->Ships ? settings->Ships->Get(ship) : nullptr;
    if (found == nullptr)
    {
        Shared::Log::ErrorAlways("RewardBlueprint: no ship settings '" + ship.ToString() + "'");
        // Only the picture is lost; the reward is still made with its ship id and count.
        return {};
    }
    return found->m_Sprites.m_Big;
}

const ArtifactSettings* SettingsOf(const IArtifact* artifact)
{
    return artifact != nullptr ? artifact->Settings() : nullptr;
}
} // namespace

RewardMultiplier::RewardMultiplier(int32_t value)
    : GeneralReward(Generic().IconRewardMultiplier, -1, -1), m_Value(value)
{
}

RewardCurrency::RewardCurrency(const Ostrel::Game::Currency& currency)
    : GeneralReward(Generic().CurrencyImage(currency.Type()), Generic().CurrencyName(currency.Type()), 0),
      m_Currency(currency)
{
}

void RewardCurrency::Set(const LargeNumber& amount)
{
    m_Currency = Ostrel::Game::Currency(m_Currency.Type(), amount);
}

RewardCurrencyProduction::RewardCurrencyProduction(const LargeNumber& amount, E_Currency type,
                                                   float multiplier)
    : RewardCurrency(Ostrel::Game::Currency(type, amount)), m_Multiplier(multiplier)
{
}

void RewardCurrencyProduction::Set(const LargeNumber& amount, float multiplier)
{
    // The base is named because the two-argument Set hides the one-argument one, so through this
    // type the amount cannot change without its seconds.
    RewardCurrency::Set(amount);
    m_Multiplier = multiplier;
}

// The base reads the parameter before m_Booster takes it over, and m_Name reads m_Booster because
// the parameter is empty by then. This rests on m_Booster being declared before m_Name in the
// class; keep that order.
RewardBooster::RewardBooster(std::unique_ptr<::Booster> booster, int32_t count)
    : GeneralReward(booster != nullptr ? booster->Sprite() : Sprite(), 0,
                    booster != nullptr ? booster->EffectDescription() : 0),
      m_Booster(std::move(booster)), m_Name(m_Booster != nullptr ? m_Booster->Name() : std::string()),
      m_Count(count)
{
}

RewardBooster::~RewardBooster() = default;

RewardArtifact::RewardArtifact(IArtifact* artifact)
    : GeneralReward(
          SettingsOf(artifact) != nullptr ? SettingsOf(artifact)->GetSprite(artifact->Rank()) : Sprite(),
          SettingsOf(artifact) != nullptr ? SettingsOf(artifact)->Name : 0,
          artifact != nullptr && artifact->Booster() != nullptr ? artifact->Booster()->EffectDescription()
                                                                : 0),
      m_Artifact(artifact)
{
}

int32_t RewardArtifact::Count() const
{
    return m_Artifact != nullptr ? m_Artifact->Count() : 0;
}

void RewardArtifact::SetCount(int32_t count)
{
    // AddCount takes a difference: going from 3 to 6 adds 3. The count lives in the artifact, so
    // other holders of the pointer see the change.
    if (m_Artifact != nullptr)
        m_Artifact->AddCount(count - m_Artifact->Count());
}

int32_t RewardArtifact::MaxRank() const
{
    const ArtifactSettings* settings = SettingsOf(m_Artifact);
    // The size becomes signed before 1 is taken off, so an empty list gives -1, raised to 0,
    // instead of wrapping round. Five setups give rank 4.
    return settings != nullptr ? std::max(0, static_cast<int32_t>(settings->BoosterSetups.size()) - 1) : 0;
}

RewardBlueprint::RewardBlueprint(Shared::SettingsID blueprint, int32_t count)
    : GeneralReward(ShipPicture(blueprint), 0, 0), m_Blueprint(std::move(blueprint)), m_Count(count)
{
}

RewardFame::RewardFame(int32_t value, int32_t prestigeRank)
    : GeneralReward(Generic().IconRewardFame, NAME_TEXT_ID, -1)
{
    Set(value, prestigeRank);
}

void RewardFame::Set(int32_t value, int32_t prestigeRank)
{
    // The authored value is kept unscaled so that a later Set can start from it; scaling m_Value
    // again would apply the rank twice.
    m_InternalValue = value;
    m_Value = RecomputePublicValue(value, prestigeRank);
}

int32_t RewardFame::RecomputePublicValue(int32_t internalValue, int32_t prestigeRank)
{
    const GenericSettings& generic = Generic();
    // The settings promise a maximum rank of at least 1; a smaller one is taken as 1.
    const int32_t maxRank = std::max(1, generic.PrestigeRewardMaxRank);
    // std::clamp needs its lower bound not to exceed the upper one, which the floor of 1 ensures;
    // it also keeps the division below from dividing by zero.
    const int32_t rank = std::clamp(prestigeRank, 1, maxRank);
    // Rank 5 of 10 with a top multiplier of 3 gives 1 + 0.5 × 2 = 2; the top rank gives 3.
    const float factor = 1.0f + static_cast<float>(rank) / static_cast<float>(maxRank) *
                                    (generic.PrestigeRewardMaxRankMultiplier - 1.0f);
    const float scaled = factor * static_cast<float>(internalValue);
    // Clamping before the cast keeps the value within int32_t, and even an authored 0 becomes 1
    // here and 5 after the rounding.
    int32_t value = static_cast<int32_t>(std::ceil(std::clamp(scaled, 1.0f, 1000.0f)));
    // 42 becomes 42 - 2 + 5 = 45. The cap of 1000 is itself a multiple of 5, so rounding up cannot
    // pass it.
    if (value % 5 != 0)
        value = value - value % 5 + 5;
    return value;
}

} // namespace Ostrel::Game
