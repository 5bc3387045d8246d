// The medals' screens in the main GUI: the cards (a secret medal's riddle, the reward shown, the
// claim and its flyovers), the scroll to a card, the acquired banner and the ribbon.
#include "../ScreensFixture.h"

#include "Features/Medals/GuiMedalAcquiredPopup.h"
#include "Features/Medals/GuiMedalInfo.h"
#include "Features/Medals/GuiMedalInfoPopup.h"
#include "Features/Medals/GuiMedalRibbon.h"
#include "Features/Medals/GuiMedalsScreen.h"
#include "Features/Medals/MedalsBuilders.h"
#include "Features/Medals/MedalsView.h"
#include "Simulation/Settings/MedalSettings.h"
#include "UI/GuiGame/GuiButton.h"
#include "Utils/LocalizedText.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/RectTransform.h"

#include <gtest/gtest.h>
#include <vector>

namespace FeaturesTests
{
namespace
{

using namespace Ostrel::Game;

// Full settings IDs. Card() compares them as text and SettingsOf() turns them back into a
// SettingsID, so they must match the settings exactly.
constexpr const char* SECRET = "Medal.03_AnimalsCashOut_25";
constexpr const char* LEAGUE_WINS_1 = "Medal.14_LeagueWins_1";
constexpr const char* ACTIVATED_10 = "Medal.05_ArtifactsActivated_10";

// A null part counts as not shown, and so does an active part under an inactive parent, because
// the whole hierarchy is asked and not just the object's own flag.
bool Shown(const Engine::Component* component)
{
    return component != nullptr && component->GetGameObject().ActiveInHierarchy();
}

bool Shown(const Engine::GameObject* object)
{
    return object != nullptr && object->ActiveInHierarchy();
}

class MedalScreensTest : public FeaturesFixture
{
protected:
    GuiMedalsScreen& OpenMedals()
    {
        GuiMedalsScreen* screen = Main->OpenScreen<GuiMedalsScreen>(true);
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Finds the card by its medal's ID and passes over cards with no medal set. An unknown ID is
    // recorded as a test failure and gives null, so the message names the ID that was missing.
    GuiMedalInfo* Card(GuiMedalsScreen& screen, const char* id) const
    {
        for (GuiMedalInfo* card : screen.Cards())
        {
            if (card->Medal() != nullptr && card->Medal()->Settings().ID.ToString() == id)
                return card;
        }
        ADD_FAILURE() << "no card of " << id;
        return nullptr;
    }
    // Gives a reference into the settings of the GameSettings instance, not a copy. A test that
    // changes a reward through it does so before StartGame(), so that the game starts with the new
    // value.
    static MedalSettings& SettingsOf(const char* id)
    {
        return *GameSettings::Instance()->Medals->Get(Ostrel::Shared::SettingsID(id));
    }
    // The most flyovers in the air at once while the time runs.
    int32_t MostFlyovers(double seconds)
    {
        int32_t most = 0;
        // Sixty frames are counted to a second, so 1.5 seconds are 90 calls of Frame(). The cast
        // drops a part frame.
        for (int32_t i = 0; i < int32_t(seconds * 60.0); ++i)
        {
            Frame();
            // Sampled after each frame, because flyovers end on their own and a count taken at the
            // end would miss the peak.
            most = std::max(most, Main->Flyovers()->ActiveCount());
        }
        return most;
    }
};

TEST_F(MedalScreensTest, EveryMedalHasACardInNumberOrder)
{
    StartGame();
    GuiMedalsScreen& screen = OpenMedals();
    // An assertion and not an expectation, since the loop below indexes the cards by the medals'
    // count.
    ASSERT_EQ(int32_t(screen.Cards().size()), Medals().Count());
    for (int32_t i = 0; i < Medals().Count(); ++i)
    {
        // Addresses are compared, so a card has to hold the user's own medal and not a copy of it.
        // The sibling index is checked as well because the order in the vector does not prove the
        // order in the hierarchy.
        EXPECT_EQ(screen.Cards()[size_t(i)]->Medal(), &Medals()[i]);
        EXPECT_EQ(screen.Cards()[size_t(i)]->GetTransform().GetSiblingIndex(), i);
    }
    screen.Close();
    OpenMedals();
    // Read through the reference taken before the close. If reopening built the cards again beside
    // the old ones, the count here would be twice the number of medals.
    EXPECT_EQ(int32_t(screen.Cards().size()), Medals().Count()) << "the cards are made once";
}

TEST_F(MedalScreensTest, ASecretMedalShowsItsRiddleUntilOwned)
{
    StartGame();
    GuiMedalsScreen& screen = OpenMedals();
    EXPECT_EQ(Card(screen, SECRET)->GetParts().Description->Text(),
              Ostrel::Shared::TextDatabase::Localize(UserMedals::SECRET_DESCRIPTION));
    screen.Close();
    // Brings the counter to 25, the number at the end of the secret medal's ID. The game then runs
    // for a while so that the medal is taken as owned before the screen is opened again.
    Global().AnimalsCashOut.Add(25);
    Run(2.2);
    // Clears whatever opened during the run, so the medals' screen is opened from an empty stack.
    Main->CloseAll();
    GuiMedalsScreen& again = OpenMedals();
    const GuiMedalInfo* card = Card(again, SECRET);
    EXPECT_EQ(card->GetParts().Description->Text(), card->Medal()->Description());
    // Guards the check before it: if the medal's own description were still the riddle, the two
    // texts would be equal and the card would seem right without having changed.
    EXPECT_NE(card->Medal()->Description(),
              Ostrel::Shared::TextDatabase::Localize(UserMedals::SECRET_DESCRIPTION));
}

TEST_F(MedalScreensTest, AClaimedOneTimeMedalHidesItsRewardWhileARepeatableOneKeepsOneCopysReward)
{
    // The counters are raised before the game starts, and a run of 0.1 s is enough for both medals
    // to be owned and claimable when the screen opens.
    Global().LeagueWins.Add(1);
    Global().ArtifactsActivated.Add(10);
    StartGame();
    Run(0.1);
    GuiMedalsScreen& screen = OpenMedals();
    GuiMedalInfo* once = Card(screen, LEAGUE_WINS_1);
    GuiMedalInfo* repeatable = Card(screen, ACTIVATED_10);
    ASSERT_TRUE(Shown(once->GetParts().ClaimButton));
    EXPECT_TRUE(Shown(once->GetParts().RewardImage));
    once->OnClaim();
    repeatable->OnClaim();
    // After the claim the one-time medal has nothing more to give, so button, picture and amount
    // all go. The repeatable one can be earned again and keeps its picture and the amount of a
    // single copy, 5.
    EXPECT_FALSE(Shown(once->GetParts().ClaimButton));
    EXPECT_FALSE(Shown(once->GetParts().RewardImage));
    EXPECT_FALSE(Shown(once->GetParts().RewardAmount));
    EXPECT_TRUE(Shown(repeatable->GetParts().RewardImage));
    EXPECT_EQ(repeatable->GetParts().RewardAmount->Text(), "5");
    EXPECT_FALSE(Shown(repeatable->GetParts().ClaimButton));
}

TEST_F(MedalScreensTest, ClaimingThreeCopiesOfATenGemMedalCreditsThirtyGemsWithTwelveFlyovers)
{
    // Set before StartGame(). With ten activations to a copy, 30 activations own three copies, and
    // at ten gems each the card offers 3 x 10 = 30.
    SettingsOf(ACTIVATED_10).Reward = Currency::Hard(LargeNumber(10.0));
    Global().ArtifactsActivated.Add(30);
    StartGame();
    Run(0.1);
    GuiMedalsScreen& screen = OpenMedals();
    GuiMedalInfo* card = Card(screen, ACTIVATED_10);
    EXPECT_EQ(card->GetParts().RewardAmount->Text(), "30") << "the unclaimed copies' reward";
    const LargeNumber gems = Data().HardCurrency().Amount();
    card->OnClaim();
    // The second claim finds no unclaimed copy and must add nothing; a credit for it would leave
    // the balance above the 30 gems expected below.
    card->OnClaim();
    EXPECT_EQ(Data().HardCurrency().Amount(), gems + LargeNumber(30.0)) << "once";
    const auto earned = Recorded->EventsNamed("EarnCurrency");
    // The three copies are credited in one sum, so one event is recorded and not three.
    ASSERT_EQ(earned.size(), size_t(1));
    EXPECT_EQ(earned[0].Text1, "MedalClaimed");
    // Thirty gems would be thirty flyovers at one a gem, but the count stops at 12. The frames run
    // here also take the card past the claim before its amount is read again.
    EXPECT_EQ(MostFlyovers(1.5), 12);
    EXPECT_EQ(card->GetParts().RewardAmount->Text(), "10") << "one copy's reward again";
}

// One row of the table: a reward, and the flyover type and count that ClaimFlyovers() has to give
// for it.
struct FlyoverCase
{
    const char* name;
    Currency Reward;
    GuiFlyovers::EType Type;
    int32_t Count;
};

class MedalFlyoversTest : public testing::TestWithParam<FlyoverCase>
{
};

TEST_P(MedalFlyoversTest, FollowTheRewardsKind)
{
    const MedalsView::Flyovers flyovers = MedalsView::ClaimFlyovers(GetParam().Reward);
    EXPECT_EQ(flyovers.Type, GetParam().Type);
    EXPECT_EQ(flyovers.Count, GetParam().Count);
}

// The coin and coal rows both give 8, though their amounts are 1000 and 50. Gems give one flyover
// a gem, held between 1 and 12: 30 becomes 12, 5 stays 5 and 0 is raised to 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MedalFlyoversTest,
    testing::Values(
        FlyoverCase{"ThousandCoins", Currency::Soft(LargeNumber(1000.0)),
                    GuiFlyovers::EType::MultiSoftCurrency, 8},
        FlyoverCase{"Coal", Currency::Coal(LargeNumber(50.0)), GuiFlyovers::EType::MultiCoalCurrency, 8},
        FlyoverCase{"ThirtyGems", Currency::Hard(LargeNumber(30.0)), GuiFlyovers::EType::HardCurrency, 12},
        FlyoverCase{"FiveGems", Currency::Hard(LargeNumber(5.0)), GuiFlyovers::EType::HardCurrency, 5},
        FlyoverCase{"NoGems", Currency::Hard(LargeNumber(0.0)), GuiFlyovers::EType::HardCurrency, 1}),
    UiTests::CaseName());

TEST(MedalScrollTest, StopsAtItsLimit)
{
    const std::vector<float> heights(60, 300.0f);
    EXPECT_EQ(MedalsView::ScrollOffset(heights, 49, 0.0f), 3839.0f);
    EXPECT_EQ(MedalsView::ScrollOffset(heights, 3, 8.0f), 924.0f);
    EXPECT_EQ(MedalsView::ScrollOffset(heights, 0, 8.0f), 0.0f);
}

TEST_F(MedalScreensTest, ScrollToMovesTheListToTheMedalsCard)
{
    StartGame();
    GuiMedalsScreen& screen = OpenMedals();
    Frame();
    // Held by reference, so the position is read afresh after each scroll.
    const Engine::RectTransform& content = *screen.GetParts().ScrolledContent;
    screen.ScrollTo(Medals()[5]);
    const float step = MedalsBuilders::CARD_HEIGHT + MedalsBuilders::CARD_SPACING;
    // Five cards and five gaps lie above the medal of index 5, so its card reaches the top after
    // five steps.
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 5.0f * step);
    screen.ScrollTo(Medals()[Medals().Count() - 1]);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, MedalsView::MAX_SCROLL);
}

