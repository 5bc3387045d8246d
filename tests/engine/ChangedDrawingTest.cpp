// Frames drawn only where they changed: the same pixels as each frame drawn whole, with only the
// tiles touched by what changed drawn again.
#include "GuiFixture.h"

#include "engine/Anim/ParticleSystem.h"
#include "engine/Core/Screen.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/Label.h"
#include "engine/Render/DirtyTiles.h"
#include "engine/Render/Drawables.h"
#include "engine/Render/ShapeRenderer.h"
#include "engine/Render/SpriteMask.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/StretchCache.h"

#include <cmath>
#include <sstream>

namespace EngineTests
{
namespace
{

using Engine::Color;
using Engine::GameObject;
using Engine::PixelImage;
using Engine::RenderDevice;
using Engine::ShapeKind;
using Engine::Vector2;

// How two pictures of one frame differ: the number of pixels and the first one.
std::string Difference(const PixelImage& drawn, const PixelImage& whole)
{
    // The loop below reads both pictures at the same coordinates, so their sizes must agree first.
    if (drawn.width != whole.width || drawn.height != whole.height)
        return "sizes differ";
    int64_t count = 0;
    std::ostringstream first;
    for (int32_t y = 0; y < drawn.height; ++y)
    {
        for (int32_t x = 0; x < drawn.width; ++x)
        {
            if (drawn.At(x, y) == whole.At(x, y))
                continue;
            // Each differing pixel is counted, but only the first is described.
            if (count++ == 0)
                first << " first at (" << x << ", " << y << "): " << std::hex << drawn.At(x, y) << " drawn, "
                      << whole.At(x, y) << " whole" << std::dec;
        }
    }
    // An empty text means the pictures are equal.
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ," + first.str();
}

// Shared scene helpers and the central check, DrawAndCompare. With a camera of size 5 the
// 240-pixel height shows 10 units, so one unit is 24 pixels and world positions convert to exact
// pixels and tiles.
class ChangedDrawingTest : public GuiFixtureOf<RenderFixture>
{
protected:
    static constexpr int32_t ScreenWidth = 320;
    static constexpr int32_t ScreenHeight = 240;

    void SetUp() override
    {
        GuiFixtureOf<RenderFixture>::SetUp();
        Engine::Screen::SetSize(ScreenWidth, ScreenHeight);
    }

    // Runs a frame, draws it where it changed and checks it against the frame drawn whole.
    PixelImage DrawAndCompare(const std::string& what)
    {
        // Time moves before drawing and once per call, so both pictures show the same moment.
        Frame(1.0 / 30.0);
        PixelImage whole;
        // While this pointer is set, RenderFrame also fills the picture with the frame drawn
        // whole. It points to a local, so it must be cleared before returning.
        m_Device->SetWholeCopy(&whole);
        m_Device->RenderFrame();
        m_Device->SetWholeCopy(nullptr);
        PixelImage drawn = m_Device->Capture();
        // Shows that the device really filled the reference picture.
        EXPECT_FALSE(whole.pixels.empty()) << what;
        const std::string difference = Difference(drawn, whole);
        EXPECT_TRUE(difference.empty()) << what << ": " << difference;
        return drawn;
    }

    // Counts the last frame alone, unlike running totals such as stretchesMade: a still frame
    // brings it back to 0.
    uint32_t TilesDrawn() const { return m_Device->Stats().tilesDrawn; }

    // Builds the picture from SVG text. The extra text goes inside the svg tag, which is how a
    // panel gets its data-border.
    static Engine::SpritePtr Art(const std::string& name, const std::string& body, int32_t w, int32_t h,
                                 const std::string& extra = {})
    {
        return Engine::Sprite::FromSvg(name, "<svg xmlns='http://www.w3.org/2000/svg' width='" +
                                                 std::to_string(w) + "' height='" + std::to_string(h) + "' " +
                                                 extra + ">" + body + "</svg>");
    }
    // A framed panel for nine slices: a soft border around a lighter middle.
    static Engine::SpritePtr Panel()
    {
        // The corner radius of 8 lies within the border of 10, so the see-through parts stay in
        // the corner slices and the edges and middle are opaque.
        return Art("Panel",
                   "<rect width='40' height='40' rx='8' fill='#3a5f8a'/><rect x='8' y='8' width='24' "
                   "height='24' fill='#c8dcef'/><circle cx='20' cy='20' r='6' fill='#e05a47'/>",
                   40, 40, "data-border='10 10 10 10'");
    }
    // A picture with detail everywhere (stripes and a ring), so that sampling shows.
    static Engine::SpritePtr Detailed(const std::string& name)
    {
        return Art(name,
                   "<rect width='60' height='60' fill='#f2d398'/><rect x='7' width='5' height='60' "
                   "fill='#1f6f8b'/><rect y='23' width='60' height='3' fill='#8e5cc4'/><circle cx='30' "
                   "cy='30' r='17' fill='none' stroke='#24324a' stroke-width='3'/>",
                   60, 60);
    }

