// The medals read from the game's counters: copies, unclaimed rewards and the progress bar, the
// notices, the claim, the counters of each medal number, the document and the settings check.
#include "UserTestSupport.h"

#include "Simulation/Numbers/LargeNumberDisplay.h"
#include "Simulation/Settings/MedalSettings.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserMedals.h"
#include "User/Components/UserStatistics.h"
#include "User/User.h"
#include "Utils/TextDatabase.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{

using namespace Ostrel::Game;
using Ostrel::Shared::MemoryStorage;
using Ostrel::Shared::SettingsID;

// Stands in for the game around the medals. Its answers are plain public fields, so a test can
// open a screen or start a mini game between two frames by writing a field.
class TestMedalsHost final : public IMedalsHost
{
public:
    bool ScreenOpen() const override { return Screen; }
    bool MiniGameRunning() const override { return MiniGame; }
    int32_t AvailableTowns() const override { return Towns; }
    LargeNumber TotalProductionPerSec() const override { return Production; }
    // Stores the address and not a copy, so a test can compare an entry with what Find returns and
    // see which medal was announced, and in what order.
    void ShowAcquired(const IMedal& medal) override { Shown.push_back(&medal); }

    bool Screen = false;
    bool MiniGame = false;
    int32_t Towns = 1;
    // An income of 7 per second makes a reward authored in seconds easy to tell from a plain
    // amount: 10 seconds become 70 coins.
    LargeNumber Production{7.0};
    std::vector<const IMedal*> Shown;
};

constexpr const char* ACTIVATED_10 = "Medal.05_ArtifactsActivated_10";
constexpr const char* LEAGUE_WINS_10 = "Medal.14_LeagueWins_10";
constexpr const char* ACTIVATED_1000 = "Medal.05_ArtifactsActivated_1000";

class MedalsTest : public UserTest::PlayerFixture
{
protected:
    // The base fixture comes first and the user last, because the user is built on what the
    // fixture prepares. GameInit is not called here; each test does that through Init.
    void SetUp() override
    {
        PlayerFixture::SetUp();
        Ostrel::Shared::TextDatabase::Reset();
        Player = std::make_unique<User>(PlayerComponents::Set(), true);
    }
    // Undoes the set-up in reverse: the medals end their game while the user and Host still exist,
    // then the user goes, and the base fixture is torn down last.
    void TearDown() override
    {
        Medals().GameDone();
        Player.reset();
        Ostrel::Shared::TextDatabase::Reset();
        PlayerFixture::TearDown();
    }

    UserMedals& Medals() const { return *Player->Get<UserMedals>(); }
    Statistics& Global() const { return Player->Get<UserStatistics>()->Global(); }
    // Kept apart from SetUp so that a test can first raise counters, load a document or change
    // settings, and the medals then start from that state.
    void Init() { Medals().GameInit(*Player, Host); }
    void Play(double seconds)
    {
        // Adding 0.5 before the cast rounds to the nearest frame, so a product that lands just
        // under a whole number does not lose one. 0.1 s gives 3 frames and 14.8 s gives 444.
        for (int32_t i = 0; i < int32_t(seconds * 30.0 + 0.5); ++i)
            Medals().GameUpdate(1.0f / 30.0f);
    }
    // Looks only at the medals that were built, so it returns null for an id whose settings were
    // left out. The pointer refers to the entry inside Medals(), which is why tests can keep it
    // and watch it change after a claim.
    const UserMedals::Medal* Find(std::string_view id) const
    {
        for (int32_t i = 0; i < Medals().Count(); ++i)
        {
            if (Medals()[i].Settings().ID.ToString() == id)
                return &Medals()[i];
        }
        return nullptr;
    }
    // Hands out the settings object that GameSettings holds, not a copy. Edits belong before Init,
    // which is when the medals are built from it.
    static MedalSettings& SettingsOf(const char* id)
    {
        MedalSettings* settings = GameSettings::Instance()->Medals->Get(SettingsID(id));
        EXPECT_NE(settings, nullptr) << id;
        return *settings;
    }
    // Goes through the real Load with a store that lives only for this call. Used before Init,
    // because the loaded entries are matched to medals when those are built.
    void LoadDocument(const std::string& json)
    {
        MemoryStorage store;
        store.Write(UserMedals::FILE_NAME, json);
        Medals().Load(store);
    }

