/*
 * Makes the offer's booster once, then checks and counts its uses against a daily limit, with the
 * count and date held by the caller.
 */
#include "Simulation/Units/LowProductionAdOffer.h"

#include "Simulation/Boosters/Booster.h"
#include "Simulation/Boosters/GeneralReward.h"
#include "Simulation/Boosters/RewardHost.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Data/DataObject.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"

using Ostrel::Shared::DateTime;

LowProductionAdOffer::LowProductionAdOffer(const std::optional<Ostrel::Game::GeneralRewardDefinition>& reward)
{
    if (!reward)
        return;
    // Without a town: an ad boost is a booster, which needs nothing of the economy.
    m_Reward = Ostrel::Game::GeneralReward::Create(*reward, nullptr, Ostrel::Game::IRewardHost());
    // A non-owning pointer obtained from m_Reward. Another kind of reward leaves it null, and
    // CanUse then answers false.
    if (const auto* booster = dynamic_cast<const Ostrel::Game::RewardBooster*>(m_Reward.get()))
        m_Booster = booster->Booster();
}

// Defined here because unique_ptr needs the full GeneralReward type to delete it.
LowProductionAdOffer::~LowProductionAdOffer() = default;

bool LowProductionAdOffer::CanUse(int32_t& useCount, const DateTime& lastUsed) const
{
    const DateTime now = DateTime::Now();
    // Both parts count: 1 January has the same day number in two different years.
    if (now.DayOfYear() != lastUsed.DayOfYear() || now.Year() != lastUsed.Year())
        useCount = 0;
    return useCount < Ostrel::Game::GenericSettingsAccess::Current().AdsLowProductionDailyLimit &&
           m_Booster != nullptr && !m_Booster->IsActive();
}

void LowProductionAdOffer::Activated(Ostrel::Game::DataObject& record, int32_t& useCount, DateTime& lastUsed)
{
    if (!CanUse(useCount, lastUsed))
        return;
    // Stamped only after CanUse has compared the old date; stamped earlier, the count would never
    // start again.
    lastUsed = DateTime::Now();
    ++useCount;
    record.ForceSave();
}