// ---- the acquired banner -------------------------------------------------------------------

TEST_F(MedalScreensTest, TheFirstNoticeOpensTheBannerFifteenSecondsAfterStartAndItClosesByItself)
{
    Global().ArtifactsActivated.Add(10);
    StartGame();
    // Stops half a second short of the fifteen; the next run ends at 15.5 s, half a second past
    // them.
    Run(14.5);
    EXPECT_EQ(Main->Top(), nullptr);
    Run(1.0);
    // The cast gives null both when no screen is open and when another kind is on top, so the
    // assertion covers the two cases.
    auto* banner = dynamic_cast<GuiMedalAcquiredPopup*>(Main->Top());
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(Shown(banner->GetParts().BackgroundBronze));
    EXPECT_FALSE(Shown(banner->GetParts().BackgroundGold));
    // The ten activations make exactly one copy, the bronze medal's full progress.
    EXPECT_EQ(banner->GetParts().ProgressText->Text(), "10 / 10");
    EXPECT_FALSE(Main->ScreenFade()->ActiveSelf()) << "the town stays in view";
    Run(3.0);
    EXPECT_EQ(Main->Top(), nullptr);
}

TEST_F(MedalScreensTest, TheBannerClosesAsSoonAsAScreenOpenedAboveItCloses)
{
    StartGame();
    // Shows the banner directly, without the wait after the start that the notice in the test
    // above goes through.
    ASSERT_TRUE(MedalsPart::ShowAcquired(Medals()[0]));
    auto* banner = dynamic_cast<GuiMedalAcquiredPopup*>(Main->Top());
    ASSERT_NE(banner, nullptr);
    Run(0.2);
    GuiMedalsScreen& screen = OpenMedals();
    EXPECT_TRUE(Main->ScreenFade()->ActiveSelf()) << "the screen above dims";
    // Longer than the 3 s within which the banner closed by itself in the test above. The screen
    // has to remain on top through the time when the banner below it would have ended.
    Run(5.0);
    ASSERT_EQ(Main->Top(), &screen);
    screen.Close();
    // No frame runs between the close and this check, so the banner must go within the same call
    // and not at its next update.
    EXPECT_EQ(Main->Top(), nullptr);
    EXPECT_FALSE(banner->ShowSequenceRuns());
}

