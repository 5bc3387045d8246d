// A tapped chest of a port scene opens through the chests feature: the rewards of its kind on the
// host's reward screen, the claim through the town's chest manager, once.
#include "Features/Chests/ChestOpening.h"
#include "Port/Life/LifeFixture.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "UI/GuiGame/Rewards/GuiRewardView.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace LifeTest
{

using Ostrel::Game::ChestOpening;
using Ostrel::Game::ChestVisual;

// The life fixture's port scene whose host opens a tapped chest as the game does, with the
// contents the test names (else those of its kind).
class ChestOpeningTest : public LifeFixture
{
protected:
    void SetUp() override
    {
        LifeFixture::SetUp();
        // Set after the base SetUp, which provides the host. Contents is looked up at each tap,
        // not here, so a test can assign it at any time before it presses the chest.
        Host->ChestOpen = [this](ChestVisual& chest, SimPort& port)
        {
            return Contents ? ChestOpening::Open(*Host, chest, port, Contents())
                            : ChestOpening::Open(*Host, chest, port);
        };
    }

    // An empty function counts as false, and the handler then takes the overload that works out
    // the rewards from the chest's kind.
    std::function<Ostrel::Game::IRewardService::RewardList()> Contents;
};

TEST_F(ChestOpeningTest, WithoutARewardScreenALandedChestIsClaimedOnceOnATapAndPlaysItsEnd)
{
    FakeChest& chest = AddChest();
    Spawner->OnActivate();
    ChestVisual& model = *Spawner->ActiveChests()[0];
    Frames(1);
    EXPECT_FALSE(model.MoveFinished()) << "still arriving";
    model.m_Button->Press();
    EXPECT_EQ(Chests->Claims, 0) << "a chest under way does not open";
    // 100 frames of 0.05 seconds give the chest 5 seconds to arrive; until MoveFinished is true a
    // tap is ignored.
    Frames(100, 0.05);
    ASSERT_TRUE(model.MoveFinished());
    EXPECT_TRUE(model.IsReadyToOpen());
    model.m_Button->Press();
    // The second press comes before any frame has run, so the chest must refuse it by its own
    // state, without waiting for the end animation to start.
    model.m_Button->Press();
    EXPECT_EQ(Chests->Claims, 1);
    EXPECT_EQ(User->Balance(Ostrel::Game::E_Currency::Hard), LargeNumber(7));
    EXPECT_EQ(User->Changes().back().Text, "Chest");
    Frames(2);
    EXPECT_TRUE(model.GetComponentInChildren<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
        ChestVisual::STATE_END));
    EXPECT_FALSE(model.IsReadyToOpen()) << "the manager dropped it";
    // The claim removes the chest from the manager at once, but the spawner still lists its visual
    // until its own update has run.
    ChestFrames(1);
    EXPECT_TRUE(Spawner->ActiveChests().empty());
    (void)chest;
}

TEST_F(ChestOpeningTest, ATappedChestShowsItsRewardsOnTheRewardScreenUntilTheyAreClaimed)
{
    // The chest holds what the test says; the reward screen is a stand-in that keeps its claim.
    Contents = []
    {
        Ostrel::Game::IRewardService::RewardList rewards;
        rewards.push_back(std::make_unique<Ostrel::Game::RewardMultiplier>(2));
        return rewards;
    };
    // The handlers below capture these locals by reference, so they may be called only while this
    // test's body is running.
    bool screenOpen = false;
    int32_t opened = 0;
    size_t shown = 0;
    std::function<void()> claim;
    Host->ScreenOpen = [&] { return screenOpen; };
    Host->RewardScreen =
        [&](const Ostrel::Game::UserRewards::Collection& collection, std::function<void()> onClaim)
    {
        ++opened;
        shown = collection.Rewards.size();
        claim = std::move(onClaim);
        screenOpen = true;
        return true;
    };
    AddChest();
    Spawner->OnActivate();
    ChestVisual& model = *Spawner->ActiveChests()[0];
    Frames(100, 0.05);
    ASSERT_TRUE(model.MoveFinished());

    model.m_Button->Press();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(shown, 1u) << "the chest's rewards are listed";
    EXPECT_EQ(Chests->Claims, 0) << "nothing is claimed before the player takes it";
    model.m_Button->Press();
    EXPECT_EQ(opened, 1) << "the screen covers the port";

    // Closed without the claim: the chest stays and opens again.
    screenOpen = false;
    // Dropping the stored callback plays a player who closes the screen without taking the
    // rewards. The next press must hand over a new one.
    claim = nullptr;
    EXPECT_TRUE(model.IsReadyToOpen());
    model.m_Button->Press();
    EXPECT_EQ(opened, 2);

    ASSERT_TRUE(claim);
    claim();
    // The second call stands for a repeated press on the screen's button; the callback itself has
    // to let just one claim through.
    claim();
    screenOpen = false;
    EXPECT_EQ(Chests->Claims, 1) << "claimed once";
    // The screen listed a multiplier of 2, yet the balance grows by the fake chest's 7 gems: the
    // payment comes from the manager's claim, and the list is for display.
    EXPECT_EQ(User->Balance(Ostrel::Game::E_Currency::Hard), LargeNumber(7));
    EXPECT_EQ(User->Changes().back().Text, "Chest");
    Frames(2);
    EXPECT_TRUE(model.GetComponentInChildren<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
        ChestVisual::STATE_END));
    model.m_Button->Press();
    EXPECT_EQ(opened, 2) << "an opened chest takes no tap";
    ChestFrames(1);
    EXPECT_TRUE(Spawner->ActiveChests().empty());
}