    // Declared before Player and therefore destroyed after it, so the host passed to GameInit
    // outlives the medals that use it.
    TestMedalsHost Host;
    std::unique_ptr<User> Player;
};

// ---- copies and progress ---------------------------------------------------------------------

struct Progress
{
    const char* Name;
    const char* Medal;
    // Added to both counters the test raises; the Medal field decides which of them the row is
    // really about.
    int64_t Counter;
    int32_t Owned;
    int32_t Unclaimed;
    // Fill of the bar from 0 to 1, where 1 also stands for a finished bar whose copies are still
    // unclaimed.
    float Value;
    const char* Text;
};

class MedalProgressTest : public MedalsTest, public testing::WithParamInterface<Progress>
{
};

TEST_P(MedalProgressTest, FollowsTheCounter)
{
    const Progress& expected = GetParam();
    Global().ArtifactsActivated.Add(expected.Counter);
    // Both counters get the same amount so that one test body serves rows for either medal.
    Global().LeagueWins.Add(expected.Counter);
    Init();
    // Three frames are enough for the medals to take in the counters raised before Init.
    Play(0.1);
    const UserMedals::Medal* medal = Find(expected.Medal);
    ASSERT_NE(medal, nullptr);
    EXPECT_EQ(medal->OwnedCount(), expected.Owned);
    EXPECT_EQ(medal->Unclaimed(), expected.Unclaimed);
    EXPECT_FLOAT_EQ(medal->ProgressValue(), expected.Value);
    EXPECT_EQ(medal->Progress(), expected.Text);
    // The raw counter is reported without a cap: the one-time medal shows "10 / 10" but still has
    // a current value of 25.
    EXPECT_EQ(medal->CurrentValue(), expected.Counter);
}

// With a target of 10, a counter of 25 gives 2 copies and a rest of 5, so the bar is half full.
// The one-time medal stops at 1 copy for the same 25. At exactly 20 the rest is 0, yet the bar
// shows full because copies wait to be claimed.
INSTANTIATE_TEST_SUITE_P(
    Counters, MedalProgressTest,
    testing::Values(Progress{"TwoAndAHalfTargets", ACTIVATED_10, 25, 2, 2, 0.5f, "5 / 10"},
                    Progress{"OneTimeMedal", LEAGUE_WINS_10, 25, 1, 1, 1.0f, "10 / 10"},
                    Progress{"ExactlyTwoTargetsShowAFullBar", ACTIVATED_10, 20, 2, 2, 1.0f, "10 / 10"},
                    Progress{"BelowTheTarget", ACTIVATED_10, 7, 0, 0, 0.7f, "7 / 10"}),
    [](const testing::TestParamInfo<Progress>& info) { return std::string(info.param.Name); });

// The counter of 30 leaves no rest, so only the unclaimed copies keep the bar full. Claiming drops
// it from 1 to 0 while the 3 owned copies stay.
TEST_F(MedalsTest, AFullBarEmptiesOnceClaimedAndAClaimPaysEveryCopyOnce)
{
    Global().ArtifactsActivated.Add(30);
    Init();
    Play(0.1);
    const UserMedals::Medal* medal = Find(ACTIVATED_10);
    ASSERT_NE(medal, nullptr);
    EXPECT_EQ(medal->Unclaimed(), 3);
    EXPECT_EQ(medal->UnclaimedReward(), Currency::Hard(LargeNumber(15.0))) << "3 copies of 5 gems";
    EXPECT_FLOAT_EQ(medal->ProgressValue(), 1.0f);
    Medals().OnMedalRewardClaimed(*medal);
    EXPECT_EQ(medal->Unclaimed(), 0);
    EXPECT_FLOAT_EQ(medal->ProgressValue(), 0.0f);
    EXPECT_EQ(medal->Progress(), "0 / 10");
    EXPECT_EQ(medal->OwnedCount(), 3);
    // A second claim finds nothing to claim; the copies are not counted again.
    Medals().OnMedalRewardClaimed(*medal);
    EXPECT_EQ(medal->Unclaimed(), 0);
    // Another 63 frames read the same counter of 30 again. Copies already owned must not turn up
    // as unclaimed a second time.
    Play(2.1);
    EXPECT_EQ(medal->Unclaimed(), 0);
}

