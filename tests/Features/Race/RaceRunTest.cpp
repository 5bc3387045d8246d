// One race without its scene: the engines' speed blend, the racers and the computer fleet, the
// places and the finish, the contests' bar and the contest's timing, and the end of the race.
#include "Features/Race/RaceRun.h"

#include "support/Globals.h"

#include "Simulation/Settings/ShipSettings.h"
#include "engine/Core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace FeaturesTests
{
namespace
{

using namespace Ostrel::Game;
using Variant = ShipBuilder::ShipVariant;

// Follows one engine through a whole boost. The target is the base speed times one plus the boost,
// here 100 x 1.6 = 160, and the blend passes 130 at the middle of both its rise and its fall.
TEST(RaceEngineTest, ABoostBlendsUpHoldsAndBlendsBack)
{
    const GenericSettings::RaceParams params;
    RaceEngine engine(100.0f, params);
    engine.AddBoost(params.BoostHigh, params.BoostDuration);
    struct Step
    {
        float Dt;
        float Speed;
    };
    // Up in 0.2 s, held 2 s, down in 0.5 s (half way at the smooth step's middle).
    const std::vector<Step> steps = {{0.1f, 130.0f}, {0.1f, 160.0f},  {1.0f, 160.0f},
                                     {1.0f, 160.0f}, {0.25f, 130.0f}, {0.25f, 100.0f}};
    // The steps add up on the same engine, so their order matters: the rise ends at 0.2 s, the
    // hold at 2.2 s and the fall at 2.7 s.
    for (size_t i = 0; i < steps.size(); ++i)
    {
        engine.Update(steps[i].Dt);
        EXPECT_NEAR(engine.Speed, steps[i].Speed, 0.01f) << "step " << i;
    }
    // A boost while one runs starts from the speed of the moment.
    engine.AddBoost(params.BoostLow, params.BoostDuration);
    engine.Update(0.1f);
    EXPECT_NEAR(engine.Speed, 110.0f, 0.01f);
    engine.AddBoost(params.BoostHigh, params.BoostDuration);
    // The new blend starts at 110, the speed reached half way up the low boost, and not at the
    // base of 100. Starting from the base would make the ship jump back.
    EXPECT_NEAR(engine.m_SpeedCurr, 110.0f, 0.01f);
}

TEST(RaceEngineTest, AStopHoldsThenComesToAStandstill)
{
    const GenericSettings::RaceParams params;
    RaceEngine engine(50.0f, params);
    // The engine takes 1 s to reach its base speed, which is why the first update covers the whole
    // second before the stop is asked for.
    engine.Start(1.0f);
    engine.Update(1.0f);
    EXPECT_FLOAT_EQ(engine.Speed, 50.0f);
    // The first value is the time the speed is held, the second the time it takes to fall to zero.
    // After 0.5 s the speed is still 50, and one second later it is 0.
    engine.Stop(0.5f, 1.0f);
    engine.Update(0.5f);
    EXPECT_FLOAT_EQ(engine.Speed, 50.0f);
    engine.Update(1.0f);
    EXPECT_FLOAT_EQ(engine.Speed, 0.0f);
}

TEST(RaceContestTest, TheHitTestFollowsTheZonesAndTheirShrink)
{
    RaceContest contest;
    contest.LowCentre = 50.0f;
    contest.LowWidth = 40.0f;
    contest.HighCentre = 50.0f;
    contest.HighWidth = 15.0f;
    struct Case
    {
        float Ball;
        float Scale;
        int32_t Boost;
    };
    // A zone reaches half its width to each side and includes its edge. At scale 1 the high zone
    // is 42.5 to 57.5 and the low one 30 to 70, so 57.5 is HIGH and 70 is LOW. At scale 0.5 they
    // shrink to 46.25 to 53.75 and 40 to 60, so 55 falls from HIGH to LOW. High is the answer
    // where both contain the ball.
    const std::vector<Case> cases = {{50.0f, 1.0f, RaceContest::HIGH}, {57.5f, 1.0f, RaceContest::HIGH},
                                     {58.0f, 1.0f, RaceContest::LOW},  {70.0f, 1.0f, RaceContest::LOW},
                                     {70.5f, 1.0f, RaceContest::NONE}, {55.0f, 0.5f, RaceContest::LOW},
                                     {61.0f, 0.5f, RaceContest::NONE}, {10.0f, 1.0f, RaceContest::NONE}};
    for (const Case& c : cases)
    {
        contest.BallX = c.Ball;
        contest.Scale = c.Scale;
        EXPECT_EQ(contest.Hit(), c.Boost) << c.Ball << " at scale " << c.Scale;
    }
}

TEST(RaceContestTest, TheZonesKeepTheFirstRacesMarginAndTheBallBounces)
{
    const GenericSettings::RaceParams params;
    // A fixed seed makes the 300 random placements of each round the same on every run, so the
    // limits found below do not vary.
    Engine::Random::InitState(7);
    for (const bool tutorial : {true, false})
    {
        float lowest = 1000.0f;
        float highest = -1000.0f;
        for (int32_t i = 0; i < 300; ++i)
        {
            RaceContest contest;
            contest.Open(params, 0.0f, 400.0f, 20.0f, tutorial);
            // Tracks the outer edges of the low zone, not its centre, because the margin must hold
            // for the whole zone.
            lowest = std::min(lowest, contest.LowCentre - contest.LowWidth * 0.5f);
            highest = std::max(highest, contest.LowCentre + contest.LowWidth * 0.5f);
            EXPECT_FLOAT_EQ(contest.HighCentre, contest.LowCentre);
            // The widths are shares of the 400 long bar: 0.4 gives 160 and 0.15 gives 60.
            EXPECT_FLOAT_EQ(contest.LowWidth, 160.0f);
            EXPECT_FLOAT_EQ(contest.HighWidth, 60.0f);
        }
        // In the first race the low zone must stay between 80 and 320, which leaves its centre 160
        // to 240. Later races only have to keep it on the bar.
        const float margin = tutorial ? 80.0f : 0.0f;
        EXPECT_GE(lowest, margin) << tutorial;
        EXPECT_LE(highest, 400.0f - margin) << tutorial;
        if (!tutorial)
        {
            EXPECT_LT(lowest, 20.0f) << "later races use the whole bar";
        }
    }
    RaceContest contest;
    contest.Open(params, 0.0f, 400.0f, 20.0f, false);
    contest.BallX = contest.BallMax - 1.0f;
    contest.Direction = 1.0f;
    // One long step carries the ball past the right end. It is put on the limit of 390, the bar's
    // 400 less half of the 20 given to Open, and its direction turns. By then the zones have
    // shrunk fully.
    contest.Advance(1.0f, 1.5f);
    EXPECT_FLOAT_EQ(contest.BallX, 390.0f);
    EXPECT_EQ(contest.Direction, -1.0f);
    EXPECT_FLOAT_EQ(contest.Scale, params.ContestAreaShrink);
}

// Holds the ships of a category, the player's ship and one run. Ship variants keep pointers to the
// settings stored here, so these must stay alive and in place while a run uses them.
class RaceRunTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        TestSupport::GlobalsFixture::SetUp();
        // The fleet, the computers' chances and the contests are random, so the seed is fixed
        // before each test.
        Engine::Random::InitState(3);
        for (int32_t i = 0; i < 3; ++i)
        {
            Standard[size_t(i)].ShipSpeed = 16.0f + float(i);
            Exclusive[size_t(i)].ShipSpeed = 24.0f + float(i);
        }
    }
    // Lists the exclusive ships first, the reverse of the order the fleet must come out in, so a
    // fleet that just copied this order would fail. Each count may be at most 3, the size of the
    // arrays.
    std::vector<Variant> Category(int32_t standard, int32_t exclusive)
    {
        std::vector<Variant> variants;
        for (int32_t i = 0; i < exclusive; ++i)
            variants.push_back(Of(Exclusive[size_t(i)], true));
        for (int32_t i = 0; i < standard; ++i)
            variants.push_back(Of(Standard[size_t(i)], false));
        return variants;
    }
    static Variant Of(ShipSettings& settings, bool exclusive)
    {
        Variant variant;
        variant.Settings = &settings;
        variant.IsExclusive = exclusive;
        return variant;
    }
    // A race begun for a standard player ship of speed 20 (goal 20 x 15 x 30 = 9000).
    void Begin(float shipOffset = 40.0f)
    {
        // The speed must be set before Create, because the goal distance and the engine's base
        // speed are derived from it. Calling Begin again starts a fresh race on the same run.
        Player.ShipSpeed = 20.0f;
        Run.Create(Params, Of(Player, false), Category(2, 2));
        Run.SetShipOffset(shipOffset);
        Run.BeginRace(false, {0.0f, 400.0f, 20.0f});
    }
    // Gives write access to a racer, which the run only hands out as const, so that a test can
    // place it at any distance without sailing there.
    RaceRacer& Racer(int32_t line) { return const_cast<RaceRacer&>(Run.OnLine(line)); }

    std::array<ShipSettings, 3> Standard;
    std::array<ShipSettings, 3> Exclusive;
    ShipSettings Player;
    GenericSettings::RaceParams Params;
    RaceRun Run;
};

