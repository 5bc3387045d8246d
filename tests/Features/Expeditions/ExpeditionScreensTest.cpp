// The expedition screens in the main GUI over expeditions the test sets up: the detail screen's
// parts by state and its countdown, the send prestige, the bonus popup, and the reward grid's picks,
// ad picks and end sequence.
#include "../ScreensFixture.h"

#include "Features/Expeditions/ExpeditionManager.h"
#include "Features/Expeditions/ExpeditionPicks.h"
#include "Features/Expeditions/ExpeditionScreensHost.h"
#include "Features/Expeditions/ExpeditionScreensPart.h"
#include "Features/Expeditions/GuiExpeditionInfoPopup.h"
#include "Features/Expeditions/GuiExpeditionReward.h"
#include "Features/Expeditions/GuiExpeditionRewardScreen.h"
#include "Features/Expeditions/GuiExpeditionScreen.h"
#include "Features/Expeditions/GuiExpeditionStartedPopup.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "UI/GuiGame/GuiButton.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Gui/Slider.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace FeaturesTests
{
namespace
{

using namespace Ostrel::Game;
using Ostrel::Shared::SettingsID;
using State = E_ExpeditionState;

// A null component reads as hidden, so an expectation that a part is not shown also passes when
// the part is missing; only a positive check proves it is there. The test is on the whole
// hierarchy, so a part under a switched off parent counts as hidden too.
bool Shown(const Engine::Component* component)
{
    return component != nullptr && component->GetGameObject().ActiveInHierarchy();
}

bool Shown(const Engine::GameObject* object)
{
    return object != nullptr && object->ActiveInHierarchy();
}

// An expedition whose state, time and cards the test sets.
class FakeExpedition final : public I_Expedition
{
public:
    // Only the addresses are kept, so the settings and the port must outlive the expedition. The
    // fixture passes entries owned by GameSettings.
    FakeExpedition(const ExpeditionSettings& settings, const ::PortSettings& port)
        : m_Settings(&settings), m_Port(&port)
    {
    }

    E_ExpeditionState State() const override { return CurrentState; }
    const ExpeditionSettings& Settings() const override { return *m_Settings; }
    const ::PortSettings& PortSettings() const override { return *m_Port; }
    int32_t Destination() const override { return 0; }
    float Progress() const override { return 0.0f; }
    float RemainingTime() const override { return Remaining; }
    int32_t RewardsCountNormal() const override { return Normal; }
    int32_t RewardsCountExclusive() const override { return Exclusive; }
    int32_t RewardsCountAds() const override { return Ads; }
    const std::vector<GeneralReward*>& RewardsGenerated() const override { return Generated; }
    const std::vector<GeneralReward*>& RewardsSelected() const override { return Selected; }
    int32_t Level() const override { return 0; }
    int32_t ExclusiveShips() const override { return Ships; }

    // Sixteen cards: the given ones first, coins after them.
    void Cards(std::vector<std::unique_ptr<GeneralReward>> first)
    {
        // Taking the new list destroys the old cards, so raw pointers a test kept from Generated
        // or Selected are dead from here on. Both lists are rebuilt below.
        Owned = std::move(first);
        // An empty list gives sixteen coin cards of 5 each; one multiplier passed in is followed
        // by fifteen coin cards.
        while (Owned.size() < 16)
            Owned.push_back(RewardCurrency::Create(Currency::Soft(LargeNumber(5.0))));
        Generated.clear();
        for (const auto& reward : Owned)
            Generated.push_back(reward.get());
        // Card 0 is the sure card and counts as picked from the start. Tests that want other picks
        // must set Selected after this call, since it overwrites them.
        Selected = {Generated[0]};
    }

    E_ExpeditionState CurrentState = E_ExpeditionState::Available;
    float Remaining = 0.0f;
    int32_t Normal = 3;
    int32_t Exclusive = 0;
    int32_t Ads = 2;
    int32_t Ships = 0;
    GeneralRewardHelper::RewardList Owned;
    std::vector<GeneralReward*> Generated;
    std::vector<GeneralReward*> Selected;

private:
    const ExpeditionSettings* m_Settings;
    const ::PortSettings* m_Port;
};

// Plays both roles the screens need: the list of expeditions and the host that hands that list
// out. Calls are counted and their outcome is set through Sends and AdWatched, while the
// expedition's own state is never changed here; a test that needs a new state sets it itself.
class FakeExpeditions final : public IExpeditions, public IExpeditionScreensHost
{
public:
    int32_t Count() const override { return static_cast<int32_t>(List.size()); }
    I_Expedition& At(int32_t index) const override { return *List[size_t(index)]; }
    bool StartExpedition(I_Expedition&) override
    {
        // Refused starts are counted as well, so Starts tells how often the screen asked and not
        // how often a ship left.
        ++Starts;
        return Sends;
    }
    bool SelectExpeditionReward(I_Expedition& expedition, int32_t index) override
    {
        auto& fake = static_cast<FakeExpedition&>(expedition);
        GeneralReward* reward = fake.Generated[size_t(index)];
        // Compared by address: two coin cards of the same amount are still different picks, while
        // the same card twice is refused and leaves Selected as it was.
        if (std::find(fake.Selected.begin(), fake.Selected.end(), reward) != fake.Selected.end())
            return false;
        fake.Selected.push_back(reward);
        return true;
    }
    bool EndExpedition(I_Expedition& expedition) override
    {
        ++Ends;
        // The picks granted as the manager grants them.
        auto& fake = static_cast<FakeExpedition&>(expedition);
        // Follows the order of the cards in the grid and not the order they were picked in. The
        // picked cards are moved out of Owned, which leaves null entries there, so Cards must be
        // called again before this expedition is shown once more.
        GeneralRewardHelper::RewardList picked;
        for (auto& owned : fake.Owned)
        {
            if (std::find(fake.Selected.begin(), fake.Selected.end(), owned.get()) != fake.Selected.end())
                picked.push_back(std::move(owned));
        }
        RewardService::Current().Claim(picked, "Test", {}, nullptr);
        return true;
    }
    Engine::Event<>& OnDataChange() override { return m_Data; }
    Engine::Event<I_Expedition&>& OnStateChange() override { return m_State; }

    IExpeditions& Expeditions() override { return *this; }
    void AddSendPrestige() override { ++Prestige; }
    // Answers before it returns, so a test can check the grid directly after OnAd without running
    // frames.
    void ShowRewardedVideo(std::function<void(bool)> onFinished) override { onFinished(AdWatched); }

    std::vector<I_Expedition*> List;
    bool Sends = true;
    bool AdWatched = true;
    int32_t Starts = 0;
    int32_t Ends = 0;
    int32_t Prestige = 0;

private:
    Engine::Event<> m_Data;
    Engine::Event<I_Expedition&> m_State;
};

class ExpeditionScreensTest : public FeaturesFixture
{
protected:
    void SetUp() override
    {
        // The base goes first because Install needs Main, and the expedition comes last because
        // its settings are looked up in the loaded GameSettings.
        FeaturesFixture::SetUp();
        ExpeditionScreensPart::Install(*Main, &Host);
        StartGame();
        Expedition = std::make_unique<FakeExpedition>(Settings("Expedition.Wreck"), Port());
        Expedition->Cards({});
    }
    void TearDown() override
    {
        // Main is null when the setup broke off early. The part is taken out before the base
        // teardown, while the GUI it sits in still exists.
        if (Main != nullptr)
            ExpeditionScreensPart::Uninstall(*Main);
        FeaturesFixture::TearDown();
    }
    static const ExpeditionSettings& Settings(const char* id)
    {
        return *GameSettings::Instance()->Expeditions->Get(SettingsID(id));
    }
    static const ::PortSettings& Port()
    {
        return *GameSettings::Instance()->Ports->Get(SettingsID("Port.01_Meadowbay"));
    }
    GuiExpeditionScreen& OpenDetail(I_Expedition& expedition)
    {
        auto* screen = Main->OpenScreen<GuiExpeditionScreen>(true);
        EXPECT_NE(screen, nullptr);
        // The callback counts closings, so a test can tell a single report from none or a repeated
        // one.
        screen->SetData(expedition, [this] { ++Closed; });
        return *screen;
    }
    GuiExpeditionRewardScreen& OpenGrid()
    {
        auto* grid = Main->OpenScreen<GuiExpeditionRewardScreen>(true);
        EXPECT_NE(grid, nullptr);
        grid->SetData(*Expedition);
        return *grid;
    }
    // The claim, then frames until the expedition ended (at most ten seconds).
    void ClaimUntilEnded(GuiExpeditionRewardScreen& grid)
    {
        grid.OnClaim();
        // The limit makes a sequence that hangs fail the caller's check on Ends instead of
        // blocking the whole run.
        for (int32_t i = 0; i < 60 * 10 && Host.Ends == 0; ++i)
            Frame();
    }
    static int32_t TurnedCards(const GuiExpeditionRewardScreen& grid)
    {
        int32_t turned = 0;
        // Counts what is visible, not what the expedition has recorded: a pick whose face is not
        // showing yet is left out.
        for (const GuiExpeditionReward* card : grid.GetParts().Cards)
            turned += Shown(card->GetParts().Face) ? 1 : 0;
        return turned;
    }

    FakeExpeditions Host;
    std::unique_ptr<FakeExpedition> Expedition;
    int32_t Closed = 0;
};

TEST_F(ExpeditionScreensTest, ALockedExpeditionShowsTheFleetItNeedsAndItsDuration)
{
    Expedition->CurrentState = State::Locked;
    GuiExpeditionScreen& screen = OpenDetail(*Expedition);
    const auto& parts = screen.GetParts();
    EXPECT_TRUE(Shown(parts.LockedPart));
    // Built from the loaded settings, so a change to the fleet size there does not break the test.
    // The first level is the one the text must name.
    EXPECT_EQ(parts.Requirement->Text(),
              "Needs " + std::to_string(Settings("Expedition.Wreck").Levels[0].ShipsInPort) +
                  " ships in the port");
    EXPECT_TRUE(Shown(parts.DurationValue));
    EXPECT_FALSE(Shown(parts.SendButton));
    EXPECT_FALSE(Shown(parts.ClaimButton));
    EXPECT_FALSE(Shown(parts.InProgressPart));
    // No exclusive ships and no bonus: "None" twice; three picks less the sure card.
    EXPECT_EQ(parts.ExclusiveShips->Text(), "None");
    EXPECT_EQ(parts.ExclusivePicks->Text(), "None");
    EXPECT_EQ(parts.NormalPicks->Text(), "2x");
}

TEST_F(ExpeditionScreensTest, TheCountdownIsRewrittenByTheMinuteOverAnHourAndByTheSecondBelow)
{
    struct Case
    {
        float Start;
        int32_t Rewrites;
    };
    // Three minutes of frames: 2 h 10 min left rewrites at each minute, 50 s left at each second
    // until it is over (then the claim shows).
    for (const Case& c : {Case{2.0f * 3600.0f + 600.0f, 3}, Case{50.0f, 50}})
    {
        Expedition->CurrentState = State::InProgress;
        Expedition->Remaining = c.Start;
        GuiExpeditionScreen& screen = OpenDetail(*Expedition);
        // Starts from the text SetData wrote, so that first text does not count as a rewrite.
        std::string shown = screen.GetParts().Countdown->Text();
        int32_t rewrites = 0;
        // 1800 frames of 0.1 s make 180 s. The long case goes from 7800 s to about 7620 s and
        // passes three minutes; the short one is used up after some 500 frames, and the rest must
        // add no further rewrite.
        for (int32_t frame = 0; frame < 180 * 10; ++frame)
        {
            // The test moves the time itself, as the expedition has no clock; the screen only
            // reads RemainingTime. The lower bound keeps the countdown from going negative once
            // the 50 s are over.
            Expedition->Remaining = std::max(0.0f, Expedition->Remaining - 0.1f);
            screen.OnUpdate(0.1f);
            if (screen.GetParts().Countdown->Text() != shown)
            {
                ++rewrites;
                shown = screen.GetParts().Countdown->Text();
            }
        }
        EXPECT_EQ(rewrites, c.Rewrites) << c.Start;
        // The next case needs a newly opened screen, with no text or state left from this one.
        Main->CloseAll();
    }
}

TEST_F(ExpeditionScreensTest, AFinishingExpeditionTurnsIntoTheClaimButtonAndOthersAreIgnored)
{
    Expedition->CurrentState = State::InProgress;
    Expedition->Remaining = 30.0f;
    FakeExpedition other(Settings("Expedition.Supply"), Port());
    GuiExpeditionScreen& screen = OpenDetail(*Expedition);
    other.CurrentState = State::Available;
    // The event is shared by all expeditions and carries the one that changed. A screen that did
    // not compare it with its own would leave InProgress here.
    Host.OnStateChange().Invoke(other);
    EXPECT_EQ(screen.ShownState(), State::InProgress);
    // The state has to be set before the event is raised, because the event carries the expedition
    // only and the screen has to ask it for the new state.
    Expedition->CurrentState = State::Finished;
    Host.OnStateChange().Invoke(*Expedition);
    EXPECT_EQ(screen.ShownState(), State::Finished);
    EXPECT_TRUE(Shown(screen.GetParts().ClaimButton));
    EXPECT_FALSE(Shown(screen.GetParts().InProgressPart));
    EXPECT_EQ(Host.OnStateChange().Count(), 0u) << "listens only while a running one is shown";
    screen.Close();
    EXPECT_EQ(Closed, 1);
}

TEST_F(ExpeditionScreensTest, OnlyASentExpeditionEarnsTheSendPrestige)
{
    for (const bool sends : {true, false})
    {
        Host.Sends = sends;
        // Prestige starts again in each pass, but Starts does not, which is why it ends at 2: the
        // refused attempt reached the host as well.
        Host.Prestige = 0;
        GuiExpeditionScreen& screen = OpenDetail(*Expedition);
        // Holds in the second pass too, because the host leaves CurrentState at Available even
        // after a start that succeeded.
        ASSERT_TRUE(Shown(screen.GetParts().SendButton));
        screen.GetParts().SendButton->UniveralListener();
        // Gives the screen a few frames to close before Top is checked.
        Frames(5);
        EXPECT_EQ(Host.Prestige, sends ? 1 : 0) << sends;
        EXPECT_EQ(Main->Top(), nullptr) << "the screen closes";
    }
    EXPECT_EQ(Host.Starts, 2);
}

TEST_F(ExpeditionScreensTest, TheBonusPopupMarksTheTierTheTownReached)
{
    // Four ships lie between the rows for 3 and 5. The highest row not above the count wins, so
    // the third one is marked and the row for 5 is not.
    Expedition->Ships = 4;
    auto* popup = Main->OpenScreen<GuiExpeditionInfoPopup>(false);
    ASSERT_NE(popup, nullptr);
    popup->SetData(*Expedition);
    // Rows of 0, 1, 3, 5 and 10 ships.
    std::vector<bool> marked;
    for (const auto& tier : popup->Tiers())
        marked.push_back(Shown(tier.Selection));
    EXPECT_EQ(marked, (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(popup->Tiers()[4].Limit->Text(), "10");
    EXPECT_EQ(popup->Tiers()[4].Rewards->Text(), "4x");
    EXPECT_EQ(popup->GetParts().SliderText->Text(), "4 / 10");
    // The slider works in ships and not in a share of 0 to 1: its value is the 4 itself, on a
    // scale that begins one below the first row.
    EXPECT_FLOAT_EQ(popup->GetParts().Slider->MinValue(), -1.0f);
    EXPECT_FLOAT_EQ(popup->GetParts().Slider->Value(), 4.0f);
}

TEST_F(ExpeditionScreensTest, TheSentNoticeTellsTheDuration)
{
    auto* popup = Main->OpenScreen<GuiExpeditionStartedPopup>(false);
    ASSERT_NE(popup, nullptr);
    popup->SetData(*Expedition);
    // Only the fixed part of the sentence is looked for, so the duration may be worded in any way.
    EXPECT_NE(popup->GetParts().Message->Text().find("will be back in"), std::string::npos);
}

TEST_F(ExpeditionScreensTest, ThreeNormalPicksAllowTwoAfterTheSureCardThenTheClaimAndTheAd)
{
    Expedition->CurrentState = State::Finished;
    GuiExpeditionRewardScreen& grid = OpenGrid();
    const auto& parts = grid.GetParts();
    // Three normal picks less the sure card, which is already in Selected when the grid opens and
    // is the one card turned over below.
    EXPECT_EQ(parts.RemainingText->Text(), "2");
    EXPECT_TRUE(Shown(parts.InfoGroup));
    EXPECT_FALSE(Shown(parts.ClaimButton));
    EXPECT_FALSE(Shown(parts.AdButton));
    EXPECT_EQ(TurnedCards(grid), 1);
    parts.Cards[3]->Press();
    EXPECT_EQ(parts.RemainingText->Text(), "1");
    // A second press on the same card must cost nothing. Had it used up the last pick, card 5
    // would be locked and Selected would still hold 3 cards only if the repeat had been added.
    parts.Cards[3]->Press();
    parts.Cards[5]->Press();
    // Cards 0, 3 and 5. That uses all three picks, so the claim and the ad offer appear together
    // and the other cards lock.
    EXPECT_EQ(Expedition->Selected.size(), 3u);
    EXPECT_TRUE(Shown(parts.ClaimButton));
    EXPECT_TRUE(Shown(parts.AdButton));
    EXPECT_EQ(parts.AdText->Text(), "2x");
    EXPECT_FALSE(parts.Cards[7]->GetParts().Button->Interactable()) << "the cards lock";
    // Reopened, the picks show turned over and count.
    Main->CloseAll();
    // The picks live in the expedition and not in the screen, so a new grid has to rebuild its
    // count and faces from Selected.
    GuiExpeditionRewardScreen& again = OpenGrid();
    Frames(20);
    EXPECT_EQ(TurnedCards(again), 3);
    EXPECT_TRUE(Shown(again.GetParts().ClaimButton));
}

TEST_F(ExpeditionScreensTest, AWatchedAdUnlocksItsPicksAndAFailedOneLeavesOnlyTheClaim)
{
    for (const bool watched : {true, false})
    {
        Expedition->Cards({});
        // Set after Cards, which resets the selection to the first card. Three picks of three
        // leave none, the condition for the ad offer.
        Expedition->Selected = {Expedition->Generated[0], Expedition->Generated[1], Expedition->Generated[2]};
        Expedition->CurrentState = State::Finished;
        Host.AdWatched = watched;
        GuiExpeditionRewardScreen& grid = OpenGrid();
        ASSERT_TRUE(Shown(grid.GetParts().AdButton));
        grid.OnAd();
        EXPECT_FALSE(Shown(grid.GetParts().AdButton)) << watched;
        // After a watched ad there are two picks to make, so the claim is withdrawn until they are
        // used. After a failed ad nothing is left but to claim, and the offer does not come back.
        EXPECT_EQ(Shown(grid.GetParts().ClaimButton), !watched) << watched;
        EXPECT_EQ(grid.Picks().Remaining(), watched ? 2 : 0);
        EXPECT_EQ(grid.GetParts().Cards[9]->GetParts().Button->Interactable(), watched);
        Main->CloseAll();
    }
}

TEST_F(ExpeditionScreensTest, CoinFlyoversAreSharedOutOverThePickedCoinCards)
{
    struct Case
    {
        int32_t Cards;
        int32_t Each;
    };
    // One card gets all twelve and two get six each. Seven would come to one each by plain
    // division, yet three are expected, so the share has a lower bound. No cards must give zero
    // and not divide by zero.
    for (const Case& c : {Case{0, 0}, Case{1, 12}, Case{2, 6}, Case{7, 3}})
        EXPECT_EQ(ExpeditionPicks::FlyoversCount(c.Cards), c.Each) << c.Cards;
}

TEST_F(ExpeditionScreensTest, OneHundredCoinsTimesTwoThenThreeCountUpToSixHundredAndGrantIt)
{
    std::vector<std::unique_ptr<GeneralReward>> cards;
    cards.push_back(RewardCurrency::Create(Currency::Soft(LargeNumber(100.0))));
    cards.push_back(RewardMultiplier::Create(2));
    cards.push_back(RewardMultiplier::Create(3));
    Expedition->Cards(std::move(cards));
    Expedition->CurrentState = State::Finished;
    GuiExpeditionRewardScreen& grid = OpenGrid();
    // With the sure card these two presses use the three normal picks: 100 coins, times 2, times
    // 3.
    grid.GetParts().Cards[1]->Press();
    grid.GetParts().Cards[2]->Press();
    const GuiExpeditionReward& coins = *grid.GetParts().Cards[0];
    // The balance need not be zero at the start, so only the difference is checked at the end.
    const LargeNumber before = Data().SoftCurrency().Amount();
    grid.OnClaim();
    std::vector<double> shown;
    int32_t soundWhileMultiplying = 0;
    int32_t soundOtherwise = 0;
    for (int32_t i = 0; i < 60 * 12 && Host.Ends == 0; ++i)
    {
        Frame();
        const double value = coins.ValueFinal().ToDouble();
        // Keeps a value only when it differs from the last one, so the list is the path the amount
        // took, without the frames it stood still.
        if (shown.empty() || shown.back() != value)
            shown.push_back(value);
        // A MultiplyBy other than zero marks the frames in which a multiplier is being applied;
        // the sound is counted separately for those and for the rest.
        const bool multiplying = grid.Sequence()->MultiplyBy != 0;
        const bool sounding = grid.GetParts().MultiplySound->IsPlaying();
        (multiplying ? soundWhileMultiplying : soundOtherwise) += sounding ? 1 : 0;
    }
    // Asserted before the values are read, because a sequence cut off by the frame limit would
    // fail them all for one reason.
    ASSERT_EQ(Host.Ends, 1);
    EXPECT_EQ(shown.front(), 100.0);
    // The first multiplier must finish at exactly 200 before the second takes that to 600; a count
    // running straight from 100 to 600 would fail here.
    EXPECT_NE(std::find(shown.begin(), shown.end(), 200.0), shown.end());
    EXPECT_EQ(shown.back(), 600.0);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // Coins lie on one picked card only, so it gets all twelve flyovers.
    EXPECT_EQ(grid.Sequence()->FlyoversCount, 12);
    EXPECT_GT(soundWhileMultiplying, 30) << "the multiplication sound plays while amounts count up";
    // Two multiplications, with one trailing frame allowed for each.
    EXPECT_LE(soundOtherwise, 2) << "and stops in the frame after";
    // The amount shown and the amount granted come by different ways, the grid's count and the
    // host's claim, and must agree.
    EXPECT_EQ(Data().SoftCurrency().Amount() - before, LargeNumber(600.0));
    EXPECT_EQ(Main->Top(), nullptr) << "the grid closes";
}

TEST_F(ExpeditionScreensTest, WithEveryCardPickedTheEndSequenceStillFinishes)
{
    std::vector<std::unique_ptr<GeneralReward>> cards;
    cards.push_back(RewardMultiplier::Create(2));
    Expedition->Cards(std::move(cards));
    // All sixteen cards are picked, more than the three normal picks allow, so the sequence finds
    // no unpicked card and must not wait for one.
    Expedition->Selected = Expedition->Generated;
    Expedition->CurrentState = State::Finished;
    ClaimUntilEnded(OpenGrid());
    EXPECT_EQ(Host.Ends, 1);
}

TEST_F(ExpeditionScreensTest, AGridOfMultipliersAloneFinishes)
{
    std::vector<std::unique_ptr<GeneralReward>> cards;
    cards.push_back(RewardMultiplier::Create(2));
    cards.push_back(RewardMultiplier::Create(3));
    Expedition->Cards(std::move(cards));
    // No coin card is picked, so the multipliers have no amount to raise. One normal pick is also
    // still open; the helper calls OnClaim directly and does not need the button to be shown.
    Expedition->Selected = {Expedition->Generated[0], Expedition->Generated[1]};
    Expedition->CurrentState = State::Finished;
    ClaimUntilEnded(OpenGrid());
    EXPECT_EQ(Host.Ends, 1);
}

} // namespace
} // namespace FeaturesTests

namespace FeaturesTests
{
namespace
{

TEST_F(ExpeditionScreensTest, EveryShippedExpeditionLeavesAnUnpickedCard)
{
    // Goes through the loaded settings and not a fixed list, so a newly added expedition is
    // checked without touching this test, and a failure names its ID.
    for (const ExpeditionSettings* settings : GameSettings::Instance()->Expeditions->GetAllOf(false))
        EXPECT_TRUE(ExpeditionManager::CheckPicksAgainstGrid(*settings)) << settings->ID.ToString();
}

} // namespace
} // namespace FeaturesTests
