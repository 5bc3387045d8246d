/*
 * Runs the bird and the sea animal of an open town and checks when they are due, where they come
 * out, which states they pass through and what a tap pays. A test either steps the spawners until
 * a creature appears or calls Spawn to skip the wait, then presses its button or lets time pass.
 * The results are read from the spawn points, the creatures' states and the recorded coins, bursts
 * and texts. The unlocks and the visibility flags of the docks are shared game state, so they are
 * set before the step that depends on them. Random times and places are checked as ranges, in
 * several tests over a row of fixed seeds.
 */
#include "LifeFixture.h"

#include "Simulation/Services/GameUnlocks.h"

#include <gtest/gtest.h>

namespace LifeTest
{

using Ostrel::Game::AquaAnimalVisual;
using Ostrel::Game::BirdVisual;
using Ostrel::Game::GameServices;
using Ostrel::Game::LifeButton;

class AmbientLifeTest : public LifeFixture
{
protected:
    // Both creatures are unlocked before the scene is activated, so that a lock cannot be what
    // keeps them in. A test that needs a lock sets it again itself.
    void SetUp() override
    {
        LifeFixture::SetUp();
        GameServices::Unlocks().UnlockBird(true);
        GameServices::Unlocks().UnlockSeaAnimal(true);
        Frames(1);
        Scene->OnActivate();
        Frames(1);
    }

