// The league's screens in the main GUI: the table's rows and separators, where it scrolls, the
// status bar widget's change of place and its wait for the result, the start screen's OK, the tier
// browser and the result's claim.
#include "../ScreensFixture.h"

#include "Features/Leagues/GuiLeaderboardFinishedScreen.h"
#include "Features/Leagues/GuiLeaderboardInfo.h"
#include "Features/Leagues/GuiLeaderboardScreen.h"
#include "Features/Leagues/GuiLeaderboardStartScreen.h"
#include "Features/Leagues/LeaderboardRows.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Hud/GuiStatusBar.h"
#include "Utils/LocalizedText.h"

#include <gtest/gtest.h>

namespace FeaturesTests
{
namespace
{

using namespace Ostrel::Game;
using UserTest::LeagueJson;
using UserTest::RowJson;
using UserTest::Table;

// Both dates are written month first, and the league runs for the week between them. The tests put
// the clock on 8 May for a running league and on 13 May, past the end, for a finished one.
constexpr const char* MONDAY = "05/06/2024 00:00:00";
constexpr const char* NEXT_MONDAY = "05/13/2024 00:00:00";

// A null object counts as not shown, so EXPECT_FALSE(Shown(part)) also holds when the part is
// missing; only EXPECT_TRUE proves that it exists.
bool Shown(const Engine::GameObject* object)
{
    return object != nullptr && object->ActiveInHierarchy();
}

bool Shown(const Engine::Component* component)
{
    return component != nullptr && component->GetGameObject().ActiveInHierarchy();
}

class LeagueScreensTest : public FeaturesFixture
{
protected:
    GuiLeaderboardInfo& Info() const
    {
        return *dynamic_cast<GuiLeaderboardInfo*>(Main->Hud().StatusBar->GetParts().Leaderboard);
    }
    template <class Screen>
    Screen& Find() const
    {
        Screen* screen = Main->FindScreen<Screen>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // A running league of tier 0 on Wednesday.
    void RunningLeague(int32_t tier = 0, int32_t place = 8)
    {
        // The place is 0-based, so the default 8 is shown as #9. Callers run this before
        // StartGame, so the league and the clock are in place when the game starts.
        LoadLeague(LeagueJson(Table(place), tier, 1, MONDAY, NEXT_MONDAY, 2));
        LeagueHost.Clock = UserTest::LocalDay(5, 8, 12);
    }
};

// ---- the rows ------------------------------------------------------------------------------

struct RowsCase
{
    const char* name;
    int32_t Tier;
    // Per entry: P, N, D a promotion, normal or demotion separator; u, d, . a promoted, demoted or
    // normal row.
    const char* Entries;
};

// The base is already a googletest fixture, so the case comes in through WithParamInterface;
// TestWithParam would bring in a second testing::Test.
class LeagueRowsTest : public LeagueScreensTest, public testing::WithParamInterface<RowsCase>
{
};

TEST_P(LeagueRowsTest, SeparateTheZonesOfTheTier)
{
    RunningLeague(GetParam().Tier);
    StartGame();
    std::vector<LeaderboardItemWrapper> entries;
    LeaderboardRows::Build(Board(), entries);
    std::string shape;
    size_t rewarded = 0;
    for (const LeaderboardItemWrapper& entry : entries)
    {
        // An entry without a record is a separator, and its flags name the zone it opens, with
        // neither flag set for the normal zone. A row uses the same flags, written in small
        // letters.
        if (entry.Record == nullptr)
            shape += entry.ReadyForPromotion ? 'P' : entry.ReadyForDemotion ? 'D' : 'N';
        else
        {
            shape += entry.ReadyForPromotion ? 'u' : entry.ReadyForDemotion ? 'd' : '.';
            rewarded += entry.Reward != nullptr ? 1 : 0;
        }
    }
    EXPECT_EQ(shape, GetParam().Entries);
    // As many rows carry a reward as the tier has rewards, so none is dropped and no extra one
    // appears.
    const auto& rewards = LeagueSettings().LeaguesSetups[size_t(GetParam().Tier)].GetRewards();
    EXPECT_EQ(rewarded, rewards.size());
    // The best place comes after the promotion separator, at index 1. Tier 4 has no such
    // separator, so its best place is at index 0.
    const auto* first =
        dynamic_cast<const RewardCurrency*>(entries[GetParam().Tier == 4 ? 0 : 1].Reward.get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Currency(), rewards[0]);
}

// Each shape holds 20 rows. Tier 0 has 5 promoted and 15 normal rows plus 2 separators, 22 entries
// in all; tier 2 has 5, 10 and 5 rows plus 3 separators, 23; tier 4 drops the top separator and is
// back at 22.
INSTANTIATE_TEST_SUITE_P(Tiers, LeagueRowsTest,
                         testing::Values(RowsCase{"TierZeroDemotesNobody", 0, "PuuuuuN..............."},
                                         RowsCase{"MiddleTier", 2, "PuuuuuN..........Dddddd"},
                                         RowsCase{"LastTierHasNoSeparatorOnTop", 4,
                                                  "uuuuuN..........Dddddd"}),
                         UiTests::CaseName());

struct ScrollCase
{
    const char* name;
    int32_t Place;
    float Value;
};

class LeagueScrollTest : public testing::TestWithParam<ScrollCase>
{
};

TEST_P(LeagueScrollTest, ShowsThePlayersRowOnOpening)
{
    EXPECT_EQ(LeaderboardRows::ScrollValue(GetParam().Place, 20), GetParam().Value);
}

// The cases sit on both sides of each step in a table of 20 rows: place 6 still gives 1 and place
// 7 gives 0.5, place 10 still gives 0.5 and place 11 gives 0. The values 1, 0.5 and 0 are exact in
// float, so the test can compare them with EXPECT_EQ.
INSTANTIATE_TEST_SUITE_P(Places, LeagueScrollTest,
                         testing::Values(ScrollCase{"First", 0, 1.0f}, ScrollCase{"Seventh", 6, 1.0f},
                                         ScrollCase{"Eighth", 7, 0.5f}, ScrollCase{"UpperHalf", 10, 0.5f},
                                         ScrollCase{"LowerHalf", 11, 0.0f},
                                         ScrollCase{"NearTheBottom", 14, 0.0f}, ScrollCase{"Last", 19, 0.0f}),
                         UiTests::CaseName());

// ---- the status bar widget -------------------------------------------------------------------

TEST_F(LeagueScreensTest, AGainOfThreePlacesShowsForSixSecondsOnceTheScreensAreClosed)
{
    // Offline, the opponents keep their scores: 80, 70, ... 10 above the player at place 9.
    std::vector<RowJson> rows = Table(8);
    // Opponent i gets 80 - 10 * i, so i = 0 has 80 and i = 7 has 10. The 35 points added later
    // pass 30, 20 and 10 but not 40, which takes the player from index 8 to 5, that is from #9 to
    // #6.
    for (int32_t i = 0; i < 8; ++i)
        rows[size_t(i)].Value = 80 - 10 * i;
    LoadLeague(LeagueJson(rows, 1, 1, MONDAY, NEXT_MONDAY, 2, true));
    LeagueHost.Online = false;
    LeagueHost.Clock = UserTest::LocalDay(5, 8, 12);
    StartGame();
    Run(1.5);
    const GuiLeaderboardInfo::Parts& parts = Info().GetParts();
    ASSERT_TRUE(Info().IsVisible());
    EXPECT_EQ(parts.LeaderboardPosition->Text(), "#9");

    // The popup is open before the gain, so the change has to be kept until it can be seen. The
    // board moves at once, as PositionDiff shows; only the widget waits, and the three seconds
    // under the popup must not use up its display time.
    Main->ShowPopup("A popup", "Over the league", true);
    Data().AddPrestige(35, "Test");
    EXPECT_EQ(Board().LocalPlayerRecord()->PositionDiff, 3);
    Run(3.0);
    EXPECT_FALSE(Shown(parts.LeaderboardDiffGroup)) << "not while a screen is open";
    Main->CloseAll();
    Run(0.2);
    ASSERT_TRUE(Shown(parts.LeaderboardDiffGroup));
    EXPECT_EQ(parts.LeaderboardPositionDiff->Text(), "+ 3");
    EXPECT_TRUE(Shown(parts.LeaderboardPositionUp));
    EXPECT_FALSE(Shown(parts.LeaderboardPositionDown));
    EXPECT_EQ(parts.LeaderboardPositionDiff->GetColor(), parts.PlayerDiffUpColor);
    EXPECT_EQ(parts.LeaderboardPosition->Text(), "#6");
    // At 0.2 + 5.6 = 5.8 seconds after closing the group is still there, and at 6.2 it is gone.
    // The two checks bracket the six seconds without depending on the exact frame.
    Run(5.6);
    EXPECT_TRUE(Shown(parts.LeaderboardDiffGroup));
    Run(0.4);
    EXPECT_FALSE(Shown(parts.LeaderboardDiffGroup));
}

TEST_F(LeagueScreensTest, OfflineAtTheEndTheResultWaitsUntilOnlineAndNoScreenIsOpen)
{
    LoadLeague(LeagueJson(Table(2), 1, 1, MONDAY, NEXT_MONDAY, 6));
    LeagueHost.Clock = UserTest::LocalDay(5, 13, 9);
    StartGame();
    Run(3.0);
    EXPECT_EQ(Board().LeagueState(), E_LeagueState::Finished);
    EXPECT_FALSE(Info().IsVisible());
    EXPECT_EQ(Main->Top(), nullptr) << "offline: no result yet";
    // The waiting sequence has to be alive although nothing is visible, as the result still has to
    // open later without a restart.
    EXPECT_TRUE(Info().ResultSequenceRuns());

    Main->ShowPopup("A popup", "Over the league", true);
    // Going online removes one of the two obstacles while the popup keeps the other, so the result
    // may appear only after CloseAll.
    GoOnline();
    Run(2.0);
    EXPECT_EQ(dynamic_cast<GuiLeaderboardFinishedScreen*>(Main->Top()), nullptr) << "a screen is open";
    Main->CloseAll();
    Run(1.0);
    EXPECT_NE(dynamic_cast<GuiLeaderboardFinishedScreen*>(Main->Top()), nullptr);
}

TEST_F(LeagueScreensTest, SettingsThatCannotRunALeagueKeepTheWidgetHidden)
{
    // The tiers are emptied before StartGame, so the game starts with settings that hold no
    // league. Going online then rules out the missing connection as the reason why no screen
    // opens.
    LeagueSettings().LeaguesSetups.clear();
    StartGame();
    GoOnline();
    Run(3.0);
    EXPECT_FALSE(Board().Enabled());
    EXPECT_FALSE(Info().IsVisible());
    EXPECT_EQ(Main->Top(), nullptr) << "no start screen";
}

// ---- the start screen ------------------------------------------------------------------------

TEST_F(LeagueScreensTest, TheStartScreenStartsTheLeagueAndNeverDoublesItsOk)
{
    StartGame();
    auto& start = Find<GuiLeaderboardStartScreen>();
    // The same screen instance is opened again and again, so a listener added on each opening
    // would pile up and one press would act several times. The count has to stay 1 through all
    // three rounds.
    for (int32_t i = 0; i < 3; ++i)
    {
        ASSERT_EQ(Main->OpenScreen<GuiLeaderboardStartScreen>(true), &start);
        EXPECT_EQ(start.GetParts().OkButton->ListenerCount(), size_t(1));
        if (i == 0)
        {
            EXPECT_TRUE(Shown(start.GetParts().PromotionGroup)) << "before the first league the place is 0";
        }
        Run(0.2);
        start.Close();
        Run(0.1);
    }
    EXPECT_EQ(Board().LeagueState(), E_LeagueState::InProgress);
    EXPECT_EQ(LeagueHost.Started.size(), size_t(1)) << "one league, started by the first opening";

    Main->OpenScreen<GuiLeaderboardStartScreen>(true);
    // OnOk locks the button at once, while the screen is still closing, so a second press in
    // between finds it disabled.
    start.OnOk();
    EXPECT_FALSE(start.GetParts().OkButton->Interactable());
    Run(0.2);
    EXPECT_EQ(Main->Top(), nullptr);
}

// ---- the table and its tier browser ---------------------------------------------------------

TEST_F(LeagueScreensTest, BrowsingLeftFromTierZeroShowsTheLastTierWithItsRewards)
{
    RunningLeague(0);
    // Both reward lists are cut to two, so the number of previews does not depend on which list is
    // read.
    LeagueSettings().LeaguesSetups[4].Rewards.resize(2);
    LeagueSettings().LeaguesSetups[4].RewardsNew.resize(2);
    StartGame();
    auto* table = Main->OpenScreen<GuiLeaderboardScreen>(true);
    ASSERT_NE(table, nullptr);
    const GuiLeaderboardScreen::Parts& parts = table->GetParts();
    EXPECT_EQ(table->BrowsedTier(), 0);
    EXPECT_TRUE(Shown(parts.UnlockedGroup));
    // The 20 rows plus the promotion and normal separators of tier 0.
    EXPECT_EQ(table->ScrollHandler()->ActiveItems().size(), size_t(22));

    // With five tiers, a step left from 0 wraps to 4 and a step right from 4 wraps to 0. Browsing
    // changes only the view: the player's league stays in tier 0, so tier 4 shows as locked.
    table->OnLeft();
    EXPECT_EQ(table->BrowsedTier(), 4);
    EXPECT_FALSE(Shown(parts.UnlockedGroup));
    EXPECT_TRUE(Shown(parts.LockedGroup));
    EXPECT_TRUE(Shown(parts.PreviewNextInfoGroup));
    EXPECT_TRUE(Shown(parts.PreviewNextBckLeague[4]));
    EXPECT_FALSE(Shown(parts.PreviewNextBckLeague[0]));
    EXPECT_TRUE(Shown(parts.PreviewNextReward[0].Group));
    EXPECT_TRUE(Shown(parts.PreviewNextReward[1].Group));
    EXPECT_FALSE(Shown(parts.PreviewNextReward[2].Group)) << "two rewards, two previews";
    EXPECT_FALSE(Shown(parts.InfoPromote)) << "nobody moves up out of the last tier";
    EXPECT_TRUE(Shown(parts.InfoDemote));
    EXPECT_EQ(parts.LeagueName->ID(), LeagueSettings().LeaguesSetups[4].ShortName);

    table->OnRight();
    EXPECT_EQ(table->BrowsedTier(), 0) << "from the last tier to the first";
    EXPECT_TRUE(Shown(parts.UnlockedGroup));
}

TEST_F(LeagueScreensTest, ALowerTierShowsAsCompletedAndTheTableMarksThePlacesSeen)
{
    RunningLeague(2, 12);
    StartGame();
    auto* table = Main->OpenScreen<GuiLeaderboardScreen>(true);
    ASSERT_NE(table, nullptr);
    table->OnLeft();
    EXPECT_EQ(table->BrowsedTier(), 1);
    EXPECT_TRUE(Shown(table->GetParts().CompletedGroup));
    EXPECT_TRUE(Shown(table->GetParts().PreviewPrevInfoGroup));
    EXPECT_FALSE(Shown(table->GetParts().LockedGroup));
    // The places as seen now count for the next change of place.
    const int32_t before = Board().LocalPlayerRecord()->Position;
    // Opening the table has set the place to compare with. A rise to place 0 then gives
    // PositionDiff = before - 0, so from place 12 it is 12.
    Data().AddPrestige(1000, "Test");
    EXPECT_EQ(Board().LocalPlayerRecord()->Position, 0);
    EXPECT_EQ(Board().LocalPlayerRecord()->PositionDiff, before);
}

// ---- the result ------------------------------------------------------------------------------

TEST_F(LeagueScreensTest, TheClaimPaysThePlacesRewardOnce)
{
    // Offline the table stays as it ended.
    LeagueHost.Online = false;
    // Place 2 is the third, hence "# 3" and the reward at index 2, and it lies in the promotion
    // zone of places 0 to 4.
    LoadLeague(LeagueJson(Table(2), 1, 2, MONDAY, NEXT_MONDAY, 6));
    LeagueHost.Clock = UserTest::LocalDay(5, 13, 9);
    StartGame();
    auto* result = Main->OpenScreen<GuiLeaderboardFinishedScreen>(true);
    ASSERT_NE(result, nullptr);
    const GuiLeaderboardFinishedScreen::Parts& parts = result->GetParts();
    const Currency reward = LeagueSettings().LeaguesSetups[1].GetRewards()[2];
    EXPECT_EQ(parts.LeaguePosition->Text(), "# 3");
    EXPECT_TRUE(Shown(parts.TextPromoted));
    EXPECT_TRUE(Shown(parts.RewardGroup));
    EXPECT_FALSE(Shown(parts.NoRewardGroup));
    EXPECT_EQ(parts.RewardAmount->Text(), GuiStringBuilder::Get(reward) + "x");

    // The balance is read just before the claim. The sum checked below holds only if this place's
    // reward is in hard currency.
    const LargeNumber gems = Data().HardCurrency().Amount();
    // The second claim and the OK arrive while the reward still flies. They must pay nothing more,
    // record no second EarnCurrency and not report the league again, which the one-element lists
    // check.
    result->OnClaim();
    result->OnClaim();
    result->OnOk();
    EXPECT_EQ(Data().HardCurrency().Amount(), gems + reward.Amount());
    const auto earned = Recorded->EventsNamed("EarnCurrency");
    ASSERT_EQ(earned.size(), size_t(1));
    EXPECT_EQ(earned[0].Text1, "GuiLeaderboardFinishedScreen");
    EXPECT_EQ(Board().LeagueState(), E_LeagueState::Claimed);
    EXPECT_EQ(LeagueHost.Finished, std::vector<int32_t>{102});
    EXPECT_FALSE(parts.ClaimButton->Interactable());
    EXPECT_FALSE(parts.OkButton->Interactable());
    Run(0.9);
    EXPECT_EQ(Main->Top(), result) << "the reward flies for a second";
    Run(0.3);
    EXPECT_NE(Main->Top(), result);
}

TEST_F(LeagueScreensTest, APlaceWithoutARewardTakesTheResultWithOk)
{
    LeagueHost.Online = false;
    // Place 17 is among the last five, 15 to 19, so tier 2 demotes the player.
    LoadLeague(LeagueJson(Table(17), 2, 2, MONDAY, NEXT_MONDAY, 6));
    LeagueHost.Clock = UserTest::LocalDay(5, 13, 9);
    StartGame();
    auto* result = Main->OpenScreen<GuiLeaderboardFinishedScreen>(true);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(Shown(result->GetParts().RewardGroup));
    EXPECT_TRUE(Shown(result->GetParts().NoRewardGroup));
    EXPECT_TRUE(Shown(result->GetParts().TextDemoted));
    result->OnOk();
    EXPECT_EQ(Board().LeagueState(), E_LeagueState::Claimed);
    EXPECT_TRUE(Recorded->EventsNamed("EarnCurrency").empty());
}

// ---- the result's move ------------------------------------------------------------------------

struct MoveCase
{
    // Becomes part of the test's name, so it has to be unique in the suite and made of letters,
    // digits or underscores.
    const char* name;
    // The tier from the top (-1 the highest) and the player's place (0-based) at the end.
    int32_t Tier;
    int32_t Place;
    // 'u' promoted, '=' stays, 'd' demoted.
    char Move;
};

class LeagueMoveTest : public LeagueScreensTest, public testing::WithParamInterface<MoveCase>
{
};

// The result says the move the next league makes: the lowest tier's relegation zone stays in the
// lowest tier, the highest tier's promotion zone in the highest.
TEST_P(LeagueMoveTest, TheResultSaysTheMoveTheNextLeagueMakes)
{
    const MoveCase& c = GetParam();
    // A tier of -1 becomes the last index, so the cases for the highest tier stay valid when the
    // number of tiers changes.
    const int32_t last = int32_t(LeagueSettings().LeaguesSetups.size()) - 1;
    const int32_t tier = c.Tier < 0 ? last : c.Tier;
    LeagueHost.Online = false;
    LoadLeague(LeagueJson(Table(c.Place), tier, 2, MONDAY, NEXT_MONDAY, 6));
    LeagueHost.Clock = UserTest::LocalDay(5, 13, 9);
    StartGame();
    auto* result = Main->OpenScreen<GuiLeaderboardFinishedScreen>(true);
    ASSERT_NE(result, nullptr);
    const GuiLeaderboardFinishedScreen::Parts& parts = result->GetParts();
    EXPECT_EQ(Shown(parts.TextPromoted), c.Move == 'u');
    EXPECT_EQ(Shown(parts.TextStay), c.Move == '=');
    EXPECT_EQ(Shown(parts.TextDemoted), c.Move == 'd');
    // The screen's text has to agree with NextLeagueIndex: tier 1 at place 17 gives 0, a
    // difference of -1, while tier 0 at place 19 stays at 0, a difference of 0.
    const int32_t next = UserLeaderboard::NextLeagueIndex(LeagueSettings(), tier, c.Place);
    EXPECT_EQ(next - tier, c.Move == 'u' ? 1 : c.Move == 'd' ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, LeagueMoveTest,
                         testing::Values(MoveCase{"LowestTierRelegationZoneStays", 0, 19, '='},
                                         MoveCase{"LowestTierPromotionZoneGoesUp", 0, 0, 'u'},
                                         MoveCase{"MiddleTierRelegationZoneGoesDown", 1, 17, 'd'},
                                         MoveCase{"MiddleTierMiddleStays", 1, 9, '='},
                                         MoveCase{"HighestTierPromotionZoneStays", -1, 2, '='},
                                         MoveCase{"HighestTierRelegationZoneGoesDown", -1, 19, 'd'}),
                         [](const testing::TestParamInfo<MoveCase>& info)
                         { return std::string(info.param.name); });

} // namespace
} // namespace FeaturesTests