TEST_F(MedalsTest, CopiesOnceEarnedStayWhenTheCounterFallsBack)
{
    // The saved 2.5 is higher than what the counter gives, 4 / 10 = 0.4. The higher value wins, so
    // both copies remain, and since neither is new, nothing becomes unclaimed.
    LoadDocument(R"({"m_SaveData":[{"ID":"Medal.05_ArtifactsActivated_10","Finished":2.5,"Unclaimed":0}]})");
    Global().ArtifactsActivated.Add(4);
    Init();
    Play(0.1);
    const UserMedals::Medal* medal = Find(ACTIVATED_10);
    ASSERT_NE(medal, nullptr);
    EXPECT_EQ(medal->OwnedCount(), 2);
    EXPECT_FLOAT_EQ(medal->Finished(), 2.5f);
    EXPECT_EQ(medal->Unclaimed(), 0);
}

TEST_F(MedalsTest, ACoinRewardIsAuthoredInSecondsOfIncome)
{
    // Set before Init, with an amount that means seconds of income: 10 s at the host's 7 per
    // second is 70 coins. The gem reward of the other medal is not multiplied.
    SettingsOf(ACTIVATED_10).Reward = Currency::Soft(LargeNumber(10.0));
    Init();
    const UserMedals::Medal* medal = Find(ACTIVATED_10);
    ASSERT_NE(medal, nullptr);
    EXPECT_EQ(medal->Reward(), Currency::Soft(LargeNumber(70.0)));
    EXPECT_EQ(Find(LEAGUE_WINS_10)->Reward(), Currency::Hard(LargeNumber(50.0))) << "gems as authored";
}

TEST_F(MedalsTest, TheDescriptionShowsTheTargetWithGroupSeparators)
{
    Init();
    const UserMedals::Medal* medal = Find(ACTIVATED_1000);
    ASSERT_NE(medal, nullptr);
    // The number is formatted by the same helper the game uses, so the test does not depend on
    // which separator is in force.
    EXPECT_EQ(medal->Description(),
              "Activate artifacts " + LargeNumberDisplay::Text(int64_t(1000)) + " times.");
}

// ---- notices ---------------------------------------------------------------------------------

TEST_F(MedalsTest, TheFirstNoticeComesFifteenSecondsAfterStartThenEveryTenWhileUnclaimed)
{
    // Two different medals earn a copy from the start, so the second notice can be told from a
    // repeat of the first.
    Global().ArtifactsActivated.Add(10);
    Global().WorkersHelpOut.Add(100);
    Init();
    // The checks fall at 14.8, 15.2, 25.0 and 25.4 s. They sit close to the limits of 15 and 25 s
    // without asking for one exact frame, as the summed frame times are floats.
    Play(14.8);
    EXPECT_TRUE(Host.Shown.empty());
    Play(0.4);
    ASSERT_EQ(Host.Shown.size(), size_t(1));
    Play(9.8);
    EXPECT_EQ(Host.Shown.size(), size_t(1));
    Play(0.4);
    EXPECT_EQ(Host.Shown.size(), size_t(2)) << "the second earned medal";
    EXPECT_NE(Host.Shown[0], Host.Shown[1]);
    // Twenty more seconds would leave room for two further notices. None comes, although both
    // copies are still unclaimed.
    Play(20.0);
    EXPECT_EQ(Host.Shown.size(), size_t(2)) << "each copy is announced once";
}

struct Busy
{
    const char* Name;
    bool Screen;
    bool MiniGame;
};

// Each row runs in its own fixture, so the notice timer and the host start afresh.
class MedalNoticeTest : public MedalsTest, public testing::WithParamInterface<Busy>
{
};

TEST_P(MedalNoticeTest, WaitsUntilTheScreenIsFree)
{
    Init();
    // Runs past the first fifteen seconds with nothing earned. From here on only the busy host can
    // hold a notice back.
    Play(16.0);
    Host.Screen = GetParam().Screen;
    Host.MiniGame = GetParam().MiniGame;
    // The copy is earned while the host is busy, so the notice becomes due during the wait and
    // must be kept, not dropped.
    Global().ArtifactsActivated.Add(10);
    Play(20.0);
    EXPECT_TRUE(Host.Shown.empty());
    Host.Screen = false;
    Host.MiniGame = false;
    // One single frame, not a span of time: the waiting notice appears at once and does not begin
    // a new interval of ten seconds.
    Medals().GameUpdate(1.0f / 30.0f);
    ASSERT_EQ(Host.Shown.size(), size_t(1)) << "on the first free frame";
    EXPECT_EQ(Host.Shown[0], Find(ACTIVATED_10));
}