// ---- the ribbon and the details --------------------------------------------------------------

TEST_F(MedalScreensTest, ARibbonIsFaintUntilOwnedAndHandsItsMedalToTheCallback)
{
    // At ten activations a copy, 25 give two copies with five left over, hence the "2" expected on
    // the ribbon.
    Global().ArtifactsActivated.Add(25);
    StartGame();
    Run(0.1);
    Engine::GameObject* canvas = MakeCanvas();
    GuiMedalRibbon* owned = MedalsBuilders::BuildRibbon(canvas->GetTransform(), "Owned");
    GuiMedalRibbon* faint = MedalsBuilders::BuildRibbon(canvas->GetTransform(), "Faint");
    const IMedal* tapped = nullptr;
    const UserMedals::Medal* medal = nullptr;
    for (int32_t i = 0; i < Medals().Count(); ++i)
    {
        if (Medals()[i].Settings().ID.ToString() == ACTIVATED_10)
            medal = &Medals()[i];
    }
    ASSERT_NE(medal, nullptr);
    owned->Show(*medal, [&tapped](const IMedal& shown) { tapped = &shown; });
    // The first medal has no progress here, so it stands for one not owned. An empty callback is
    // accepted.
    faint->Show(Medals()[0], {});
    Frame();
    EXPECT_TRUE(owned->GetGameObject().ActiveSelf());
    EXPECT_EQ(owned->GetParts().CanvasGroup->GetAlpha(), 1.0f);
    EXPECT_EQ(owned->GetParts().Count->Text(), "2");
    EXPECT_TRUE(owned->GetParts().Notify->ActiveSelf());
    EXPECT_EQ(faint->GetParts().CanvasGroup->GetAlpha(), GuiMedalRibbon::NOT_OWNED_ALPHA);
    EXPECT_FALSE(faint->GetParts().Count->GetGameObject().ActiveSelf());
    // Calls the button's listener directly in place of a tap. The callback must receive the very
    // medal that was shown, since its address is compared next.
    owned->GetParts().Button->UniveralListener();
    EXPECT_EQ(tapped, medal);
}