TEST_F(ChestOpeningTest, AClaimAfterTheChestHasGoneClaimsNothing)
{
    std::function<void()> claim;
    Host->RewardScreen = [&](const Ostrel::Game::UserRewards::Collection&, std::function<void()> onClaim)
    {
        claim = std::move(onClaim);
        return true;
    };
    FakeChest& chest = AddChest();
    Spawner->OnActivate();
    ChestVisual& model = *Spawner->ActiveChests()[0];
    Frames(100, 0.05);
    model.m_Button->Press();
    ASSERT_TRUE(claim);
    // The chest goes between the opening of the screen and the claim. The callback therefore has
    // to look for the chest again when it runs and do nothing if it is gone.
    Chests->Remove(&chest); // the manager dropped it meanwhile
    claim();
    EXPECT_EQ(Chests->Claims, 0);
    EXPECT_EQ(User->Balance(Ostrel::Game::E_Currency::Hard), LargeNumber(0));
}

TEST_F(ChestOpeningTest, AChestShowsTheRewardsOfItsKindByDefault)
{
    using Ostrel::Game::GeneralRewardDefinition;
    GeneralRewardDefinition income;
    income.PortProduction = 120.0f;
    GeneralRewardDefinition gems;
    gems.Currency = Ostrel::Game::Currency::Hard(LargeNumber(2));
    GeneralRewardDefinition artifact;
    artifact.ArtifactLevel = 1;
    GeneralRewardDefinition fame;
    fame.Fame = 5;
    ChestKind.Rewards = {income, gems, artifact, fame};
    FakeChest& chest = AddChest();
    const Ostrel::Game::IRewardService::RewardList rewards = ChestOpening::Rewards(chest, *Town->Port);
    // Four definitions give three rewards. Leaving out the artifact closes the gap, so fame,
    // fourth in the kind, is at index 2 below.
    ASSERT_EQ(rewards.size(), 3u) << "the artifact, which the list cannot show yet, is left out";
    const auto* coins = dynamic_cast<const Ostrel::Game::RewardCurrencyPort*>(rewards[0].get());
    ASSERT_NE(coins, nullptr) << "two minutes of the town's income, as coins";
    EXPECT_EQ(coins->Currency().Type(), Ostrel::Game::E_Currency::Soft);
    // The amount is the town's income per second without boosters times 120, so a running booster
    // must not raise what the chest shows.
    EXPECT_EQ(coins->Currency().Amount(),
              Town->Port->GetTotalProductionPerSecNoBoosters() * LargeNumber(120));
    EXPECT_EQ(Ostrel::Game::GuiRewardView::Of(rewards[1].get()).currency.Amount(), LargeNumber(2));
    EXPECT_EQ(Ostrel::Game::GuiRewardView::Of(rewards[2].get()).kind,
              Ostrel::Game::GuiRewardView::Kind::Fame);
}

} // namespace LifeTest