TEST_F(RaceRunTest, TheFleetIsStandardShipsThenExclusiveOnesWithThePlayerOnTheBottomLine)
{
    Player.ShipSpeed = 20.0f;
    // The draw is random, so twenty fleets are checked for the rules they share and not for exact
    // ships.
    for (int32_t round = 0; round < 20; ++round)
    {
        const std::vector<Variant> ships = RaceRun::SelectShips(Of(Player, false), Category(3, 2));
        ASSERT_EQ(ships.size(), 6u);
        EXPECT_EQ(ships[RaceRun::PLAYER_LINE].Settings, &Player);
        int32_t standard = 0;
        for (int32_t i = 0; i < 4; ++i)
            standard += ships[size_t(i)].IsExclusive ? 0 : 1;
        // The four computer lines always mix both kinds, so neither may fill them all.
        EXPECT_GE(standard, 1);
        EXPECT_LE(standard, 3);
        // False counts as 0 and true as 1, so each line being no greater than the next means that
        // no standard ship follows an exclusive one.
        for (int32_t i = 0; i + 1 < 4; ++i)
            EXPECT_LE(int(ships[size_t(i)].IsExclusive), int(ships[size_t(i + 1)].IsExclusive))
                << "standard first";
    }
}

TEST_F(RaceRunTest, AnEmptyPoolDrawsFromTheWholeCategory)
{
    struct Case
    {
        int32_t Standard;
        int32_t Exclusive;
    };
    // With one kind missing the other fills the computer places. Two exclusive ships then have to
    // serve five places, so the same ship may appear more than once.
    for (const Case c : {Case{3, 0}, Case{0, 2}})
    {
        const std::vector<Variant> ships =
            RaceRun::SelectShips(Of(Player, false), Category(c.Standard, c.Exclusive));
        ASSERT_EQ(ships.size(), 6u);
        for (size_t i = 0; i < ships.size(); ++i)
        {
            if (i != RaceRun::PLAYER_LINE)
            {
                EXPECT_EQ(ships[i].IsExclusive, c.Exclusive > 0) << i;
            }
            EXPECT_NE(ships[i].Settings, nullptr);
        }
    }
    // A category with no ship at all races the player's own kind.
    const std::vector<Variant> alone = RaceRun::SelectShips(Of(Player, false), {});
    ASSERT_EQ(alone.size(), 6u);
    EXPECT_EQ(alone[0].Settings, &Player);
}