TEST_F(MedalScreensTest, TheDetailsPopupShowsTheMedalsSetAndCopies)
{
    Global().LeagueWins.Add(10);
    StartGame();
    Run(0.1);
    auto* details = Main->OpenScreen<GuiMedalInfoPopup>(true);
    ASSERT_NE(details, nullptr);
    const UserMedals::Medal* gold = nullptr;
    for (int32_t i = 0; i < Medals().Count(); ++i)
    {
        if (Medals()[i].Settings().ID.ToString() == "Medal.14_LeagueWins_10")
            gold = &Medals()[i];
    }
    ASSERT_NE(gold, nullptr);
    // The popup is opened first and given its medal afterwards.
    details->SetData(*gold);
    EXPECT_TRUE(details->GetParts().BackgroundGold->ActiveSelf());
    EXPECT_FALSE(details->GetParts().BackgroundBronze->ActiveSelf());
    // Compares the text's ID and not its displayed words, so the check does not depend on the
    // language.
    EXPECT_EQ(details->GetParts().Title->ID(), gold->Name());
    // Ten wins own a single copy, and the number is hidden until there are more, unlike the two
    // copies on the ribbon above.
    EXPECT_FALSE(details->GetParts().Count->GetGameObject().ActiveSelf()) << "one copy shows no count";
    details->GetParts().CloseButton->UniveralListener();
    EXPECT_EQ(Main->Top(), nullptr);
}

} // namespace
} // namespace FeaturesTests
