// The player's profile on the status bar, the rank-up screen and the player's page in the running
// first town, drawn headless through the window's drawing path on a 540 x 960 screen. Each picture
// is written to <build>/screens/; with MARIGOLD_WRITE_SCREENS set, there too.
#include "GameFixture.h"

#include "Features/Profile/GuiPlayerInfoScreen.h"
#include "Features/Profile/GuiPlayerProfile.h"
#include "Features/Profile/GuiPlayerRankUpScreen.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Numbers/Currency.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/Hud/GuiStatusBar.h"
#include "User/Components/UserData.h"
#include "User/Components/UserMedals.h"
#include "Utils/GameOptions.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Toggle.h"

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

// Runs the profile badge, the rank-up screen and the player's page inside a started game and
// checks what they show and credit. A test first writes a save whose prestige has the wanted rank
// ready, then starts the game, lets frames pass until the badge offers its button, and presses it
// to reach the screen on top. The save has to be written before the start, and the accessors for
// the user data and the profile work only after it. Time is counted in frames, 30 to the second,
// so each wait below is tied to a delay or an animation.
class ProfileScreensTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        PlayWithShippedScreens({true, false, false});
    }

    // The first town of a player whose prestige made the rank ready (collected: rank 1).
    void StartWithReadyRank(int32_t ready)
    {
        // Prestige is added only above rank 1. For ready = 3 it is the amount from
        // GetNextRankPrestige(2), which leaves ranks 2 and 3 to collect, so the number pending is
        // ready - 1.
        WriteFirstTownSave(
            [ready](DataTown& town, UserData& data)
            {
                town.Production.Level = 20;
                town.Port.m_Docks[0]->Level = 20;
                town.Port.m_Docks[0]->Status = DockStatus::ACTIVE;
                if (ready > 1)
                    data.AddPrestige(UserData::GetNextRankPrestige(ready - 1), "Test");
            });
        StartAndRun();
        // Checks the starting point itself, so a change in the prestige table fails here and not
        // in a later expectation. ASSERT macros need a function that returns void, which is why
        // this helper returns nothing.
        ASSERT_EQ(Data().PrestigeRankReady(), ready);
        ASSERT_EQ(Data().PrestigeRank(), 1);
    }
    static UserData& Data() { return *Game::User()->Get<UserData>(); }
    static GuiPlayerProfile& Profile()
    {
        auto* profile = dynamic_cast<GuiPlayerProfile*>(Main().Hud().StatusBar->GetParts().PlayerProfile);
        EXPECT_NE(profile, nullptr);
        return *profile;
    }
    // A missing part counts as hidden, and so does a part whose own flag is on under an inactive
    // parent.
    static bool Shown(const Engine::Component* part)
    {
        return part != nullptr && part->GetGameObject().ActiveInHierarchy();
    }
    static bool Shown(const Engine::GameObject* part) { return part != nullptr && part->ActiveInHierarchy(); }
    // Null when nothing is open and also when the top screen is of another type, so the tests use
    // it both to fetch a screen and to check that it has gone.
    template <class Screen>
    static Screen* Top()
    {
        return dynamic_cast<Screen*>(Main().Top());
    }
    // Frames until the profile's rank-up button shows (at most seconds of them).
    bool UntilRankUpButton(double seconds)
    {
        for (int32_t i = 0; i < int32_t(seconds * 30.0); ++i)
        {
            if (Shown(Profile().GetParts().RankUpButton))
                return true;
            Frame();
        }
        return Shown(Profile().GetParts().RankUpButton);
    }
};

