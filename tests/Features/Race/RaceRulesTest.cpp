// The race's daily rules over the race record: the race town of the day, the ships' rest, what the
// start screen offers, the recharge, the start of a race, the places' chests and the player's label.
#include "Features/Race/RaceRules.h"

#include "support/CountingSaveRequest.h"
#include "support/LogRecorder.h"

#include "Simulation/Settings/ShipSettings.h"
#include "Utils/TextDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace FeaturesTests
{
namespace
{

using namespace Ostrel::Game;
using Ostrel::Shared::DateTime;
using Ostrel::Shared::DateTimeKind;

// A clock that stands still and returns its two public fields, so a test moves time by assigning
// to them. The day rules are tested through Local and the ships' rests through Utc. The two are
// set two hours apart, so a rest stamped with the wrong one would not equal the expected time.
class TestClock final : public IRaceClock
{
public:
    DateTime Now() const override { return Local; }
    DateTime UtcNow() const override { return Utc; }
    DateTime Local{2024, 5, 8, 12, 0, 0, DateTimeKind::Local};
    DateTime Utc{2024, 5, 8, 10, 0, 0, DateTimeKind::Utc};
};

// Ties one race record, one setup and one clock to the rules under test. The tests write Data or
// Clock directly, call Rules and read the result back from the same Data, so both sides work on
// one shared record.
class RaceRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Data.SaveRequest = &Saves;
        // The record starts on the clock's own day. Without this the day check would find another
        // day and clear the counters a test has just set.
        Data.Date = Clock.Local;
    }
    // Builds a ship whose rest began the given number of seconds before the UTC clock: 10.0 gives
    // 09:59:50. A negative value stands for a ship with no rest at all and gives the NO_COOL_DOWN
    // marker.
    RaceShipRecord Ship(uint32_t uid, double restedSecondsAgo) const
    {
        RaceShipRecord ship;
        ship.UID = uid;
        ship.CooldownStart =
            restedSecondsAgo < 0 ? RaceRules::NO_COOL_DOWN : Clock.Utc.AddSeconds(-restedSecondsAgo);
        return ship;
    }

    TestSupport::CountingSaveRequest Saves;
    DataRace Data;
    GenericSettings::RaceSetup Settings;
    TestClock Clock;
    // Must stay the last member: members are built in the order they are declared, and this one
    // takes the three above it.
    RaceRules Rules{Data, Settings, Clock};
};

TEST_F(RaceRulesTest, TheRaceTownOfTheDay)
{
    struct Case
    {
        const char* Name;
        int32_t Town;
        int32_t Charges;
        std::vector<RaceTownInfo> Towns;
        bool Chosen;
        int32_t TownAfter;
        int32_t ChargesAfter;
    };
    // Charges of -1 asks for a new town, while 0 or more keeps the saved town as long as it is
    // unlocked and has two ships. The search starts after the saved town and wraps: from town 2 of
    // three it reaches 0, and from town 1 as the only eligible one it comes round to 1 again.
    // Choosing a town sets Charges to 0.
    const std::vector<Case> cases = {
        {"a town with two ships qualifies", -1, -1, {{true, 2}}, true, 0, 0},
        {"a town with one ship does not", -1, -1, {{true, 1}}, false, -1, -1},
        {"a locked town does not", -1, -1, {{false, 5}, {true, 2}}, true, 1, 0},
        {"the kept town stays while it has two ships", 0, 1, {{true, 2}, {true, 3}}, true, 0, 1},
        {"a race town down to one ship is replaced", 0, 1, {{true, 1}, {true, 3}}, true, 1, 0},
        {"the next day moves to the next town", 0, -1, {{true, 2}, {true, 3}}, true, 1, 0},
        {"a single eligible town comes back", 1, -1, {{true, 1}, {true, 2}, {false, 4}}, true, 1, 0},
        {"the rotation wraps to the first town", 2, -1, {{true, 2}, {true, 1}, {true, 2}}, true, 0, 0},
        {"a saved index past the list is dropped", 7, 1, {{true, 1}, {true, 2}}, true, 1, 0},
        {"a saved index below -1 is dropped", -4, 1, {{true, 2}}, true, 0, 0},
    };
    for (const Case& c : cases)
    {
        Data.Town = c.Town;
        Data.Charges = c.Charges;
        // A count other than zero, so that the reset made by a new choice can be seen. All three
        // fields are set again for each row because the rows share one record.
        Data.Races = 2;
        EXPECT_EQ(Rules.SelectTown(c.Towns), c.Chosen) << c.Name;
        EXPECT_EQ(Data.Town, c.TownAfter) << c.Name;
        EXPECT_EQ(Data.Charges, c.ChargesAfter) << c.Name;
        // A new choice shows as Charges turning 0 from another value, and then the races used must
        // be cleared too. The row that keeps its town has Charges 1 before and after and skips
        // this check.
        if (c.Chosen && c.ChargesAfter == 0 && c.Charges != 0)
        {
            EXPECT_EQ(Data.Races, 0) << c.Name;
        }
    }
}

