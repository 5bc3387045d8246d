// GUI controls driven by pointer events through the event system and the graphic ray caster:
// buttons in canvas groups, transitions, toggles in groups, sliders, scroll views with inertia,
// and input fields on typed text.
#include "GuiFixture.h"

#include "engine/Core/Screen.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/InputField.h"
#include "engine/Gui/Label.h"
#include "engine/Gui/LayoutGroup.h"
#include "engine/Gui/Mask.h"
#include "engine/Gui/ScrollRect.h"
#include "engine/Gui/Scrollbar.h"
#include "engine/Gui/Slider.h"
#include "engine/Gui/Toggle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using Engine::RectTransform;
using Engine::Vector2;
using EngineTests::CaseName;
using EngineTests::GuiFixture;

// A box placed at canvas point (x, y) has its centre at screen point (540 + x, 960 + y), because
// the canvas origin is the middle of a 1080 x 1920 screen. The tests below work out their finger
// positions this way, so a change of screen size or canvas scale moves each target they aim at.
class GuiControlsTest : public GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        // The size comes before the canvas, so the first layout in Frame() already uses it. Half
        // of it, (540, 960), is the point most taps aim at.
        Engine::Screen::SetSize(1080, 1920); // a canvas unit is a pixel
        m_Canvas = MakeCanvas();
        Frame();
    }

    // The counter is captured by reference and not copied, so it must live for as long as clicks
    // can arrive. A local of the test body does, as the test sends no input after it ends.
    Engine::Button* MakeButton(const std::string& name, Engine::Transform& parent, Vector2 at,
                               int32_t& clicks)
    {
        // With at = (0, 0) the box covers x 440 to 640 and y 910 to 1010 on the screen. A tap must
        // fall inside that to count.
        RectTransform* rect = ColorBox(name, parent, at, {200.0f, 100.0f});
        auto* button = rect->GetGameObject().AddComponent<Engine::Button>();
        button->OnClick.Subscribe([&clicks] { ++clicks; });
        return button;
    }

    Engine::Canvas* m_Canvas = nullptr;
};

TEST_F(GuiControlsTest, AButtonClicksOnATap)
{
    int32_t clicks = 0;
    Engine::Button* button = MakeButton("Button", m_Canvas->GetTransform(), {0.0f, 0.0f}, clicks);
    Frame();
    Tap({540.0f, 960.0f});
    EXPECT_EQ(clicks, 1);
    // The point is 150 from the centre and the box reaches 100, so the tap misses by 50.
    Tap({540.0f + 150.0f, 960.0f});
    EXPECT_EQ(clicks, 1) << "beside it";
    button->SetInteractable(false);
    // This is the point that counted a click above, so the unchanged count comes from the flag and
    // not from a missed target.
    Tap({540.0f, 960.0f});
    EXPECT_EQ(clicks, 1) << "not interactable";
}

// A button mirrored by a negative scale (a left-pointing arrow drawn from a right one) still
// takes its taps; one turned half round about y shows its back and takes none.
TEST_F(GuiControlsTest, AMirroredButtonClicksAndATurnedAwayOneDoesNot)
{
    int32_t mirroredClicks = 0;
    int32_t turnedClicks = 0;
    Engine::Button* mirrored = MakeButton("Mirrored", m_Canvas->GetTransform(), {0.0f, 0.0f}, mirroredClicks);
    // A scale of -1 in x flips the box about its centre, so it covers the same pixels as before,
    // but its corners now run the other way round on the screen. A hit test that judged the facing
    // by corner order alone would reject it.
    mirrored->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    Engine::Button* turned = MakeButton("Turned", m_Canvas->GetTransform(), {0.0f, 400.0f}, turnedClicks);
    // Half a turn about y also swaps left and right, so the outline is the same as with the
    // mirrored scale. What differs is the z axis, which now points the other way, and that alone
    // must decide that the tap is refused.
    turned->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    Frame();
    Tap({540.0f, 960.0f});
    // The turned button is centred at y 1360, well clear of the mirrored one, so each tap can
    // reach one button at most.
    Tap({540.0f, 960.0f + 400.0f});
    EXPECT_EQ(mirroredClicks, 1);
    EXPECT_EQ(turnedClicks, 0);
}

