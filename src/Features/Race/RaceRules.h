#pragma once

#include "Shared/DateTime.h"
#include "Shared/SettingsID.h"
#include "Simulation/Data/DataRace.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/ShipBuilder.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Game
{

// The clock the race's daily rules read: the local time for the race day, UTC for the ships' rest.
class IRaceClock
{
public:
    virtual ~IRaceClock() = default;
    virtual Shared::DateTime Now() const = 0;
    virtual Shared::DateTime UtcNow() const = 0;
    // The cached clock of the frame.
    static const IRaceClock& Cached();
};

// What the rules see of one town of the game's town list: unlocked, and its ships at work.
struct RaceTownInfo
{
    bool Available = false;
    int32_t Ships = 0;
};

// One ship of the race town that can race, and since when it rests (NO_COOL_DOWN: not at all).
struct RaceShipRecord
{
    uint32_t UID = 0;
    ShipBuilder::ShipVariant Ship;
    Shared::DateTime CooldownStart;
};

// What a race is started with: the race town and the player's ship.
struct RaceStartData
{
    Shared::SettingsID TownID;
    ShipBuilder::ShipVariant PlayerShip;
};

// What the start screen offers: a race, a paid or a free recharge, or nothing more today.
enum class RaceMode : int32_t
{
    Race = 0,
    Charge = 1,
    FreeCharge = 2,
    Waiting = 3,
};

// The race's daily rules over the player's race record: which town races today, which ships rest,
// what the start screen offers, the recharge and the start of a race. Every change of the record
// asks the record for a save, except where a rule says otherwise.
class RaceRules
{
public:
    static constexpr int32_t MIN_SHIPS = 2;
    static constexpr double DAY_SECONDS = 86400.0;
    static constexpr int32_t PLAYER_LABEL_TEXT = 20900210;
    static inline const Shared::DateTime NO_COOL_DOWN = Shared::DateTime::MinValue;

    RaceRules(DataRace& data, const GenericSettings::RaceSetup& settings, const IRaceClock& clock)
        : m_Data(&data), m_Settings(&settings), m_Clock(&clock)
    {
    }

    // A new race day: no races, the town not yet chosen (Charges -1), dated now.
    void Reset();
    // Resets the record when its day is not today's (the marker's status check); true when it did.
    bool CheckDay();
    // The race town of today among the towns in the game's order: kept while it has two ships,
    // else the next unlocked town with two ships, with fresh counters. False when none qualifies.
    // A saved index outside the list is dropped with a logged error.
    bool SelectTown(const std::vector<RaceTownInfo>& towns);

    // The ship has rested its cooldown.
    bool IsAvailable(const RaceShipRecord& ship) const;
    int32_t AvailableNum(const std::vector<RaceShipRecord>& ships) const;
    // The first available ship, else the first ship.
    size_t SelectShip(const std::vector<RaceShipRecord>& ships) const;
    // Seconds of rest left; 0 or less once rested.
    double RestLeft(const RaceShipRecord& ship) const;
    // When the ship of that uid last started a race; NO_COOL_DOWN when it rests not.
    Shared::DateTime CooldownStart(uint32_t uid) const;

    // What a race is started with: the race town and the player's ship.
    struct RaceStartData
    {
        Shared::SettingsID TownID;
        ShipBuilder::ShipVariant PlayerShip;
    };

    // What the start screen offers with that many ships available.
    RaceMode Mode(int32_t availableNum, bool vip, int32_t freeRecharges) const;
    // A new charge: no races, one more recharge, the listed ships rested.
    void Charge(const std::vector<RaceShipRecord>& ships);
    // The ship starts a race: the finished rests drop, its own begins now.
    void Start(uint32_t uid);

    // Seconds to local midnight while the record's day is today; 0 once the day is over.
    double SecondsToMidnight() const;

    // The race chest of a place (0 to 2); none for the other places.
    static std::optional<Shared::SettingsID> RewardChest(int32_t place);
    // The player's label: the nickname, or text 20900210 for the default name exactly.
    static std::string PlayerLabel(std::string_view nickname);
    // Ships are listed fastest first.
    static void SortBySpeed(std::vector<RaceShipRecord>& ships);

    DataRace& Data() const { return *m_Data; }
    const GenericSettings::RaceSetup& Settings() const { return *m_Settings; }
    const IRaceClock& Clock() const { return *m_Clock; }

private:
    void Save() const;

    DataRace* m_Data;
    const GenericSettings::RaceSetup* m_Settings;
    const IRaceClock* m_Clock;
};

} // namespace Ostrel::Game
