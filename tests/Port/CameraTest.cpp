/*
 * Checks how the game camera frames an area, decides what is visible and stacks other cameras,
 * then how automatic scrolling and map panning move it. The base fixture builds a world camera on
 * a small screen; the derived fixtures initialize it with an area before handing it to the
 * scroller or the panning. Scroll tests make time pass by calling Update with chosen frame
 * lengths, panning tests raise touch events by hand, and both read the result from the camera's
 * position.
 */
#include "engine/Render/Camera.h"
#include "Port/AutoScroller.h"
#include "Port/GameCamera.h"
#include "Port/InputTouch.h"
#include "Port/WorldMap/CameraPanning.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Transform.h"
#include "engine/Input/Collider2D.h"
#include "support/Globals.h"
#include "support/TestPortHost.h"

#include <gtest/gtest.h>

namespace
{

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Ostrel::Game::AutoScroller;
using Ostrel::Game::CameraPanning;
using Ostrel::Game::GameCamera;
using Ostrel::Game::InputTouch;
using State = InputTouch::InputState;

// A 540 x 960 screen and a town 1080 units wide and 6000 tall: the screen shows 1080 x 1920 units,
// two units per pixel.
class CameraTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        Engine::Screen::SetSize(540, 960);
        Engine::GameObject* object = Engine::GameObject::Create("World Camera");
        object->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        EngineCamera = object->AddComponent<Engine::Camera>();
        Camera = object->AddComponent<GameCamera>();
    }
    void TearDown() override { GlobalsFixture::TearDown(); }

    // The rectangle starts at its lower left corner: x runs from -1540 to -460 and y from -5000 to
    // 1000, so the middle is x -1000 and the top y 1000.
    const Rect Town{-1540.0f, -5000.0f, 1080.0f, 6000.0f};
    Engine::Camera* EngineCamera = nullptr;
    GameCamera* Camera = nullptr;
};

TEST_F(CameraTest, ATownFillsTheScreenWidthAndOpensAtItsTop)
{
    // With true the width fills the screen: 1080 units over 540 pixels give 2 units per pixel and
    // a height of 1920. The orthographic size is half of that, and the screen's top on the town's
    // top puts the centre at 1000 - 960 = 40.
    Camera->Initialize(Town, true);
    EXPECT_FLOAT_EQ(EngineCamera->OrthographicSize(), 960.0f);
    EXPECT_FLOAT_EQ(Camera->ScreenUnitSize.x, 1080.0f);
    EXPECT_FLOAT_EQ(Camera->ScreenUnitSize.y, 1920.0f);
    EXPECT_FLOAT_EQ(Camera->UsableScreenUnitSize.y, 1920.0f);
    EXPECT_FLOAT_EQ(Camera->UnitsPerScreenPixel.y, 2.0f);
    EXPECT_FLOAT_EQ(Camera->Position().x, -1000.0f);
    EXPECT_FLOAT_EQ(Camera->Position().y, 1000.0f - 960.0f);
    EXPECT_FLOAT_EQ(Camera->Position().z, -10.0f);
    EXPECT_FLOAT_EQ(Camera->PixelVectorToWorldVector({3.0f, -5.0f}).y, -10.0f);
}

TEST_F(CameraTest, TheMapFillsTheScreenHeightAtItsPosition)
{
    // With false x and y are the camera's centre instead of a corner, and the height sets the
    // view: 400 / 2 = 200. ScreenUnitSize.y still comes from the width, 533.3 here, so it is not
    // twice the orthographic size.
    Camera->Initialize({10.0f, 20.0f, 300.0f, 400.0f}, false);
    EXPECT_FLOAT_EQ(EngineCamera->OrthographicSize(), 200.0f);
    EXPECT_FLOAT_EQ(Camera->Position().x, 10.0f);
    EXPECT_FLOAT_EQ(Camera->Position().y, 20.0f);
    EXPECT_FLOAT_EQ(Camera->ScreenUnitSize.y, 300.0f * 960.0f / 540.0f);
}

struct VisibilityCase
{
    const char* name;
    Vector2 offsetInScreens; // from the camera centre, in screen widths and heights
    bool visible;
    bool visibleIgnoringSafeArea;
    bool nearVisible;
};

class VisibilityTest : public CameraTest, public ::testing::WithParamInterface<VisibilityCase>
{
};

