/*
 * Checks the player's own data: prestige and ranks, balances, VIP time, the piggy bank, shop
 * purchases and the saved document. A test takes a fresh player from Started or writes a JSON
 * document to begin from a state such as a damaged or older save. Where both are used, Load comes
 * before Initialize, because Initialize converts old ranks, fills the first balances and counts
 * the play day from what was loaded. Results are read from the player itself, from the recorded
 * analytics events, from the town and world counters and from the logged errors. Settings such as
 * the rank ladder are changed before the player that uses them is made.
 */
#include "User/Components/UserData.h"
#include "Simulation/Settings/IAPSettings.h"
#include "User/Components/UserStatistics.h"
#include "UserTestSupport.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

using Ostrel::Game::Currency;
using Ostrel::Game::UserData;
using Ostrel::Game::UserStatistics;
using Ostrel::Shared::MemoryStorage;

// The plain reward model, counting the rewards it makes.
class CountingRewards final : public Ostrel::Game::PlayerRewardService
{
public:
    std::unique_ptr<Ostrel::Game::GeneralReward>
    Create(const Ostrel::Game::GeneralRewardDefinition& definition, SimPort* port) override
    {
        // The base still makes the real reward, so behaviour is unchanged and a rise in Made
        // simply shows that rewards were built anew.
        ++Made;
        return PlayerRewardService::Create(definition, port);
    }

    int32_t Made = 0;
};

class UserDataTest : public UserTest::PlayerFixture
{
protected:
    // The ladder S 10, L1 3, M1 2, L2 5, M2 4.
    void SmallLadder()
    {
        Generic().PlayerPrestigeStartInterval = 10;
        Generic().PlayerPrestigeRankLimit1 = 3;
        Generic().PlayerPrestigeRankPlusModifier1 = 2;
        Generic().PlayerPrestigeRankLimit2 = 5;
        Generic().PlayerPrestigeRankPlusModifier2 = 4;
    }

    // A started player: loaded from an empty store and initialised once.
    UserData Started()
    {
        // An empty store is enough for a new player. Initialize is what gives it its balances,
        // rank bounds and first play day.
        UserData data;
        data.Load(MemoryStorage());
        data.Initialize(Statistics);
        return data;
    }

    // Handed to Initialize, which reads the play time from it. Anything a test wants counted has
    // to be added before Started is called.
    UserStatistics Statistics;
};

TEST_F(UserDataTest, LadderGivesTheRankStartsOfItsSettings)
{
    SmallLadder();
    // The steps between ranks are 10, 12, 14, 16, 20, 24 and then 24 for good: the first step is
    // S, three steps grow by M1 = 2, and the growth is M2 = 4 up to the fifth. So index 4 is 10 +
    // 12 + 14 + 16 = 52.
    const std::vector<int64_t> expected = {0, 10, 22, 36, 52, 72, 96, 120, 144};
    for (int32_t rank = 0; rank < int32_t(expected.size()); ++rank)
        EXPECT_EQ(UserData::GetNextRankPrestige(rank), expected[size_t(rank)]) << rank;
}

TEST_F(UserDataTest, NewPlayerStartsAtRankOneWithItsBounds)
{
    SmallLadder();
    const UserData data = Started();
    // Rank 1 lies between entries 0 and 1 of the ladder, so its bounds are 0 and 10. In general
    // rank r begins at GetNextRankPrestige(r - 1).
    EXPECT_EQ(data.PrestigeRankReady(), 1);
    EXPECT_EQ(data.PrevRankPrestige(), 0);
    EXPECT_EQ(data.NextRankPrestige(), 10);
    EXPECT_DOUBLE_EQ(data.PrestigeRankProgress01(), 0.0);
}