    // With a parent the position is local to it, which the mask scenes rely on. The sorting order
    // decides which sprite covers which.
    static Engine::SpriteRenderer* AddSprite(const Engine::SpritePtr& sprite, Vector2 at, const char* name,
                                             int32_t order, Engine::Transform* parent = nullptr)
    {
        GameObject* object = GameObject::Create(name, parent);
        object->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
        auto* renderer = object->AddComponent<Engine::SpriteRenderer>(sprite);
        renderer->SetSortingOrder(order);
        return renderer;
    }
};

TEST_F(ChangedDrawingTest, AStillFrameDrawsNoTileAndAMoveOnlyTheTilesOfItsOldAndNewPlace)
{
    MakeCamera(5.0f, Color::FromHex(0x102030)); // 24 pixels a unit
    Engine::CreateShape("Ground", ShapeKind::Rectangle, {0.0f, -3.0f}, {20.0f, 4.0f},
                        Color::FromHex(0x1f6f8b), "Default", 0);
    // Half a unit square: 12 pixels, within one tile.
    auto* mover = Engine::CreateShape("Mover", ShapeKind::Rectangle, {0.25f, 0.25f}, {0.5f, 0.5f},
                                      Color::FromHex(0xe05a47), "Default", 1);
    // There is no earlier frame to build on, so every tile counts as changed.
    DrawAndCompare("the first frame");
    EXPECT_EQ(TilesDrawn(), m_Device->Stats().tiles) << "the first frame is drawn whole";
    DrawAndCompare("the same frame");
    EXPECT_EQ(TilesDrawn(), 0u) << "nothing changed";

    mover->GetTransform().SetLocalPosition({3.0f, 0.25f, 0.0f}); // 66 pixels to the right
    DrawAndCompare("moved");
    // Its pixels: x 160-172 before, 226-238 after, y 108-120.
    const auto tilesOf = [](int32_t x0, int32_t x1)
    {
        constexpr int32_t T = Engine::DirtyTiles::TileSize;
        return static_cast<uint32_t>(((x1 - 1) / T - x0 / T + 1) * ((120 - 1) / T - 108 / T + 1));
    };
    EXPECT_EQ(TilesDrawn(), tilesOf(160, 172) + tilesOf(226, 238))
        << "the tiles it left and the tiles it entered";
    DrawAndCompare("still again");
    EXPECT_EQ(TilesDrawn(), 0u);
}

TEST_F(ChangedDrawingTest, ACopyStretchedFromAnotherSizeDrawnAgainInPartsMatchesItDrawnWhole)
{
    MakeCamera(5.0f, Color::FromHex(0x102030));
    const Engine::SpritePtr detailed = Detailed("Stretched");
    // Two sizes in one raster step: the second is the first's raster stretched. A nine-slice
    // panel stretches its edges and middle.
    AddSprite(detailed, {-2.0f, 0.0f}, "Made", 0);
    // The two factors differ slightly, so the stretch isn't the same across and down.
    AddSprite(detailed, {2.5f, 0.0f}, "Stretched", 0)->GetTransform().SetLocalScale({1.017f, 1.016f, 1.0f});
    auto* panel = AddSprite(Panel(), {0.0f, -3.0f}, "Panel", 0);
    panel->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    panel->SetSize({7.3f, 2.1f});
    // Small squares crossing them, so that each is drawn again in parts every frame.
    auto* a = Engine::CreateShape("A", ShapeKind::Rectangle, {}, {0.3f, 0.3f}, Color::White(), "Default", 1);
    auto* b = Engine::CreateShape("B", ShapeKind::Circle, {}, {0.4f, 0.4f}, Color::Black(), "Default", 1);
    // A step of 0.173 units is about 4.2 pixels, so the squares meet the tile borders at changing
    // offsets and cut the stretched pictures in different places. A stretch sampled from the
    // tile's corner instead of the picture's would show here as a seam.
    for (int32_t i = 0; i < 40; ++i)
    {
        const float t = static_cast<float>(i) * 0.173f;
        a->GetTransform().SetLocalPosition({-3.5f + t, 0.9f - 0.07f * t, 0.0f});
        b->GetTransform().SetLocalPosition({3.5f - t, -2.6f + 0.05f * t, 0.0f});
        DrawAndCompare("frame " + std::to_string(i));
        // The first frame is whole by rule; after it, two small shapes may touch less than a
        // quarter of the 300 tiles.
        if (i > 0)
        {
            EXPECT_LT(TilesDrawn(), m_Device->Stats().tiles / 4) << i;
        }
    }
}

// A change counts only where it can be seen. The mover goes from under the panel's middle, to its
// edge, to outside, and back once the panel is no longer opaque.
TEST_F(ChangedDrawingTest, WhatMovesWhollyBeneathACoveringPanelDrawsNoTile)
{
    MakeCamera(5.0f, Color::FromHex(0x102030)); // 24 pixels a unit, the screen's centre at 0
    // A nine-slice panel (its corners round, its middle covering) over a small square: x 88-232,
    // y 72-168 on the screen.
    auto* mover = Engine::CreateShape("Mover", ShapeKind::Rectangle, {}, {0.5f, 0.5f},
                                      Color::FromHex(0xe05a47), "Default", 0);
    auto* panel = AddSprite(Panel(), {0.0f, 0.0f}, "Panel", 1);
    panel->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    panel->SetSize({6.0f, 4.0f});
    DrawAndCompare("the first frame");
    mover->GetTransform().SetLocalPosition({1.0f, 0.5f, 0.0f});
    DrawAndCompare("moved beneath the panel");
    EXPECT_EQ(TilesDrawn(), 0u) << "the panel's middle hides it";
    // The mover now spans x 2.65 to 3.15 while the panel ends at 3, so a strip of it shows. The
    // panel's edge at pixel 232 lies inside the tile 224-240, which is therefore not wholly
    // covered.
    mover->GetTransform().SetLocalPosition({2.9f, 0.5f, 0.0f});
    DrawAndCompare("moved to the panel's edge");
    EXPECT_GT(TilesDrawn(), 0u) << "the tiles the panel covers only in part are drawn again";
    mover->GetTransform().SetLocalPosition({5.0f, 0.5f, 0.0f});
    DrawAndCompare("moved out");
    EXPECT_GT(TilesDrawn(), 0u);
    // At 0.9 opacity the panel stops counting as a cover.
    panel->SetColor(Color::FromHex(0xffffff, 0.9f));
    // Drawing here takes in the panel's own change of colour, so the tiles counted after the next
    // move come from the mover alone.
    DrawAndCompare("the panel made see-through");
    mover->GetTransform().SetLocalPosition({1.0f, 0.5f, 0.0f});
    DrawAndCompare("moved beneath the see-through panel");
    EXPECT_GT(TilesDrawn(), 0u) << "it shows through";
}

// A stretched copy is worth keeping only if its size is asked for again. The first half holds one
// size and expects one making; the second changes the size each frame and expects no new kept
// picture.
TEST_F(ChangedDrawingTest, AStretchThatHoldsIsMadeOnceAndASizeInMotionMakesNone)
{
    MakeCamera(1.0f, Color::FromHex(0x102030)); // 120 pixels a unit
    const Engine::SpritePtr detailed = Art("Held",
                                           "<rect width='100' height='100' fill='#1f6f8b'/><circle "
                                           "cx='50' cy='50' r='30' fill='#f7c948'/>",
                                           100, 100);
    // 120 pixels wide, then 127 in the same size step: stretched from the 120-pixel raster.
    AddSprite(detailed, {-0.6f, 0.0f}, "Made", 0);
    auto* stretched = AddSprite(detailed, {0.6f, 0.0f}, "Stretched", 0);
    stretched->GetTransform().SetLocalScale({127.0f / 120.0f, 127.0f / 120.0f, 1.0f});
    // In a still scene nothing would be drawn after the first frame; redrawing everything makes
    // each frame ask for the stretch again.
    m_Device->SetRedraw(RenderDevice::Redraw::Full);
    DrawAndCompare("first");
    DrawAndCompare("second");
    // Read after two frames, by which time the held size has been made. It is a running total, so
    // later frames are compared with it.
    const uint64_t made = m_Device->Stats().stretchesMade;
    EXPECT_GE(made, 1u);
    for (int32_t i = 0; i < 10; ++i)
        DrawAndCompare("held " + std::to_string(i));
    EXPECT_EQ(m_Device->Stats().stretchesMade, made) << "kept while it holds";
    const size_t kept = m_Device->Stretches().Count();
    EXPECT_GE(kept, 1u) << "the held stretch keeps its picture";
    // Shrinking a pixel a frame within the size step, a new stretch each frame, asked for once:
    // each made in the scratch picture, big enough already.
    for (int32_t i = 1; i <= 6; ++i)
    {
        // Runs from 126/120 down to 121/120, so no size comes twice and each stays below the held
        // 127.
        const float scale = (127.0f - static_cast<float>(i)) / 120.0f;
        stretched->GetTransform().SetLocalScale({scale, scale, 1.0f});
        Frame(1.0 / 30.0);
        m_Device->RenderFrame();
    }
    EXPECT_EQ(m_Device->Stats().stretchesMade, made);
    EXPECT_EQ(m_Device->Stretches().Count(), kept) << "a size in motion keeps nothing";
}

// A camera scrolling over a backdrop and a busy world, an overlay GUI fading and filling, masks,
// particles, texts that change, pictures turning and sizes in motion; and a resize. Every frame is
// compared with itself drawn whole.
TEST_F(ChangedDrawingTest, ABusySceneDrawnWhereItChangedMatchesItDrawnWholeEveryFrame)
{
    Engine::SortingLayer::SetLayers({"Back", "Default"});
    Engine::Camera* camera = MakeCamera(5.0f, Color::FromHex(0x102030));
    camera->SetBackdropLayerID(Engine::SortingLayer::NameToID("Back"));
    // Six stripes 2 units high and 4 apart, centred from y -12 to 8, so the background shows
    // between them and the scrolling camera keeps meeting edges. Adding 0x080808 up to five times
    // lightens each channel without carrying into the next.
    for (int32_t i = 0; i < 6; ++i)
        Engine::CreateShape("Band" + std::to_string(i), ShapeKind::Rectangle,
                            {0.0f, -12.0f + 4.0f * static_cast<float>(i)}, {30.0f, 2.0f},
                            Color::FromHex(0x1f6f8b + 0x080808 * static_cast<uint32_t>(i)), "Back", i);

    const Engine::SpritePtr detailed = Detailed("Busy");
    auto* walker = AddSprite(detailed, {-4.0f, 1.0f}, "Walker", 2);
    auto* spinner = AddSprite(detailed, {2.0f, 2.0f}, "Spinner", 3);
    auto* popper = AddSprite(detailed, {4.0f, -1.0f}, "Popper", 4);
    auto* panel = AddSprite(Panel(), {0.0f, -2.5f}, "Panel", 1);
    panel->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    auto* ring = Engine::CreateShape("Ring", ShapeKind::Circle, {-1.0f, 0.0f}, {1.6f, 1.2f},
                                     Color::FromHex(0xf7c948, 0.8f), "Default", 5);
    // Only the outline is drawn, and at 0.8 opacity, so what lies beneath shows both inside the
    // ring and through it.
    ring->SetFilled(false);
    ring->SetOutlineWidth(0.15f);
    auto* rounded = Engine::CreateShape("Rounded", ShapeKind::RoundedRectangle, {1.0f, -0.5f}, {1.5f, 0.8f},
                                        Color::FromHex(0x7cc26b), "Default", 5);
    rounded->SetCornerRadius(0.3f);

    // A world text counting, with an outline and a shadow.
    GameObject* counter = GameObject::Create("Counter");
    counter->GetTransform().SetLocalPosition({-3.0f, -1.5f, 0.0f});
    auto* label = counter->AddComponent<Engine::Label>();
    label->SetFontSize(0.6f);
    label->SetOutline(0.05f, Color::Black());
    label->SetShadow({0.05f, -0.05f}, Color::FromHex(0x24324a, 0.6f));
    label->SetSortingOrder(6);

    // A sprite mask showing a picture moving under it, and a rect mask clipping one.
    GameObject* disc = GameObject::Create("Disc");
    disc->GetTransform().SetLocalPosition({3.0f, -3.0f, 0.0f});
    disc->AddComponent<Engine::SpriteMask>(
        Art("DiscMask", "<circle cx='50' cy='50' r='50' fill='#fff'/>", 100, 100));
    // A child of the mask, so the positions set in the loop are relative to the disc: the picture
    // slides through a mask that stands still.
    auto* masked = AddSprite(detailed, {0.0f, 0.0f}, "Masked", 7, &disc->GetTransform());
    masked->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    GameObject* window = GameObject::Create("Window");
    window->GetTransform().SetLocalPosition({-3.0f, 3.0f, 0.0f});
    // The window is 2 units wide and 1 high around its object, and clips its child to that area.
    window->AddComponent<Engine::RectMask>(Engine::Rect{-1.0f, -0.5f, 2.0f, 1.0f});
    auto* clipped = AddSprite(detailed, {0.0f, 0.0f}, "Clipped", 8, &window->GetTransform());

    Engine::ParticleSettings sparks;
    sparks.Duration = 2.0f;
    sparks.Looping = true;
    sparks.RateOverTime = 12.0f;
    sparks.StartLifetime = 0.8f;
    sparks.StartSpeed = 1.5f;
    sparks.StartSize = 0.4f;
    sparks.AngularVelocity = 90.0f;
    sparks.SizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.2f}};
    sparks.ColorOverLifetime = {{0.0f, Color::White()}, {1.0f, Color::Clear()}};
    // The fixed seed, with the fixed time step of DrawAndCompare, repeats the same particles in
    // every run, so a failing frame can be found again.
    sparks.RandomSeed = 3;
    GameObject* emitter = GameObject::Create("Sparks");
    emitter->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    emitter->AddComponent<Engine::ParticleSystem>(sparks);

