// GUI drawing, headless through the same path as the window: overlay and camera canvases, canvas
// group opacity, sliced and filled images, masks clipping a scroll view, particles, and the drawn
// components as tween targets.
#include "GuiFixture.h"

#include "engine/Anim/Animation.h"
#include "engine/Anim/ParticleSystem.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/Label.h"
#include "engine/Gui/Mask.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Tweens.h"

#include <gtest/gtest.h>

namespace
{

using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;
using EngineTests::GuiDrawFixture;

// Colours packed as 0xRRGGBB, the form that At() returns and that BoundsOf() and CountOf() search
// for.
constexpr uint32_t kRed = 0xff0000;
constexpr uint32_t kGreen = 0x00ff00;
constexpr uint32_t kBlue = 0x0000ff;
constexpr uint32_t kBlack = 0x000000;

// The render fixture's 160 x 120 screen, one canvas unit a pixel.
class GuiDrawTest : public GuiDrawFixture
{
protected:
    // The canvas takes the screen's own size as its reference, so its centre is at pixel (80, 60)
    // and a box at (x, y) is centred at (80 + x, 60 + y). No camera is made here; tests that need
    // one add it themselves.
    void SetUp() override
    {
        GuiDrawFixture::SetUp();
        m_Canvas = MakeCanvas({static_cast<float>(Width), static_cast<float>(Height)});
    }

    // The pixel at a canvas point (origin at the screen's bottom left), as the image holds it (top
    // row first).
    static uint32_t At(const Engine::PixelImage& image, float x, float y)
    {
        // The image's rows count from the top and canvas points from the bottom, so y is turned
        // over: y 5 reads row 114 and y 60 reads row 59. Fractions are cut off, and a point
        // outside 0 to 159 or 0 to 119 is off the image.
        return Rgb(image.At(static_cast<int32_t>(x), Height - 1 - static_cast<int32_t>(y)));
    }