TEST_F(UserDataTest, OneCallClimbsAtMost99RanksAndTheNextCallContinues)
{
    SmallLadder();
    UserData data = Started();
    std::vector<int64_t> seen;
    data.OnPrestigeChange.Subscribe([&](int64_t total) { seen.push_back(total); });
    // Rank 1 + 150 begins at the start prestige of rank 150.
    const int64_t worth150Ranks = UserData::GetNextRankPrestige(150);

    // The whole amount is added at once and just the rank lags behind: the ready rank goes from 1
    // to 1 + 99 = 100, although the total is enough for 151.
    EXPECT_EQ(data.AddPrestige(worth150Ranks, "Test"), worth150Ranks);
    EXPECT_EQ(data.PrestigeRankReady(), 100);
    // PrestigeRankReady follows the total, while PrestigeRank waits for PrestigeRankUp. Progress
    // is held at 1.0 although the total lies far beyond the next bound.
    EXPECT_EQ(data.PrestigeRank(), 1);
    EXPECT_DOUBLE_EQ(data.PrestigeRankProgress01(), 1.0);

    // Adding 0 still runs the climb, which makes up the other 51 ranks, and still raises the
    // event. Subscribers therefore get the same total twice and must not take a call as a sign of
    // change.
    data.AddPrestige(0, "Test");
    EXPECT_EQ(data.PrestigeRankReady(), 151);
    EXPECT_EQ(data.PrevRankPrestige(), worth150Ranks);
    EXPECT_EQ(seen, (std::vector<int64_t>{worth150Ranks, worth150Ranks}));
    EXPECT_EQ(data.TodaysPrestige(), worth150Ranks);

    // Returns the number of ranks taken, 151 - 1 = 150. With none left to take the next call gives
    // 0.
    EXPECT_EQ(data.PrestigeRankUp(), 150);
    EXPECT_EQ(data.PrestigeRankUp(), 0);
    // A negative amount is refused: it returns 0 and the total stays as it was.
    EXPECT_EQ(data.AddPrestige(-5, "Test"), 0);
    EXPECT_EQ(data.PlayerPrestige(), worth150Ranks);
}

TEST_F(UserDataTest, OlderRankConvertsOnceAndStaysNegated)
{
    SmallLadder();
    MemoryStorage storage;
    storage.Write(UserData::FILE_NAME, R"({"m_PlayerRank": 5, "m_Prestige": 0})");
    UserData data;
    data.Load(storage);
    data.Initialize(Statistics);
    EXPECT_EQ(data.PrestigeRank(), 5);
    EXPECT_EQ(data.PrestigeRankReady(), 5);
    // The old rank becomes the highest prestige that still belongs to it. Rank 5 runs from 52 up
    // to the next start at 72, so the result is 72 - 1 = 71.
    EXPECT_EQ(data.PlayerPrestige(), 71);
    EXPECT_EQ(data.PlayerRank(), -5);

    // The negated rank marks the conversion as done, so a second Initialize must leave prestige
    // and rank alone.
    data.Initialize(Statistics);
    EXPECT_EQ(data.PlayerPrestige(), 71);
    EXPECT_EQ(data.PrestigeRankReady(), 5);
}

TEST_F(UserDataTest, FirstStartTakesTheInitialBalancesAndCountsDayOne)
{
    UserData data = Started();
    EXPECT_EQ(data.SoftCurrency(), Currency::Soft(LargeNumber(Generic().InitialSoftCurrency)));
    EXPECT_EQ(data.HardCurrency(), Currency::Hard(LargeNumber(Generic().InitialHardCurrency)));
    EXPECT_EQ(data.CoalCurrency(), Currency::Coal(LargeNumber(Generic().InitialCoalCurrency)));
    EXPECT_EQ(data.Nickname(), "Seaman");
    EXPECT_EQ(data.PlayDays(), 1);

    // The same day again changes nothing; the next day counts once.
    data.Initialize(Statistics);
    EXPECT_EQ(data.PlayDays(), 1);
    // Advance counts in seconds, so this is exactly one day and the local date changes once.
    Advance(86400);
    data.Initialize(Statistics);
    EXPECT_EQ(data.PlayDays(), 2);
}

TEST_F(UserDataTest, AnOlderSaveWithoutPlayDaysStartsFromItsPlayHours)
{
    // Play time is counted in seconds, and Initialize derives the missing day count from it. Here
    // 5.5 hours come out as 6 days, where a player without any play time gets 1.
    Statistics.Global().GameplayTime.Add(5.5 * 3600);
    UserData data = Started();
    EXPECT_EQ(data.PlayDays(), 6);
}

TEST_F(UserDataTest, ZeroBalancesAreRefilledOnlyWithoutPrestige)
{
    MemoryStorage storage;
    // A balance of 0 together with prestige belongs to someone who has spent everything, not to a
    // new player, so Initialize must not hand out the starting money again.
    storage.Write(UserData::FILE_NAME, R"({"m_SoftCurrency": {"m_Currency": 0, "m_Amount": 0},
                                           "m_Prestige": 40})");
    UserData data;
    data.Load(storage);
    data.Initialize(Statistics);
    EXPECT_TRUE(data.SoftCurrency().Amount().IsZero());
}

