#pragma once

#include "Features/Race/RaceRules.h"

#include <vector>

class Statistics;

namespace Ostrel::Game
{

class IRaceHost;
class Town;
class User;
class UserData;

// What the race's screens and scene read of the running game: the root's host, the player and the
// race's clock; from them the race record, its settings, the towns and the race town's ships.
class RaceContext
{
public:
    RaceContext(IRaceHost& host, User& user, const IRaceClock& clock = IRaceClock::Cached())
        : m_Host(&host), m_User(&user), m_Clock(&clock)
    {
    }

    IRaceHost& Host() const { return *m_Host; }
    User& Player() const { return *m_User; }
    const IRaceClock& Clock() const { return *m_Clock; }
    DataRace& Race() const;
    UserData* Data() const;
    // The generic settings' race, or the code values without settings.
    static const GenericSettings::RaceSetup& Setup();
    // Recharges a day that cost a VIP player nothing.
    static int32_t FreeRecharges();
    RaceRules Rules() const { return RaceRules(Race(), Setup(), *m_Clock); }

    const std::vector<Town*>& Towns() const;
    std::vector<RaceTownInfo> TownInfos() const;
    // The race town of the record; nullptr when none is chosen or the index is off the list.
    Town* RaceTown() const;
    // The town's ships that can race, in dock order, with their rests.
    std::vector<RaceShipRecord> Ships(const Town& town) const;
    // The town's statistics (adding into the whole game's); nullptr for an unknown town.
    ::Statistics* TownStatistics(const Shared::SettingsID& town) const;
    // The whole game's races started.
    int64_t RacesStarted() const;

private:
    IRaceHost* m_Host;
    User* m_User;
    const IRaceClock* m_Clock;
};

} // namespace Ostrel::Game