    // The overlay: a panel fading in and out, a filled clock and a bar.
    Engine::Canvas* canvas = MakeCanvas({640.0f, 480.0f});
    Engine::RectTransform* hud =
        ColorBox("Hud", canvas->GetTransform(), {150.0f, 120.0f}, {220.0f, 120.0f}, Color::FromHex(0xfff4dc));
    auto* hudImage = hud->GetGameObject().GetComponent<Engine::Image>();
    hudImage->SetSprite(Panel());
    hudImage->SetType(Engine::Image::Type::Sliced);
    // The group's alpha fades the panel as a whole in the loop below.
    auto* group = hud->GetGameObject().AddComponent<Engine::CanvasGroup>();
    Engine::RectTransform* clock = ColorBox("Clock", canvas->GetTransform(), {-200.0f, 150.0f},
                                            {90.0f, 90.0f}, Color::FromHex(0x8e5cc4));
    auto* clockImage = clock->GetGameObject().GetComponent<Engine::Image>();
    clockImage->SetSprite(detailed);
    clockImage->SetType(Engine::Image::Type::Filled);
    Engine::RectTransform* bar =
        ColorBox("Bar", canvas->GetTransform(), {0.0f, -200.0f}, {400.0f, 30.0f}, Color::FromHex(0xe05a47));

