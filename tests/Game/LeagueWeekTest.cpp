// A whole league week in the running game on the injected clock: the first league started on a
// Monday, prestige gained on three days, the end passed while the game was closed, the result
// claimed on the result screen and the next league started a tier up.
#include "MetaFeaturesFixture.h"

#include "Features/Medals/GuiMedalAcquiredPopup.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Services/RecordingAnalytics.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/MedalSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "UI/GuiGame/GuiButton.h"
#include "User/Components/UserStatistics.h"

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

class LeagueWeekTest : public MetaFeaturesFixture
{
protected:
    // A day later at that hour, with a few seconds of play.
    void NextDay(int32_t month, int32_t day, int32_t hour)
    {
        SetLocalNow(month, day, hour);
        Frames(60);
    }
};

TEST_F(LeagueWeekTest, AWeekFromAMondayStartToTheNextLeagueATierUp)
{
    StartLeagueGame();
    // Online and no screen open: the widget opens the start screen, which starts the first league.
    GuiLeaderboardStartScreen* start = FramesUntil<GuiLeaderboardStartScreen>(5.0);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Board().LeagueState(), E_LeagueState::InProgress);
    EXPECT_EQ(Board().LeagueIndex(), 0);
    EXPECT_EQ(Board().LeagueStartDate(), LocalMidnight(5, 6));
    EXPECT_EQ(Board().LeagueEndDate(), LocalMidnight(5, 13)) << "a first league on a Monday runs 7 days";
    start->OnOk();
    Frames(30);
    ASSERT_EQ(Main().Top(), nullptr);
    EXPECT_TRUE(Info().IsVisible());

    // Prestige on Monday, Wednesday and Friday.
    Data().AddPrestige(300, "Play");
    NextDay(5, 8, 11);
    Data().AddPrestige(200, "Play");
    NextDay(5, 10, 18);
    Data().AddPrestige(250, "Play");
    Frames(200);
    EXPECT_EQ(Board().LocalPlayerRecord()->Value, 750);
    EXPECT_EQ(Board().LocalPlayerRecord()->Position, 0);
    EXPECT_EQ(Board().LeagueDay(), 4);
    ASSERT_EQ(Board().PrestigeDays().size(), size_t(3));
    EXPECT_EQ(Board().PrestigeDays()[0].Value, 250);
    EXPECT_EQ(Board().PrestigeDays()[2].Value, 300);

    // Closed on Friday, opened again on the next Tuesday: the league ended meanwhile.
    Quit();
    Restart();
    Prepare();
    SetLocalNow(5, 14, 9);
    StartLeagueGame();
    EXPECT_EQ(Board().LeagueState(), E_LeagueState::Finished) << "on the first frame";
    GuiLeaderboardFinishedScreen* result = FramesUntil<GuiLeaderboardFinishedScreen>(5.0);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetParts().LeaguePosition->Text(), "# 1");
    EXPECT_TRUE(result->GetParts().TextPromoted->ActiveInHierarchy());
    const Currency reward = GameSettings::Instance()->Generic->Leagues->LeaguesSetups[0].GetRewards()[0];
    const LargeNumber gems = Data().HardCurrency().Amount();
    result->GetParts().ClaimButton->UniveralListener();
    EXPECT_EQ(Data().HardCurrency().Amount(), gems + reward.Amount());
    EXPECT_EQ(Game::User()->Get<UserStatistics>()->Global().LeagueWins.Value(), 1);

    // The result taken, the next league: this week's Monday to the next, a tier up.
    start = FramesUntil<GuiLeaderboardStartScreen>(5.0);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Board().LeagueIndex(), 1);
    EXPECT_EQ(Board().LeagueStartDate(), LocalMidnight(5, 13));
    EXPECT_EQ(Board().LeagueEndDate(), LocalMidnight(5, 20));
    EXPECT_TRUE(start->GetParts().PromotionGroup->ActiveInHierarchy());
    EXPECT_EQ(Board().LocalPlayerRecord()->Value, 0) << "nothing gained since Monday";
    start->OnOk();
    Frames(30);
    EXPECT_TRUE(Info().IsVisible());
    // The win earned a medal, announced once the screens have closed.
    auto* banner = FramesUntil<GuiMedalAcquiredPopup>(3.0);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(
        banner->GetParts().Title->ID(),
        GameSettings::Instance()->Medals->Get(Ostrel::Shared::SettingsID("Medal.14_LeagueWins_1"))->Name);
}

} // namespace
} // namespace GameTests
