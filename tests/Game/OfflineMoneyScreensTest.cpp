// The offline-money screen in the running first town after a second start two hours later, drawn
// headless through the window's drawing path on a 540 x 960 screen. Each picture is written to
// <build>/screens/; with MARIGOLD_WRITE_SCREENS set, there too.
#include "GameFixture.h"

#include "Features/OfflineMoney/GuiOfflineMoneyScreen.h"
#include "Features/OfflineMoney/GuiOfflineMoneyTutorialScreen.h"
#include "Features/OfflineMoney/OfflineMoneyPart.h"
#include "Port/Town.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Numbers/EPurchaseResult.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "User/Components/UserData.h"
#include "Utils/LocalizedText.h"

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

// Starts the game on a saved first town, moves the clock two hours on between save and start, and
// drives the offline-money screen that opens. The ad and the gem purchase are replaced by
// callbacks that answer from the fixture's own fields, so a test picks the outcome before it
// presses a button. Payment is checked on the town's offline-money statistic after the screen has
// closed, against the amount read from the port before anything was claimed. AWAY is in seconds: 2
// * 3600 = 7200.
constexpr double AWAY = 2.0 * 3600.0;

// A stand-in of the ad and of the gem purchase: answers as told, and counts the calls.
struct Answers
{
    bool Rewarded = true;
    // Read at the moment of each purchase, so a test can change it between two presses and get a
    // failure first and a success after.
    EPurchaseResult Bought = EPurchaseResult::Success;
    int32_t Ads = 0;
    // Holds one entry for each purchase asked for, refused ones too, so its size is also the
    // number of calls.
    std::vector<Currency> Costs;
};

class OfflineMoneyScreensTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        PlayWithShippedScreens({true, false, false});
    }

    // The first town at work, left two hours ago; the game started again now.
    Town& StartAfterTwoHours()
    {
        WriteFirstTownSave(
            [](DataTown& town, UserData&)
            {
                // The levels and the active dock go into the save itself, because the waiting
                // money must not be zero when the game starts.
                town.Production.Level = 60;
                town.Port.m_Docks[0]->Level = 60;
                town.Port.m_Docks[0]->Status = DockStatus::ACTIVE;
            });
        // Comes after the save is written and before the game starts; in any other order no two
        // hours would lie between them.
        Now = Now.AddSeconds(AWAY);
        GameServices::Unlocks().SetOfflineRewardUnlocked(true);
        Town* town = StartAndRun().ActiveTown();
        EXPECT_NE(town, nullptr);
        // Stops at the first frame with the screen on top and gives up after 60, so a screen that
        // fails to open leaves Screen() null for the caller to check instead of hanging the test.
        for (int32_t i = 0; i < 60 && Screen() == nullptr; ++i)
            Frame();
        return *town;
    }
    // Null both when nothing is open and when another screen is on top, which is why the tests
    // also use it to see that the screen has closed.
    static GuiOfflineMoneyScreen* Screen() { return dynamic_cast<GuiOfflineMoneyScreen*>(Main().Top()); }
    void Answer(GuiOfflineMoneyScreen& screen)
    {
        GuiOfflineMoneyScreen::Services services;
        services.AdReady = [] { return true; };
        // Calls back before it returns, so the ad's answer has already arrived when OnAds() comes
        // back.
        services.ShowAd = [this](std::function<void(bool)> done)
        {
            ++m_Answers.Ads;
            done(m_Answers.Rewarded);
        };
        services.Buy = [this](const Currency& cost, std::function<void(EPurchaseResult)> done)
        {
            m_Answers.Costs.push_back(cost);
            done(m_Answers.Bought);
        };
        screen.SetServices(std::move(services));
        screen.GetParts().AdsButton->SetChecks([] { return true; }, [] { return true; });
    }
    static double Credited(const Town& town)
    {
        return town.SaveLoadData()->Statistics->OfflineMoney.AsDouble();
    }

    Answers m_Answers;
};