TEST_P(VisibilityTest, TheHudCoversTheTopAndBottomEighteenPercent)
{
    // The visible band reaches 0.5 - 0.18 = 0.32 of the height from the centre, or 614.4 units. So
    // 0.3125 (600 units) is inside, while 0.4 (768 units) is behind the HUD but still on the
    // screen, which ends at 960.
    Camera->Initialize(Town, true);
    const VisibilityCase& c = GetParam();
    const Vector3 centre = Camera->Position();
    const Vector3 point{centre.x + c.offsetInScreens.x * 1080.0f, centre.y + c.offsetInScreens.y * 1920.0f,
                        0.0f};
    EXPECT_EQ(Camera->IsPointVisible(point, false), c.visible);
    EXPECT_EQ(Camera->IsPointVisible(point, true), c.visibleIgnoringSafeArea);
    EXPECT_EQ(Camera->IsVisibleOrCloseToVisible(point), c.nearVisible);
}

// AtTheScreenEdge lies exactly on a corner and counts as on screen, so the limits are inclusive.
// The near margin ends between 0.59 and 0.7 of a height from the centre, and before 0.65 of a
// width sideways.
INSTANTIATE_TEST_SUITE_P(
    Camera, VisibilityTest,
    ::testing::Values(VisibilityCase{"Centre", {0.0f, 0.0f}, true, true, true},
                      VisibilityCase{"InsideTheBand", {0.0f, 0.3125f}, true, true, true},
                      VisibilityCase{"FourTenthsUp", {0.0f, 0.4f}, false, true, true},
                      VisibilityCase{"AtTheScreenEdge", {0.5f, -0.5f}, false, true, true},
                      VisibilityCase{"NearlyOnScreen", {0.0f, -0.59f}, false, false, true},
                      VisibilityCase{"FarBelow", {0.0f, -0.7f}, false, false, false},
                      VisibilityCase{"FarAside", {0.65f, 0.0f}, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, PoppingWithoutAPushedCameraChangesNothing)
{
    EXPECT_FALSE(Camera->PopCamera(true));
    EXPECT_EQ(Camera->ActiveCamera(), EngineCamera);
}

// Pushing disables the camera that was active; popping enables it again and disables the removed
// one, so the two are not left enabled together.
TEST_F(CameraTest, AMiniGameCameraGoesOnTopAndComesOff)
{
    auto* race = Engine::GameObject::Create("Race Camera")->AddComponent<Engine::Camera>();
    Camera->PushCamera(race, true);
    EXPECT_EQ(Camera->ActiveCamera(), race);
    EXPECT_FALSE(EngineCamera->Enabled());
    EXPECT_TRUE(Camera->PopCamera(true));
    EXPECT_EQ(Camera->ActiveCamera(), EngineCamera);
    EXPECT_TRUE(EngineCamera->Enabled());
    EXPECT_FALSE(race->Enabled());
}

// ---- automatic scrolling -----------------------------------------------------------------------

class AutoScrollTest : public CameraTest
{
protected:
    void SetUp() override
    {
        CameraTest::SetUp();
        Camera->Initialize(Town, true);
        Scroller.Initialize(Camera);
    }
    float CameraY() const { return Camera->Position().y; }

    AutoScroller Scroller;
};

TEST_F(AutoScrollTest, AVisibleTargetEndsAtOnceWithoutMoving)
{
    const float before = CameraY();
    Scroller.ScrollToView({-1000.0f, before - 100.0f, 0.0f}, Town, false, false);
    EXPECT_FALSE(Scroller.IsAutoScrolling);
    EXPECT_FLOAT_EQ(CameraY(), before);
}

struct SpeedCase
{
    const char* name;
    float targetScreensBelow; // below the camera centre
    bool superFast;
    float frameSeconds;
    float expectedScreenHeightsPerSecond; // of the 960-pixel screen
};

class AutoScrollSpeedTest : public AutoScrollTest, public ::testing::WithParamInterface<SpeedCase>
{
};

TEST_P(AutoScrollSpeedTest, SpeedsAreLimitedAndLongFramesCountAsFiftyMilliseconds)
{
    const SpeedCase& c = GetParam();
    const float before = CameraY();
    // Ten screens down is 19200 units, at y -19160, which the town's bottom would clamp to -5000.
    // This area keeps the town's top, -100000 + 101000 = 1000, and is deep enough for each case.
    const Rect deep{Town.x, -100000.0f, Town.width, 101000.0f};
    // The near cases use 0.33 because it is just past the band: 633.6 units against 614.4. A
    // visible target would end the scroll with no speed to measure.
    Scroller.ScrollToView({-1000.0f, before - c.targetScreensBelow * 1920.0f, 0.0f}, deep, c.superFast,
                          false);
    ASSERT_TRUE(Scroller.IsAutoScrolling);
    EXPECT_FLOAT_EQ(CameraY(), before); // the first step has no time
    Scroller.Update(c.frameSeconds);
    // The limit keeps a stalled frame from throwing the camera far ahead: one second at 2.5 moves
    // 2.5 * 960 * 0.05 * 2 = 240 units, where a 0.02 s frame moves 96.
    const float seconds = std::min(c.frameSeconds, 0.05f);
    // Pixels per second times two units per pixel.
    EXPECT_NEAR(before - CameraY(), c.expectedScreenHeightsPerSecond * 960.0f * seconds * 2.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(AutoScroll, AutoScrollSpeedTest,
                         ::testing::Values(SpeedCase{"FarAtMostTwoAndAHalf", 10.0f, false, 0.02f, 2.5f},
                                           SpeedCase{"FarFastAtMostFifty", 10.0f, true, 0.02f, 50.0f},
                                           SpeedCase{"NearAtLeastAThird", 0.33f, false, 0.02f, 0.35f},
                                           SpeedCase{"NearFastAtLeastOneAndThreeQuarters", 0.33f, true, 0.02f,
                                                     1.75f},
                                           SpeedCase{"ALongFrame", 10.0f, false, 1.0f, 2.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoScrollTest, AFrameWithoutTimeKeepsTheScrollRunning)
{
    const float before = CameraY();
    Scroller.ScrollToView({-1000.0f, before - 3000.0f, 0.0f}, Town, false, false);
    Scroller.Update(0.0f);
    EXPECT_TRUE(Scroller.IsAutoScrolling);
    EXPECT_FLOAT_EQ(CameraY(), before);
}

// The scroll works towards visibility in the band, not just on the screen: with the target at
// -5000 the centre has to come down to about -4385. That is past -4040, where the screen's lower
// edge meets the town's bottom, so the view ends up reaching below the town.
TEST_F(AutoScrollTest, AFarTargetIsClampedToTheAreaAndTheScrollEasesOutThenEnds)
{
    Scroller.ScrollToView({5000.0f, -90000.0f, 0.0f}, Town, true, false);
    EXPECT_FLOAT_EQ(Scroller.Target().x, Town.XMax());
    EXPECT_FLOAT_EQ(Scroller.Target().y, Town.y);
    int frames = 0;
    while (Scroller.IsAutoScrolling && frames < 1000)
    {
        Scroller.Update(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_FALSE(Scroller.IsAutoScrolling);
    EXPECT_LT(frames, 1000);
    // The bottom of the area came into the visible band.
    EXPECT_LE(CameraY() - 0.32f * 1920.0f, Town.y + 1.0f);
}

TEST_F(AutoScrollTest, OnceTheTargetIsVisibleItEasesOutForAFifthOfASecond)
{
    const float before = CameraY();
    Scroller.ScrollToView({-1000.0f, before - 0.4f * 1920.0f, 0.0f}, Town, false, false);
    Scroller.Update(0.05f); // moves 0.35 screens/s: the target enters the band
    while (!Camera->IsPointVisible({-1000.0f, before - 0.4f * 1920.0f, 0.0f}, false))
        Scroller.Update(0.05f);
    // The timer still holds its full 0.2 s when the target comes into view. It then runs down by
    // the whole frame time, without the 0.05 s limit on movement: 0.2 - 0.1 - 0.15 is below zero.
    // One more Update follows before the scroll must be over.
    EXPECT_FLOAT_EQ(Scroller.Timer(), 0.2f);
    Scroller.Update(0.1f);
    EXPECT_TRUE(Scroller.IsAutoScrolling);
    Scroller.Update(0.15f);
    EXPECT_LT(Scroller.Timer(), 0.0f);
    Scroller.Update(0.01f);
    EXPECT_FALSE(Scroller.IsAutoScrolling);
}

// ---- world-map panning -------------------------------------------------------------------------

// A map camera of 600 x 1066.7 units over an area 2000 wide and 1000 tall: horizontal panning only.
class PanningTest : public CameraTest
{
protected:
    void SetUp() override
    {
        CameraTest::SetUp();
        Input = Engine::GameObject::Create("Input")->AddComponent<InputTouch>();
        Engine::GameObject* area = Engine::GameObject::Create("Camera Area");
        Area = area->AddComponent<Engine::BoxCollider2D>();
        Area->SetSize({2000.0f, 1000.0f});
        // The map's host, on the area the panning reads it from.
        Host = TestSupport::TestPortHost::Attach(*area);
        Camera->Initialize({0.0f, 0.0f, 600.0f, 1000.0f}, false);
        Panning.Activate(Camera, Input, Area);
    }

    InputTouch* Input = nullptr;
    Engine::BoxCollider2D* Area = nullptr;
    std::shared_ptr<TestSupport::TestPortHost> Host;
    CameraPanning Panning;
};

TEST_F(PanningTest, TheAllowedCentresKeepTheViewInsideTheArea)
{
    // The view's half height is the orthographic size, its half width that times the aspect.
    const float h = EngineCamera->OrthographicSize();
    // A height of 1000 gives h = 500 and w = 500 * 540 / 960 = 281.25, so the centre may move
    // 718.75 to either side. View and area are equally tall, which leaves only y 0. One pixel of
    // drag is 562.5 / 540 = 1.04 units.
    const float w = h * EngineCamera->Aspect();
    EXPECT_FLOAT_EQ(Panning.Min().x, -(1000.0f - w));
    EXPECT_FLOAT_EQ(Panning.Max().x, 1000.0f - w);
    EXPECT_FLOAT_EQ(Panning.Min().y, 0.0f);
    EXPECT_FLOAT_EQ(Panning.Max().y, 0.0f);
    EXPECT_FLOAT_EQ(Panning.DragMult(), w * 2.0f / 540.0f);
}

TEST_F(PanningTest, NinePixelsTapTheButtonElevenPixelsPan)
{
    // The threshold lies between 9 and 11 pixels. Past it the camera moves by the whole 11 pixels,
    // not just the excess, and against the finger, so the map follows the touch. The host is told
    // to ignore the coming release, which would otherwise count as a tap on the button.
    Input->InputUpdate.Invoke(State::BEGIN, {});
    Input->InputUpdate.Invoke(State::PROGRESS, {9.0f, 0.0f});
    EXPECT_FALSE(Panning.Dragging());
    EXPECT_FALSE(Host->IgnoreNextRelease());
    EXPECT_FLOAT_EQ(Camera->Position().x, 0.0f);
    Input->InputUpdate.Invoke(State::END, {});
    EXPECT_FALSE(Host->IgnoreNextRelease());

    Input->InputUpdate.Invoke(State::BEGIN, {});
    Input->InputUpdate.Invoke(State::PROGRESS, {11.0f, 0.0f});
    EXPECT_TRUE(Panning.Dragging());
    EXPECT_TRUE(Host->IgnoreNextRelease());
    EXPECT_FLOAT_EQ(Camera->Position().x, -11.0f * Panning.DragMult());
}

TEST_F(PanningTest, VerticalDragsDoNothingWhenTheAreaIsNotTallerThanTheView)
{
    // Vertical distance counts towards the threshold too, so the drag starts, but with both y
    // limits at 0 the camera stays put.
    Input->InputUpdate.Invoke(State::BEGIN, {});
    Input->InputUpdate.Invoke(State::PROGRESS, {0.0f, 50.0f});
    EXPECT_TRUE(Panning.Dragging());
    EXPECT_FLOAT_EQ(Camera->Position().y, 0.0f);
}

TEST_F(PanningTest, NothingPansWhileAScreenIsOpenAndTheMapReopensWhereItWasFirstShown)
{
    Host->ScreenOpen = [] { return true; };
    Input->InputUpdate.Invoke(State::BEGIN, {});
    Input->InputUpdate.Invoke(State::PROGRESS, {40.0f, 0.0f});
    EXPECT_FLOAT_EQ(Camera->Position().x, 0.0f);
    Host->ScreenOpen = {};
    Input->InputUpdate.Invoke(State::BEGIN, {});
    Input->InputUpdate.Invoke(State::PROGRESS, {40.0f, 0.0f});
    EXPECT_NE(Camera->Position().x, 0.0f);
    // Activating again drops the panned position, about -41.7 after the 40-pixel drag, and returns
    // to where the camera stood at the first activation.
    Panning.Deactivate();
    Panning.Activate(Camera, Input, Area);
    EXPECT_FLOAT_EQ(Camera->Position().x, 0.0f);
}

} // namespace
