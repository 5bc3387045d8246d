/*
 * Drives the scroller and the touch reader directly, without a port scene around them, and checks
 * the numbers they produce. The scroller tests feed finger moves through UpdateInputState and let
 * Update turn a drag or a fling into a new position. The touch tests put fingers into the static
 * Engine::Input, call UpdateTouchInput and look at the states and moves that InputTouch reports to
 * its subscriber. Both classes can be blocked by several layers at once and stay blocked until the
 * last layer is cleared. Frame lengths are passed in by hand, so the results do not depend on real
 * time.
 */
#include "Port/InputHelper.h"
#include "Port/InputTouch.h"
#include "Port/SpringScroller.h"
#include "Utils/FPSManager.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Input/Input.h"
#include "support/Globals.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace
{

using Engine::Vector2;
using Ostrel::Game::InputBlockLayer;
using Ostrel::Game::InputTouch;
using Ostrel::Game::SpringScroller;
using State = InputTouch::InputState;

// A scroller over a range of 5000 units with a margin of 100 at each end, one world unit per pixel
// on a 540 x 960 screen (the bounce speed unit is 96 units per second). Drags start at 1 unit,
// flings need 2.
class ScrollerTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        Engine::Screen::SetSize(540, 960);
        // The second area is 200 units taller than the first, and half of that is the margin of
        // 100 at each end.
        Scroller.NewViewArea({1000.0f, 5000.0f}, {1000.0f, 5200.0f}, {1.0f, 1.0f});
    }

    SpringScroller Scroller{{1.0f, 1.0f}, 1.0f, 2.0f};
};