INSTANTIATE_TEST_SUITE_P(Reasons, MedalNoticeTest,
                         testing::Values(Busy{"ScreenOpen", true, false}, Busy{"MiniGameRuns", false, true}),
                         [](const testing::TestParamInfo<Busy>& info)
                         { return std::string(info.param.Name); });

TEST_F(MedalsTest, UnclaimedCopiesOfEarlierRunsRaiseNoNotice)
{
    // The saved 2.5 equals what the counter gives, 25 / 10, so this run earns no new copy. The two
    // unclaimed ones come from the document and count for AnyUnclaimedMedal, but not for notices.
    LoadDocument(R"({"m_SaveData":[{"ID":"Medal.05_ArtifactsActivated_10","Finished":2.5,"Unclaimed":2}]})");
    Global().ArtifactsActivated.Add(25);
    Init();
    Play(30.0);
    EXPECT_TRUE(Medals().AnyUnclaimedMedal());
    EXPECT_TRUE(Host.Shown.empty());
    // Closing the dialog leaves the notice timer at OFF, even though this test has claimed neither
    // of the two copies.
    Medals().OnMedalsDialogClosed();
    EXPECT_EQ(Medals().NoticeTimer(), UserMedals::OFF);
}

// ---- the counters ----------------------------------------------------------------------------

struct CounterCase
{
    const char* Name;
    int32_t Number;
    int64_t Value;
};

class MedalCounterTest : public MedalsTest, public testing::WithParamInterface<CounterCase>
{
};

// Most counters hold the number of the medal that reads them, so a counter wired to the wrong
// number shows up as a wrong value.
TEST_P(MedalCounterTest, ReadsTheCounterOfItsNumber)
{
    Statistics& global = Global();
    global.ChestRewardMupliplied.Add(2);
    global.AnimalsCashOut.Add(3);
    global.WorkersHelpOut.Add(4);
    global.ArtifactsActivated.Add(5);
    global.DocksEnhanced.Add(6);
    global.ShipsRepainted.Add(7);
    global.Expeditions.Add(8);
    global.ArtifactsCrafted.Add(9);
    global.LeagueWins.Add(14);
    global.Adds.Add(10);
    // Number 16 reads the sum of two counters, 10 + 6 = 16; either one alone would fail its row.
    global.NoAds.Add(6);
    global.ChestOpenedOnSea.Add(17);
    global.DiamondLeagueWins.Add(21);
    // A value that no row expects. If number 19 read this counter it would answer 99 and not -1.
    global.Stars.Add(99);
    // The first town does not count, so 4 available towns read as 3 for number 13.
    Host.Towns = 4;
    Medals().OnTutorialFinished();
    Init();
    EXPECT_EQ(Medals().Counter(GetParam().Number), GetParam().Value);
}

// A result of -1 means that no counter belongs to the number. That differs from 0, which number 10
// gives for a counter that exists but has not moved.
INSTANTIATE_TEST_SUITE_P(
    Numbers, MedalCounterTest,
    testing::Values(CounterCase{"TutorialFinished", 1, 1}, CounterCase{"ChestRewardMultiplied", 2, 2},
                    CounterCase{"AnimalsCashOut", 3, 3}, CounterCase{"WorkersHelpOut", 4, 4},
                    CounterCase{"ArtifactsActivated", 5, 5}, CounterCase{"DocksEnhanced", 6, 6},
                    CounterCase{"ShipsRepainted", 7, 7}, CounterCase{"Expeditions", 8, 8},
                    CounterCase{"ArtifactsCrafted", 9, 9}, CounterCase{"DaysPlayed", 10, 0},
                    CounterCase{"NeverEleven", 11, -1}, CounterCase{"TownsBeyondTheFirst", 13, 3},
                    CounterCase{"LeagueWins", 14, 14}, CounterCase{"AdsWatchedOrRemoved", 16, 16},
                    CounterCase{"ChestsOpenedAtSea", 17, 17}, CounterCase{"DiamondLeagueWins", 21, 21},
                    CounterCase{"NoCounterReadsStars", 19, -1}, CounterCase{"NeverFifty", 50, -1}),
    [](const testing::TestParamInfo<CounterCase>& info) { return std::string(info.param.Name); });