    // Only these docks on screen.
    static void Visible(std::vector<size_t> docks)
    {
        // Changes the game's own flags in place and keeps their number, so docks that are not
        // named go off screen. The indices are not checked and must be below that number.
        auto& flags = GameServices::BlackBoard().DocksVisibility();
        flags.assign(flags.size(), false);
        for (size_t dock : docks)
            flags[dock] = true;
    }
    Engine::Vector3 UiPos(size_t dock) const { return Scene->DockVisuals[dock]->DockUIPos(); }
    // Spawn times are points on this clock and not waits, so the tests subtract Now() to get a
    // wait.
    float Now() const { return Engine::Time::TimeSinceLevelLoad(); }
    // Game frames of the spawners until the creature comes out (at most the given seconds).
    bool RunUntil(const std::function<bool()>& done, double seconds, float step = 0.1f)
    {
        // The condition is checked after each step, so the time stops as soon as the creature is
        // out.
        for (double t = 0.0; t < seconds; t += step)
        {
            Birds->GameUpdate(step);
            Animals->GameUpdate(step);
            Frames(1, step);
            if (done())
                return true;
        }
        return done();
    }
};

TEST_F(AmbientLifeTest, TheFirstBirdOfAGameIsDue28To36SecondsAfterTheTownOpens)
{
    for (uint64_t seed = 1; seed <= 30; ++seed)
    {
        Engine::Random::InitState(seed);
        // The count and the negative spawn time put the spawner back to a game without any bird or
        // schedule. Without this, each seed after the first would start from the schedule left by
        // the one before.
        World.BirdSpawnCount = 0;
        Birds->SetSpawnTime(-1.0f);
        Birds->OnActivate();
        const float due = Birds->SpawnTime() - Now();
        EXPECT_GE(due, 28.0f - 1e-3f);
        EXPECT_LE(due, 36.0f + 1e-3f);
    }
}

TEST_F(AmbientLifeTest, TheWaitAfterTheFifthBirdOfAGroupIs17Point6To35Point2Seconds)
{
    Visible({0, 1, 2});
    World.BirdSpawnCount = 4;
    // The ratio scales the wait between birds: 0.88 times 20 to 40 s gives the 17.6 to 35.2 s
    // checked below.
    EXPECT_FLOAT_EQ(Birds->SpawnSpeedupRatio(), 0.88f);
    for (uint64_t seed = 1; seed <= 20; ++seed)
    {
        Engine::Random::InitState(seed);
        // Spawn raises the count to 5, so it is set back to 4 for each seed; otherwise the next
        // wait would belong to a new group.
        World.BirdSpawnCount = 4;
        // Ends the flight left from the previous round, so that each Spawn starts with a bird
        // standing by.
        Birds->m_BirdVisual->Finish();
        Birds->Spawn();
        const float wait = Birds->SpawnTime() - Now();
        EXPECT_GE(wait, 17.6f - 1e-3f);
        EXPECT_LE(wait, 35.2f + 1e-3f);
        EXPECT_EQ(World.BirdSpawnCount, 5);
    }
    // A new group of five starts short again.
    EXPECT_FLOAT_EQ(Birds->SpawnSpeedupRatio(), 0.4f);
}

TEST_F(AmbientLifeTest, OverdueSchedulesOnReturn)
{
    // 30 s pass first, so that even 20 s before now is a positive time and cannot be taken for the
    // negative value that means unscheduled.
    Frames(60, 0.5);
    const float now = Now();
    // A bird 12 s late: due between now and (Max - Min) from now.
    World.BirdSpawnCount = 1;
    Birds->SetSpawnTime(now - 12.0f);
    Birds->OnActivate();
    // However late the bird was, it does not come out in the past: the new time is drawn from now
    // on.
    EXPECT_GE(Birds->SpawnTime(), now);
    EXPECT_LE(Birds->SpawnTime(), now + (Birds->MaxSpawnTime() - Birds->MinSpawnTime()));
    // A sea animal 12 s late keeps its schedule; 20 s late it is due 15 s from now (Min = Max).
    Animals->SetSpawnTime(now - 12.0f);
    Animals->OnActivate();
    EXPECT_FLOAT_EQ(Animals->SpawnTime(), now - 12.0f);
    Animals->SetSpawnTime(now - 20.0f);
    Animals->OnActivate();
    EXPECT_FLOAT_EQ(Animals->SpawnTime(), now + 15.0f);
    // Unscheduled: 5 + 10 s.
    Animals->SetSpawnTime(-1.0f);
    Animals->OnActivate();
    EXPECT_FLOAT_EQ(Animals->SpawnTime(), now + 15.0f);
}

struct PlacementCase
{
    const char* name;
    std::vector<size_t> visible;
    // The bird's height lies between the UI positions of the docks from and to, raised by height.
    size_t from;
    size_t to;
    float height;
};

class BirdPlacementTest : public AmbientLifeTest, public ::testing::WithParamInterface<PlacementCase>
{
};

TEST_P(BirdPlacementTest, TheBirdFliesAboveTheDocksOnScreen)
{
    const PlacementCase& c = GetParam();
    // Seven open docks, so that docks 3 to 6 can be on screen.
    for (int i = 0; i < 7; ++i)
        Town->Data.Port.m_Docks[size_t(i)]->Status = DockStatus::ACTIVE;
    Visible(c.visible);
    for (uint64_t seed = 1; seed <= 10; ++seed)
    {
        Engine::Random::InitState(seed);
        Birds->m_BirdVisual->Finish();
        Birds->Spawn();
        const Engine::Vector3 at = Birds->m_BirdSpawnPoint->Position();
        // The lower and upper bounds are sorted here, so the check holds whichever of the two
        // docks lies higher.
        const float low = std::min(UiPos(c.from).y, UiPos(c.to).y) + c.height;
        const float high = std::max(UiPos(c.from).y, UiPos(c.to).y) + c.height;
        EXPECT_GE(at.y, low - 1e-2f);
        EXPECT_LE(at.y, high + 1e-2f);
        EXPECT_NEAR(at.x, Birds->OrigPosition().x, 100.0f);
        EXPECT_EQ(Birds->m_BirdVisual->CurrentState(), BirdVisual::State::Fly);
    }
}

// Only the unbroken run from the first visible dock counts, and its last dock is left out: 3 to 6
// gives 3 to 5, and 1, 2, 4 breaks off after 2 and leaves dock 1 alone. A run of one dock uses
// that dock. The run that starts at dock 3 has the smaller height of 500.
INSTANTIATE_TEST_SUITE_P(Birds, BirdPlacementTest,
                         ::testing::Values(PlacementCase{"DocksOneToThree", {1, 2, 3}, 1, 2, 800.0f},
                                           PlacementCase{"DocksThreeToSix", {3, 4, 5, 6}, 3, 5, 500.0f},
                                           PlacementCase{"OnlyDockZero", {0}, 0, 0, 800.0f},
                                           PlacementCase{"ABrokenRunStopsAtTheGap", {1, 2, 4}, 1, 1, 800.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AmbientLifeTest, NothingComesOutWithoutADockOnScreenLockedOrUnderAScreen)
{
    // The bird is already overdue, so in each part below only the tested condition can hold it
    // back. The schedule is not set again, so a blocked attempt must leave the bird due.
    Birds->SetSpawnTime(Now() - 1.0f);
    Visible({});
    EXPECT_FALSE(RunUntil([this] { return !Birds->m_BirdVisual->BirdIsReady(); }, 2.0));
    Visible({0, 1});
    GameServices::Unlocks().UnlockBird(false);
    EXPECT_FALSE(RunUntil([this] { return !Birds->m_BirdVisual->BirdIsReady(); }, 2.0));
    GameServices::Unlocks().UnlockBird(true);
    Host->ScreenOpen = [] { return true; };
    EXPECT_FALSE(RunUntil([this] { return !Birds->m_BirdVisual->BirdIsReady(); }, 2.0));
    Host->ScreenOpen = nullptr;
    // Then the next attempt, at most half a second of game time later, sends it.
    EXPECT_TRUE(RunUntil([this] { return !Birds->m_BirdVisual->BirdIsReady(); }, 0.6));
}

TEST_F(AmbientLifeTest, AnUntappedBirdFliesAcrossAndIsGone)
{
    Visible({0, 1});
    Birds->Spawn();
    ASSERT_TRUE(Birds->m_BirdVisual->GetGameObject().ActiveSelf());
    // After 6 s the bird is still crossing; 4 s later it has left, is hidden and stands by for the
    // next spawn.
    Frames(60, 0.1);
    EXPECT_EQ(Birds->m_BirdVisual->CurrentState(), BirdVisual::State::Fly);
    Frames(40, 0.1);
    EXPECT_EQ(Birds->m_BirdVisual->CurrentState(), BirdVisual::State::StandBy);
    EXPECT_FALSE(Birds->m_BirdVisual->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Coins().empty());
}

TEST_F(AmbientLifeTest, ATappedBirdPaysOnceCirclesAndFliesAway)
{
    Visible({0, 1});
    Birds->Spawn();
    Frames(10, 0.1);
    LifeButton& button = *Birds->m_BirdVisual->m_Button;
    button.Press();
    // The second press comes with no frame in between, so the payment must be barred from the
    // first press on, not from a later frame.
    button.Press();
    ASSERT_EQ(Coins().size(), 1u);
    // A bird pays 0.01 of the income per second without boosters, so a running booster does not
    // raise the reward.
    const LargeNumber base = Town->Port->GetTotalProductionPerSecNoBoosters();
    EXPECT_DOUBLE_EQ(Coins()[0].first, (base * LargeNumber(0.01)).ToDouble());
    EXPECT_EQ(Coins()[0].second, "Bird");
    EXPECT_EQ(CashOuts(), 1);
    ASSERT_EQ(Bursts.size(), 1u);
    EXPECT_GE(Bursts[0].Count, 4);
    EXPECT_LE(Bursts[0].Count, 6);
    EXPECT_FLOAT_EQ(Bursts[0].Scale, 0.55f);
    EXPECT_EQ(Birds->m_BirdVisual->CurrentState(), BirdVisual::State::Collect);
    // The circling is over within 1 s and the flight away within another 2.5 s. The coins are
    // counted again at the end, because leaving must not pay a second time.
    Frames(10, 0.1);
    EXPECT_EQ(Birds->m_BirdVisual->CurrentState(), BirdVisual::State::FlyAway);
    Frames(25, 0.1);
    EXPECT_EQ(Birds->m_BirdVisual->CurrentState(), BirdVisual::State::StandBy);
    EXPECT_EQ(Coins().size(), 1u);
}

TEST_F(AmbientLifeTest, TheSeaAnimalSurfacesBesideADockWaitsAndDives)
{
    Visible({1});
    Animals->Spawn();
    AquaAnimalVisual& animal = *Animals->m_AquaticAnimalVisual;
    const Engine::Vector3 at = Animals->m_AquaticAnimalSpawnPoint->Position();
    EXPECT_FLOAT_EQ(at.y, Scene->DockVisuals[1]->AnimalDummy()->Position().y);
    // The animal is moved from its original place only to lower x, by up to 100, while its height
    // is exactly that of the dock's marker.
    EXPECT_LE(at.x, Animals->OrigPosition().x);
    EXPECT_GE(at.x, Animals->OrigPosition().x - 100.0f);
    EXPECT_EQ(animal.CurrentState(), AquaAnimalVisual::State::Swim);
    // The times add up from the spawn: it waits at 1.3 s and still at 5.8 s, swims away at 6.8 s
    // and is gone at 8 s.
    Frames(13, 0.1);
    EXPECT_EQ(animal.CurrentState(), AquaAnimalVisual::State::WaitForCollect);
    Frames(45, 0.1);
    EXPECT_EQ(animal.CurrentState(), AquaAnimalVisual::State::WaitForCollect) << "waits five seconds";
    Frames(10, 0.1);
    EXPECT_EQ(animal.CurrentState(), AquaAnimalVisual::State::SwimAway);
    Frames(12, 0.1);
    EXPECT_EQ(animal.CurrentState(), AquaAnimalVisual::State::StandBy);
    EXPECT_TRUE(Coins().empty());
    // Beside a dock not built yet it surfaces 150 lower.
    Visible({5});
    Animals->Spawn();
    EXPECT_FLOAT_EQ(Animals->m_AquaticAnimalSpawnPoint->Position().y,
                    Scene->DockVisuals[5]->AnimalDummy()->Position().y - 150.0f);
}

TEST_F(AmbientLifeTest, ATappedSeaAnimalPaysOneToTwoSecondsOfIncome)
{
    Visible({0});
    Animals->Spawn();
    Frames(5, 0.1);
    Engine::Transform& source = Animals->m_AquaticAnimalVisual->m_Button->GetTransform();
    // Read before the press, so that the animal's later movement cannot shift the expected place:
    // 100 along the button's own up direction.
    const Engine::Vector3 textAt = source.Position() + source.Up() * 100.0f;
    Animals->m_AquaticAnimalVisual->m_Button->Press();
    ASSERT_EQ(Coins().size(), 1u);
    const double base = Town->Port->GetTotalProductionPerSecNoBoosters().ToDouble();
    // The payment is a random 1 to 2 seconds of income; the small tolerance only covers rounding
    // at the ends.
    EXPECT_GE(Coins()[0].first, base * 1.0 - 1e-9);
    EXPECT_LE(Coins()[0].first, base * 2.0 + 1e-9);
    EXPECT_EQ(Coins()[0].second, "AquaticAnimal");
    EXPECT_FLOAT_EQ(Bursts[0].Scale, 0.6f);
    ASSERT_EQ(Texts.size(), 1u);
    EXPECT_FLOAT_EQ(Texts[0].Position.y, textAt.y);
    EXPECT_FLOAT_EQ(Texts[0].Position.x, textAt.x);
    EXPECT_EQ(Animals->m_AquaticAnimalVisual->CurrentState(), AquaAnimalVisual::State::Collect);
}

TEST_F(AmbientLifeTest, ACoalTownWithoutCoinProductionPaysNothingForABird)
{
    PortTest::Town& coal =
        AddTown("Port.Coal", 2,
                [](Ostrel::Game::DataTown& data) { data.Port.m_Docks[0]->Status = DockStatus::ACTIVE; });
    Ostrel::Game::Port* scene = BuildScene(coal, "Port.Coal");
    auto* birds = scene->GetGameObject().GetComponentInChildren<Ostrel::Game::BirdSpawner>();
    scene->OnActivate();
    Visible({0});
    birds->Spawn();
    birds->m_BirdVisual->m_Button->Press();
    // With an income of zero the tap leaves no coins, no burst and no cash-out, yet the bird still
    // goes on to Collect, so it does not stay stuck on screen.
    EXPECT_TRUE(Coins().empty());
    EXPECT_TRUE(Bursts.empty());
    EXPECT_EQ(CashOuts(), 0);
    EXPECT_EQ(birds->m_BirdVisual->CurrentState(), BirdVisual::State::Collect) << "it still collects";
    // With coin towns producing, the coal town's bird pays from their total.
    Host->Production = [] { return LargeNumber(3000); };
    // The bird is still collecting from the first tap, so it is finished before it can be sent and
    // tapped again.
    birds->m_BirdVisual->Finish();
    birds->Spawn();
    birds->m_BirdVisual->m_Button->Press();
    ASSERT_EQ(Coins().size(), 1u);
    // 0.01 of the 3000 per second given by the host is 30, the same share as in a coin town.
    EXPECT_DOUBLE_EQ(Coins()[0].first, 30.0);
    scene->OnDeactivate();
}

} // namespace LifeTest
