// GUI layout: canvas scaling, anchors and margins across screen sizes, safe areas, layout groups
// and size fitters, moves made on the transform, and the rectangle tweens.
#include "GuiFixture.h"

#include "engine/Core/Screen.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/LayoutGroup.h"
#include "engine/Gui/SafeArea.h"
#include "engine/Tween/Tweens.h"

#include <gtest/gtest.h>

namespace
{

using Engine::RectTransform;
using Engine::Vector2;
using EngineTests::CaseName;
using EngineTests::GuiFixture;

// Slack in pixels for edges that went through scaling or layout arithmetic. The smallest margin
// checked with it is 10 pixels, so an edge that ignores its padding or inset still fails.
constexpr float kTolerance = 0.01f;

// gtest takes the suite name from the class, so the plain tests share this one, while each
// parameterised suite below needs its own class that also carries the parameter type.
class GuiLayoutTest : public GuiFixture
{
};

// One screen the layout must adapt to: its size in pixels, how the scaler weighs width against
// height, and the scale that must come out of it for a reference of 1080 x 1920.
struct ScreenCase
{
    std::string name;
    int32_t width;
    int32_t height;
    // 0 scales by the width alone, 1 by the height alone, and values between blend the two ratios.
    float match;
    // Written by hand rather than computed with the scaler's formula, so that the test doesn't
    // repeat a mistake made there. It also turns canvas units into the pixel positions expected.
    float scale; // screen pixels per canvas unit
};

// gtest finds this overload by argument-dependent lookup and prints the case by its name when a
// test fails; without it the report would show the raw bytes of the struct.
void PrintTo(const ScreenCase& c, std::ostream* out)
{
    *out << c.name;
}

// The parameter decides only the second screen size and the match; the first layout is made on the
// same 540 x 960 screen in each run.
class AnchorMarginTest : public GuiFixture, public ::testing::WithParamInterface<ScreenCase>
{
};

// A panel stretched with margins keeps them (in canvas units, so in pixels they scale with the
// canvas), and a badge pinned to the top right corner keeps its distance from it.
TEST_P(AnchorMarginTest, StretchedAndPinnedChildrenKeepTheirMargins)
{
    // The hierarchy is canvas, panel, badge, so the badge's position depends on the panel having
    // been laid out for the new screen first.
    const ScreenCase& c = GetParam();
    Engine::Screen::SetSize(540, 960);
    Engine::Canvas* canvas = MakeCanvas({1080.0f, 1920.0f}, c.match);
    RectTransform* panel = RectTransform::Create("Panel", &canvas->GetTransform());
    // The margins go left, bottom, right, top, as the corner checks show: 60 is measured up from
    // the bottom and 100 down from the top.
    panel->SetStretched(40.0f, 60.0f, 40.0f, 100.0f);
    RectTransform* badge = RectTransform::Create("Badge", &panel->GetTransform());
    badge->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    // With the pivot in the same corner as the anchors, the anchored position is the gap between
    // the two top right corners. With a centred pivot, half the badge's size would enter into it.
    badge->SetPivot({1.0f, 1.0f});
    badge->SetSizeDelta({120.0f, 80.0f});
    badge->SetAnchoredPosition({-10.0f, -20.0f});
    Engine::Canvas::ForceUpdateCanvases(); // first laid out at 540 x 960

    // Nothing is set on the panel or the badge after this resize, so the checks prove that the
    // layout already made is worked out anew from the anchors, not kept from the first pass.
    Engine::Screen::SetSize(c.width, c.height);
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
    // The canvas measures itself in its own units: 540 pixels at scale 0.5 are 1080 units, and
    // 2340 pixels at scale 1 are 2340 units, so a taller screen gives more room, not larger
    // content.
    const Vector2 canvasSize = canvas->Size();
    EXPECT_NEAR(canvasSize.x, static_cast<float>(c.width) / c.scale, 0.05f);
    EXPECT_NEAR(canvasSize.y, static_cast<float>(c.height) / c.scale, 0.05f);
    // 80 is the left and right margins together (40 + 40), 160 the bottom and top ones (60 + 100).
    EXPECT_NEAR(panel->Size().x, canvasSize.x - 80.0f, 0.05f);
    EXPECT_NEAR(panel->Size().y, canvasSize.y - 160.0f, 0.05f);

    // The corners run clockwise from the bottom left: 0 is bottom left, 1 top left, 2 top right.
    // Corners 0 and 2 are therefore enough to fix the whole rectangle.
    const auto corners = panel->WorldCorners(); // screen pixels for an overlay canvas
    EXPECT_NEAR(corners[0].x, 40.0f * c.scale, 0.05f);
    EXPECT_NEAR(corners[0].y, 60.0f * c.scale, 0.05f);
    EXPECT_NEAR(corners[2].x, static_cast<float>(c.width) - 40.0f * c.scale, 0.05f);
    EXPECT_NEAR(corners[2].y, static_cast<float>(c.height) - 100.0f * c.scale, 0.05f);
    const auto badgeCorners = badge->WorldCorners();
    // Measured from the panel's corner, not the screen's: at scale 0.5 the panel's right edge is
    // at 540 - 20 = 520 and the badge's at 520 - 5 = 515.
    EXPECT_NEAR(badgeCorners[2].x, corners[2].x - 10.0f * c.scale, 0.05f);
    EXPECT_NEAR(badgeCorners[2].y, corners[2].y - 20.0f * c.scale, 0.05f);
    EXPECT_NEAR(badgeCorners[2].x - badgeCorners[0].x, 120.0f * c.scale, 0.05f);
}

// By width, 1080 / 1080 gives 1; by height, 2340 / 1920 gives 1.21875. Half way on 1200 x 1920 the
// ratios are 1.1111 and 1, and the expected 1.0540925 is their geometric mean, the square root of
// 1.1111. A plain average would give 1.0556, which the tolerance of 1e-4 tells apart.
INSTANTIATE_TEST_SUITE_P(Screens, AnchorMarginTest,
                         ::testing::Values(ScreenCase{"Reference540x960", 540, 960, 0.0f, 0.5f},
                                           ScreenCase{"Tall1080x2340ByWidth", 1080, 2340, 0.0f, 1.0f},
                                           ScreenCase{"Tall1080x2340ByHeight", 1080, 2340, 1.0f,
                                                      2340.0f / 1920.0f},
                                           ScreenCase{"Wide1200x1920HalfWay", 1200, 1920, 0.5f, 1.0540925f}),
                         CaseName());

TEST_F(GuiLayoutTest, ConstantPixelSizeKeepsItsScale)
{
    Engine::Screen::SetSize(800, 600);
    Engine::Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetComponent<Engine::CanvasScaler>();
    // In this mode the scale is the number set here and the reference resolution given by
    // MakeCanvas plays no part: 800 x 600 pixels at scale 2 leave 400 x 300 units.
    scaler->UiScaleMode = Engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->ScaleFactor = 2.0f;
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    EXPECT_FLOAT_EQ(canvas->Size().x, 400.0f);
    EXPECT_FLOAT_EQ(canvas->Size().y, 300.0f);
}

// One choice of axes for the safe area component and the rectangle the panel must then cover.
struct SafeCase
{
    std::string name;
    int32_t axes;
    // Given as x, y, width and height, so {20, 40, 1040, 2220} reaches to x = 1060 and y = 2260,
    // which leaves the 80 pixels of the notch below 2340.
    Engine::Rect expected; // in screen pixels
};

void PrintTo(const SafeCase& c, std::ostream* out)
{
    *out << c.name;
}

class SafeAreaTest : public GuiFixture, public ::testing::WithParamInterface<SafeCase>
{
};

// A notch of 80 pixels at the top and a bar of 40 at the bottom, and 20 pixels of rounded corners
// at the sides: the panel covers what is left, on the axes it looks after.
TEST_P(SafeAreaTest, InsetsItsRectangleToTheSafeArea)
{
    const SafeCase& c = GetParam();
    // The screen is as wide as the reference and MakeCanvas scales by width, so the scale is 1 and
    // canvas units equal pixels.
    Engine::Screen::SetSize(1080, 2340);
    Engine::Screen::SetSafeArea({20.0f, 40.0f, 1040.0f, 2220.0f});
    Engine::Canvas* canvas = MakeCanvas();
    RectTransform* panel = RectTransform::Create("Safe", &canvas->GetTransform());
    panel->SetStretched(0.0f, 0.0f, 0.0f, 0.0f);
    panel->GetGameObject().AddComponent<Engine::SafeArea>(c.axes);
    // The inset is made while a frame runs, so the corners may be read only after one.
    Frame();
    const auto corners = panel->WorldCorners();
    EXPECT_NEAR(corners[0].x, c.expected.x, kTolerance);
    EXPECT_NEAR(corners[0].y, c.expected.y, kTolerance);
    EXPECT_NEAR(corners[2].x, c.expected.XMax(), kTolerance);
    EXPECT_NEAR(corners[2].y, c.expected.YMax(), kTolerance);

    // The area changes (the phone turned its notch away): the panel follows by itself.
    Engine::Screen::SetSafeArea({0.0f, 0.0f, 1080.0f, 2340.0f});
    Frame();
    // With the full screen as the safe area the top edge must be at 2340 whatever the axes. For
    // the cases that inset vertically it has to move up there from 2260.
    EXPECT_NEAR(panel->WorldCorners()[2].y, 2340.0f, kTolerance);
}

// An axis that is not looked after keeps the full screen extent: the vertical case still runs from
// x = 0 to 1080.
INSTANTIATE_TEST_SUITE_P(
    Axes, SafeAreaTest,
    ::testing::Values(SafeCase{"Both", Engine::SafeArea::Both, {20.0f, 40.0f, 1040.0f, 2220.0f}},
                      SafeCase{"VerticalOnly", Engine::SafeArea::Vertical, {0.0f, 40.0f, 1080.0f, 2220.0f}},
                      SafeCase{"None", Engine::SafeArea::None, {0.0f, 0.0f, 1080.0f, 2340.0f}}),
    CaseName());

TEST_F(GuiLayoutTest, OffsetsAnchoredPositionAndSizeAgree)
{
    Engine::Screen::SetSize(1080, 1920);
    Engine::Canvas* canvas = MakeCanvas();
    RectTransform* rect = RectTransform::Create("Rect", &canvas->GetTransform());
    // The anchors span the left half of the canvas over its full height, a box of 540 x 1920 that
    // the offsets are measured from.
    rect->SetAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    Engine::Canvas::ForceUpdateCanvases();
    rect->SetOffsetMin({10.0f, 20.0f});
    rect->SetOffsetMax({-30.0f, -40.0f});
    // The minimum offset moves the lower left corner in by 10 and 20, the maximum offset the upper
    // right one by 30 and 40. The width is 540 - 10 - 30 = 500 and the height 1920 - 20 - 40 =
    // 1860, readable without another layout pass.
    EXPECT_FLOAT_EQ(rect->Size().x, 540.0f - 40.0f);
    EXPECT_FLOAT_EQ(rect->Size().y, 1920.0f - 60.0f);
    EXPECT_FLOAT_EQ(rect->OffsetMin().x, 10.0f);
    EXPECT_FLOAT_EQ(rect->OffsetMax().y, -40.0f);
    // The pivot (top left) sits at the rectangle's top left corner.
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -40.0f);
    const auto corners = rect->WorldCorners();
    // Corner 1 is the top left one, where the pivot is: 40 below the canvas top at 1920 gives
    // 1880.
    EXPECT_FLOAT_EQ(corners[1].x, 10.0f);
    EXPECT_FLOAT_EQ(corners[1].y, 1880.0f);
}