TEST_F(MedalsTest, TheOwnedTotalCountsEveryCopy)
{
    // Medals that share a counter each divide it by their own target, and the total adds their
    // whole copies, claimed or not.
    Global().ArtifactsActivated.Add(100);
    Init();
    Play(0.1);
    // 10 copies of the 10, one of the 100, none of the 1000.
    EXPECT_EQ(Medals().TotalOwnedCount(), 11);
}

// ---- the document ----------------------------------------------------------------------------

TEST_F(MedalsTest, TheDocumentHoldsOnlyMedalsWithProgressOrUnclaimedCopies)
{
    LoadDocument(R"({"m_SaveData":[{"ID":"Medal.99_Gone","Finished":4.0,"Unclaimed":1}]})");
    MemoryStorage before;
    // Saving before Init must give back the loaded text unchanged, even for an id that matches no
    // medal. Otherwise an early save would wipe progress that has not been matched yet.
    Medals().Save(before);
    EXPECT_EQ(before.Read(UserMedals::FILE_NAME),
              R"({"m_SaveData":[{"ID":"Medal.99_Gone","Finished":4.0,"Unclaimed":1}]})")
        << "as loaded until the medals are built";

    // One counter of 12 gives 12 / 10 = 1.2 with one unclaimed copy, and 12 / 100 = 0.12 with
    // none. The second entry is still written, because progress alone is enough.
    Global().ArtifactsActivated.Add(12);
    Init();
    Play(0.1);
    MemoryStorage store;
    Medals().Save(store);
    const std::string text = store.Read(UserMedals::FILE_NAME);
    // Searches for single entries, so the test depends neither on their order nor on the other
    // medals that share this counter.
    EXPECT_NE(text.find(R"({"ID":"Medal.05_ArtifactsActivated_10","Finished":1.2,"Unclaimed":1})"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"({"ID":"Medal.05_ArtifactsActivated_100","Finished":0.12,"Unclaimed":0})"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Medal.99_Gone"), std::string::npos) << "an id of no medal goes";
    EXPECT_EQ(text.find("WorkersHelpOut"), std::string::npos) << "medals without progress are left out";
}

// ---- mends -----------------------------------------------------------------------------------

struct BrokenMedal
{
    const char* Name;
    const char* Medal;
    int64_t Target;
    // Replaces the id when the case is about the id itself; the target cases keep the one in
    // Medal.
    const char* NewId;
    const char* Error;
};

class MedalSettingsTest : public MedalsTest, public testing::WithParamInterface<BrokenMedal>
{
};

TEST_P(MedalSettingsTest, AreCheckedAndTheBrokenOneIsLeftOut)
{
    const BrokenMedal& broken = GetParam();
    MedalSettings& settings = SettingsOf(broken.Medal);
    settings.TargetValue = broken.Target;
    if (broken.NewId[0] != '\0')
        settings.ID = SettingsID(broken.NewId);
    int32_t enabled = 0;
    // Counted before Init and with the broken medal still among them, which is why one less is
    // expected afterwards.
    for ([[maybe_unused]] const MedalSettings* medal : GameSettings::Instance()->Medals->GetAllOf(true))
        ++enabled;
    Init();
    Play(2.1);
    EXPECT_EQ(Medals().Count(), enabled - 1);
    // Compares the whole list, so the fault must be reported exactly once, even after 63 frames of
    // play.
    EXPECT_EQ(Errors.Take(), std::vector<std::string>{broken.Error});
    EXPECT_NE(Find(ACTIVATED_10), nullptr) << "the others work";
}

// The target cases cover both 0 and a negative value. The id case keeps a valid target of 5, so
// only the letter in place of the first digit can cause the refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, MedalSettingsTest,
    testing::Values(
        BrokenMedal{
            "TargetZero", "Medal.06_DocksEnhanced_5", 0, "",
            "UserMedals: the medal Medal.06_DocksEnhanced_5 has a target of 0 or less; it is left out"},
        BrokenMedal{
            "TargetNegative", "Medal.06_DocksEnhanced_5", -3, "",
            "UserMedals: the medal Medal.06_DocksEnhanced_5 has a target of 0 or less; it is left out"},
        BrokenMedal{
            "NoNumber", "Medal.06_DocksEnhanced_5", 5, "Medal.x6_DocksEnhanced_5",
            "UserMedals: the medal Medal.x6_DocksEnhanced_5 has no two-digit number; it is left out"}),
    [](const testing::TestParamInfo<BrokenMedal>& info) { return std::string(info.param.Name); });

} // namespace