// A popup's buttons sit in a group the screen switches off while another screen covers it.
TEST_F(GuiControlsTest, AButtonInANonInteractableCanvasGroupIgnoresAClick)
{
    RectTransform* screen = RectTransform::Create("Screen", &m_Canvas->GetTransform());
    screen->SetStretched(0.0f, 0.0f, 0.0f, 0.0f);
    // The outer group is the one that gets switched off. The button hangs two levels below it, so
    // the state has to pass through the nested group to reach the button.
    auto* outer = screen->GetGameObject().AddComponent<Engine::CanvasGroup>();
    RectTransform* panel = RectTransform::Create("Panel", &screen->GetTransform());
    panel->GetGameObject().AddComponent<Engine::CanvasGroup>(); // nested, interactable itself
    int32_t clicks = 0;
    Engine::Button* button = MakeButton("Ok", panel->GetTransform(), {0.0f, 0.0f}, clicks);
    Frame();
    // The group changes after a frame has run with everything interactable, so a state worked out
    // once at creation and kept would fail here.
    outer->SetInteractable(false);
    Tap({540.0f, 960.0f});
    EXPECT_EQ(clicks, 0);
    // The button's own flag was not touched. IsInteractable() gives the effective answer, with the
    // groups above counted in.
    EXPECT_FALSE(button->IsInteractable());
    // The look is read after one more frame, which gives the button time to take up the disabled
    // state.
    Frame();
    EXPECT_EQ(button->CurrentSelectionState(), Engine::Selectable::SelectionState::Disabled)
        << "it looks disabled too";
    // Switching the group on again is enough to bring the clicks back; nothing has to be set on
    // the button itself.
    outer->SetInteractable(true);
    Tap({540.0f, 960.0f});
    EXPECT_EQ(clicks, 1);
}

// Both buttons have the same size and centre, so the order of the siblings and the group's flag
// are all that decide who gets the tap.
TEST_F(GuiControlsTest, AGroupThatDoesNotBlockRaycastsLetsTapsThroughToWhatIsBehind)
{
    int32_t back = 0;
    int32_t front = 0;
    MakeButton("Back", m_Canvas->GetTransform(), {0.0f, 0.0f}, back);
    RectTransform* overlay = RectTransform::Create("Overlay", &m_Canvas->GetTransform());
    overlay->SetStretched(0.0f, 0.0f, 0.0f, 0.0f);
    auto* group = overlay->GetGameObject().AddComponent<Engine::CanvasGroup>();
    // The front button is a child of the overlay, which was created after the back button and so
    // comes later in the canvas.
    MakeButton("Front", overlay->GetTransform(), {0.0f, 0.0f}, front);
    Frame();
    Tap({540.0f, 960.0f});
    EXPECT_EQ(front, 1) << "the later sibling is in front";
    EXPECT_EQ(back, 0);
    // The flag takes the overlay's whole subtree out of the ray cast. The front button stays
    // visible and interactable, yet the same tap now lands on the one behind: front stays at 1 and
    // back goes from 0 to 1.
    group->SetBlocksRaycasts(false);
    Tap({540.0f, 960.0f});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
}

struct TransitionCase
{
    std::string name;
    Engine::Transition transition;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const TransitionCase& c, std::ostream* out)
{
    *out << c.name;
}

// The base is a plain fixture and not a TestWithParam, so the parameter interface is mixed in here
// to supply GetParam().
class TransitionTest : public GuiControlsTest, public ::testing::WithParamInterface<TransitionCase>
{
};