    Engine::Canvas* m_Canvas = nullptr;
};

TEST_F(GuiDrawTest, AnOverlayCanvasDrawsOverTheCamerasInScreenPixels)
{
    // A half height of 5 shows 10 units on 120 pixels, so a world unit is 12 pixels.
    MakeCamera(5.0f, Color::Blue());
    // The sprite has to be larger than the panel yet smaller than the view, so that panel, sprite
    // and background can each be sampled in one picture.
    auto* sprite = Engine::GameObject::Create("Sprite")->AddComponent<Engine::SpriteRenderer>(
        SolidSprite("#00ff00", 400, 400));
    sprite->SetSortingOrder(1000); // however high, the world stays under the overlay
    ColorBox("Panel", m_Canvas->GetTransform(), {0.0f, 0.0f}, {40.0f, 20.0f}, Color::Red());
    const Engine::PixelImage image = Draw();
    EXPECT_EQ(At(image, 80.0f, 60.0f), kRed) << "the panel at the centre";
    // The panel reaches 10 above the centre, so 15 above lies outside it but still on the sprite.
    EXPECT_EQ(At(image, 80.0f, 60.0f + 15.0f), kGreen) << "the sprite around it";
    EXPECT_EQ(At(image, 5.0f, 5.0f), kBlue) << "the camera's background";
    // The size in pixels equals the size in canvas units, which shows that the camera's zoom has
    // no part in an overlay canvas.
    const Box panel = BoundsOf(image, kRed);
    EXPECT_EQ(panel.width, 40);
    EXPECT_EQ(panel.height, 20);
}

TEST_F(GuiDrawTest, ACameraMarkedToDrawOverTheOverlayCoversTheOverlayCanvases)
{
    MakeCamera(5.0f, Color::Blue());
    ColorBox("Panel", m_Canvas->GetTransform(), {0.0f, 0.0f}, {40.0f, 20.0f}, Color::Red());
    // A platform overlay far away from the world, with a camera of its own on top of everything.
    Engine::GameObject* overlay = Engine::GameObject::Create("PlatformOverlay");
    overlay->SetLayer(30);
    // At x 1000 the sprite is far outside the first camera's view, so green can reach the picture
    // through the second camera alone.
    overlay->GetTransform().SetLocalPosition({1000.0f, 0.0f, 0.0f});
    overlay->AddComponent<Engine::SpriteRenderer>(SolidSprite("#00ff00", 100, 100));
    Engine::Camera* camera = MakeCamera(5.0f);
    camera->GetTransform().SetLocalPosition({1000.0f, 0.0f, -10.0f});
    // The mask has the single bit of layer 30 set, the layer given to the sprite above. Both must
    // be changed together.
    camera->SetCullingMask(1u << 30);
    // A greater depth draws later among the cameras. As the first check shows, that does not lift
    // a camera above an overlay canvas; it takes the flag set further down.
    camera->SetDepth(100.0f);
    // The camera leaves what is already drawn in place. A clear would wipe out the first camera's
    // picture and not just cover the part under the sprite.
    camera->SetClearFlags(Engine::CameraClearFlags::Nothing);

    // The same scene is drawn twice with one flag changed in between, so the flag alone explains
    // the change from red to green.
    EXPECT_EQ(At(Draw(), 80.0f, 60.0f), kRed) << "an ordinary camera draws under the overlay canvas";
    camera->SetDrawsOverOverlay(true);
    EXPECT_EQ(At(Draw(), 80.0f, 60.0f), kGreen) << "the marked camera draws over it";
}

TEST_F(GuiDrawTest, ACameraCanvasIsDrawnByItsCameraAlone)
{
    Engine::Camera* left = MakeCamera(5.0f, Color::Black());
    // The two cameras split the screen: x 0 to 80 for the left one and 80 to 160 for the right
    // one.
    left->SetViewportRect({0.0f, 0.0f, 0.5f, 1.0f});
    Engine::Camera* right = MakeCamera(5.0f, Color::Black());
    right->SetViewportRect({0.5f, 0.0f, 0.5f, 1.0f});
    m_Canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    // The canvas now belongs to the right camera, so its size follows that camera's viewport and
    // not the whole screen.
    m_Canvas->SetWorldCamera(right);
    RectTransform* fill = ColorBox("Fill", m_Canvas->GetTransform(), {}, {}, Color::Red());
    // Stretched with no margins, the box fills the canvas, so the red area shows exactly where the
    // canvas ends up.
    fill->SetStretched(0.0f, 0.0f, 0.0f, 0.0f);
    const Engine::PixelImage image = Draw();
    EXPECT_EQ(At(image, 20.0f, 60.0f), kBlack) << "the other camera does not draw it";
    EXPECT_EQ(At(image, 140.0f, 60.0f), kRed);
    EXPECT_EQ(BoundsOf(image, kRed).width, 80) << "it covers its camera's viewport";
    // The canvas keeps 160 units across 80 pixels, so here two units share a pixel. Points passed
    // to At() are still screen pixels.
    EXPECT_FLOAT_EQ(m_Canvas->Size().x, 160.0f) << "scaled to keep the reference width in half the pixels";
}

// A sign over a dock: a world canvas of 2 x 1 units with a button, tapped through its event camera.
TEST_F(GuiDrawTest, AWorldCanvasIsDrawnInTheWorldAndTappedThroughItsEventCamera)
{
    Engine::Camera* camera = MakeCamera(5.0f, Color::Black()); // 12 pixels per unit
    Engine::GameObject* sign = Engine::GameObject::Create("Sign");
    // A second canvas is made by hand, as the fixture's own stays an overlay. The camera passed in
    // is the one that turns a tap on the screen into a ray into the world.
    auto* canvas = sign->AddComponent<Engine::Canvas>(Engine::RenderMode::WorldSpace, camera);
    // Taps reach a canvas through its ray caster, and the button below would get none without one.
    sign->AddComponent<Engine::GraphicRaycaster>();
    RectTransform& rect = RectOf(*canvas);
    rect.SetSizeDelta({200.0f, 100.0f});
    rect.SetAnchoredPosition({-3.0f, 2.0f});
    // 200 x 100 canvas units at 0.01 make 2 x 1 world units. At 12 pixels a unit that is the 24 x
    // 12 checked below.
    sign->GetTransform().SetLocalScale({0.01f, 0.01f, 1.0f}); // 100 canvas units a world unit
    RectTransform* face = ColorBox("Face", sign->GetTransform(), {}, {}, Color::Red());
    face->SetStretched(0.0f, 0.0f, 0.0f, 0.0f);
    int32_t clicks = 0;
    face->GetGameObject().AddComponent<Engine::Button>()->OnClick.Subscribe([&clicks] { ++clicks; });
    const Engine::PixelImage image = Draw();
    const Box drawn = BoundsOf(image, kRed, 40);
    EXPECT_EQ(drawn.width, 24);
    EXPECT_EQ(drawn.height, 12);
    // The sign is centred 3 units left of the view's middle and 2 above it, so 36 pixels left and
    // 24 up.
    const auto [x, y] = PixelOf(*camera, {-3.0f, 2.0f});
    EXPECT_NEAR(drawn.CentreX(), x, 1);
    EXPECT_NEAR(drawn.CentreY(), y, 1);
    // The tap position comes from the camera's own projection and not from a fixed pixel, so it
    // stays on the sign if the sign or the view is moved.
    const Engine::Vector3 screen = camera->WorldToScreenPoint({-3.0f, 2.0f, 0.0f});
    Tap({screen.x, screen.y});
    EXPECT_EQ(clicks, 1);
    // The sign reaches 12 pixels from its centre, so 20 to the right misses it by 8.
    Tap({screen.x + 20.0f, screen.y});
    EXPECT_EQ(clicks, 1) << "beside the sign";
}

TEST_F(GuiDrawTest, ClipsAnimateGroupsAndImages)
{
    RectTransform* badge = ColorBox("Badge", m_Canvas->GetTransform(), {}, {20.0f, 20.0f});
    // The alpha curve has the group as its target, while the sprite curve goes to the image on the
    // same object.
    auto* group = badge->GetGameObject().AddComponent<Engine::CanvasGroup>();
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->Name = "Show";
    Engine::AnimationCurve alpha;
    alpha.Property = Engine::AnimatedProperty::Alpha;
    // Each key is a time and its values: alpha goes from 0 at the start to 1 after a second.
    alpha.Keys = {{0.0f, {0.0f}}, {1.0f, {1.0f}}};
    Engine::AnimationCurve sprite;
    sprite.Property = Engine::AnimatedProperty::Sprite;
    sprite.Sprites = {{0.0f, ""}, {0.5f, "Art/Demo/Coin"}};
    clip->Curves = {alpha, sprite};
    ASSERT_EQ(clip->Prepare(), "");
    auto* animation = badge->GetGameObject().AddComponent<Engine::Animation>(clip);
    animation->Play("Show");
    // The first of the six frames starts the clip at time 0 and the other five advance it by 0.1
    // each, so it stands at 0.5 s. Alpha is then halfway, and the sprite key at 0.5 s is reached
    // as well.
    Frames(6, 0.1);
    // The cast is unchecked and relies on ColorBox() giving its object an Image as its graphic.
    auto* image = static_cast<Engine::Image*>(badge->GetGraphic());
    EXPECT_NEAR(group->GetAlpha(), 0.5f, 0.051f) << "the first frame starts the clip";
    // The next line goes through the sprite, so a missing one has to stop the test here.
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->Name(), "Art/Demo/Coin");
}

