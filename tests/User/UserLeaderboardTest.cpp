// The weekly league on the device: the week of a league, the opponents it plans, the table's
// order, the moves between tiers, the day step, the end while the game was closed, offline play,
// the document and the mends of its settings and scores.
#include "LeagueTestSupport.h"

#include "Simulation/Stats/Statistics.h"
#include "User/Components/UserStatistics.h"
#include "Utils/TextDatabase.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace
{

using namespace Ostrel::Game;
using Ostrel::Shared::DateTime;
using Ostrel::Shared::MemoryStorage;
using UserTest::LeagueJson;
using UserTest::RowJson;
using UserTest::Table;

// Dates are written as in the saved document, with the month first. These two mark a full league
// week, from midnight to midnight seven days later.
constexpr const char* MONDAY = "05/06/2024 00:00:00";
constexpr const char* NEXT_MONDAY = "05/13/2024 00:00:00";

// Adds the league settings and a separate calculation of an opponent's score, so tests can compare
// the board's values with the plan in its rows.
class LeagueTest : public UserTest::LeagueFixture
{
protected:
    static const GenericSettings::LeaguesSetup& Settings() { return *Generic().Leagues; }

    // An opponent's score at days into the league, as the planned play gives it.
    static int32_t Planned(const UserLeaderboard::Record& row, double days)
    {
        // Days that are over count in full, each day's seconds times its own multiplier. The loop
        // also ends with the plan, so time after the last planned day adds nothing.
        const int32_t whole = int32_t(days);
        float played = 0.0f;
        for (int32_t i = 0; i < whole && i < int32_t(row.PlaytimePerDay.size()); ++i)
            played += row.PlaytimePerDay[size_t(i)] * row.Multipliers[size_t(i)];
        if (whole < int32_t(row.PlaytimePerDay.size()))
        {
            // UpdateAt is the fraction of the day at which the opponent begins, and from there it
            // plays without a break until the day's time is used up. The clamp gives 0 before that
            // moment and the planned time at most. At 12:00 with UpdateAt 0.25, 21600 s have
            // passed, so a plan of 3000 s counts in full.
            const float today = float((days - whole - double(row.UpdateAt)) * 86400.0);
            played +=
                std::clamp(today, 0.0f, row.PlaytimePerDay[size_t(whole)]) * row.Multipliers[size_t(whole)];
        }
        // The score is 25 for each hour, cut to a whole number: 10000 s are 2.78 hours and give
        // 69.
        return int32_t(played / 3600.0f * 25.0f);
    }
};

// ---- the week of a league --------------------------------------------------------------------

struct FirstWeek
{
    // Used just as the label of the case in the test's name. The fields after it are days of May
    // 2024.
    const char* Name;
    int32_t Day;
    int32_t EndDay;
    // Days left until EndDay: from Wednesday the 8th to Monday the 13th there are 5.
    int32_t Days;
};

class FirstLeagueTest : public LeagueTest, public testing::WithParamInterface<FirstWeek>
{
};

TEST_P(FirstLeagueTest, RunsFromTodayToTheNextMonday)
{
    const FirstWeek& week = GetParam();
    // The start is in the afternoon, so the date checks below show that the league is counted from
    // midnight of that day.
    At(5, week.Day, 15);
    Init();
    Board().StartLeague();
    EXPECT_EQ(Board().LeagueState(), E_LeagueState::InProgress);
    EXPECT_EQ(Board().LeagueIndex(), 0);
    EXPECT_EQ(Board().LeagueStartDate(), Local(5, week.Day, 0));
    EXPECT_EQ(Board().LeagueEndDate(), Local(5, week.EndDay, 0));
    ASSERT_EQ(Host.Durations.size(), size_t(1));
    // The host is told the length in seconds, for Wednesday's case 5 x 86400 = 432000.
    EXPECT_EQ(Host.Durations[0], week.Days * 86400.0);
    ASSERT_EQ(Board().Count(), 20);
    // A set drops repeated values, so 20 entries at the end mean that no two rows share a place.
    std::set<int32_t> places;
    int32_t players = 0;
    for (int32_t i = 0; i < Board().Count(); ++i)
    {
        const UserLeaderboard::Record& row = Board()[i];
        places.insert(row.Position);
        players += row.LocalPlayer ? 1 : 0;
        if (row.LocalPlayer)
            continue;
        // The plan has one entry for each day of this league, not always seven, and the
        // multipliers have to match it in length.
        EXPECT_EQ(row.PlaytimePerDay.size(), size_t(week.Days));
        EXPECT_EQ(row.Multipliers, std::vector<float>(size_t(week.Days), 1.0f));
        // As a fraction of the day this puts an opponent's start between 4:48 and 21:36.
        EXPECT_GE(row.UpdateAt, 0.2f);
        EXPECT_LE(row.UpdateAt, 0.9f);
    }
    EXPECT_EQ(players, 1);
    EXPECT_EQ(places.size(), size_t(20)) << "every place once";
}

// A start on a Monday runs to the following Monday, 7 days, and not to the same day. Sunday is the
// shortest case with a single day left.
INSTANTIATE_TEST_SUITE_P(Weekdays, FirstLeagueTest,
                         testing::Values(FirstWeek{"Monday", 6, 13, 7}, FirstWeek{"Sunday", 5, 6, 1},
                                         FirstWeek{"Wednesday", 8, 13, 5}),
                         [](const testing::TestParamInfo<FirstWeek>& info)
                         { return std::string(info.param.Name); });

TEST_F(LeagueTest, ALeagueStartedOnWednesdayCountsTheWeeksPrestigeAndTheOpponentsPlay)
{
    // A first league from Sunday to Monday, taken on Monday.
    At(5, 5);
    Init();
    Board().StartLeague();
    // The first league ended at midnight, so this prestige belongs to the new week. It has to be
    // remembered by day until the next league takes it over.
    At(5, 6, 9);
    Prestige(100);
    // The end is noticed while the board updates, so some play time has to pass before the state
    // is checked.
    Play(6.0);
    ASSERT_EQ(Board().LeagueState(), E_LeagueState::Finished);
    // The result has to be taken first, since StartLeague does nothing while a finished league
    // still waits.
    Board().OnRewardsClaimed();
    ASSERT_EQ(Board().LeagueState(), E_LeagueState::Claimed);
    At(5, 7, 12);
    // No league runs at this moment, yet the prestige is kept for Tuesday: 100 + 50 = 150 becomes
    // the player's opening score on Wednesday.
    Prestige(50);

    // The next league, started late: this week's Monday to the next.
    At(5, 8, 15);
    Board().StartLeague();
    EXPECT_EQ(Board().LeagueIndex(), 1) << "first place moves up";
    // The very first league is dated from the day it starts. A later one is dated from this week's
    // Monday, even if the player comes two days late.
    EXPECT_EQ(Board().LeagueStartDate(), Local(5, 6, 0));
    EXPECT_EQ(Board().LeagueEndDate(), Local(5, 13, 0));
    ASSERT_NE(Board().LocalPlayerRecord(), nullptr);
    EXPECT_EQ(Board().LocalPlayerRecord()->Value, 150) << "Monday's and Tuesday's prestige";
    // The start value is set back by the 150 already earned, so that total prestige less this
    // value is the score in the league.
    EXPECT_EQ(Board().UserStartValue(), Data().PlayerPrestige() - 150);
    // Two whole days and the part of the third that has passed.
    const double days = 2.0 + 15.0 / 24.0;
    // The opponents are credited for the days before the late start too, so their scores match the
    // plan from Monday on.
    for (int32_t i = 0; i < 19; ++i)
        EXPECT_EQ(Opponent(i).Value, Planned(Opponent(i), days)) << Opponent(i).Nickname;
}

// ---- the table's order and the moves --------------------------------------------------------

struct TwoEqual
{
    const char* Name;
    // The name in place 0 of the document, with Second in place 1.
    const char* First;
    const char* Second;
};

class EqualValuesTest : public LeagueTest, public testing::WithParamInterface<TwoEqual>
{
};

TEST_P(EqualValuesTest, KeepTheirPreviousOrder)
{
    // Both rows have the same plan, multipliers and start of day, so their scores are bound to be
    // equal. The two cases swap the names, and sorting ties by name would fail one of them.
    RowJson first{GetParam().First, 0, false, 0, {3600, 3600, 3600}, {1, 1, 1}, 0.2f};
    RowJson second{GetParam().Second, 0, false, 1, {3600, 3600, 3600}, {1, 1, 1}, 0.2f};
    RowJson player{"Seaman", 0, true, 2, {}, {}, 0.5f};
    LoadDocument(LeagueJson({first, second, player}, 0, 1, MONDAY, NEXT_MONDAY));
    At(5, 8, 12);
    Init();
    // Prestige makes the board work out the scores and sort again. A single point leaves the
    // player behind both opponents.
    Prestige(1);
    ASSERT_EQ(Board().Count(), 3);
    EXPECT_EQ(Board()[0].Value, Board()[1].Value);
    EXPECT_EQ(Board()[0].Nickname, GetParam().First);
    EXPECT_EQ(Board()[1].Nickname, GetParam().Second);
    EXPECT_TRUE(Board()[2].LocalPlayer);
}

INSTANTIATE_TEST_SUITE_P(Orders, EqualValuesTest,
                         testing::Values(TwoEqual{"AlphaFirst", "Alpha", "Bravo"},
                                         TwoEqual{"BravoFirst", "Bravo", "Alpha"}),
                         [](const testing::TestParamInfo<TwoEqual>& info)
                         { return std::string(info.param.Name); });

struct TierMove
{
    const char* Name;
    int32_t Tier;
    // Counted from 0, so place 4 is the fifth.
    int32_t Place;
    int32_t Next;
};

class TierMoveTest : public LeagueTest, public testing::WithParamInterface<TierMove>
{
};

TEST_P(TierMoveTest, ThePlaceOfTheLastLeagueMovesTheTier)
{
    const TierMove& move = GetParam();
    // The document holds last week's league in state 3, from which a new one may start.
    // StartLeague has to read the player's place from this old table before the new rows replace
    // it.
    LoadDocument(LeagueJson(Table(move.Place), move.Tier, 3, "04/29/2024 00:00:00", MONDAY));
    Init();
    Board().StartLeague();
    EXPECT_EQ(Board().LeagueIndex(), move.Next);
    EXPECT_EQ(Board().LeagueState(), E_LeagueState::InProgress);
}

// The cases stand on both sides of the two borders: place 4 goes up and 5 stays, 14 stays and 15
// goes down. Tiers run from 0 to 4, so a move beyond either end leaves the tier as it is.
INSTANTIATE_TEST_SUITE_P(
    Places, TierMoveTest,
    testing::Values(TierMove{"FifthMovesUp", 1, 4, 2}, TierMove{"SixthStays", 1, 5, 1},
                    TierMove{"FifteenthStays", 1, 14, 1}, TierMove{"SixteenthMovesDown", 1, 15, 0},
                    TierMove{"TopOfTheLastTierStays", 4, 0, 4}, TierMove{"BottomOfTierZeroStays", 0, 19, 0}),
    [](const testing::TestParamInfo<TierMove>& info) { return std::string(info.param.Name); });

TEST_F(LeagueTest, NoLeagueStartsWhileOneRunsOrWaitsForItsResult)
{
    // State 1 is a running league and 2 a finished one whose result is not yet taken. A new table
    // in either case would lose the current scores or the result.
    for (const int32_t state : {1, 2})
    {
        LoadDocument(LeagueJson(Table(3), 2, state, MONDAY, NEXT_MONDAY));
        Init();
        Board().StartLeague();
        EXPECT_EQ(Board().LeagueIndex(), 2);
        EXPECT_EQ(int32_t(Board().LeagueState()), state);
        // The host must not hear of a start that did not happen.
        EXPECT_TRUE(Host.Started.empty());
    }
}

// ---- the day step ----------------------------------------------------------------------------

struct DayStep
{
    const char* Name;
    float Boost;
    // The multiplier expected for the current day: 1 plus the boost, so 1 + 0.5 = 1.5.
    float Today;
};

class DayStepTest : public LeagueTest, public testing::WithParamInterface<DayStep>
{
};

TEST_P(DayStepTest, OnlyTodayGetsTheStepAfterThreeDaysAway)
{
    // The last argument is the league day that was saved, here day 0. Thursday the 9th is day 3,
    // so days 1 and 2 went by with the game closed.
    LoadDocument(LeagueJson(Table(10), 0, 1, MONDAY, NEXT_MONDAY, 0));
    Host.Boost = GetParam().Boost;
    At(5, 9, 12);
    Init();
    Play(0.1);
    EXPECT_EQ(Board().LeagueDay(), 3);
    for (int32_t i = 0; i < 19; ++i)
    {
        const std::vector<float>& multipliers = Opponent(i).Multipliers;
        // One entry for each day, with index 3 for Thursday. The step is not made up for the days
        // missed: 1 and 2 stay at 1, and so do the days still to come.
        EXPECT_EQ(multipliers, (std::vector<float>{1, 1, 1, GetParam().Today, 1, 1, 1})) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Docks, DayStepTest,
                         testing::Values(DayStep{"BoostedDocks", 0.5f, 1.5f},
                                         DayStep{"NoActiveDock", 0.0f, 1.0f}),
                         [](const testing::TestParamInfo<DayStep>& info)
                         { return std::string(info.param.Name); });

// ---- the end, offline play and the formula ---------------------------------------------------

TEST_F(LeagueTest, AnEndPassedWhileClosedFinishesOnTheFirstFrameWithFinalValuesOffline)
{
    LoadDocument(LeagueJson(Table(3), 1, 1, MONDAY, NEXT_MONDAY, 5));
    // Opponents stand still offline while a league runs. The end is different and has to settle
    // their final scores without a connection.
    Host.Online = false;
    At(5, 14, 8);
    Init();
    int32_t changes = 0;
    Board().OnChange.Subscribe([&changes] { ++changes; });
    // A single frame has to be enough; the end may not wait for a later refresh of the scores.
    Board().GameUpdate(1.0f / 30.0f);
    EXPECT_EQ(Board().LeagueState(), E_LeagueState::Finished);
    EXPECT_EQ(changes, 0) << "the end raises no change";
    // The whole week: 7 x 1800 s = 3.5 h at 25 an hour.
    for (int32_t i = 0; i < 19; ++i)
        EXPECT_EQ(Opponent(i).Value, 87);
    // The table is sorted once more with the final scores. The player, who earned nothing, drops
    // from place 3 to the last of 20.
    EXPECT_EQ(Board().LocalPlayerRecord()->Position, 19);
}

TEST_F(LeagueTest, OfflineOpponentsStandStillAndCatchUpInOneStep)
{
    // The saved day is already Wednesday's, day 2, so no day step changes a multiplier and the sum
    // below stays plain.
    LoadDocument(LeagueJson(Table(3), 1, 1, MONDAY, NEXT_MONDAY, 2));
    Host.Online = false;
    At(5, 8, 18);
    Init();
    Play(0.1);
    Prestige(40);
    EXPECT_EQ(Board().LocalPlayerRecord()->Value, 40) << "the player's own score still grows";
    // With 40 points against the opponents' 0 the player leads, so the order is kept up offline as
    // well.
    EXPECT_EQ(Board().LocalPlayerRecord()->Position, 0);
    for (int32_t i = 0; i < 19; ++i)
        EXPECT_EQ(Opponent(i).Value, 0);

    // Scores come from the clock and the plan, not from time spent online, so the first refresh
    // brings everything up to date. 1.5 hours at 25 are 37.5, which is cut to 37.
    Host.Online = true;
    Play(6.0);
    // Two days and the last quarter of a day's play time (18:00, from noon on): 5400 s.
    for (int32_t i = 0; i < 19; ++i)
        EXPECT_EQ(Opponent(i).Value, 37);
}

TEST_F(LeagueTest, AnOpponentPlaysItsPlannedTimeFromItsStartOfDay)
{
    RowJson row{"Opponent", 0, false, 0, {1000, 2000, 3000}, {1.0f, 1.5f, 2.0f}, 0.25f};
    RowJson player{"Seaman", 0, true, 1, {}, {}, 0.5f};
    // The league is three days long to fit the three planned times. The saved day is the current
    // one, which keeps the multiplier 2.0 from being raised.
    LoadDocument(LeagueJson({row, player}, 0, 1, MONDAY, "05/09/2024 00:00:00", 2));
    // At noon 0.5 - 0.25 = 0.25 day has passed since the opponent's start. That is 21600 s, well
    // over the 3000 s planned, so the limit is the plan and not the clock.
    At(5, 8, 12);
    Init();
    Prestige(1);
    // 1000 + 2000 x 1.5 + min(0.25 day, 3000 s) x 2 = 10000 s at 25 an hour.
    EXPECT_EQ(Opponent().Value, 69);
}

// ---- the opponents ---------------------------------------------------------------------------

TEST_F(LeagueTest, OpponentsComeFromTheTiersNameBlockWithTheirPlayTimeGroups)
{
    Init();
    Board().StartLeague();
    const GenericSettings::LeaguesSetup& settings = Settings();
    const GenericSettings::LeagueSetup& tier = settings.LeaguesSetups[0];
    // The name ids are split into five equal blocks, one for each tier, and the first tier draws
    // from the first. Ids 30020001 to 30020358, for example, give 357 / 5 = 71 names each, with
    // the remainder unused.
    const int32_t per = (settings.FakePlayerNameLast - settings.FakePlayerNameFirst) / 5;
    std::set<std::string> names;
    for (int32_t id = settings.FakePlayerNameFirst; id < settings.FakePlayerNameFirst + per; ++id)
        names.insert(Ostrel::Shared::TextDatabase::Localize(id));
    int32_t bad = 0;
    int32_t middle = 0;
    int32_t good = 0;
    float strongest = 0.0f;
    const UserLeaderboard::Record* paying = nullptr;
    for (int32_t i = 0; i < 19; ++i)
    {
        const UserLeaderboard::Record& row = Opponent(i);
        EXPECT_TRUE(names.contains(row.Nickname)) << row.Nickname;
        // The groups are told apart by the average day, as single days may differ from it.
        float sum = 0.0f;
        for (float seconds : row.PlaytimePerDay)
            sum += seconds;
        const float average = sum / float(row.PlaytimePerDay.size());
        // The groups reach from 0.8 of the lower limit up to it, from there to the upper limit,
        // and on to 1.2 times that. Half a second is allowed for rounding. A row outside these
        // ranges is counted nowhere, so one of the three counts below would be wrong.
        bad +=
            average >= tier.BadPlayTimeLimit * 0.8f - 0.5f && average <= tier.BadPlayTimeLimit + 0.5f ? 1 : 0;
        middle += average > tier.BadPlayTimeLimit + 0.5f && average <= tier.GoodPlayTimeLimit + 0.5f ? 1 : 0;
        good += average > tier.GoodPlayTimeLimit + 0.5f && average <= tier.GoodPlayTimeLimit * 1.2f + 0.5f
                    ? 1
                    : 0;
        if (row.PayingPlayer)
            paying = &row;
        strongest = std::max(strongest, average);
    }
    EXPECT_EQ(bad, tier.BadPlayersCount);
    // What remains of the 20 rows after the player and the two groups of fixed size.
    EXPECT_EQ(middle, 20 - 1 - tier.BadPlayersCount - tier.GoodPlayersCount);
    EXPECT_EQ(good, tier.GoodPlayersCount);
    ASSERT_NE(paying, nullptr) << "one paying opponent";
    float payingSum = 0.0f;
    for (float seconds : paying->PlaytimePerDay)
        payingSum += seconds;
    EXPECT_NEAR(payingSum / float(paying->PlaytimePerDay.size()), strongest, 0.5f)
        << "the strongest one pays";
}

// ---- the result ------------------------------------------------------------------------------

TEST_F(LeagueTest, AResultIsTakenOnceAndAWinInTheLastTierCountsTwice)
{
    LoadDocument(LeagueJson(Table(0), 4, 2, MONDAY, NEXT_MONDAY, 6));
    Init();
    int32_t changes = 0;
    Board().OnChange.Subscribe([&changes] { ++changes; });
    Board().OnRewardsClaimed();
    // The second call must find the result already taken: the wins stay at 1, the host hears of
    // one finish and one change is raised.
    Board().OnRewardsClaimed();
    const Statistics& global = Player->Get<UserStatistics>()->Global();
    EXPECT_EQ(global.LeagueWins.Value(), 1);
    // Tier 4 is the last, so the same first place counts here as well as in the general wins.
    EXPECT_EQ(global.DiamondLeagueWins.Value(), 1);
    EXPECT_EQ(Host.Finished, std::vector<int32_t>{400});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Board().LeagueState(), E_LeagueState::Claimed);
}

// ---- the document ----------------------------------------------------------------------------

TEST_F(LeagueTest, TheDocumentWritesItsKeysInOrder)
{
    Init();
    Board().StartLeague();
    MemoryStorage store;
    Board().Save(store);
    const std::string text = store.Read(UserLeaderboard::FILE_NAME);
    // Each search begins where the key before it was found, so a key that comes too early is
    // missed and fails the test. The quotes belong to the search text and keep "Position" from
    // matching "PositionDiff".
    size_t at = 0;
    for (const char* key : {"\"m_Records\"", "\"Nickname\"", "\"Value\"", "\"LocalPlayer\"",
                            "\"PayingPlayer\"", "\"Position\"", "\"PositionDiff\"", "\"Multipliers\"",
                            "\"PlaytimePerDay\"", "\"UpdateAt\"", "\"LastSeenPosition\""})
    {
        const size_t found = text.find(key, at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
    // The league's own fields are searched from here on, past the rows, and together with their
    // values. The state is written as a number and the dates without a zone.
    at = text.find("\"m_LeagueIndex\"");
    ASSERT_NE(at, std::string::npos);
    for (const char* key :
         {"\"m_LeagueIndex\":0", "\"m_LeagueState\":1", "\"m_LeagueStartDate\":\"05/06/2024 00:00:00\"",
          "\"m_LeagueEndDate\":\"05/13/2024 00:00:00\"", "\"m_LeagueDay\":0", "\"m_UserStartValue\":0",
          "\"m_UpdateLastSeenPosition\":false", "\"m_PrestigePerDay\":[]"})
    {
        const size_t found = text.find(key, at);
        ASSERT_NE(found, std::string::npos) << key << " in " << text.substr(at);
        at = found;
    }
    // The two searches start separately and don't show which part comes first, so this check ties
    // them together.
    EXPECT_LT(text.find("\"m_Records\""), text.find("\"m_LeagueIndex\""));

    UserLeaderboard loaded;
    loaded.Load(store);
    MemoryStorage again;
    loaded.Save(again);
    EXPECT_EQ(again.Read(UserLeaderboard::FILE_NAME), text);
}

TEST_F(LeagueTest, AMissingDocumentOfAnExpectedSaveIsReportedAndStartsWithoutALeague)
{
    UserComponentIO::SetSaveExpected(true);
    MemoryStorage empty;
    // Load must return normally here. A missing document is logged and leaves the board without a
    // league, whereas an unreadable one throws.
    Board().Load(empty);
    const auto errors = Analytics->EventsNamed("LogError");
    ASSERT_EQ(errors.size(), size_t(1));
    EXPECT_EQ(errors[0].Text1, "Component load. missing file: User.Leaderboard.2.json");
    EXPECT_EQ(Board().LeagueState(), E_LeagueState::None);
    EXPECT_EQ(Board().LeagueIndex(), -1);
}

TEST_F(LeagueTest, RowsWhoseMultipliersDoNotMatchTheirPlayTimeGetOnes)
{
    RowJson missing{"A", 0, false, 0, {100, 200, 300}, {}, 0.3f};
    // Two multipliers for three days. The list is replaced as a whole: the 2s are dropped, not
    // kept and filled up with a 1.
    RowJson shorter{"B", 0, false, 1, {100, 200, 300}, {2, 2}, 0.3f};
    RowJson player{"Seaman", 0, true, 2, {}, {}, 0.5f};
    LoadDocument(LeagueJson({missing, shorter, player}, 0, 1, MONDAY, NEXT_MONDAY));
    EXPECT_EQ(Board()[0].Multipliers, std::vector<float>(3, 1.0f));
    EXPECT_EQ(Board()[1].Multipliers, std::vector<float>(3, 1.0f));
    ASSERT_NE(Board().LocalPlayerRecord(), nullptr);
    // The player's row has neither plan nor multipliers, and the mend must not drop or move it.
    EXPECT_EQ(Board().LocalPlayerRecord()->Position, 2);
}

// ---- mends -----------------------------------------------------------------------------------

TEST_F(LeagueTest, AHugePrestigeSaturatesTheScoresInsteadOfWrapping)
{
    Init();
    Board().StartLeague();
    // Prestige is a 64-bit number but scores have 32 bits with a limit of 2147483647. Plain
    // wrapping would turn 5000000000 into 705032704, a believable but wrong score.
    Prestige(5'000'000'000);
    EXPECT_EQ(Board().LocalPlayerRecord()->Value, std::numeric_limits<int32_t>::max());
    // The record of the day has the same limit and needs the same care, because later leagues add
    // it to their opening score.
    EXPECT_EQ(Board().PrestigeDays().front().Value, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Board().LocalPlayerRecord()->Position, 0);
}

struct BrokenSettings
{
    const char* Name;
    int32_t Tiers;
    int32_t First;
    int32_t Last;
    const char* Problem;
};

class LeagueSettingsTest : public LeagueTest, public testing::WithParamInterface<BrokenSettings>
{
};

TEST_P(LeagueSettingsTest, AreCheckedAtLoad)
{
    const BrokenSettings& broken = GetParam();
    // The settings are changed in place before Init, so that the board meets the broken values
    // when it is set up.
    GenericSettings::LeaguesSetup& settings = *Generic().Leagues;
    settings.LeaguesSetups.resize(size_t(broken.Tiers));
    settings.FakePlayerNameFirst = broken.First;
    settings.FakePlayerNameLast = broken.Last;
    EXPECT_EQ(UserLeaderboard::CheckSettings(settings), broken.Problem);
    Init();
    // With the league off this call has to do nothing, which leaves the state at None.
    Board().StartLeague();
    const bool works = std::string(broken.Problem).empty();
    EXPECT_EQ(Board().Enabled(), works);
    EXPECT_EQ(Board().LeagueState(), works ? E_LeagueState::InProgress : E_LeagueState::None);
    const std::vector<std::string> errors = Errors.Take();
    // Init and StartLeague both run on the broken settings, but the problem may be logged just
    // once.
    EXPECT_EQ(errors.size(), works ? size_t(0) : size_t(1));
    if (!works && !errors.empty())
    {
        EXPECT_EQ(errors[0], "UserLeaderboard: " + std::string(broken.Problem) + "; the league is off");
    }
}

// The name cases stand on the border of whole-number division by 5 tiers: 30020004 - 30020001 = 3
// gives 3 / 5 = 0 names for a tier, while 30020006 gives 5 / 5 = 1, just enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeagueSettingsTest,
    testing::Values(BrokenSettings{"NoTier", 0, 30020001, 30020358, "the league settings hold no tier"},
                    BrokenSettings{"FewerNamesThanTiers", 5, 30020001, 30020004,
                                   "the opponent names 30020001 to 30020004 are fewer than the 5 tiers"},
                    BrokenSettings{"OneNamePerTier", 5, 30020001, 30020006, ""}),
    [](const testing::TestParamInfo<BrokenSettings>& info) { return std::string(info.param.Name); });

} // namespace