TEST_F(GuiLayoutTest, MovesMadeOnTheTransformBecomeTheAnchoredPosition)
{
    Engine::Screen::SetSize(1080, 1920);
    Engine::Canvas* canvas = MakeCanvas();
    RectTransform* rect = ColorBox("Flyer", canvas->GetTransform(), {100.0f, 50.0f}, {10.0f, 10.0f});
    Frame();
    rect->GetTransform().SetPosition({0.0f, 0.0f, 0.0f}); // the screen's bottom left
    // The anchor is the canvas centre, (540, 960), so the world origin lies at (-540, -960) from
    // it. No frame runs between the move and this read.
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, -540.0f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -960.0f);
    rect->SetAnchoredPosition({20.0f, 30.0f});
    Frame();
    // The way back: the anchored position added to the centre, 540 + 20 and 960 + 30.
    EXPECT_FLOAT_EQ(rect->GetTransform().Position().x, 560.0f);
    EXPECT_FLOAT_EQ(rect->GetTransform().Position().y, 990.0f);
}

// A list: rows in a column with padding and spacing; the content grows to hold them.
TEST_F(GuiLayoutTest, VerticalGroupStacksRowsAndTheFitterSizesTheContent)
{
    Engine::Screen::SetSize(1080, 1920);
    Engine::Canvas* canvas = MakeCanvas();
    RectTransform* content = RectTransform::Create("Content", &canvas->GetTransform());
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // With anchors and pivot at the top edge, a change of height moves only the bottom edge, so
    // the list grows downwards.
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({0.0f, 0.0f});
    auto* group = content->GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    // Left, right, top and bottom, as the expected row positions below bear out.
    group->Padding = {10.0f, 10.0f, 20.0f, 30.0f};
    group->Spacing = 5.0f;
    group->ChildForceExpandHeight = false;
    content->GetGameObject().AddComponent<Engine::ContentSizeFitter>(
        Engine::ContentSizeFitter::FitMode::Unconstrained, Engine::ContentSizeFitter::FitMode::PreferredSize);
    for (int32_t i = 0; i < 3; ++i)
    {
        RectTransform* row = ColorBox("Row", content->GetTransform(), {}, {0.0f, 0.0f});
        auto* element = row->GetGameObject().AddComponent<Engine::LayoutElement>();
        // The rows ask for 100, 150 and 200. Unequal heights make a wrong order or a shared height
        // show up.
        element->PreferredHeight = 100.0f + 50.0f * static_cast<float>(i);
    }
    RectTransform* ignored = ColorBox("Ignored", content->GetTransform(), {}, {40.0f, 40.0f});
    // This fourth child takes no part in the total height, nor does it add a spacing.
    ignored->GetGameObject().AddComponent<Engine::LayoutElement>()->IgnoreLayout = true;
    Frame();

    // Padding, three rows and the two gaps between them come to 510; there is no gap before the
    // first row or after the last.
    EXPECT_FLOAT_EQ(content->Size().y, 20.0f + 100.0f + 5.0f + 150.0f + 5.0f + 200.0f + 30.0f);
    const float top = content->WorldCorners()[1].y;
    // Each top is the one before less that row's height and the spacing: 20, then 20 + 100 + 5 =
    // 125, then 125 + 150 + 5 = 280 below the content's top.
    const float expectedTops[] = {top - 20.0f, top - 125.0f, top - 280.0f};
    for (size_t i = 0; i < 3; ++i)
    {
        const RectTransform& row = *RectTransform::Of(content->GetTransform().GetChild(i)->GetGameObject());
        EXPECT_NEAR(row.WorldCorners()[1].y, expectedTops[i], kTolerance) << "row " << i;
        EXPECT_NEAR(row.WorldCorners()[1].x, 10.0f, kTolerance) << "padding left";
        EXPECT_NEAR(row.Size().x, 1060.0f, kTolerance) << "rows fill the width inside the padding";
    }
    EXPECT_FLOAT_EQ(ignored->Size().x, 40.0f) << "a child out of the layout keeps its own rectangle";
}

