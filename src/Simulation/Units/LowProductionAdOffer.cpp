#include "Simulation/Units/LowProductionAdOffer.h"

#include "Shared/Log.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Services/DataObject.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"

using Ostrel::Shared::DateTime;

namespace
{

std::unique_ptr<Booster> MakeRewardBooster(const std::optional<Ostrel::Game::GeneralRewardDefinition>& reward)
{
    if (!reward || reward->Multiplier > 0 || !Ostrel::Shared::SettingsIDExtensions::HasValue(reward->Booster))
        return nullptr;
    Ostrel::Game::GameSettings* settings = Ostrel::Game::GameSettings::Instance();
    const BoosterSettings* booster = settings != nullptr ? settings->Boosters->Get(reward->Booster) : nullptr;
    if (booster == nullptr)
    {
        Ostrel::Shared::Log::ErrorAlways("Low production ad reward names a missing booster: " +
                                         reward->Booster.ToString());
        return nullptr;
    }
    return std::make_unique<Booster>(*booster);
}

} // namespace

LowProductionAdOffer::LowProductionAdOffer(const std::optional<Ostrel::Game::GeneralRewardDefinition>& reward)
    : m_Booster(MakeRewardBooster(reward))
{
}

LowProductionAdOffer::~LowProductionAdOffer() = default;

bool LowProductionAdOffer::CanUse(int32_t& useCount, const DateTime& lastUsed) const
{
    const DateTime now = DateTime::Now();
    if (now.DayOfYear() != lastUsed.DayOfYear() || now.Year() != lastUsed.Year())
        useCount = 0;
    return useCount < Ostrel::Game::GenericSettingsAccess::Current().AdsLowProductionDailyLimit &&
           m_Booster != nullptr && !m_Booster->IsActive();
}

void LowProductionAdOffer::Activated(Ostrel::Game::DataObject& record, int32_t& useCount, DateTime& lastUsed)
{
    if (!CanUse(useCount, lastUsed))
        return;
    lastUsed = DateTime::Now();
    ++useCount;
    record.ForceSave();
}