    // 90 frames at 1/30 s are 3 s, long enough for the 2 s particle system to start its second
    // round. Everything moves as a function of the frame number, so a frame's scene can be worked
    // out from its name in the failure message.
    for (int32_t i = 0; i < 90; ++i)
    {
        const float t = static_cast<float>(i);
        camera->GetTransform().SetLocalPosition({0.0f, 2.5f * std::sin(t * 0.11f), -10.0f}); // scrolling
        walker->GetTransform().SetLocalPosition({-4.0f + 0.09f * t, 1.0f + 0.3f * std::sin(t * 0.4f), 0.0f});
        spinner->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, 7.3f * t));
        // Swings between 0.2 and 1, so the picture passes through many raster sizes without
        // vanishing.
        const float pop = 0.2f + 0.8f * std::fabs(std::sin(t * 0.15f)); // a size in motion
        popper->GetTransform().SetLocalScale({pop, pop, 1.0f});
        panel->SetSize({4.0f + 0.05f * t, 1.5f});
        ring->GetTransform().SetLocalPosition({-1.0f + 0.02f * t, 0.0f, 0.0f});
        label->SetText(std::to_string(1000 + 37 * i) + " coins");
        masked->GetTransform().SetLocalPosition({-1.5f + 0.04f * t, 0.0f, 0.0f});
        clipped->GetTransform().SetLocalPosition({-1.0f + 0.03f * t, 0.2f, 0.0f});
        // Goes from 1 down to about 0 and back, so the panel is drawn opaque, see-through and
        // hardly at all in turn.
        group->SetAlpha(0.5f + 0.5f * std::cos(t * 0.2f));
        // Fills by 0.03 a frame and falls back to nearly empty at frame 34, where 1.02 wraps to
        // 0.02: a large change in a single frame.
        clockImage->SetFillAmount(std::fmod(t * 0.03f, 1.0f));
        bar->SetSizeDelta({400.0f - 3.0f * t, 30.0f});
        // The new 360 x 220 screen is no whole number of 16-pixel tiles either way, so from here
        // on the last column and row are cut. The size is set before the frame is drawn, which
        // makes frame 50 the first at the new size.
        if (i == 50)
            Engine::Screen::SetSize(ScreenWidth + 40, ScreenHeight - 20);
        DrawAndCompare("frame " + std::to_string(i));
        if (i == 50)
        {
            EXPECT_EQ(TilesDrawn(), m_Device->Stats().tiles) << "a new size is drawn whole";
        }
    }
}