// Pressed, the button shows it; released, it looks as before; disabled, it shows that.
TEST_P(TransitionTest, ShowsPressedAndDisabled)
{
    int32_t clicks = 0;
    Engine::Button* button = MakeButton("Button", m_Canvas->GetTransform(), {0.0f, 0.0f}, clicks);
    auto* image = button->GetComponent<Engine::Image>();
    const Engine::SpritePtr pressed = Engine::Sprite::FromSvg(
        "Pressed",
        "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' height='4'/></svg>");
    button->SetTransition(GetParam().transition);
    // The second entry is the sprite for the pressed state. All three kinds of transition get it,
    // but the SpriteSwap case alone may show it.
    button->SetSpriteState({nullptr, pressed, nullptr, nullptr});
    Engine::ColorBlock colors;
    // With no fade the tint is at its target within the single frame that follows the press. A
    // longer fade would have the check on 0.78 read a value halfway.
    colors.fadeDuration = 0.0f;
    button->SetColors(colors);
    // One value for each kind of transition: the tint's red, the sprite shown and the scale in x.
    // The captures are references, so each call reads the state at that moment.
    const auto look = [&]
    {
        return std::tuple(image->TransitionTint().r, image->ActiveSprite().get(),
                          button->GetTransform().LocalScale().x);
    };
    Frame();
    const auto normal = look();
    // The finger goes down and stays down, unlike in Tap(), so the pressed look can be read before
    // the release.
    Engine::Input::FingerDown(0, {540.0f, 960.0f});
    Frame();
    const auto down = look();
    // Tuples differ as soon as one part differs, so this holds for each kind. The switch then
    // checks that the right part changed, by the right amount.
    EXPECT_NE(down, normal);
    switch (GetParam().transition)
    {
    case Engine::Transition::ColorTint:
        // The colour block is the default one apart from its fade, so 0.78 is the default pressed
        // tint.
        EXPECT_FLOAT_EQ(std::get<0>(down), 0.78f);
        break;
    case Engine::Transition::SpriteSwap:
        EXPECT_EQ(std::get<1>(down), pressed.get());
        break;
    default:
        EXPECT_FLOAT_EQ(std::get<2>(down), 0.93f);
        break;
    }
    Engine::Input::FingerUp(0, {540.0f, 960.0f});
    Frame();
    // This compares all three parts exactly. A scale that came back to 0.999 and not to its old
    // value would fail.
    EXPECT_EQ(look(), normal);
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TransitionTest,
                         ::testing::Values(TransitionCase{"ColorTint", Engine::Transition::ColorTint},
                                           TransitionCase{"SpriteSwap", Engine::Transition::SpriteSwap},
                                           TransitionCase{"Scale", Engine::Transition::Scale}),
                         CaseName());