TEST_F(ProfileScreensTest, TwoPendingRanksShowTheirCountAndTheButtonAfterTheFlyover)
{
    StartWithReadyRank(3);
    const GuiPlayerProfile::Parts& parts = Profile().GetParts();
    Frames(3);
    // Rank 3 is ready and rank 1 collected, so the label counts 2.
    EXPECT_EQ(parts.RewardLabel->Text(),
              GuiStringBuilder::Get(Ostrel::Shared::TextDatabase::Localize(20100061), 2, true));
    EXPECT_FALSE(Shown(parts.RankUpButton)) << "announced 1.5 s after the start";
    EXPECT_TRUE(Shown(parts.Frame)) << "prestige above 0";
    // Two more seconds pass the 1.5 s announcement and land in the flyover, which hides the info
    // button while the rank-up button is still to come.
    Frames(60);
    EXPECT_FALSE(Shown(parts.PlayerInfoButton)) << "the flyover is on";
    EXPECT_FALSE(Shown(parts.RankUpButton));
    ASSERT_TRUE(UntilRankUpButton(4.0));
    EXPECT_TRUE(parts.RankUpButton->IsInteractable());
    Draw("profile-rank-up");
}

TEST_F(ProfileScreensTest, TheAnnouncementWaitsUntilEveryScreenIsClosed)
{
    StartWithReadyRank(2);
    ASSERT_NE(Main().OpenScreen<GuiPlayerInfoScreen>(true), nullptr);
    // Five seconds are far beyond the 1.5 s delay, so only the open screen can be holding the
    // announcement back.
    Frames(150);
    EXPECT_FALSE(Shown(Profile().GetParts().RankUpButton));
    Main().Top()->Close();
    EXPECT_TRUE(UntilRankUpButton(4.0));
}

TEST_F(ProfileScreensTest, TwoRanksAtOnceAreCollectedInOneStepForTwiceTheReward)
{
    StartWithReadyRank(3);
    ASSERT_TRUE(UntilRankUpButton(6.0));
    // Read before anything is collected. The check above zero matters because doubling a zero
    // reward would let the later comparisons pass without proving anything.
    const Currency one = UserData::GetPrestigeRankupReward(1);
    ASSERT_GT(one.Amount(), LargeNumber(0.0));
    Profile().GetParts().RankUpButton->UniveralListener();
    auto* screen = Top<GuiPlayerRankUpScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsClosedByBackButton());
    EXPECT_EQ(screen->Reward().Amount(), one.Amount() * LargeNumber(2.0));
    EXPECT_EQ(screen->Buttons(), RankUpRules::Opening(3)) << "the claim button only";
    EXPECT_EQ(screen->GetParts().Level->Text(), "3");
    // Two seconds let the counter reach its end; before that the visible reward may still be below
    // the real one.
    Frames(60);
    EXPECT_EQ(screen->VisibleReward(), screen->Reward().Amount()) << "counted up";
    Draw("rank-up-claim");

    // Taken right before the claim, so the difference measured later is the claim's alone.
    const LargeNumber coins = Data().SoftCurrency().Amount();
    // Two presses with no frame between them, as from a quick double tap. The second must add
    // nothing: the balance grows by twice the single reward, not four times.
    screen->GetParts().ClaimButton->UniveralListener();
    screen->GetParts().ClaimButton->UniveralListener();
    Frames(30);
    EXPECT_EQ(Top<GuiPlayerRankUpScreen>(), nullptr);
    EXPECT_EQ(Data().PrestigeRank(), 3);
    EXPECT_EQ(Data().SoftCurrency().Amount(), coins + one.Amount() * LargeNumber(2.0)) << "credited once";
    Frames(10);
    EXPECT_FALSE(Profile().RankupReady());
    EXPECT_FALSE(Shown(Profile().GetParts().RankUpButton));
}