TEST_F(UserDataTest, EarningAndSpendingReachAnalyticsAndTheActiveTownsCounters)
{
    UserData data = Started();
    const Currency before = data.SoftCurrency();
    data.AddCurrency(Currency::Soft(LargeNumber(100)), "Chest");
    data.AddCurrency(Currency::Hard(LargeNumber(7.9)), "Shop");
    data.AddCurrency(Currency::Coal(LargeNumber(3)), "Mine");
    // An invalid currency leaves no trace: four additions are made, but three events are expected
    // below.
    data.AddCurrency(Currency::Invalid(), "Nothing");
    data.RemoveCurrency(Currency::Soft(LargeNumber(30)), "Upgrade:DOCK.3");
    // Removing 0 is not spending and raises no event, which leaves the upgrade as the only one.
    data.RemoveCurrency(Currency::Soft(LargeNumber(0)), "Free");

    EXPECT_EQ(data.SoftCurrency(), Currency::Soft(before.Amount() + LargeNumber(70)));
    // Earned money stays at 100 although 30 were spent, since the counter ignores removals. The
    // town and the world receive the same amount.
    EXPECT_EQ(Active.MoneyEarnd.Value(), LargeNumber(100));
    EXPECT_EQ(Whole.MoneyEarnd.Value(), LargeNumber(100));
    // The gem counter holds whole numbers, and the 7.9 gems are cut to 7, not rounded to 8.
    EXPECT_EQ(Active.GemsEarned.Value(), 7);

    const auto earned = Analytics->EventsNamed("EarnCurrency");
    ASSERT_EQ(earned.size(), 3u);
    EXPECT_EQ(earned[0].Text1, "Chest");
    EXPECT_EQ(earned[0].From, before);
    EXPECT_EQ(earned[0].To, Currency::Soft(before.Amount() + LargeNumber(100)));
    const auto spent = Analytics->EventsNamed("SpendCurrency");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0].Text1, "Upgrade:DOCK.3");
    EXPECT_EQ(spent[0].Change, Currency::Soft(LargeNumber(30)));
}

TEST_F(UserDataTest, HasEnoughComparesTheBalanceOfTheSameKind)
{
    UserData data = Started();
    // With the gems at 0, the next two checks stand on the border: a price equal to the balance
    // can be paid, one more can't.
    data.RemoveCurrency(data.HardCurrency(), "Spend all");
    EXPECT_TRUE(data.HasEnough(Currency::Hard(LargeNumber(0))));
    EXPECT_FALSE(data.HasEnough(Currency::Hard(LargeNumber(1))));
    EXPECT_TRUE(data.HasEnough(data.SoftCurrency()));
    EXPECT_FALSE(data.HasEnough(Currency(Ostrel::Game::E_Currency::Invalid, LargeNumber(1))));
}

TEST_F(UserDataTest, ARemovalBeyondTheBalanceIsMadeAndReported)
{
    UserData data = Started();
    const Currency gems = data.HardCurrency();
    // Spending down to exactly 0 is no error. The next removal starts from 0, still goes through
    // to -5 and logs one error, so callers who need a refusal have to ask HasEnough first.
    data.RemoveCurrency(Currency::Hard(gems.Amount()), "All gems");
    EXPECT_TRUE(Errors.Take().empty());
    data.RemoveCurrency(Currency::Hard(LargeNumber(5)), "Oops");
    EXPECT_EQ(data.HardCurrency(), Currency::Hard(LargeNumber(-5)));
    const std::vector<std::string> errors = Errors.Take();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("exceeds the balance"), std::string::npos) << errors[0];
}

TEST_F(UserDataTest, VipPassesAddUpFromNowOrFromTheirEnd)
{
    auto* pass = dynamic_cast<IAPSettings_VIP*>(
        Ostrel::Game::GameSettings::Instance()->IAP->Get(IAPSettings::VIP_PASS));
    ASSERT_NE(pass, nullptr);
    // Seven days in seconds, set before ExtendVIPStatus is called, so the dates below don't depend
    // on the length in the settings.
    pass->StatusDuration = 7 * 86400.0;
    UserData data = Started();
    EXPECT_FALSE(data.IsVIP());
    data.ExtendVIPStatus();
    // The first pass counts from now and the second from the end of the first, 7 + 7 = 14 days.
    data.ExtendVIPStatus();
    EXPECT_TRUE(data.IsVIP());
    EXPECT_EQ(data.VIPEndDate(), LocalNow().AddDays(14));

    // After it ran out, the next pass counts from now.
    Advance(20 * 86400.0);
    EXPECT_FALSE(data.IsVIP());
    // On day 20 the 14 days are over. Added to the old end, this pass would run to day 21 and
    // leave a single day; counted from now it gives the full 7.
    data.ExtendVIPStatus();
    EXPECT_EQ(data.VIPEndDate(), LocalNow().AddDays(7));
}