TEST_F(GuiControlsTest, ToggleGroupKeepsOneOn)
{
    // The group can sit on any object the test likes, here the canvas; the toggles join it through
    // SetGroup() and not by being its children.
    auto* group = m_Canvas->GetGameObject().AddComponent<Engine::ToggleGroup>();
    std::vector<Engine::Toggle*> toggles;
    std::vector<std::string> changes;
    for (int32_t i = 0; i < 3; ++i)
    {
        // The centres are at -300, 0 and 300, so on the screen at x 240, 540 and 840, with gaps of
        // 100 between the boxes.
        RectTransform* rect = ColorBox("Toggle" + std::to_string(i), m_Canvas->GetTransform(),
                                       {-300.0f + 300.0f * static_cast<float>(i), 0.0f}, {200.0f, 100.0f});
        auto* toggle = rect->GetGameObject().AddComponent<Engine::Toggle>();
        toggle->SetGroup(group);
        // The index is captured by value because the loop variable is gone by the time the event
        // fires; the list is shared by reference. An entry such as "2+" means that toggle 2 went
        // on.
        toggle->OnValueChanged.Subscribe([&changes, i](bool on)
                                         { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(toggle);
    }
    // A change made from code raises the event as well, which gives the first entry, "0+".
    toggles[0]->SetIsOn(true);
    Frame();
    Tap({540.0f + 300.0f, 960.0f});
    // The order matters: the toggle that was on reports off before the tapped one reports on, so a
    // listener does not hear of two being on at once.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    Tap({540.0f + 300.0f, 960.0f});
    EXPECT_TRUE(toggles[2]->IsOn()) << "the one on cannot be switched off in a group without switch-off";
    group->SetAllowSwitchOff(true);
    // The same tap that was refused above now works, and leaves the group with none on.
    Tap({540.0f + 300.0f, 960.0f});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(GuiControlsTest, AToggleShowsItsCheckMarkWhileOn)
{
    RectTransform* rect = ColorBox("Toggle", m_Canvas->GetTransform(), {}, {100.0f, 100.0f});
    auto* toggle = rect->GetGameObject().AddComponent<Engine::Toggle>();
    Engine::RectTransform* check = ColorBox("Check", rect->GetTransform(), {}, {60.0f, 60.0f});
    // Without a transition the check mark's alpha jumps between 0 and 1, so it can be compared
    // right after the tap with no frames for a fade.
    toggle->SetToggleTransition(Engine::Toggle::ToggleTransition::None);
    toggle->SetCheckGraphic(check->GetGraphic());
    // No frame has run yet: handing over the graphic applies the toggle's off state to it at once.
    EXPECT_FLOAT_EQ(check->GetGraphic()->DrawColor().a, 0.0f);
    Frame();
    Tap({540.0f, 960.0f}); // the check mark is a child: the tap finds the toggle above it
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FLOAT_EQ(check->GetGraphic()->DrawColor().a, 1.0f);
}

TEST_F(GuiControlsTest, ASliderJumpsToThePressAndFollowsTheDrag)
{
    RectTransform* track = ColorBox("Slider", m_Canvas->GetTransform(), {0.0f, 0.0f}, {400.0f, 40.0f});
    auto* slider = track->GetGameObject().AddComponent<Engine::Slider>();
    // The area spans the whole track. The fill inside it is sized by the slider, so the fill's
    // width is measured against the full 400.
    RectTransform* area = RectTransform::Create("Fill Area", &track->GetTransform());
    area->SetStretched(0.0f, 0.0f, 0.0f, 0.0f);
    RectTransform* fill = ColorBox("Fill", area->GetTransform(), {}, {0.0f, 0.0f});
    fill->SetStretched(0.0f, 0.0f, 0.0f, 0.0f);
    slider->SetFillRect(fill);
    slider->SetRange(0.0f, 10.0f);
    std::vector<float> values;
    slider->OnValueChanged.Subscribe([&values](float v) { values.push_back(v); });
    Frame();
    // The track runs from x 340 to 740 on the screen.
    Tap({340.0f + 300.0f, 960.0f});
    // The press is 300 along a track of 400, and 0.75 of the range 0 to 10 is 7.5.
    EXPECT_NEAR(slider->Value(), 7.5f, 1e-3f);
    Frame();
    // The fill is 0.75 of 400 wide. The frame before this lets the layout settle first.
    EXPECT_NEAR(fill->Size().x, 300.0f, 1e-3f) << "the fill reaches the value";
    // The drag starts on the track at 100 and ends 50 past its right end, so the value must be
    // clamped and not run on to 11.25.
    Swipe({340.0f + 100.0f, 960.0f}, {340.0f + 450.0f, 960.0f}, 5);
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f) << "held at the end";
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
    // The first event already carries the value under the finger, so the press jumps there in one
    // step. The comparison is exact because 300 / 400 and 7.5 have exact float values.
    EXPECT_EQ(values.front(), 7.5f);
}

// A list of 20 rows of 100 in a viewport of 400 x 300, dragged up fast and let go.
class ScrollViewTest : public GuiControlsTest
{
protected:
    // The base setup must run first, as it makes the canvas that the viewport hangs on. On the
    // screen the viewport covers x 340 to 740 and y 810 to 1110.
    void SetUp() override
    {
        GuiControlsTest::SetUp();
        m_Viewport = ColorBox("Viewport", m_Canvas->GetTransform(), {0.0f, 0.0f}, {400.0f, 300.0f});
        m_Viewport->GetGameObject().AddComponent<Engine::Mask>();
        m_Scroll = m_Viewport->GetGameObject().AddComponent<Engine::ScrollRect>();
        m_Content = RectTransform::Create("Content", &m_Viewport->GetTransform());
        // Anchored along the viewport's top edge with its pivot at the top, the content grows
        // downwards. Its anchored y is then 0 at the start of the list and rises as the list moves
        // up.
        m_Content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        m_Content->SetPivot({0.5f, 1.0f});
        m_Content->SetSizeDelta({0.0f, 0.0f});
        // Without this the layout group could share out spare height among the rows; each is to
        // keep its preferred 100.
        m_Content->GetGameObject().AddComponent<Engine::VerticalLayoutGroup>()->ChildForceExpandHeight =
            false;
        // The fitter sets the content's height to the sum of the rows, 20 x 100 = 2000. The width
        // is left to the anchors.
        m_Content->GetGameObject().AddComponent<Engine::ContentSizeFitter>(
            Engine::ContentSizeFitter::FitMode::Unconstrained,
            Engine::ContentSizeFitter::FitMode::PreferredSize);
        for (int32_t i = 0; i < 20; ++i)
        {
            RectTransform* row = ColorBox("Row" + std::to_string(i), m_Content->GetTransform(), {}, {});
            // The rows are created with no size. Their height comes from this element and their
            // width from the layout group.
            row->GetGameObject().AddComponent<Engine::LayoutElement>()->PreferredHeight = 100.0f;
            row->GetGameObject().AddComponent<Engine::Button>()->OnClick.Subscribe([this, i]
                                                                                   { m_Clicked = i; });
        }
        m_Scroll->SetContent(m_Content);
        m_Scroll->SetHorizontal(false);
        Frame();
    }

    // How far the list has been scrolled: 0 at the start, 2000 - 300 = 1700 at the end, negative
    // when pulled past the start.
    float Offset() const { return m_Content->AnchoredPosition().y; }

    RectTransform* m_Viewport = nullptr;
    RectTransform* m_Content = nullptr;
    Engine::ScrollRect* m_Scroll = nullptr;
    // -1 stands for no click. A test that checks for a missing click after an earlier one has to
    // set it back first.
    int32_t m_Clicked = -1;
};

TEST_F(ScrollViewTest, FlingsOnWithInertiaAfterTheRelease)
{
    EXPECT_FLOAT_EQ(m_Content->Size().y, 2000.0f);
    Swipe({540.0f, 900.0f}, {540.0f, 1020.0f}, 4); // 120 up in 4 frames: 1800 per second
    EXPECT_EQ(m_Clicked, -1) << "a drag is no click";
    const float released = Offset();
    EXPECT_GT(released, 100.0f);
    EXPECT_GT(m_Scroll->Velocity().y, 500.0f);
    float previous = released;
    // Infinity lets the first step pass the "slowing down" check, as there is no earlier step to
    // compare it with.
    float previousStep = INFINITY;
    for (int32_t i = 0; i < 20; ++i)
    {
        Frame(1.0 / 60.0);
        const float step = Offset() - previous;
        EXPECT_GT(step, 0.0f) << "still gliding at frame " << i;
        // Each step must be smaller than the one before, so a glide at constant speed fails just
        // as a sudden stop does in the check above.
        EXPECT_LT(step, previousStep) << "slowing down at frame " << i;
        previous = Offset();
        previousStep = step;
    }
    // The limit of 600 frames, 10 seconds, keeps the test from hanging if the speed does not reach
    // zero; the check that follows then reports it.
    for (int32_t i = 0; i < 600 && m_Scroll->Velocity().y != 0.0f; ++i)
        Frame(1.0 / 60.0);
    EXPECT_EQ(m_Scroll->Velocity().y, 0.0f) << "it comes to rest";
    EXPECT_LE(Offset(), 1700.0f + 0.5f) << "within the content's end";
}

TEST_F(ScrollViewTest, PulledPastTheStartItSpringsBack)
{
    Swipe({540.0f, 1000.0f}, {540.0f, 800.0f}, 10); // pulls the top of the list down
    EXPECT_LT(Offset(), 0.0f) << "let out past the start";
    EXPECT_GT(Offset(), -200.0f) << "but less than the pull (rubber band)";
    // One second is given for the way back, and the list must end within half a unit of its start.
    Frames(60, 1.0 / 60.0);
    EXPECT_NEAR(Offset(), 0.0f, 0.5f);
}

TEST_F(ScrollViewTest, ClipsTapsToTheViewportAndScrollsToARow)
{
    // Row 0 covers y 1010 to 1110 on the screen, and the tap hits its middle at 1060.
    Tap({540.0f, 960.0f + 100.0f}); // the first row, at the viewport's top
    EXPECT_EQ(m_Clicked, 0) << "row 0 lies 150 to 50 above the centre";
    m_Clicked = -1;
    // Row 3 would cover y 710 to 810, so 760 is its middle. The row is there and has a button; the
    // viewport, which ends at 810, is what keeps the tap away.
    Tap({540.0f, 960.0f - 200.0f}); // row 3 lies below the viewport
    EXPECT_EQ(m_Clicked, -1) << "content outside the viewport takes no tap";
    m_Scroll->ScrollTo(*RectTransform::Of(m_Content->GetTransform().GetChild(7)->GetGameObject()));
    // Row 7 starts 7 x 100 below the top of the list. That is less than the limit of 1700, so the
    // row can come to the very top of the viewport.
    EXPECT_FLOAT_EQ(Offset(), 700.0f);
    Frame();
    Tap({540.0f, 960.0f + 100.0f});
    EXPECT_EQ(m_Clicked, 7);
    // The normalized position runs against the offset: 1 is the start of the list and 0 its end.
    m_Scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(Offset(), 1700.0f) << "the end of the list";
    EXPECT_FLOAT_EQ(m_Scroll->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollViewTest, AScrollbarFollowsAndMovesTheContent)
{
    RectTransform* track = ColorBox("Scrollbar", m_Canvas->GetTransform(), {250.0f, 0.0f}, {20.0f, 300.0f});
    auto* bar = track->GetGameObject().AddComponent<Engine::Scrollbar>();
    // Bottom to top puts value 1 at the top of the track, which matches the scroll view's
    // normalized position of 1 at the start of the list.
    bar->SetDirection(Engine::SlideDirection::BottomToTop);
    RectTransform* handle = ColorBox("Handle", track->GetTransform(), {}, {});
    handle->SetStretched(0.0f, 0.0f, 0.0f, 0.0f);
    bar->SetHandleRect(handle);
    m_Scroll->SetVerticalScrollbar(bar);
    Frame();
    EXPECT_FLOAT_EQ(bar->Size(), 300.0f / 2000.0f);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f) << "at the top";
    bar->SetValue(0.5f);
    // Halfway between 1 and 0 is half of the 1700 that can be scrolled. The content moves at once,
    // with no frame in between.
    EXPECT_FLOAT_EQ(Offset(), 850.0f);
    // The handle (45 high on a track of 300, at the top) dragged 51 down: its centre follows the
    // finger, 255 of travel for the whole list.
    bar->SetValue(1.0f);
    Frame();
    // The handle covers y 1065 to 1110, so the press lands on it, 0.5 below its centre. Its travel
    // is 300 - 45 = 255, and 51 / 255 = 0.2 takes the value from 1 to 0.8. Jumping to the finger
    // would shift that by about 0.002, more than the tolerance.
    Swipe({790.0f, 1087.0f}, {790.0f, 1087.0f - 51.0f}, 3);
    EXPECT_NEAR(bar->Value(), 0.8f, 1e-3f);
    EXPECT_NEAR(Offset(), 340.0f, 0.5f);
}

struct LimitCase
{
    std::string name;
    // Counted in UTF-16 units, neither in bytes nor in characters.
    int32_t limit;
    std::vector<std::string> typed; // one entry per frame
    std::string expected;           // as long as the limit allows
};

void PrintTo(const LimitCase& c, std::ostream* out)
{
    *out << c.name;
}

class InputFieldLimitTest : public GuiControlsTest, public ::testing::WithParamInterface<LimitCase>
{
};

TEST_P(InputFieldLimitTest, StopsAtItsCharacterLimit)
{
    const LimitCase& c = GetParam();
    RectTransform* rect = ColorBox("Field", m_Canvas->GetTransform(), {}, {400.0f, 80.0f});
    auto* field = rect->GetGameObject().AddComponent<Engine::InputField>();
    field->SetCharacterLimit(c.limit);
    auto* label =
        RectTransform::Create("Text", &rect->GetTransform())->GetGameObject().AddComponent<Engine::Label>();
    field->SetTextComponent(label);
    std::vector<std::string> changes;
    field->OnValueChanged.Subscribe([&changes](const std::string& text) { changes.push_back(text); });
    Frame();
    Tap({540.0f, 960.0f});
    // Typed text goes to the focused field, so without focus the checks below would fail for a
    // misleading reason; the test stops here.
    ASSERT_TRUE(field->IsFocused());
    for (const std::string& text : c.typed)
    {
        Engine::Input::TypeText(text);
        Frame();
    }
    EXPECT_EQ(field->Text(), c.expected);
    EXPECT_LE(Engine::InputField::Utf16Length(field->Text()), static_cast<size_t>(c.limit));
    // Calling back() on an empty vector is undefined, so this has to stop the test.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), c.expected);
    // The expected text already fills the limit in each case, so none of the three added letters
    // may stay.
    field->SetText(c.expected + "xyz");
    EXPECT_EQ(field->Text(), c.expected) << "a text set from code is cut too";
}

// Traced for the last case: the tab and the control byte go, leaving "ab"; the lone lead byte is
// dropped and not joined to the next frame's bytes; the two-byte letter and "z" then make four
// units. When adding cases, mind that a hex escape swallows hex digits that follow it, so a letter
// from a to f needs a split literal.
INSTANTIATE_TEST_SUITE_P(
    Limits, InputFieldLimitTest,
    ::testing::Values(
        LimitCase{"TypedAtOnce", 5, {"abcdefgh"}, "abcde"},
        LimitCase{"FrameByFrame", 3, {"a", "b", "c", "d"}, "abc"},
        // An emoji is two UTF-16 units: with one unit left it does not fit.
        LimitCase{"SurrogatePairs", 4, {"ab", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}, "ab\xF0\x9F\x98\x80"},
        LimitCase{"ControlsAndBrokenBytesDropped", 4, {"a\tb\x01", "\xC3", "\xC3\xA9z"}, "ab\xC3\xA9z"}),
    CaseName());

TEST_F(GuiControlsTest, AnInputFieldEditsAtItsCaretAndEndsOnReturnOrATapElsewhere)
{
    RectTransform* rect = ColorBox("Field", m_Canvas->GetTransform(), {0.0f, 200.0f}, {400.0f, 80.0f});
    auto* field = rect->GetGameObject().AddComponent<Engine::InputField>();
    field->SetText("Kaptain");
    std::vector<std::string> ended;
    field->OnEndEdit.Subscribe([&ended](const std::string& text) { ended.push_back(text); });
    Frame();
    Tap({540.0f, 1160.0f});
    ASSERT_TRUE(field->IsFocused());
    // Home and Delete remove the "K" and leave the caret at the front, where the "C" then goes in.
    // End and Backspace take off the last letter, which gives "Captai".
    Engine::Input::PressEditKey(Engine::EditKey::Home);
    Engine::Input::PressEditKey(Engine::EditKey::Delete);
    Frame();
    Engine::Input::TypeText("C");
    Frame();
    Engine::Input::PressEditKey(Engine::EditKey::End);
    Engine::Input::PressEditKey(Engine::EditKey::Backspace);
    Frame();
    // The letter and Return arrive in the same frame. If keys were handled before text, the edit
    // would end without the "n".
    Engine::Input::TypeText("n");
    Engine::Input::PressEditKey(Engine::EditKey::Return);
    Frame();
    EXPECT_EQ(field->Text(), "Captain") << "text and keys in the order they came";
    EXPECT_EQ(ended, (std::vector<std::string>{"Captain"}));
    EXPECT_FALSE(field->IsFocused());
    Tap({540.0f, 1160.0f});
    // The field covers x 340 to 740 and y 1120 to 1200, so this tap is outside it. It ends the
    // edit and raises the event a second time, although the text has not changed.
    Tap({100.0f, 100.0f}); // elsewhere
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended.size(), 2u);
    Engine::Input::TypeText("x");
    Frame();
    EXPECT_EQ(field->Text(), "Captain") << "an unfocused field takes no text";
}

} // namespace
