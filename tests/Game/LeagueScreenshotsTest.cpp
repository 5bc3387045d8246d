// The league and the medals over the running first town, drawn headless through the window's
// drawing path on a 540 x 960 screen: the status bar's league with a change of place, the table
// with the player mid-table and its separators, the start and the result screens, the medals
// screen with a claimable card and the banner of a new medal. Each picture is written to
// <build>/screens/; with MARIGOLD_WRITE_SCREENS set (to the source folder's docs/screens), there too.
#include "MetaFeaturesFixture.h"

#include "Features/Medals/GuiMedalAcquiredPopup.h"
#include "Features/Medals/GuiMedalInfo.h"
#include "Features/Medals/GuiMedalsScreen.h"
#include "Simulation/Stats/Statistics.h"
#include "User/LeagueTestSupport.h"
#include "Utils/TextDatabase.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Input/Input.h"

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

class LeagueScreenshotsTest : public MetaFeaturesFixture
{
protected:
    // A league of tier 2 on its Wednesday, the player (60 prestige this week) mid-table among
    // opponents named from the name table, each planned for its own daily play.
    static std::string MidTableLeague()
    {
        std::vector<UserTest::RowJson> rows = UserTest::Table(9);
        for (int32_t i = 0; i < 20; ++i)
        {
            UserTest::RowJson& row = rows[size_t(i)];
            if (row.LocalPlayer)
            {
                row.Nickname = "Seaman";
                row.Value = PRESTIGE;
                continue;
            }
            row.Nickname = Ostrel::Shared::TextDatabase::Localize(30020001 + 142 + 7 * i);
            row.Playtime.assign(7, float(20 - i) * 330.0f);
        }
        return UserTest::LeagueJson(rows, 2, 1, "05/06/2024 00:00:00", "05/13/2024 00:00:00", 2);
    }
    static constexpr int32_t PRESTIGE = 60;

    // The game started on Wednesday noon of that league, its table opened from the status bar.
    GuiLeaderboardScreen* OpenMidTable()
    {
        SetLocalNow(5, 8, 12);
        WritePlayerWithLeague(MidTableLeague(), PRESTIGE);
        StartLeagueGame();
        Frames(200);
        Info().OnTap();
        Frames(40);
        return Top<GuiLeaderboardScreen>();
    }

    // The pixels of the list's rows (the table screen's viewport).
    static int32_t RowPixels(const Engine::PixelImage& image, uint32_t rgb)
    {
        return Count(image, 40, 330, 500, 920, rgb, 8);
    }
};

TEST_F(LeagueScreenshotsTest, TheStartScreenOfTheFirstLeague)
{
    StartLeagueGame();
    GuiLeaderboardStartScreen* start = FramesUntil<GuiLeaderboardStartScreen>(5.0);
    ASSERT_NE(start, nullptr);
    Frames(20);
    const Engine::PixelImage image = Draw("league-start-screen");
    EXPECT_GT(Count(image, 130, 680, 410, 780, GREEN_BUTTON), 2500) << "the green OK";
    EXPECT_GT(Count(image, 180, 310, 360, 510, 0xd08a4e), 1500) << "the bronze crest";
    EXPECT_EQ(start->GetParts().LeagueTimer->Text().empty(), false);
}

TEST_F(LeagueScreenshotsTest, TheStatusBarShowsTheLeagueAndAGainOfPlaces)
{
    SetLocalNow(5, 8, 12);
    WritePlayerWithLeague(MidTableLeague(), PRESTIGE);
    StartLeagueGame();
    // The opponents catch up at the first check once the game is online.
    Frames(200);
    ASSERT_TRUE(Info().IsVisible());
    EXPECT_EQ(Info().GetParts().LeaderboardPosition->Text(), "#8");
    // A look at the table, then a gain of places.
    Info().OnTap();
    Frames(10);
    ASSERT_NE(Top<GuiLeaderboardScreen>(), nullptr);
    Main().CloseAll();
    Data().AddPrestige(20, "Play");
    Frames(40);
    // The game's own prestige of these seconds counts too.
    const int32_t place = Board().LocalPlayerRecord()->Position;
    ASSERT_LT(place, 7);
    ASSERT_TRUE(Info().GetParts().LeaderboardDiffGroup->ActiveInHierarchy());
    EXPECT_EQ(Info().GetParts().LeaderboardPositionDiff->Text(), "+ " + std::to_string(7 - place));
    EXPECT_EQ(Info().GetParts().LeaderboardPosition->Text(), "#" + std::to_string(place + 1));
    const Engine::PixelImage image = Draw("league-status-bar");
    // The widget under the counters at the right: its pill, the gold crest, the green gain.
    EXPECT_GT(Count(image, 316, 54, 532, 102, 0xfff4dc), 2000);
    EXPECT_GT(Count(image, 310, 50, 370, 106, 0xf7c948), 150) << "the gold tier's crest";
    EXPECT_GT(Count(image, 360, 54, 470, 102, 0x4a9a4f), 60) << "the gain in green";
}