TEST_F(GuiDrawTest, CanvasGroupsFadeWhatIsBelowThem)
{
    RectTransform* group = RectTransform::Create("Group", &m_Canvas->GetTransform());
    group->SetStretched(0.0f, 0.0f, 0.0f, 0.0f);
    // The alpha is set on the parent and the panel itself stays opaque white, so a grey pixel can
    // come from the group alone.
    group->GetGameObject().AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
    ColorBox("Panel", group->GetTransform(), {}, {40.0f, 40.0f}, Color::White());
    const Engine::PixelImage image = Draw();
    const Color drawn = image.ColorAt(80, 60);
    // 0.5 x 1 + 0.5 x 0 = 0.5. The tolerance of 0.02 is about five steps of an 8-bit channel and
    // leaves room for rounding.
    EXPECT_NEAR(drawn.r, 0.5f, 0.02f) << "half white over black";
}

struct FillCase
{
    std::string name;
    Engine::Image::FillMethod method;
    // What the origin means depends on the method: a side for the straight fills, the starting
    // direction for the radial one. The two must be chosen as a pair.
    int32_t origin;
    // The filled share of the image, from 0 to 1.
    float amount;
    bool clockwise;
    // Canvas points of the 80 x 80 image (centred at 80, 60) expected shown and hidden.
    Vector2 shown;
    Vector2 hidden;
};