// A window of SDL's dummy video driver: the software renderer drawing into the window's own surface
// (no alpha channel) and batching its calls until the frame is shown, as on a desktop.
class WindowDrawingTest : public ChangedDrawingTest
{
protected:
    // The order matters. The device made by the base is released first, SDL reads the driver hint
    // when the video subsystem starts, and the new device needs a window that exists. The window
    // has the size given to Screen.
    void SetUp() override
    {
        ChangedDrawingTest::SetUp();
        m_Device.reset();
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        m_Window = SDL_CreateWindow("Drawing", 0, 0, ScreenWidth, ScreenHeight, 0);
        ASSERT_NE(m_Window, nullptr) << SDL_GetError();
        std::string error;
        m_Device = RenderDevice::CreateForWindow(m_Window, error, RenderDevice::WindowRenderer::Software);
        ASSERT_TRUE(m_Device) << error;
    }
    // Undoes SetUp in reverse, the fixture before the window. It also runs when SetUp stopped at a
    // failed assertion, so the window may be null. Resetting the hint keeps the dummy driver from
    // later tests.
    void TearDown() override
    {
        ChangedDrawingTest::TearDown();
        if (m_Window != nullptr)
            SDL_DestroyWindow(m_Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    SDL_Window* m_Window = nullptr;
};

TEST_F(WindowDrawingTest, AWindowIsDrawnWhereItChangedAndWholeOnceResizedOrShownAgain)
{
    MakeCamera(5.0f, Color::FromHex(0x102030));
    AddSprite(Detailed("InAWindow"), {1.0f, 0.0f}, "Stretched", 0)
        ->GetTransform()
        .SetLocalScale({1.05f, 1.03f, 1.0f});
    auto* panel = AddSprite(Panel(), {-2.0f, -2.0f}, "Panel", 0);
    panel->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    panel->SetSize({5.1f, 1.7f});
    auto* mover =
        Engine::CreateShape("Mover", ShapeKind::Circle, {}, {0.5f, 0.5f}, Color::White(), "Default", 1);
    for (int32_t i = 0; i < 12; ++i)
    {
        // Just under 10 pixels a frame, across both the panel and the stretched sprite.
        mover->GetTransform().SetLocalPosition({-3.0f + 0.41f * static_cast<float>(i), -1.8f, 0.0f});
        DrawAndCompare("frame " + std::to_string(i));
        m_Device->Present();
        if (i > 0)
        {
            EXPECT_LT(TilesDrawn(), m_Device->Stats().tiles / 4) << i;
        }
    }
    // The window and the engine's screen are sized separately and have to agree, or the frame
    // wouldn't match the surface it is drawn into.
    SDL_SetWindowSize(m_Window, ScreenWidth - 40, ScreenHeight + 20);
    Engine::Screen::SetSize(ScreenWidth - 40, ScreenHeight + 20);
    DrawAndCompare("resized");
    EXPECT_EQ(TilesDrawn(), m_Device->Stats().tiles) << "a new window surface holds no frame";
    DrawAndCompare("the pictures' new sizes made"); // drawn from their old sizes' rasters for a frame
    // The pictures have settled at their new sizes, so this frame finds nothing changed.
    DrawAndCompare("after the resize");
    EXPECT_EQ(TilesDrawn(), 0u);
    // Nothing in the scene changes here; being hidden and shown is alone the reason to draw it
    // all.
    SDL_HideWindow(m_Window);
    SDL_ShowWindow(m_Window);
    DrawAndCompare("shown again");
    EXPECT_EQ(TilesDrawn(), m_Device->Stats().tiles) << "a window shown again may have lost its pixels";
}

// Follows the pixels handed to the window rather than those drawn. Present passes on the tiles of
// the last frame, but falls back to the whole screen when the window's content can't be relied on.
TEST_F(WindowDrawingTest, TheWindowIsGivenOnlyWhatWasDrawnAndEverythingOnceExposed)
{
    MakeCamera(5.0f, Color::FromHex(0x102030));
    auto* mover =
        Engine::CreateShape("Mover", ShapeKind::Circle, {}, {0.5f, 0.5f}, Color::White(), "Default", 1);
    const uint64_t screen = uint64_t{ScreenWidth} * uint64_t{ScreenHeight};
    DrawAndCompare("first");
    m_Device->Present();
    EXPECT_EQ(m_Device->Stats().pixelsPresented, screen) << "the first frame is drawn whole";
    mover->GetTransform().SetLocalPosition({1.0f, 0.5f, 0.0f});
    DrawAndCompare("moved");
    m_Device->Present();
    constexpr uint64_t T = Engine::DirtyTiles::TileSize;
    // Exact because 320 x 240 is 20 x 15 whole tiles; with a cut tile at the edge the product
    // would be too large.
    EXPECT_EQ(m_Device->Stats().pixelsPresented, uint64_t{TilesDrawn()} * T * T) << "the tiles drawn";
    DrawAndCompare("still");
    m_Device->Present();
    EXPECT_EQ(m_Device->Stats().pixelsPresented, 0u) << "nothing drawn, nothing presented";
    // Stands in for the event the system sends when part of a window was uncovered. The window ID
    // ties it to this window.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(m_Window);
    SDL_PushEvent(&exposed);
    DrawAndCompare("exposed");
    m_Device->Present();
    EXPECT_EQ(m_Device->Stats().pixelsPresented, screen) << "an exposed window is given all its pixels";
    // Presenting twice without a frame between them leaves no list of drawn tiles to go by, so the
    // window gets everything.
    m_Device->Present();
    EXPECT_EQ(m_Device->Stats().pixelsPresented, screen) << "presented without a frame drawn: whole";
}

TEST_F(ChangedDrawingTest, AskedToRedrawEverythingEachFrameIsDrawnWhole)
{
    MakeCamera();
    Engine::CreateShape("Still", ShapeKind::Rectangle, {}, {2.0f, 2.0f}, Color::Red(), "Default", 0);
    m_Device->SetRedraw(RenderDevice::Redraw::Full);
    DrawAndCompare("first");
    DrawAndCompare("second");
    EXPECT_EQ(TilesDrawn(), m_Device->Stats().tiles);
    // Going back to drawing changes needs no fresh whole frame: the fully drawn ones still
    // recorded what each tile shows, so the still scene draws nothing.
    m_Device->SetRedraw(RenderDevice::Redraw::Changed);
    DrawAndCompare("third");
    EXPECT_EQ(TilesDrawn(), 0u) << "the last frame is on the screen";
}

// A null value stands for a variable that isn't set, as getenv reports it. Unset, empty and
// unknown texts all fall back to Changed.
struct RedrawCase
{
    const char* name;
    const char* value;
    RenderDevice::Redraw redraw;
};

class RedrawChoiceTest : public ::testing::TestWithParam<RedrawCase>
{
};

TEST_P(RedrawChoiceTest, TheEnvironmentNamesWhatAFrameDraws)
{
    // The text is passed in directly, so the test doesn't touch the process environment.
    EXPECT_EQ(RenderDevice::RedrawFrom(GetParam().value), GetParam().redraw);
}

INSTANTIATE_TEST_SUITE_P(Values, RedrawChoiceTest,
                         ::testing::Values(RedrawCase{"Unset", nullptr, RenderDevice::Redraw::Changed},
                                           RedrawCase{"Empty", "", RenderDevice::Redraw::Changed},
                                           RedrawCase{"Changed", "changed", RenderDevice::Redraw::Changed},
                                           RedrawCase{"Full", "full", RenderDevice::Redraw::Full},
                                           RedrawCase{"Unknown", "sometimes", RenderDevice::Redraw::Changed}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tiles changed between two frames, as rows of '#' (changed) and '.' (not), and the rectangles
// drawn for them, in tiles.
struct TilesCase
{
    // The rectangles are listed in the order they are expected, since the test compares them by
    // index.
    const char* name;
    std::vector<std::string> changed;
    std::vector<SDL_Rect> rects;
};

class DirtyTilesTest : public ::testing::TestWithParam<TilesCase>
{
};

// Feeds three frames: one plain, one with marks in the chosen tiles, one plain again. Tiles that
// gained a mark and tiles that lost one must give the same number of rectangles.
TEST_P(DirtyTilesTest, ChangedTilesMergeIntoRowsAndColumnsOfTheSameSpan)
{
    constexpr int32_t T = Engine::DirtyTiles::TileSize;
    const TilesCase& c = GetParam();
    const int32_t columns = static_cast<int32_t>(c.changed.front().size());
    const int32_t rows = static_cast<int32_t>(c.changed.size());
    // The screen ends half way into the last column and row.
    const int32_t width = columns * T - T / 2;
    const int32_t height = rows * T - T / 2;
    Engine::DirtyTiles tiles;
    tiles.Begin(width, height);
    // The same background with the same value in every frame, so it never counts as a change by
    // itself.
    tiles.Add({0, 0, width, height}, 1);
    ASSERT_EQ(tiles.Finish(false).size(), 1u) << "the first frame is drawn whole";
    tiles.Begin(width, height);
    tiles.Add({0, 0, width, height}, 1);
    for (int32_t row = 0; row < rows; ++row)
    {
        for (int32_t column = 0; column < columns; ++column)
        {
            // Offsets 3 and 5 with a size of 2 stay below 8, so the mark is on the screen even in
            // a half tile at the edge.
            if (c.changed[size_t(row)][size_t(column)] == '#')
                tiles.Add({column * T + 3, row * T + 5, 2, 2}, 7); // a few pixels inside the tile
        }
    }
    // A reference to the list inside tiles, so it is read before the next frame begins.
    const std::vector<SDL_Rect>& drawn = tiles.Finish(false);
    // Stops here on a wrong count, since the loop indexes both lists.
    ASSERT_EQ(drawn.size(), c.rects.size());
    for (size_t i = 0; i < drawn.size(); ++i)
    {
        // Turns tiles into pixels and cuts them at the screen's edge: a tile in column 3 starts at
        // 48 and is 56 - 48 = 8 pixels wide instead of 16.
        const SDL_Rect expected{c.rects[i].x * T, c.rects[i].y * T,
                                std::min(c.rects[i].w * T, width - c.rects[i].x * T),
                                std::min(c.rects[i].h * T, height - c.rects[i].y * T)};
        EXPECT_TRUE(SDL_RectEquals(&drawn[i], &expected))
            << i << ": " << drawn[i].x << "," << drawn[i].y << " " << drawn[i].w << "x" << drawn[i].h;
    }
    tiles.Begin(width, height);
    tiles.Add({0, 0, width, height}, 1);
    EXPECT_EQ(tiles.Finish(false).size(), c.rects.size()) << "what went is drawn again too";
}

// Something changing in one tile under a cover drawn after it (screen pixels, cut to the screen);
// whether the tile is drawn again.
struct HiddenCase
{
    // The change is given as a corner and a size, the cover as two corners with the second one
    // exclusive. coverFirst draws the cover beneath the change, where it hides nothing.
    const char* name;
    SDL_Rect change;
    Engine::PixelBox cover;
    bool coverFirst;
    bool drawn;
};

class HiddenTilesTest : public ::testing::TestWithParam<HiddenCase>
{
};

TEST_P(HiddenTilesTest, ATileWhollyUnderACoverDrawnAfterAChangeIsNotDrawnAgain)
{
    // Four columns and three rows of tiles, the last of each cut in half by the screen's edge.
    constexpr int32_t width = 56;
    constexpr int32_t height = 40;
    const HiddenCase& c = GetParam();
    Engine::DirtyTiles tiles;
    // The first frame is drawn whole and only sets the state; the second one is judged.
    for (uint64_t frame = 0; frame < 2; ++frame)
    {
        tiles.Begin(width, height);
        tiles.Add({0, 0, width, height}, 1);
        if (c.coverFirst)
            tiles.Add({c.cover.x0, c.cover.y0, c.cover.x1 - c.cover.x0, c.cover.y1 - c.cover.y0}, 9,
                      Engine::PixelCover(c.cover));
        // The value differs between the frames, which marks the tile as changed, while the
        // background and the cover keep theirs.
        tiles.Add(c.change, 100 + frame);
        if (!c.coverFirst)
            tiles.Add({c.cover.x0, c.cover.y0, c.cover.x1 - c.cover.x0, c.cover.y1 - c.cover.y0}, 9,
                      Engine::PixelCover(c.cover));
        tiles.Finish(false);
    }
    // The change touches a single tile, so the count is 1 or 0.
    EXPECT_EQ(tiles.Drawn(), c.drawn ? 1 : 0);
}

TEST(PixelCoverTest, ANineSlicePanelsMiddleAndEdgesJoinIntoACrossWithoutTheCorners)
{
    // A 100 x 80 panel with a border of 10: its corners round (not covering), its edges and middle
    // covering, added in the order they are drawn.
    Engine::PixelCover cover;
    // The left edge comes between the top edge and the middle, so pieces must join even when the
    // one added just before doesn't fit.
    for (const Engine::PixelBox& piece :
         {Engine::PixelBox{10, 0, 90, 10}, Engine::PixelBox{0, 10, 10, 70}, Engine::PixelBox{10, 10, 90, 70},
          Engine::PixelBox{90, 10, 100, 70}, Engine::PixelBox{10, 70, 90, 80}})
        cover.Add(piece);
    // Top, middle and bottom share x 10 to 90 and meet at y 10 and 70, so together they hold a box
    // that none of them holds alone.
    EXPECT_TRUE(cover.Contains({10, 0, 90, 80})) << "the middle with the top and bottom edges";
    EXPECT_TRUE(cover.Contains({0, 10, 10, 70}));
    EXPECT_TRUE(cover.Contains({90, 10, 100, 70}));
    EXPECT_FALSE(cover.Contains({0, 0, 10, 10})) << "a corner";
    // The box starts inside the corner, where the pixels from 5 to 10 both ways are covered by no
    // piece.
    EXPECT_FALSE(cover.Contains({5, 5, 20, 20})) << "across a corner";
    // A cover without pieces contains nothing.
    EXPECT_FALSE(Engine::PixelCover().Contains({1, 1, 2, 2}));
}

// The change at (19, 21) lies in the tile from 16 to 32 both ways. A cover starting at x 17 leaves
// one column of it open, so it is drawn. The change at (50, 33) lies in the cut tile, of which
// only x 48-56 and y 32-40 are on the screen: a cover ending at 56 hides it, one ending at 55
// doesn't.
INSTANTIATE_TEST_SUITE_P(
    Covers, HiddenTilesTest,
    ::testing::Values(HiddenCase{"WhollyCovered", {19, 21, 3, 3}, {16, 16, 32, 32}, false, false},
                      HiddenCase{"CoveredButAPixel", {19, 21, 3, 3}, {17, 16, 32, 32}, false, true},
                      HiddenCase{"CoverDrawnBeneath", {19, 21, 3, 3}, {0, 0, 56, 40}, true, true},
                      HiddenCase{"TheCutTileAtTheEdge", {50, 33, 3, 3}, {32, 16, 56, 40}, false, false},
                      HiddenCase{"ShortOfTheEdge", {50, 33, 3, 3}, {32, 16, 55, 40}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Neighbouring tiles in a row form a run, and runs below each other join only if they start and
// end at the same columns. So three rows of ".##." give one 2 x 3 rectangle, while "###." above
// ".##." stays two, though they touch.
INSTANTIATE_TEST_SUITE_P(
    Patterns, DirtyTilesTest,
    ::testing::Values(TilesCase{"Nothing", {"....", "...."}, {}},
                      TilesCase{"OneTile", {"....", ".#..", "...."}, {{1, 1, 1, 1}}},
                      TilesCase{"ARun", {".##.", "...."}, {{1, 0, 2, 1}}},
                      TilesCase{"AColumnOfRuns", {".##.", ".##.", ".##."}, {{1, 0, 2, 3}}},
                      TilesCase{"RunsOfOtherSpans", {"###.", ".##.", "...."}, {{0, 0, 3, 1}, {1, 1, 2, 1}}},
                      TilesCase{"TwoColumns", {"#..#", "#..#"}, {{0, 0, 1, 2}, {3, 0, 1, 2}}},
                      TilesCase{"TheEdges", {"...#", "...#"}, {{3, 0, 1, 2}}},
                      TilesCase{"Everything", {"####", "####"}, {{0, 0, 4, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace EngineTests