TEST_F(GuiLayoutTest, HorizontalGroupSharesLeftoverSpaceByFlexibility)
{
    Engine::Screen::SetSize(1080, 1920);
    Engine::Canvas* canvas = MakeCanvas();
    RectTransform* bar = ColorBox("Bar", canvas->GetTransform(), {}, {600.0f, 100.0f});
    auto* group = bar->GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    // With forced expansion off, the cell of flexible width 0 stays at its preferred 100.
    group->ChildForceExpandWidth = false;
    // No gaps, so that exactly half of the 600 is left to share out.
    group->Spacing = 0.0f;
    const float flexibles[] = {0.0f, 1.0f, 2.0f};
    for (const float flexible : flexibles)
    {
        auto* element = ColorBox("Cell", bar->GetTransform(), {}, {})
                            ->GetGameObject()
                            .AddComponent<Engine::LayoutElement>();
        element->PreferredWidth = 100.0f;
        element->FlexibleWidth = flexible;
    }
    Frame();
    // 300 preferred, 300 left over: shared 0 : 1 : 2.
    const float widths[] = {100.0f, 200.0f, 300.0f};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(RectTransform::Of(bar->GetTransform().GetChild(i)->GetGameObject())->Size().x, widths[i],
                    kTolerance);
}

TEST_F(GuiLayoutTest, RectangleTweensMoveAndResize)
{
    Engine::Screen::SetSize(1080, 1920);
    Engine::Canvas* canvas = MakeCanvas();
    RectTransform* rect = ColorBox("Panel", canvas->GetTransform(), {0.0f, 0.0f}, {100.0f, 100.0f});
    Engine::Tweens::AnchorPos(*rect, {0.0f, 300.0f}, 0.5f).SetEase(Engine::Ease::Linear);
    Engine::Tweens::SizeDelta(*rect, {300.0f, 100.0f}, 0.5f).SetEase(Engine::Ease::Linear);
    // Two of the three frames advance the tweens, 0.2 of 0.5 seconds. At 40 percent of a linear
    // ease the position is 300 * 0.4 = 120 and the width 100 + 200 * 0.4 = 180.
    Frames(3, 0.1); // the first frame starts them
    EXPECT_NEAR(rect->AnchoredPosition().y, 120.0f, 0.5f);
    EXPECT_NEAR(rect->SizeDelta().x, 180.0f, 0.5f);
    Frames(5, 0.1);
    // By now 0.7 seconds have passed, more than the duration, and the values must rest on the
    // targets without overshoot.
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 300.0f);
    EXPECT_FLOAT_EQ(rect->Size().x, 300.0f);
    EXPECT_EQ(Engine::Tweens::Kill(rect), 0) << "both done";
}