TEST_F(ScrollerTest, ANewScrollerStartsAtTheTopWithItsMargin)
{
    EXPECT_FLOAT_EQ(Scroller.ActualPosition().x, 500.0f);
    EXPECT_FLOAT_EQ(Scroller.ActualPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(Scroller.ExtraViewSpace.y, 100.0f);
    EXPECT_FLOAT_EQ(Scroller.BounceVelocity.y, 96.0f);
    // Clamping lets a position go into the margin but not past it: the range 0 to 5000 becomes
    // -100 to 5100.
    EXPECT_FLOAT_EQ(Scroller.ClampPosition({0.0f, -500.0f}).y, -100.0f);
    EXPECT_FLOAT_EQ(Scroller.ClampPosition({0.0f, 9000.0f}).y, 5100.0f);
}

TEST_F(ScrollerTest, AFlingIsOneAndAHalfTimesTheAverageDragSpeedAndNeverSideways)
{
    Scroller.UpdateInputState(State::BEGIN, {7.0f, 10.0f}, 0.1f); // starts with half the move
    Scroller.UpdateInputState(State::PROGRESS, {7.0f, 10.0f}, 0.1f);
    Scroller.UpdateInputState(State::END, {7.0f, 10.0f}, 0.1f);
    EXPECT_FALSE(Scroller.InputActive());
    EXPECT_FLOAT_EQ(Scroller.Velocity.x, 0.0f);
    // The drag covers 5 + 10 + 10 = 25 units in 0.3 seconds. One and a half times that average is
    // 125 units per second; the 7 units sideways are dropped in each step.
    EXPECT_NEAR(Scroller.Velocity.y, 25.0f * 1.5f / 0.3f, 1e-3);
}

struct NoFlingCase
{
    const char* name;
    float restSeconds; // frames of a still finger before lifting
    float frameSeconds;
};

class NoFlingTest : public ScrollerTest, public ::testing::WithParamInterface<NoFlingCase>
{
};

TEST_P(NoFlingTest, NoFlingAfterARestOrAVeryShortDrag)
{
    const NoFlingCase& c = GetParam();
    Scroller.UpdateInputState(State::BEGIN, {0.0f, 10.0f}, c.frameSeconds);
    // The small allowance stops rounding in the summed float from adding a frame: 0.25 seconds at
    // 0.05 each are five still frames. With a rest of 0 the loop is skipped, and the drag is just
    // BEGIN and END, 10 milliseconds in all.
    for (float rested = 0.0f; rested < c.restSeconds - 1e-6f; rested += c.frameSeconds)
        Scroller.UpdateInputState(State::PROGRESS, {}, c.frameSeconds);
    // A rested finger is lifted where it rests.
    Scroller.UpdateInputState(State::END, c.restSeconds > 0.0f ? Vector2{} : Vector2{0.0f, 10.0f},
                              c.frameSeconds);
    EXPECT_EQ(Scroller.Velocity.y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Scrolling, NoFlingTest,
                         ::testing::Values(NoFlingCase{"RestedAQuarterSecond", 0.25f, 0.05f},
                                           NoFlingCase{"DraggedTenMilliseconds", 0.0f, 0.005f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollerTest, AFingerThatMovesAgainBeforeLiftingStillFlings)
{
    Scroller.UpdateInputState(State::BEGIN, {0.0f, 10.0f}, 0.05f);
    // The finger rests for 0.3 seconds, longer than the rest that cancels a fling in the test
    // above. The move that comes with END is what brings the fling back.
    for (int i = 0; i < 6; ++i)
        Scroller.UpdateInputState(State::PROGRESS, {}, 0.05f);
    Scroller.UpdateInputState(State::END, {0.0f, 10.0f}, 0.05f);
    EXPECT_GT(Scroller.Velocity.y, 0.0f);
}

TEST_F(ScrollerTest, AMoveBelowTheStartThresholdStartsNoDragAndATouchStopsAFling)
{
    Scroller.Velocity = {0.0f, 300.0f};
    // Half a unit is below the start distance of 1, so no drag begins, yet the touch itself
    // already sets the velocity to zero.
    Scroller.UpdateInputState(State::BEGIN, {0.0f, 0.5f}, 0.1f);
    EXPECT_FALSE(Scroller.InputActive());
    EXPECT_EQ(Scroller.Velocity.y, 0.0f);
}

TEST_F(ScrollerTest, BeyondTheTopADragCountsAQuarterAtHalfTheMargin)
{
    Scroller.SetActualPosition({500.0f, -50.0f});
    Scroller.UpdateInputState(State::BEGIN, {0.0f, -8.0f}, 0.1f); // a move of -4 this frame
    Scroller.Update(0.1f);
    // The move of -4 is cut to a quarter because the position is 50 units into a margin of 100,
    // and then scaled by 0.66 like any other movement here. The result is -50.66.
    EXPECT_NEAR(Scroller.ActualPosition().y, -50.0f - 4.0f * 0.25f * 0.66f, 1e-4);

    // Back towards the range is never slowed.
    Scroller.SetActualPosition({500.0f, -50.0f});
    Scroller.UpdateInputState(State::PROGRESS, {0.0f, 4.0f}, 0.1f);
    Scroller.Update(0.1f);
    // The same depth, but towards the range: the full 4 units count, times 0.66, which gives
    // -47.36.
    EXPECT_NEAR(Scroller.ActualPosition().y, -50.0f + 4.0f * 0.66f, 1e-4);
}

TEST_F(ScrollerTest, AFlingDecaysByFivePercentPerThirtiethOfASecond)
{
    Scroller.SetActualPosition({500.0f, 2000.0f});
    Scroller.Velocity = {0.0f, 100.0f};
    Scroller.Update(0.1f);
    // A step of 0.1 seconds is three thirtieths, so 100 becomes 85.74.
    EXPECT_NEAR(Scroller.Velocity.y, 100.0f * std::pow(0.95f, 3.0f), 1e-3);
    // The position moves by the velocity after its decay, not by the 100 from before, and ends
    // near 2005.66.
    EXPECT_NEAR(Scroller.ActualPosition().y, 2000.0f + Scroller.Velocity.y * 0.1f * 0.66f, 1e-3);
}

TEST_F(ScrollerTest, EachBounceAfterReleaseIsEightTenthsOfTheOneBefore)
{
    // 90 % into the margin: a bounce always happens, at the floor speed times the depth.
    const float first = 0.9f * 96.0f;
    float expected = first;
    for (int bounce = 0; bounce < 3; ++bounce)
    {
        // Position and velocity are put back each time and the step is 0 seconds long, so the
        // bounce count is all that changes between the rounds. The speeds are 86.4, 69.12 and
        // 55.3.
        Scroller.SetActualPosition({500.0f, -90.0f});
        Scroller.Velocity = {};
        Scroller.Update(0.0f);
        EXPECT_EQ(Scroller.BouncesAfterInput(), bounce + 1);
        EXPECT_NEAR(Scroller.Velocity.y, expected, 1e-3) << "bounce " << bounce;
        expected *= 0.8f;
    }
}

TEST_F(ScrollerTest, BelowTheBottomItBouncesUpward)
{
    Scroller.SetActualPosition({500.0f, 5095.0f});
    Scroller.Update(0.0f);
    // 95 of the 100 units of margin give 95 % of the unit speed, 91.2, with a minus because the
    // way back is towards smaller y. It is the first bounce, so nothing is taken off yet.
    EXPECT_NEAR(Scroller.Velocity.y, -0.95f * 96.0f, 1e-3);
}

TEST_F(ScrollerTest, AFlingOutOfRangeComesBackIntoRange)
{
    Scroller.SetActualPosition({500.0f, 100.0f});
    Scroller.Velocity = {0.0f, -2000.0f};
    // Ten seconds of frames, enough to leave the range at the top, bounce and settle. The checks
    // allow one unit of overshoot at either end.
    for (int i = 0; i < 600; ++i)
        Scroller.Update(1.0f / 60.0f);
    EXPECT_GE(Scroller.ActualPosition().y, -1.0f);
    EXPECT_LE(Scroller.ActualPosition().y, 5001.0f);
    EXPECT_GT(Scroller.BouncesAfterInput(), 0);
}

TEST_F(ScrollerTest, AFrozenScrollerKeepsItsPlaceUntilItsLastLayerIsCleared)
{
    Scroller.SetActualPosition({500.0f, 1000.0f});
    Scroller.Velocity = {0.0f, 100.0f};
    Scroller.Freeze(InputBlockLayer::GameUI, true);
    Scroller.Freeze(InputBlockLayer::Tutorial, true);
    // A frozen scroller ignores the touch altogether, so the touch does not stop the fling either.
    // The velocity is kept and moves the position again once both layers are gone.
    Scroller.UpdateInputState(State::BEGIN, {0.0f, 50.0f}, 0.1f);
    Scroller.Update(0.1f);
    EXPECT_FALSE(Scroller.InputActive());
    EXPECT_FLOAT_EQ(Scroller.ActualPosition().y, 1000.0f);
    Scroller.Freeze(InputBlockLayer::GameUI, false);
    EXPECT_TRUE(Scroller.IsFrozen());
    Scroller.Freeze(InputBlockLayer::Tutorial, false);
    Scroller.Update(0.1f);
    EXPECT_GT(Scroller.ActualPosition().y, 1000.0f);
}

TEST_F(ScrollerTest, ADragAsksForSixtyFramesPerSecond)
{
    Ostrel::FPSManager::Initialize();
    Scroller.UpdateInputState(State::BEGIN, {0.0f, 10.0f}, 0.1f);
    // The drag just places a request; the rate is read after the manager's own update has taken it
    // in.
    Ostrel::FPSManager::Update();
    EXPECT_EQ(Ostrel::FPSManager::Current(), 60);
}

// ---- touch input -------------------------------------------------------------------------------

class InputTouchTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        // The input state is static, so fingers left down by one test would show up in the next.
        // TearDown clears it again for the same reason.
        Engine::Input::Reset();
        Input = Engine::GameObject::Create("Input")->AddComponent<InputTouch>();
        Input->InputUpdate.Subscribe([this](State state, Vector2 move) { Events.push_back({state, move}); });
    }
    void TearDown() override
    {
        Engine::Input::Reset();
        GlobalsFixture::TearDown();
    }

    struct Seen
    {
        State state;
        Vector2 move;
    };
    InputTouch* Input = nullptr;
    std::vector<Seen> Events;
};

TEST_F(InputTouchTest, TheNewestTouchComesFirstAndOnlyItIsRead)
{
    Engine::Input::FingerDown(0, {10.0f, 10.0f});
    Engine::Input::FingerDown(1, {200.0f, 300.0f});
    std::vector<Engine::Touch> touches;
    ASSERT_EQ(Ostrel::Game::InputHelper::GetTouches(touches), 2);
    EXPECT_EQ(touches.front().fingerId, 1);
    EXPECT_TRUE(Input->UpdateTouchInput());
    // Two fingers are down but one event arrives, since the older finger is not reported.
    ASSERT_EQ(Events.size(), 1u);
    EXPECT_EQ(Events[0].state, State::BEGIN);
}

TEST_F(InputTouchTest, AFingerThatIsDownWhenTheLastBlockGoesScrollsNothingUntilANewTouch)
{
    Engine::Input::FingerDown(0, {10.0f, 10.0f});
    // Ends the frame in which the finger came down, so that from here on it is a held finger and
    // not a new touch.
    Engine::Input::EndFrame();
    Input->BlockInput(InputBlockLayer::GameUI, true);
    Input->BlockInput(InputBlockLayer::Tutorial, true);
    EXPECT_FALSE(Input->UpdateTouchInput());
    Input->BlockInput(InputBlockLayer::GameUI, false);
    EXPECT_TRUE(Input->InputBlocked());
    Input->BlockInput(InputBlockLayer::Tutorial, false);
    Engine::Input::FingerMoved(0, {10.0f, 40.0f});
    // Input is read again and returns true, but the held finger began before the block ended.
    // Neither its move nor its lifting is reported.
    EXPECT_TRUE(Input->UpdateTouchInput());
    EXPECT_TRUE(Events.empty());
    Engine::Input::FingerUp(0, {10.0f, 40.0f});
    Input->UpdateTouchInput();
    Engine::Input::EndFrame();
    EXPECT_TRUE(Events.empty());

    Engine::Input::FingerDown(0, {10.0f, 10.0f});
    Input->UpdateTouchInput();
    // Beginning and moving need separate frames, which gives the two events BEGIN and PROGRESS.
    Engine::Input::EndFrame();
    Engine::Input::FingerMoved(0, {10.0f, 30.0f});
    Input->UpdateTouchInput();
    ASSERT_EQ(Events.size(), 2u);
    EXPECT_EQ(Events[1].state, State::PROGRESS);
    // The finger went from y = 10 to y = 30. Taking the absolute value leaves the sign of the
    // reported move open.
    EXPECT_FLOAT_EQ(std::abs(Events[1].move.y), 20.0f);
}

TEST_F(InputTouchTest, WithoutAListenerOrAFingerNothingIsReported)
{
    EXPECT_FALSE(Input->UpdateTouchInput());
    InputTouch* silent = Engine::GameObject::Create("Silent")->AddComponent<InputTouch>();
    Engine::Input::FingerDown(0, {1.0f, 1.0f});
    // A finger is down here, but nobody has subscribed to InputUpdate, and that alone makes the
    // call return false.
    EXPECT_FALSE(silent->UpdateTouchInput());
}

} // namespace