TEST_F(RaceRunTest, TheGoalAndTheEnginesFollowTheShipsSpeeds)
{
    Begin();
    EXPECT_FLOAT_EQ(Run.GoalDistance(), 20.0f * 15.0f * 30.0f);
    // Base speed is ship speed times 15, here 300, and the goal of 9000 is 30 seconds at that
    // speed.
    EXPECT_FLOAT_EQ(Run.Player().Engine.m_SpeedBase, 300.0f);
    EXPECT_TRUE(Run.Player().IsPlayer);
    EXPECT_EQ(Run.Player().Line, RaceRun::PLAYER_LINE);
    // A chance of -1 marks the player, whose boosts come from pressing in a contest.
    EXPECT_FLOAT_EQ(Run.Player().LoBoostProbability, -1.0f);
    // The four computer lines share the four chances 0.2, 0.3, 0.4 and 0.5 in some order.
    float sum = 0.0f;
    for (int32_t line = 0; line < 4; ++line)
        sum += Run.OnLine(line).LoBoostProbability;
    // The sum does not depend on which line got which chance: 0.2 + 0.3 + 0.4 + 0.5 = 1.4.
    EXPECT_NEAR(sum, 1.4f, 1e-5f);
    // From a standstill to the base speed in 1 s.
    Run.Step(0.5f);
    EXPECT_NEAR(Run.Player().Speed, 150.0f, 0.01f);
    Run.Step(0.5f);
    EXPECT_NEAR(Run.Player().Speed, 300.0f, 0.01f);
}

TEST_F(RaceRunTest, FinishersOfOneFrameArePlacedByDistanceAndKeepTheirPlaces)
{
    Begin();
    const float goal = Run.GoalDistance();
    Racer(2).Distance = goal + 5.0f;
    Racer(0).Distance = goal + 50.0f;
    Racer(4).Distance = goal - 500.0f;
    // A step of zero length moves nobody but still checks the finish and ranks the racers, so the
    // distances set above count exactly as written.
    Run.Step(0.0f);
    EXPECT_EQ(Racer(0).Rank, 0);
    EXPECT_EQ(Racer(2).Rank, 1);
    EXPECT_EQ(Run.FinishedCount(), 2);
    // Another crosses farther ahead than both: it comes third and they keep their places.
    Racer(1).Distance = goal + 500.0f;
    Run.Step(0.0f);
    EXPECT_EQ(Racer(1).Rank, 2);
    Run.Step(0.0f);
    EXPECT_EQ(Racer(0).Rank, 0);
    EXPECT_EQ(Racer(2).Rank, 1);
    EXPECT_EQ(Racer(1).Rank, 2);
    // Two orders exist side by side. The list follows distance, so racer 1 leads it at 500 past
    // the goal, while its rank stays 2 because two others crossed in an earlier step.
    EXPECT_EQ(Run.Racers()[0], &Racer(1)) << "sorted by distance, ranked by crossing";
    EXPECT_EQ(Run.Player().Rank, 3);
    EXPECT_EQ(Racer(3).Rank, 4);
}

