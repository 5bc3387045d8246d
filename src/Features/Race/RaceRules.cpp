/*
 * Works out from the saved DataRace record and the clock what the player may do in today's race.
 * Charges at -1 marks a day without a chosen town: Reset sets it and SelectTown turns it into 0
 * once a town is found, so CheckDay belongs before SelectTown. Start adds a ship's rest, Charge
 * clears rests, and Mode weighs both against the settings. Data, settings and clock are held by
 * pointer and must outlive the rules.
 */
#include "Features/Race/RaceRules.h"

#include "Shared/Log.h"
#include "Simulation/Settings/ChestSettings.h"
#include "User/Components/UserData.h"
#include "Utils/CachedDateTime.h"
#include "Utils/TextDatabase.h"

#include <algorithm>
#include <string>

namespace Ostrel::Game
{
namespace
{
class CachedClock final : public IRaceClock
{
public:
    Shared::DateTime Now() const override { return CachedDateTime::Now(); }
    Shared::DateTime UtcNow() const override { return CachedDateTime::UtcNow(); }
};
} // namespace

const IRaceClock& IRaceClock::Cached()
{
    // Built on the first call and kept until the program ends, so rules may hold its address.
    static const CachedClock clock;
    return clock;
}

void RaceRules::Save() const
{
    if (m_Data->SaveRequest != nullptr)
        m_Data->SaveRequest->RequestSave();
}

void RaceRules::Reset()
{
    // Town stays as it was, because SelectTown starts its search just after it.
    m_Data->Races = 0;
    m_Data->Charges = -1;
    m_Data->Date = m_Clock->Now();
    Save();
}

bool RaceRules::CheckDay()
{
    const Shared::DateTime now = m_Clock->Now();
    if (m_Data->Date.DayOfYear() == now.DayOfYear() && m_Data->Date.Year() == now.Year())
        return false;
    Reset();
    return true;
}

bool RaceRules::SelectTown(const std::vector<RaceTownInfo>& towns)
{
    const auto count = static_cast<int32_t>(towns.size());
    DataRace& data = *m_Data;
    if (data.Town < -1 || data.Town >= count)
    {
        Shared::Log::ErrorAlways("Race: the saved race town " + std::to_string(data.Town) +
                                 " is not one of the " + std::to_string(count) + " towns; choosing again");
        data.Town = -1;
        data.Charges = -1;
    }
    if (data.Town != -1 && towns[size_t(data.Town)].Ships < MIN_SHIPS)
        data.Charges = -1;
    if (data.Charges != -1)
        return true;
    // Starts after the last town and wraps round, so that town is tried last: with 3 towns and
    // Town 1 the order is 2, 0, 1. Town -1 starts at 0.
    const int32_t first = data.Town + 1;
    for (int32_t step = 0; step < count; ++step)
    {
        const int32_t index = (first + step) % count;
        const RaceTownInfo& town = towns[size_t(index)];
        if (!town.Available || town.Ships < MIN_SHIPS)
            continue;
        data.Races = 0;
        data.Town = index;
        data.Charges = 0;
        Save();
        return true;
    }
    return false;
}

double RaceRules::RestLeft(const RaceShipRecord& ship) const
{
    if (ship.CooldownStart == NO_COOL_DOWN)
        return 0.0;
    const Shared::DateTime rested = ship.CooldownStart.AddSeconds(double(m_Settings->ShipCooldown));
    return (rested - m_Clock->UtcNow()).TotalSeconds();
}

bool RaceRules::IsAvailable(const RaceShipRecord& ship) const
{
    return RestLeft(ship) <= 0.0;
}

int32_t RaceRules::AvailableNum(const std::vector<RaceShipRecord>& ships) const
{
    return int32_t(
        std::ranges::count_if(ships, [this](const RaceShipRecord& ship) { return IsAvailable(ship); }));
}

size_t RaceRules::SelectShip(const std::vector<RaceShipRecord>& ships) const
{
    for (size_t i = 0; i < ships.size(); ++i)
    {
        if (IsAvailable(ships[i]))
            return i;
    }
    // An empty list gives 0 too, so check for that before indexing.
    return 0;
}

Shared::DateTime RaceRules::CooldownStart(uint32_t uid) const
{
    for (const DataRace::Cooldown& cooldown : m_Data->Cooldowns)
    {
        if (cooldown.UID == uid)
            return cooldown.Date;
    }
    return NO_COOL_DOWN;
}

RaceMode RaceRules::Mode(int32_t availableNum, bool vip, int32_t freeRecharges) const
{
    RaceMode mode = RaceMode::Race;
    // Once the charge's races are run, a recharge is offered while Charges is below ChargesCount,
    // else Waiting. Only Charge can turn into FreeCharge, so a VIP without recharges left still
    // waits.
    if (m_Data->Races == m_Settings->RacesPerCharge)
        mode = m_Data->Charges < m_Settings->ChargesCount ? RaceMode::Charge : RaceMode::Waiting;
    else if (availableNum <= 0)
        mode = RaceMode::Charge;
    if (vip && mode == RaceMode::Charge && m_Data->Charges < freeRecharges)
        mode = RaceMode::FreeCharge;
    return mode;
}

void RaceRules::Charge(const std::vector<RaceShipRecord>& ships)
{
    m_Data->Races = 0;
    ++m_Data->Charges;
    // Rests of ships outside the list stay in the record.
    std::erase_if(m_Data->Cooldowns,
                  [&ships](const DataRace::Cooldown& cooldown)
                  {
                      return std::ranges::any_of(ships, [&cooldown](const RaceShipRecord& ship)
                                                 { return ship.UID == cooldown.UID; });
                  });
    Save();
}

void RaceRules::Start(uint32_t uid)
{
    const Shared::DateTime now = m_Clock->UtcNow();
    const double cooldown = double(m_Settings->ShipCooldown);
    // CooldownStart takes the first entry with the uid, so the ship's finished rest has to go
    // before the new one is added.
    std::erase_if(m_Data->Cooldowns,
                  [&](const DataRace::Cooldown& rest) { return rest.Date.AddSeconds(cooldown) <= now; });
    m_Data->Cooldowns.push_back({uid, now});
    Save();
}

double RaceRules::SecondsToMidnight() const
{
    const Shared::DateTime now = m_Clock->Now();
    if (m_Data->Date.DayOfYear() != now.DayOfYear())
        return 0.0;
    // At 22:30:15 this gives 86400 - 79200 - 1800 - 15 = 5385 seconds.
    return DAY_SECONDS - now.Hour() * 3600.0 - now.Minute() * 60.0 - now.Second();
}

std::optional<Shared::SettingsID> RaceRules::RewardChest(int32_t place)
{
    if (place < 0 || place >= int32_t(ChestSettings::RACE_CHEST.size()))
        return std::nullopt;
    return ChestSettings::RACE_CHEST[size_t(place)];
}

std::string RaceRules::PlayerLabel(std::string_view nickname)
{
    if (nickname == UserData::PLAYER_DEFAULT_NAME)
        return Shared::TextDatabase::Localize(PLAYER_LABEL_TEXT);
    return std::string(nickname);
}

void RaceRules::SortBySpeed(std::vector<RaceShipRecord>& ships)
{
    // Each ship must have Settings. Equal speeds keep their order, and on the sorted list
    // SelectShip finds the fastest rested ship.
    std::ranges::stable_sort(ships, [](const RaceShipRecord& a, const RaceShipRecord& b)
                             { return a.Ship.Settings->ShipSpeed > b.Ship.Settings->ShipSpeed; });
}

} // namespace Ostrel::Game