TEST_F(ProfileScreensTest, FromRankFourAnAdWonAfterTheCountRecountsToTheMultipliedReward)
{
    StartWithReadyRank(4);
    ASSERT_TRUE(UntilRankUpButton(6.0));
    Profile().GetParts().RankUpButton->UniveralListener();
    auto* screen = Top<GuiPlayerRankUpScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Buttons(), RankUpRules::Opening(4)) << "the three offers";
    // Keeps the screen's callback so that the test decides when the ad ends. The lambda below
    // captures it by reference, so it has to outlive the screen's use of it.
    std::function<void(bool)> answer;
    screen->SetAds({[] { return true; }, [&](std::function<void(bool)> done) { answer = std::move(done); }});
    // The first count has to finish before the ad is won, or the visible reward would not be
    // resting at the plain amount when the recount begins.
    Frames(60);
    const LargeNumber plain = screen->Reward().Amount();
    EXPECT_EQ(screen->VisibleReward(), plain);
    Draw("rank-up-offers");

    screen->GetParts().AdsButton->UniveralListener();
    ASSERT_TRUE(answer);
    answer(true);
    EXPECT_EQ(screen->Buttons(), RankUpRules::AfterAd(true));
    const LargeNumber multiplied = plain * LargeNumber(3.0);
    EXPECT_EQ(screen->Reward().Amount(), multiplied);
    // The recount waits 0.75 s and then runs for 0.6 s, ending at 1.35 s. The checks fall at 20
    // frames (0.67 s, still plain), 30 frames (1.0 s, in between) and 50 frames (1.67 s, done).
    // Changing either duration means choosing these frame counts again.
    Frames(20);
    EXPECT_EQ(screen->VisibleReward(), plain) << "the 0.75 s wait";
    Frames(10);
    EXPECT_GT(screen->VisibleReward(), plain);
    EXPECT_LT(screen->VisibleReward(), multiplied);
    Frames(20);
    EXPECT_EQ(screen->VisibleReward(), multiplied) << "0.6 s later";
}

TEST_F(ProfileScreensTest, ThePlayersPageShowsTheRibbonsAndMutedSwitches)
{
    StartWithReadyRank(1);
    EXPECT_FALSE(Shown(Profile().GetParts().Frame)) << "prestige 0";
    // The two options are set to opposite values before the page opens, so swapped switches or a
    // missing inversion would show.
    GameOptions::SetMusicOn(false);
    GameOptions::SetSoundsOn(true);
    Profile().GetParts().PlayerInfoButton->UniveralListener();
    auto* screen = Top<GuiPlayerInfoScreen>();
    ASSERT_NE(screen, nullptr);
    const GuiPlayerInfoScreen::Parts& parts = screen->GetParts();
    EXPECT_TRUE(parts.MusicToggle->IsOn()) << "on means muted";
    EXPECT_FALSE(parts.SoundToggle->IsOn());
    EXPECT_EQ(parts.MedalsCaption->Text(), Ostrel::Shared::TextDatabase::Localize(25000000))
        << "no medal owned";
    const UserMedals& medals = *Game::User()->Get<UserMedals>();
    // Each grid shows one ribbon per medal of its set, up to the places it has: 7 medals in a grid
    // of 5 would show 5. The medals are counted from the user's data and the ribbons from the
    // active children, so the two numbers are found independently.
    for (int32_t set = 0; set < 3; ++set)
    {
        int32_t ofSet = 0;
        for (int32_t i = 0; i < medals.Count(); ++i)
            ofSet += int32_t(medals[i].Set()) == set ? 1 : 0;
        Engine::Transform& grid = *parts.MedalGrids[size_t(set)];
        int32_t shown = 0;
        for (size_t i = 0; i < grid.ChildCount(); ++i)
            shown += grid.GetChild(i)->GetGameObject().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, std::min(ofSet, screen->RibbonsInGrid(set))) << "set " << set;
    }
    Frames(10);
    Draw("player-info");

    // Switching on mutes and switching off unmutes, so both options end opposite to where they
    // began.
    parts.SoundToggle->SetIsOn(true);
    EXPECT_FALSE(GameOptions::SoundsOn());
    parts.MusicToggle->SetIsOn(false);
    EXPECT_TRUE(GameOptions::MusicOn());
}

} // namespace
} // namespace GameTests