void PrintTo(const FillCase& c, std::ostream* out)
{
    *out << c.name;
}

// The drawing fixture has no parameter of its own, so the interface is added here and each fill
// case runs on a fresh canvas.
class ImageFillTest : public GuiDrawTest, public ::testing::WithParamInterface<FillCase>
{
};

TEST_P(ImageFillTest, ShowsItsFilledPart)
{
    const FillCase& c = GetParam();
    RectTransform* bar = ColorBox("Bar", m_Canvas->GetTransform(), {}, {80.0f, 80.0f}, Color::Red());
    auto* image = static_cast<Engine::Image*>(bar->GetGraphic());
    // The sprite is plain white, so the box's red tint comes through unchanged and can be compared
    // exactly.
    image->SetSprite(SolidSprite("#ffffff", 20, 20));
    image->SetType(Engine::Image::Type::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    // The 80 x 80 image covers x 40 to 120 and y 20 to 100. Half filled from the left it shows x
    // 40 to 80, so a sample at 50 is red and one at 110 is black.
    image->SetFillAmount(c.amount);
    const Engine::PixelImage image2 = Draw();
    EXPECT_EQ(At(image2, c.shown.x, c.shown.y), kRed);
    EXPECT_EQ(At(image2, c.hidden.x, c.hidden.y), kBlack);
}

// The samples keep clear of the fill's edges, where blending could spoil an exact match. A quarter
// from the right shows x 100 to 120, so 115 is in and 90 is out. Three quarters clockwise from the
// top leave out the top left quarter, which is where (55, 85) lies. The two quarter cases swap
// their samples, so a direction that was ignored would fail one of them.
INSTANTIATE_TEST_SUITE_P(Methods, ImageFillTest,
                         ::testing::Values(FillCase{"HorizontalFromLeft",
                                                    Engine::Image::FillMethod::Horizontal,
                                                    Engine::Image::Left,
                                                    0.5f,
                                                    true,
                                                    {50.0f, 60.0f},
                                                    {110.0f, 60.0f}},
                                           FillCase{"HorizontalFromRight",
                                                    Engine::Image::FillMethod::Horizontal,
                                                    Engine::Image::Right,
                                                    0.25f,
                                                    true,
                                                    {115.0f, 60.0f},
                                                    {90.0f, 60.0f}},
                                           FillCase{"VerticalFromBottom",
                                                    Engine::Image::FillMethod::Vertical,
                                                    Engine::Image::Bottom,
                                                    0.5f,
                                                    true,
                                                    {80.0f, 30.0f},
                                                    {80.0f, 90.0f}},
                                           // A quarter clockwise from the top: the top right quarter.
                                           FillCase{"RadialQuarterClockwise",
                                                    Engine::Image::FillMethod::Radial360,
                                                    Engine::Image::RadialTop,
                                                    0.25f,
                                                    true,
                                                    {105.0f, 85.0f},
                                                    {55.0f, 85.0f}},
                                           FillCase{"RadialQuarterAnticlockwise",
                                                    Engine::Image::FillMethod::Radial360,
                                                    Engine::Image::RadialTop,
                                                    0.25f,
                                                    false,
                                                    {55.0f, 85.0f},
                                                    {105.0f, 85.0f}},
                                           FillCase{"RadialThreeQuarters",
                                                    Engine::Image::FillMethod::Radial360,
                                                    Engine::Image::RadialTop,
                                                    0.75f,
                                                    true,
                                                    {55.0f, 35.0f},
                                                    {55.0f, 85.0f}}),
                         EngineTests::CaseName());

TEST_F(GuiDrawTest, ASlicedImageKeepsItsBorderInCanvasUnits)
{
    // A 40 x 40 sprite with a 10 pixel red frame around a green centre, border 10 on every side.
    const Engine::SpritePtr framed = Engine::Sprite::FromSvg(
        "Framed", "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40' data-border='10 10 10 10'>"
                  "<rect width='40' height='40' fill='#ff0000'/><rect x='10' y='10' width='20' height='20' "
                  "fill='#00ff00'/></svg>");
    // The panel is three times as wide as the sprite, which tells slicing from plain stretching:
    // stretched, the green centre would be 60 wide and not 100.
    RectTransform* panel = ColorBox("Panel", m_Canvas->GetTransform(), {}, {120.0f, 60.0f});
    auto* image = static_cast<Engine::Image*>(panel->GetGraphic());
    image->SetSprite(framed);
    image->SetType(Engine::Image::Type::Sliced);
    const Engine::PixelImage shot = Draw();
    const Box centre = BoundsOf(shot, kGreen, 40);
    EXPECT_NEAR(centre.width, 100, 2) << "120 wide less two borders of 10";
    // The same sum in height: 60 less two borders of 10. The 2 pixels of tolerance allow for
    // filtering where the colours meet.
    EXPECT_NEAR(centre.height, 40, 2);
    // The red frame still reaches both outer edges, so the borders were kept and not cut off.
    EXPECT_EQ(BoundsOf(shot, kRed, 40).width, 120);
}

TEST_F(GuiDrawTest, AMaskClipsTheScrolledContent)
{
    RectTransform* viewport =
        ColorBox("Viewport", m_Canvas->GetTransform(), {}, {60.0f, 40.0f}, Color::Blue());
    // The mask clips to the viewport's own box, x 50 to 110 and y 40 to 80 on the screen.
    viewport->GetGameObject().AddComponent<Engine::Mask>();
    RectTransform* content =
        ColorBox("Content", viewport->GetTransform(), {0.0f, -30.0f}, {40.0f, 100.0f}, Color::Red());
    const Engine::PixelImage image = Draw();
    const Box shown = BoundsOf(image, kRed);
    EXPECT_EQ(shown.height, 40) << "only the part inside the viewport";
    // This point, at y 35, lies within the content but 5 below the viewport, so without the mask
    // it would be red.
    EXPECT_EQ(At(image, 80.0f, 60.0f - 25.0f), kBlack) << "below the viewport nothing shows";
    // This hides the viewport's blue box but leaves the clipping on.
    viewport->GetComponent<Engine::Mask>()->SetShowMaskGraphic(false);
    // The content now runs from y 210 to 310 and no longer overlaps the viewport at all.
    content->SetAnchoredPosition({0.0f, 200.0f});
    const Engine::PixelImage hidden = Draw();
    EXPECT_EQ(CountOf(hidden, kRed), 0) << "scrolled out entirely";
    EXPECT_EQ(CountOf(hidden, kBlue), 0) << "the mask's own graphic is hidden";
    // The statistics are those of the last Draw(). A count of zero shows that the content was
    // skipped before it reached the device, which a check of the pixels alone could not tell, and
    // that the hidden mask graphic costs no item either.
    EXPECT_EQ(m_Device->Stats().itemsDrawn, 0u) << "what lies outside its mask is not drawn at all";
}

TEST_F(GuiDrawTest, ParticlesAreDrawnWithTheirTintAndSize)
{
    MakeCamera(5.0f, Color::Black()); // 12 pixels per unit
    Engine::ParticleSettings settings;
    settings.Duration = 5.0f;
    // A life as long as the effect, with no speed, keeps the particle alive and in place for both
    // pictures taken below.
    settings.StartLifetime = 5.0f;
    settings.StartSpeed = 0.0f;
    // Given in world units: 2 x 12 pixels make a dot of 24.
    settings.StartSize = 2.0f;
    settings.StartColor = Color::Red();
    // A single burst at time 0 releases one particle, so the red area measured below is one dot
    // and not several that overlap.
    settings.Bursts = {Engine::ParticleBurst{0.0f, 1, 1, 0.01f}};
    Engine::GameObject* effect = Engine::GameObject::Create("Effect");
    effect->GetTransform().SetLocalPosition({2.0f, 1.0f, 0.0f});
    effect->AddComponent<Engine::ParticleSystem>(settings);
    const Engine::PixelImage dot = Draw();
    const Box drawn = BoundsOf(dot, kRed, 60);
    EXPECT_NEAR(drawn.width, 24, 2) << "two units across";
    // The camera made at the top of the test is the only one, so the front of the list is that
    // camera. The dot is expected 24 pixels right of the middle and 12 above it.
    const auto [x, y] = PixelOf(*Engine::Camera::AllCameras().front(), {2.0f, 1.0f});
    EXPECT_NEAR(drawn.CentreX(), x, 1);
    EXPECT_NEAR(drawn.CentreY(), y, 1);

    // The settings are changed on the running system, and the particle already in the air must
    // take up the new sprite at the next draw.
    effect->GetComponent<Engine::ParticleSystem>()->MutableSettings().Sprite = "Art/Demo/Coin";
    const Engine::PixelImage sprite = Draw();
    // A full disc covers about 0.79 of its bounding box and a square all of it. Less than half in
    // the tint's pure red means that the shades of a picture are showing.
    EXPECT_LT(CountOf(sprite, kRed, 60), drawn.width * drawn.height / 2) << "a picture, tinted, not a dot";
}

TEST_F(GuiDrawTest, DrawnComponentsAreTweenAndClipTargets)
{
    MakeCamera(5.0f, Color::Black());
    auto* sprite =
        Engine::GameObject::Create("Sprite")->AddComponent<Engine::SpriteRenderer>(SolidSprite("#ffffff"));
    // Each tween lasts 0.1 s. Sprite, image and label get one each, so the colour path of all
    // three is covered in one run.
    Engine::Tweens::Tint(*sprite, Color::Red(), 0.1f);
    RectTransform* panel =
        ColorBox("Panel", m_Canvas->GetTransform(), {60.0f, 40.0f}, {20.0f, 20.0f}, Color::White());
    auto* image = static_cast<Engine::Image*>(panel->GetGraphic());
    Engine::Tweens::Tint(*image, Color::Green(), 0.1f);
    auto* label = RectTransform::Create("Text", &m_Canvas->GetTransform())
                      ->GetGameObject()
                      .AddComponent<Engine::Label>();
    Engine::Tweens::Fade(*label, 0.0f, 0.1f);
    // The three frames have to cover the 0.1 s of the tweens, because the colours below are
    // compared exactly and a tween still under way would fail.
    Frames(3);
    EXPECT_EQ(sprite->GetColor(), Color::Red());
    EXPECT_EQ(image->GetColor(), Color::Green());
    // A fade changes the alpha alone, so that is the channel checked here.
    EXPECT_FLOAT_EQ(label->GetColor().a, 0.0f);
    // The calls go through the interface and not the renderer's own methods, as code that knows a
    // target just by its sprite path would make them.
    Engine::ISpriteTarget& target = *sprite;
    target.SetSpritePath("Art/Demo/Coin");
    // The name is read through this pointer next, so the test must stop if nothing was loaded.
    ASSERT_TRUE(sprite->GetSprite());
    EXPECT_EQ(sprite->GetSprite()->Name(), "Art/Demo/Coin");
    target.SetSpritePath("");
    EXPECT_FALSE(sprite->GetSprite());
    // The cast compiles only if Image derives from ISpriteTarget, so the line checks the
    // inheritance as well as the loading.
    static_cast<Engine::ISpriteTarget&>(*image).SetSpritePath("Art/Demo/Coin");
    EXPECT_TRUE(image->GetSprite());
}

} // namespace