TEST_F(GuiLayoutTest, NestedGroupsMultiplyTheirAlphaUnlessOneIgnoresItsParents)
{
    Engine::Canvas* canvas = MakeCanvas();
    RectTransform* outer = RectTransform::Create("Outer", &canvas->GetTransform());
    outer->GetGameObject().AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
    RectTransform* inner = RectTransform::Create("Inner", &outer->GetTransform());
    auto* innerGroup = inner->GetGameObject().AddComponent<Engine::CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    RectTransform* image = ColorBox("Image", inner->GetTransform(), {}, {10.0f, 10.0f});
    // The fade has to reach the drawn image through the group: once the inner alpha is 0.2, the
    // image gets 0.5 * 0.2 = 0.1.
    Engine::Tweens::Fade(*innerGroup, 0.2f, 0.1f);
    Frames(3);
    EXPECT_FLOAT_EQ(image->GroupAlpha(), 0.1f);
    // The box is opaque white, so the alpha it is drawn with equals the group alpha.
    EXPECT_FLOAT_EQ(image->GetGraphic()->DrawColor().a, 0.1f);
    // Now the outer 0.5 drops out of the product and only the inner 0.2 remains.
    innerGroup->SetIgnoreParentGroups(true);
    Frame();
    EXPECT_FLOAT_EQ(image->GroupAlpha(), 0.2f);
}

} // namespace