TEST_F(UserDataTest, AVipEndAtTheLastDateOfADamagedSaveStaysThere)
{
    auto* pass = dynamic_cast<IAPSettings_VIP*>(
        Ostrel::Game::GameSettings::Instance()->IAP->Get(IAPSettings::VIP_PASS));
    ASSERT_NE(pass, nullptr);
    pass->StatusDuration = 7 * 86400.0;
    MemoryStorage storage;
    storage.Write(UserData::FILE_NAME, R"({"m_VIPEndDate": "12/31/9999 23:59:59"})");
    UserData data;
    data.Load(storage);
    // Seven more days would lie beyond the last date that DateTime can hold. The end has to stop
    // at MaxValue, as an overflow would throw.
    EXPECT_NO_THROW(data.ExtendVIPStatus());
    EXPECT_EQ(data.VIPEndDate(), Ostrel::Shared::DateTime::MaxValue);
    EXPECT_TRUE(data.IsVIP());
}

TEST_F(UserDataTest, PiggyRewardsClearOnlyWhenAStarCallCrossesTheThreshold)
{
    auto rewards = std::make_shared<CountingRewards>();
    Ostrel::Game::RewardService::Set(rewards);
    // With the threshold at 10, 8 + 3 crosses it and 9 + 1 reaches it, which counts as crossing.
    // 11 + 1 begins beyond it and 5 + 2 stays below, so both of these keep their rewards.
    const struct
    {
        int32_t Stars;
        int32_t Added;
        bool Cleared;
    } cases[] = {{8, 3, true}, {11, 1, false}, {5, 2, false}, {9, 1, true}};
    for (const auto& c : cases)
    {
        MemoryStorage storage;
        storage.Write(UserData::FILE_NAME,
                      "{\"m_Stars\": " + std::to_string(c.Stars) + ", \"m_MaxPiggyStars\": 10}");
        UserData data;
        data.Load(storage);
        data.Initialize(Statistics);
        // This first read builds the rewards and keeps them. The count is taken after it, so a
        // later rise can come only from rewards that were cleared.
        ASSERT_FALSE(data.PiggyBankRewards().empty());
        const int32_t made = rewards->Made;
        const int64_t collected = Active.Stars.Value();
        data.AddStars(c.Added);
        // The town's counter goes up by one for each call, however many stars the call adds.
        EXPECT_EQ(Active.Stars.Value(), collected + 1) << c.Stars;
        EXPECT_EQ(data.Stars(), c.Stars + c.Added);
        // Cleared rewards are made again on the next read.
        data.PiggyBankRewards();
        EXPECT_EQ(rewards->Made > made, c.Cleared) << c.Stars;
    }
}

TEST_F(UserDataTest, BreakingThePiggyBankMovesItsThresholdUp)
{
    ASSERT_GE(Generic().PiggyBankSettings.size(), 2u);
    UserData data = Started();
    const int32_t first = Generic().PiggyBankSettings[0].RequiredStars;
    EXPECT_EQ(data.PiggyBankMaxStars(), first);
    // -1 means that nothing was broken for want of stars. Such a try raises no event, which is why
    // just one is found at the end.
    EXPECT_EQ(data.BreakPiggyBank(), -1);
    data.AddStars(first);
    EXPECT_EQ(data.BreakPiggyBank(), 1);
    // Breaking takes no stars away, so thresholds add up: the next one lies the second level's
    // RequiredStars above the first.
    EXPECT_EQ(data.PiggyBankMaxStars(), first + Generic().PiggyBankSettings[1].RequiredStars);
    EXPECT_EQ(data.Stars(), first);
    EXPECT_EQ(Analytics->EventsNamed("PiggyBreak").size(), 1u);
}