TEST_F(LeagueScreenshotsTest, TheTableWithThePlayerMidTableAndItsZones)
{
    GuiLeaderboardScreen* table = OpenMidTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Board().LocalPlayerRecord()->Position, 7);
    // Opened at the middle: the player's framed row among normal rows.
    const Engine::PixelImage middle = Draw();
    EXPECT_GT(RowPixels(middle, PLAYER_FRAME), 400) << "the player's frame";
    EXPECT_GT(RowPixels(middle, 0xfffaf0), 30000) << "normal rows";
    // From the top: the promotion zone's separator and rows, the safe zone's separator, the player.
    table->GetParts().ScrollRect->SetVerticalNormalizedPosition(1.0f);
    Frames(10);
    const Engine::PixelImage top = Draw("league-table");
    EXPECT_GT(RowPixels(top, ROW_PROMOTED), 20000) << "promoted rows";
    EXPECT_GT(RowPixels(top, PLAYER_FRAME), 400) << "the player's frame";
    EXPECT_EQ(RowPixels(top, ROW_DEMOTED), 0);
    table->GetParts().ScrollRect->SetVerticalNormalizedPosition(0.0f);
    Frames(10);
    const Engine::PixelImage bottom = Draw("league-table-bottom");
    EXPECT_GT(RowPixels(bottom, ROW_DEMOTED), 20000) << "demoted rows";
    EXPECT_EQ(RowPixels(bottom, ROW_PROMOTED), 0);
}

// The tier browser's arrows point away from each other, the left one mirrored in its own place:
// the bend of each arrow's stroke lies on its outer side.
TEST_F(LeagueScreenshotsTest, TheTierArrowsPointOutwardsInTheirPlaces)
{
    GuiLeaderboardScreen* table = OpenMidTable();
    ASSERT_NE(table, nullptr);
    const Engine::PixelImage image = Draw();
    constexpr uint32_t ARROW = 0xf7c948;
    const auto yellow = [&](int32_t x0, int32_t x1) { return Count(image, x0, 153, x1, 217, ARROW, 24); };
    // Left arrow over x 56-120, right arrow over x 420-484 (each 64 pixels, 34 from the panel's sides).
    EXPECT_GT(yellow(56, 78), 2 * yellow(98, 120) + 20) << "the left arrow bends on its left";
    EXPECT_GT(yellow(462, 484), 2 * yellow(420, 442) + 20) << "the right arrow bends on its right";
    // The mirrored arrow takes a tap at its centre (screen points run up from the bottom).
    const int32_t tier = table->BrowsedTier();
    const Engine::Vector2 leftArrow{88.0f, float(image.height) - 185.0f};
    Engine::Input::FingerDown(0, leftArrow);
    Frames(1);
    Engine::Input::FingerUp(0, leftArrow);
    Frames(10);
    EXPECT_NE(table->BrowsedTier(), tier) << "the left arrow browses to another tier";
}

TEST_F(LeagueScreenshotsTest, TheResultScreenWithItsReward)
{
    std::vector<UserTest::RowJson> rows = UserTest::Table(1);
    rows[1].Value = 240;
    for (int32_t i = 0; i < 20; ++i)
    {
        if (!rows[size_t(i)].LocalPlayer)
            rows[size_t(i)].Nickname = Ostrel::Shared::TextDatabase::Localize(30020001 + 71 + i);
    }
    rows[0].Playtime.assign(7, 9000.0f);
    SetLocalNow(5, 13, 9);
    WritePlayerWithLeague(
        UserTest::LeagueJson(rows, 1, 1, "05/06/2024 00:00:00", "05/13/2024 00:00:00", 6, true), 0);
    StartLeagueGame();
    GuiLeaderboardFinishedScreen* result = FramesUntil<GuiLeaderboardFinishedScreen>(5.0);
    ASSERT_NE(result, nullptr);
    Frames(20);
    EXPECT_EQ(result->GetParts().LeaguePosition->Text(), "# 2");
    const Engine::PixelImage image = Draw("league-result-screen");
    EXPECT_GT(Count(image, 150, 720, 390, 820, GREEN_BUTTON), 3000) << "the green claim button";
    EXPECT_GT(Count(image, 180, 210, 360, 390, 0xc9d1d9, 10), 1000) << "the silver crest";
}

// ---- the medals ------------------------------------------------------------------------------

TEST_F(LeagueScreenshotsTest, TheMedalsScreenWithAClaimableCard)
{
    StartAndRun();
    GameServices::ActiveTownStatistics().WorkersHelpOut.Add(160);
    GameServices::ActiveTownStatistics().DocksEnhanced.Add(3);
    Frames(80);
    auto* screen = Main().OpenScreen<GuiMedalsScreen>(true);
    ASSERT_NE(screen, nullptr);
    Frames(20);
    const GuiMedalInfo& first = *screen->Cards()[0];
    ASSERT_EQ(first.Medal()->Settings().ID.ToString(), "Medal.03_AnimalsCashOut_25") << "number order";
    const GuiMedalInfo& workers = *screen->Cards()[1];
    ASSERT_EQ(workers.Medal()->Unclaimed(), 1);
    const Engine::PixelImage image = Draw("medals-screen");
    EXPECT_GT(Count(image, 340, 90, 520, 520, GREEN_BUTTON), 1500)
        << "the claim button of the workers' medal";
    EXPECT_GT(Count(image, 40, 90, 500, 900, 0xfffaf0, 10), 30000) << "the cards";
}

TEST_F(LeagueScreenshotsTest, TheBannerOfANewMedal)
{
    StartAndRun();
    GameServices::ActiveTownStatistics().DocksEnhanced.Add(5);
    GuiMedalAcquiredPopup* banner = FramesUntil<GuiMedalAcquiredPopup>(17.0);
    ASSERT_NE(banner, nullptr);
    Frames(20);
    const Engine::PixelImage image = Draw("medal-acquired");
    EXPECT_GT(Count(image, 40, 180, 500, 320, 0xd08a4e, 16), 8000) << "the bronze banner";
    EXPECT_GT(Count(image, 0, 300, 540, 850, 0x1f6f8b, 20), 2000) << "the town stays in view";
}

} // namespace
} // namespace GameTests