TEST_F(OfflineMoneyScreensTest, TwoHoursAwayOpenTheScreenAndAWatchedAdPaysThreeTimes)
{
    Town& town = StartAfterTwoHours();
    GuiOfflineMoneyScreen* screen = Screen();
    ASSERT_NE(screen, nullptr) << "the screen opens after two hours away";
    Answer(*screen);
    // A copy taken before the claim; the port's own amount is expected to be zero afterwards and
    // could not serve for comparison.
    const LargeNumber waiting = town.SimPort()->WaitingOfflineMoney();
    // With nothing waiting, the later checks would compare 0 with 3 * 0 and prove nothing.
    ASSERT_FALSE(waiting.IsZero());
    EXPECT_EQ(screen->OfflineMoney(), waiting);
    EXPECT_FALSE(screen->IsClosedByBackButton());
    const GuiOfflineMoneyScreen::Parts& parts = screen->GetParts();
    EXPECT_EQ(parts.RewardCaption->ID(), 20100140) << "the offer after a start";
    // Long enough for the counting number to reach its end; the next test looks after 9 frames and
    // finds it still on the way.
    Frames(40);
    EXPECT_EQ(screen->VisibleMoney(), waiting);
    const Engine::PixelImage first = Draw("offline-money-screen");
    // The gold of the coin heap in the reward panel.
    EXPECT_GT(Count(first, 120, 300, 420, 460, 0xf7c948, 30), 1500);
    EXPECT_TRUE(parts.AdsButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.PremiumButton->GetGameObject().ActiveSelf());

    screen->OnAds();
    Frames(30);
    EXPECT_EQ(m_Answers.Ads, 1);
    EXPECT_EQ(screen->VisibleMoney(), waiting * LargeNumber(3));
    EXPECT_FALSE(parts.AdsButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.PremiumButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.OkNoAdsButton->GetGameObject().ActiveSelf()) << "after 0.5 s";
    Draw("offline-money-after-ad");

    // Both OK buttons are pressed with no frame between them. With 500 waiting the statistic must
    // show 1500, not 3000, so the second press must add nothing.
    parts.OkButton->UniveralListener();
    parts.OkNoAdsButton->UniveralListener();
    Frames(20);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_DOUBLE_EQ(Credited(town), (waiting * LargeNumber(3)).ToDouble()) << "credited once";
    EXPECT_TRUE(town.SimPort()->WaitingOfflineMoney().IsZero());
}

TEST_F(OfflineMoneyScreensTest, AnAdDuringTheFirstCountCountsOnAndOkMidCountPaysTheWhole)
{
    Town& town = StartAfterTwoHours();
    GuiOfflineMoneyScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    Answer(*screen);
    const LargeNumber waiting = town.SimPort()->WaitingOfflineMoney();
    // Stops in the middle of the count, which the two bounds below confirm: above zero and still
    // under the waiting amount.
    Frames(9);
    const LargeNumber shown = screen->VisibleMoney();
    EXPECT_GT(shown, LargeNumber(0));
    EXPECT_LT(shown, waiting);
    screen->OnAds();
    Frame();
    EXPECT_GE(screen->VisibleMoney(), shown) << "counts on from the value shown";
    EXPECT_LT(screen->VisibleMoney(), waiting * LargeNumber(3));
    // Claims while the number on screen is still below three times the amount. The payment must
    // follow the target, not the value shown.
    screen->OnClaim();
    Frames(20);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_DOUBLE_EQ(Credited(town), (waiting * LargeNumber(3)).ToDouble());
}

TEST_F(OfflineMoneyScreensTest, GemsAreSpentOnTheirTargetAndAFailedPurchaseBringsTheOffersBack)
{
    Town& town = StartAfterTwoHours();
    GuiOfflineMoneyScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    Answer(*screen);
    const LargeNumber waiting = town.SimPort()->WaitingOfflineMoney();
    const GuiOfflineMoneyScreen::Parts& parts = screen->GetParts();
    m_Answers.Bought = EPurchaseResult::Failed_NotEnoughCurrency;
    parts.PremiumButton->UniveralListener();
    Frames(3);
    EXPECT_TRUE(parts.PremiumButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.AdsButton->GetGameObject().ActiveSelf());
    // The refused purchase must leave the amount unmultiplied, or the second attempt would start
    // from a wrong base.
    EXPECT_EQ(screen->OfflineMoney(), waiting);
    m_Answers.Bought = EPurchaseResult::Success;
    parts.PremiumButton->UniveralListener();
    // The refused attempt is counted too, so the successful one is at index 1. This is an
    // assertion that ends the test, because the next lines read that index.
    ASSERT_EQ(m_Answers.Costs.size(), 2u);
    EXPECT_EQ(m_Answers.Costs[1], GameSettings::Instance()->Generic->OfflineMoneyPremiumCost);
    EXPECT_EQ(m_Answers.Costs[1], Currency::Hard(10));
    Frames(30);
    parts.OkNoAdsButton->UniveralListener();
    Frames(20);
    EXPECT_DOUBLE_EQ(Credited(town), (waiting * LargeNumber(3)).ToDouble());
}

TEST_F(OfflineMoneyScreensTest, ClosingTheTutorialScreenMarksTheOfflineMoneyPresented)
{
    StartAfterTwoHours();
    // Clears the way for the tutorial, which is looked for on top of the screens further down.
    if (GuiOfflineMoneyScreen* screen = Screen())
        screen->Close();
    Frames(5);
    // Reset here so that the true value at the end can come only from what follows, not from the
    // start or the screen just closed.
    GameServices::BlackBoard().SetOfflineMoneyPresented(false);
    ASSERT_TRUE(OfflineMoneyPart::OpenTutorial());
    auto* tutorial = dynamic_cast<GuiOfflineMoneyTutorialScreen*>(Main().Top());
    ASSERT_NE(tutorial, nullptr);
    Frames(5);
    tutorial->OkButton()->UniveralListener();
    Frames(5);
    EXPECT_TRUE(GameServices::BlackBoard().OfflineMoneyPresented());
}

} // namespace
} // namespace GameTests