TEST_F(UserDataTest, WithoutPiggyLevelsThePiggyNeverBreaks)
{
    Generic().PiggyBankSettings.clear();
    UserData data = Started();
    // By number alone 5 stars would exceed the threshold of 0. The missing levels have to prevent
    // the break, and the second try must not behave differently.
    data.AddStars(5);
    EXPECT_EQ(data.PiggyBankMaxStars(), 0);
    EXPECT_EQ(data.BreakPiggyBank(), -1);
    EXPECT_EQ(data.BreakPiggyBank(), -1);
    EXPECT_EQ(data.PiggyBankLevel(), 0);
    EXPECT_TRUE(data.PiggyBankRewards().empty());
    EXPECT_TRUE(Analytics->EventsNamed("PiggyBreak").empty());
}

TEST_F(UserDataTest, StickyFlagsStayTrue)
{
    UserData data;
    data.SetRateMeFinished(true);
    data.SetRateMeFinished(false);
    data.SetFreeRepaintUsed(true);
    data.SetFreeRepaintUsed(false);
    EXPECT_TRUE(data.RateMeFinished());
    EXPECT_TRUE(data.FreeRepaintUsed());
    EXPECT_FALSE(data.RateMeRewardClaimed());
}

TEST_F(UserDataTest, LoadMovesOlderPurchaseCountsAndTakesTheCloudCountry)
{
    // Set before Load, because Load asks the cloud for the country and lets it win over the "AT"
    // of the document.
    Cloud->SetCountryCode("DE");
    MemoryStorage storage;
    storage.Write(UserData::FILE_NAME, R"({"m_CountryCode": "AT", "m_Nickname": "Ahab",
        "m_ItemsBought": {"IAP.Gems_01": 2, "IAP.OfflineSuperBoost": 1},
        "m_ShopData": {"m_BoughtItems": {"IAP.Gems_01": 1}}})");
    UserData data;
    data.Load(storage);
    EXPECT_EQ(data.CountryCode(), "DE");
    EXPECT_EQ(data.Nickname(), "Ahab");
    // The 2 purchases of the older table are added to the 1 already in the shop data, which makes
    // 3.
    EXPECT_EQ(data.Shop().GetPurchasesCount("IAP.Gems_01"), 3);
    EXPECT_TRUE(data.Shop().OfflineMoneyBoosted());

    MemoryStorage saved;
    data.Save(saved);
    // The older table is written back empty. If its counts stayed, the next load would add them to
    // the shop's a second time.
    EXPECT_EQ(saved.Read(UserData::FILE_NAME).find("\"m_ItemsBought\":{}") != std::string::npos, true);
}

TEST_F(UserDataTest, LoadingAgainReplacesTheShopRecordsInsteadOfAddingToThem)
{
    UserData first;
    first.Shop().AddDailyItem("IAP.DailyItem", "Artifact.A", 1, 1, 1);
    first.Shop().AddPurchase("IAP.Gems_01");
    MemoryStorage storage;
    first.Save(storage);
    UserData data;
    data.Load(storage);
    // The second load goes into an object that already holds the records. Appending instead of
    // replacing would give two daily items and two purchases.
    data.Load(storage);
    EXPECT_EQ(data.Shop().DailyItems().size(), 1u);
    EXPECT_EQ(data.Shop().GetPurchasesCount("IAP.Gems_01"), 1);
    MemoryStorage again;
    data.Save(again);
    EXPECT_EQ(again.Read(UserData::FILE_NAME), storage.Read(UserData::FILE_NAME));
}

TEST_F(UserDataTest, AMissingDocumentIsReportedOnlyWhenASaveWasExpected)
{
    UserData data;
    data.Load(MemoryStorage());
    EXPECT_TRUE(Analytics->EventsNamed("LogError").empty());
    // The switch belongs to the class, not to this player, so the same object and an equally empty
    // store now lead to a report.
    Ostrel::Game::UserComponentIO::SetSaveExpected(true);
    data.Load(MemoryStorage());
    const auto errors = Analytics->EventsNamed("LogError");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Text1, "Component load. missing file: User.Data.json");
}

TEST_F(UserDataTest, ADamagedDocumentFailsTheLoad)
{
    MemoryStorage storage;
    storage.Write(UserData::FILE_NAME, R"({"m_Prestige": "many"})");
    UserData data;
    // A word where a number belongs has to throw, so that a damaged save is not taken for one with
    // no prestige.
    EXPECT_ANY_THROW(data.Load(storage));
}

} // namespace