TEST_F(RaceRunTest, TheRaceEndsFourSecondsAfterThePlayerCrosses)
{
    Begin();
    Racer(4).Distance = Run.GoalDistance();
    // Standing exactly on the goal already counts as crossing. Step returns true only when the
    // race is over, and here the four seconds have just begun: 3.9 s is not enough, 0.1 s more is.
    EXPECT_FALSE(Run.Step(0.0f));
    EXPECT_TRUE(Run.Player().InFinish);
    EXPECT_EQ(Run.Player().Rank, 0);
    EXPECT_FALSE(Run.Step(3.9f));
    EXPECT_TRUE(Run.Step(0.1f));
    // All five across ends it at once.
    Begin();
    for (int32_t line = 0; line < 5; ++line)
        Racer(line).Distance = Run.GoalDistance() + float(line);
    EXPECT_TRUE(Run.Step(0.0f));
}

TEST_F(RaceRunTest, ContestsOpenAfterTheirPauseAndNotNearTheGoal)
{
    Begin(40.0f);
    EXPECT_FALSE(Run.ContestOpen());
    Run.Step(0.25f);
    EXPECT_FALSE(Run.ContestOpen());
    Run.Step(0.25f);
    ASSERT_TRUE(Run.ContestOpen()) << "Contest1stPause 0.5 s";
    // Every computer racer rolls once in the contest's wait.
    for (int32_t line = 0; line < 4; ++line)
        EXPECT_LE(Run.OnLine(line).ContestTimer, Params.ContestWaitTimeMax) << line;
    // Forty steps of 0.05 s make 2 s, enough for each computer racer to have rolled. INFINITE then
    // means that no roll is pending.
    for (int32_t i = 0; i < 40; ++i)
        Run.Step(0.05f);
    for (int32_t line = 0; line < 4; ++line)
        EXPECT_EQ(Run.OnLine(line).ContestTimer, RaceEngine::INFINITE) << line;
    // A player who never presses gets no new contest, the computers no new roll.
    EXPECT_TRUE(Run.ContestOpen());
    Run.PressContest();
    EXPECT_FALSE(Run.ContestOpen());
    // The press closed the contest and started the next pause, which 0.9 s does not use up.
    Run.Step(0.9f);
    EXPECT_FALSE(Run.ContestOpen());
    // Half the ship offset before the goal no contest opens.
    Racer(4).Distance = Run.GoalDistance() - 20.5f;
    Run.Step(0.0f);
    Run.Step(0.0f);
    EXPECT_FALSE(Run.ContestOpen()) << "within half the offset once moved";
    Begin(40.0f);
    // Stops just short of the first pause of 0.5 s, so the contest can only open in the 0.02 s
    // step below, after the player has been moved.
    Run.Step(0.49f);
    Racer(4).Distance = Run.GoalDistance() - 25.0f;
    // An engine with speed 0 holds the player at 25 before the goal. With its old engine the ship
    // would sail on during the step and the distance to the limit of 20 would no longer be exact.
    Racer(4).Engine = RaceEngine(0.0f, Params);
    Run.Step(0.02f);
    EXPECT_TRUE(Run.ContestOpen()) << "farther than half the offset";
}

TEST_F(RaceRunTest, APressInTheHighZoneBoostsThePlayer)
{
    Begin();
    Run.Step(1.0f);
    Run.Step(0.0f);
    ASSERT_TRUE(Run.ContestOpen());
    // Puts the ball in the middle of the high zone, so the hit does not depend on where the random
    // zone lies or how far it has shrunk.
    const_cast<RaceContest&>(Run.Contest()).BallX = Run.Contest().HighCentre;
    EXPECT_EQ(Run.PressContest(), RaceContest::HIGH);
    // The press sets the speed the engine blends towards, not the current speed, so the target is
    // checked directly: 300 x 1.6 = 480.
    EXPECT_FLOAT_EQ(Run.Player().Engine.m_SpeedNext, 300.0f * (1.0f + Params.BoostHigh));
    EXPECT_EQ(Run.PressContest(), RaceContest::NONE) << "no contest open";
}

} // namespace
} // namespace FeaturesTests