TEST_F(RaceRulesTest, ASavedTownOutsideTheListIsLoggedAndChosenAgain)
{
    TestSupport::LogRecorder log;
    Data.Town = 9;
    Data.Charges = 0;
    // Charges of 0 would normally keep the saved town, but index 9 does not exist in a list of
    // one, so the rules log it and choose again.
    ASSERT_TRUE(Rules.SelectTown({{true, 2}}));
    EXPECT_EQ(Data.Town, 0);
    EXPECT_TRUE(log.Has("Race: the saved race town 9"));
}

TEST_F(RaceRulesTest, TheDayCheckResetsOnAnotherDayOnly)
{
    Data.Races = 3;
    Data.Charges = 1;
    // Same day as the record: the check returns false and leaves both counters alone.
    EXPECT_FALSE(Rules.CheckDay());
    EXPECT_EQ(Data.Races, 3);
    // A new record has the earliest date: the first check resets it.
    Data.Date = DateTime();
    EXPECT_TRUE(Rules.CheckDay());
    EXPECT_EQ(Data.Races, 0);
    // The reset writes -1, not 0. That is the value that makes the next SelectTown move on to
    // another town.
    EXPECT_EQ(Data.Charges, -1);
    EXPECT_EQ(Data.Date, Clock.Local);
    EXPECT_EQ(Saves.Requests, 1);
    // The same day of another year is another day.
    Data.Date = DateTime(2023, 5, 8, 12, 0, 0, DateTimeKind::Local);
    EXPECT_TRUE(Rules.CheckDay());
}

TEST_F(RaceRulesTest, TheModeOfTheStartScreen)
{
    struct Case
    {
        const char* Name;
        int32_t Races;
        int32_t Charges;
        int32_t Available;
        bool Vip;
        int32_t FreeRecharges;
        RaceMode Mode;
    };
    // Three races a charge, one recharge a day.
    const std::vector<Case> cases = {
        {"races left and a ship", 1, 0, 1, false, 3, RaceMode::Race},
        {"the charge used up", 3, 0, 2, false, 3, RaceMode::Charge},
        {"the charge used up, no recharge left", 3, 1, 2, false, 3, RaceMode::Waiting},
        {"every ship resting, even with no recharge left", 1, 1, 0, false, 3, RaceMode::Charge},
        {"VIP gets it free where Charge would be", 3, 0, 2, true, 3, RaceMode::FreeCharge},
        {"VIP past its free recharges pays", 1, 3, 0, true, 3, RaceMode::Charge},
        {"VIP waits like anyone", 3, 1, 2, true, 3, RaceMode::Waiting},
        {"VIP races like anyone", 0, 0, 2, true, 3, RaceMode::Race},
    };
    // The table gives this order of decisions. With no ship available the answer is a recharge,
    // even when none is left for the day. With ships but the charge used up it is a recharge while
    // one is left, otherwise waiting. VIP only turns Charge into FreeCharge, and pays again once 3
    // of 3 free ones are used.
    for (const Case& c : cases)
    {
        Data.Races = c.Races;
        Data.Charges = c.Charges;
        EXPECT_EQ(Rules.Mode(c.Available, c.Vip, c.FreeRecharges), c.Mode) << c.Name;
    }
}

TEST_F(RaceRulesTest, RestingShipsAndTheirChoice)
{
    const double day = Settings.ShipCooldown;
    // One ship still resting, one that has rested exactly the cooldown and one with no rest. The
    // limit is inclusive, so the second counts as available and the total is 2.
    const std::vector<RaceShipRecord> ships = {Ship(1, 10.0), Ship(2, day), Ship(3, -1)};
    EXPECT_FALSE(Rules.IsAvailable(ships[0]));
    EXPECT_DOUBLE_EQ(Rules.RestLeft(ships[0]), day - 10.0);
    EXPECT_TRUE(Rules.IsAvailable(ships[1])) << "rested exactly the cooldown";
    EXPECT_TRUE(Rules.IsAvailable(ships[2]));
    EXPECT_EQ(Rules.AvailableNum(ships), 2);
    // The result is an index into the list, not a UID: index 1 is the first available ship, the
    // one with UID 2.
    EXPECT_EQ(Rules.SelectShip(ships), 1u);
    EXPECT_EQ(Rules.SelectShip({Ship(1, 5.0), Ship(2, 6.0)}), 0u) << "none available: the first";
}

TEST_F(RaceRulesTest, ARechargeRestsTheListedShipsOnly)
{
    Data.Races = 3;
    Data.Charges = 0;
    Data.Cooldowns = {{1, Clock.Utc}, {2, Clock.Utc}, {9, Clock.Utc}};
    // Only ships 1 and 2 are passed in, so their rests are removed and the rest of ship 9 stays.
    // The recharge is counted in Charges and the whole change asks for one save.
    Rules.Charge({Ship(1, 0.0), Ship(2, 0.0)});
    EXPECT_EQ(Data.Races, 0);
    EXPECT_EQ(Data.Charges, 1);
    ASSERT_EQ(Data.Cooldowns.size(), 1u);
    EXPECT_EQ(Data.Cooldowns[0].UID, 9u);
    EXPECT_EQ(Saves.Requests, 1);
}

TEST_F(RaceRulesTest, AStartDropsTheFinishedRestsAndBeginsItsOwn)
{
    const double day = Settings.ShipCooldown;
    Data.Cooldowns = {{1, Clock.Utc.AddSeconds(-day)}, {2, Clock.Utc.AddSeconds(-60.0)}};
    // Ship 1 has rested exactly the cooldown and its entry is dropped. Ship 2, 60 seconds in, is
    // kept, and ship 5 is added behind it with the UTC time of the start. A ship without an entry
    // then reads as NO_COOL_DOWN.
    Rules.Start(5);
    ASSERT_EQ(Data.Cooldowns.size(), 2u);
    EXPECT_EQ(Data.Cooldowns[0].UID, 2u);
    EXPECT_EQ(Data.Cooldowns[1].UID, 5u);
    EXPECT_EQ(Data.Cooldowns[1].Date, Clock.Utc);
    EXPECT_EQ(Rules.CooldownStart(5), Clock.Utc);
    EXPECT_EQ(Rules.CooldownStart(1), RaceRules::NO_COOL_DOWN);
}

TEST_F(RaceRulesTest, SecondsToMidnightOnTheRecordsDayOnly)
{
    Clock.Local = DateTime(2024, 5, 8, 23, 59, 30, DateTimeKind::Local);
    EXPECT_DOUBLE_EQ(Rules.SecondsToMidnight(), 30.0);
    Clock.Local = DateTime(2024, 5, 9, 0, 0, 5, DateTimeKind::Local);
    // The clock has passed midnight but the record still holds 8 May. The result is 0 and not
    // almost a full day, until the day check moves the record's date on.
    EXPECT_DOUBLE_EQ(Rules.SecondsToMidnight(), 0.0);
}

TEST_F(RaceRulesTest, ThePlacesChests)
{
    // Places count from 0, so 2 is the third place. A null name marks a place that must give no
    // chest.
    const std::vector<std::pair<int32_t, const char*>> cases = {
        {0, "Chest.Race_1st"}, {1, "Chest.Race_2nd"}, {2, "Chest.Race_3rd"}, {3, nullptr}, {4, nullptr}};
    for (const auto& [place, chest] : cases)
    {
        const auto id = RaceRules::RewardChest(place);
        if (chest == nullptr)
        {
            EXPECT_FALSE(id.has_value()) << place;
            continue;
        }
        // An empty optional yields a default ID here, so a missing chest fails the comparison
        // instead of throwing.
        EXPECT_EQ(id.value_or(Ostrel::Shared::SettingsID()).ToString(), chest) << place;
    }
}

TEST_F(RaceRulesTest, ThePlayersLabel)
{
    const std::string text = Ostrel::Shared::TextDatabase::Localize(RaceRules::PLAYER_LABEL_TEXT);
    // Only the exact name "Seaman", capital included, is replaced by the localized label. The
    // expected text comes from the same lookup, so the test does not depend on its wording.
    EXPECT_EQ(RaceRules::PlayerLabel("Seaman"), text);
    EXPECT_EQ(RaceRules::PlayerLabel("seaman"), "seaman");
    EXPECT_EQ(RaceRules::PlayerLabel("Ahab"), "Ahab");
}

TEST_F(RaceRulesTest, ShipsAreListedFastestFirst)
{
    // The records keep pointers to these settings, so both must outlive the list. The slow ship is
    // put first, which means the sort has to swap the two to pass.
    ShipSettings slow;
    slow.ShipSpeed = 10.0f;
    ShipSettings fast;
    fast.ShipSpeed = 30.0f;
    std::vector<RaceShipRecord> ships(2);
    ships[0].Ship.Settings = &slow;
    ships[1].Ship.Settings = &fast;
    RaceRules::SortBySpeed(ships);
    EXPECT_EQ(ships[0].Ship.Settings, &fast);
}

} // namespace
} // namespace FeaturesTests
