// Drawing through the headless device: sprites, sorting, cameras, recolouring, the raster cache,
// shapes and masks, checked on the pixels drawn.
#include "RenderFixture.h"

#include "engine/Render/Palette.h"
#include "engine/Render/RenderCaches.h"
#include "engine/Render/ShapeRenderer.h"
#include "engine/Render/SpriteMask.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/SubtreeCulling.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

namespace
{

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using EngineTests::RenderFixture;

// Colours as 0xRRGGBB, the form Near takes as its second argument. Pixels read back are
// 0xRRGGBBAA, which is why Near shifts these up by eight bits before it compares.
constexpr uint32_t kRed = 0xff0000;
constexpr uint32_t kGreen = 0x00ff00;
constexpr uint32_t kBlue = 0x0000ff;
constexpr uint32_t kYellow = 0xffff00;
constexpr uint32_t kWhite = 0xffffff;
constexpr uint32_t kBlack = 0x000000;

// With a parent, the position is relative to it. The order of calls matters: of two sprites with
// the same layer and order, the one created later draws on top.
Engine::SpriteRenderer* AddSprite(const Engine::SpritePtr& sprite, Vector2 at, const char* name = "Sprite",
                                  Engine::Transform* parent = nullptr)
{
    GameObject* object = GameObject::Create(name, parent);
    object->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    return object->AddComponent<Engine::SpriteRenderer>(sprite);
}

// Two halves side by side: left red, right green; 200 x 100 sprite pixels (2 x 1 units).
Engine::SpritePtr HalvesSprite()
{
    // At the default camera's 12 screen pixels a unit this is 24 x 12 pixels, so each half is a
    // 12-pixel square and the points 6 pixels left and right of the centre lie in the middle of
    // the halves.
    return Engine::Sprite::FromSvg("Halves",
                                   "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>"
                                   "<rect width='100' height='100' fill='#ff0000'/>"
                                   "<rect x='100' width='100' height='100' fill='#00ff00'/></svg>");
}

class SpriteDrawTest : public RenderFixture
{
};

TEST_F(SpriteDrawTest, ASpriteCoversItsSizeAroundItsPivotAtItsPlace)
{
    Engine::Camera* camera = MakeCamera();
    AddSprite(SolidSprite("#ff0000"), {2.0f, 1.0f});
    // The pivot moves from the centre to the bottom left corner, so this sprite extends right and
    // up from its position.
    AddSprite(SolidSprite("#00ff00", 100, 100, "data-pivot='0 0'"), {-3.0f, -2.0f});
    const Engine::PixelImage image = Draw();

    // 10 world units of height on 120 pixels: a 1-unit sprite is 12 pixels square.
    const Box red = BoundsOf(image, kRed);
    // The point (2, 1) lands on pixel (80 + 24, 119 - 72) = (104, 47). The sprite covers rows 42
    // to 53, whose centre comes to 42 + 6 = 48, so the comparison has to allow one pixel.
    const auto [rx, ry] = PixelOf(*camera, {2.0f, 1.0f});
    EXPECT_EQ(red.width, 12);
    EXPECT_EQ(red.height, 12);
    EXPECT_NEAR(red.CentreX(), rx, 1);
    EXPECT_NEAR(red.CentreY(), ry, 1);
    const Box green = BoundsOf(image, kGreen);
    const auto [gx, gy] = PixelOf(*camera, {-3.0f, -2.0f});
    EXPECT_NEAR(green.x, gx, 1) << "the pivot at the bottom left sits at the position";
    // Rows count from the top, so the bottom edge is the last row of the box: rows 72 to 83 give
    // 83, the row of world y = -2.
    EXPECT_NEAR(green.y + green.height - 1, gy, 1);
}

TEST_F(SpriteDrawTest, FlipsAndNegativeScalesMirrorThePicture)
{
    Engine::Camera* camera = MakeCamera();
    auto* plain = AddSprite(HalvesSprite(), {-4.0f, 2.0f});
    auto* flipped = AddSprite(plain->GetSprite(), {0.0f, 2.0f});
    flipped->SetFlipX(true);
    auto* scaled = AddSprite(plain->GetSprite(), {4.0f, 2.0f});
    scaled->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    const Engine::PixelImage image = Draw();
    const auto leftIsRed = [&](const Engine::SpriteRenderer* renderer)
    {
        const auto [x, y] = PixelOf(*camera, Vector2(renderer->GetTransform().Position()));
        return Near(image.At(x - 6, y), kRed) && Near(image.At(x + 6, y), kGreen);
    };
    EXPECT_TRUE(leftIsRed(plain));
    EXPECT_FALSE(leftIsRed(flipped));
    EXPECT_FALSE(leftIsRed(scaled));
    // Each red half is 12 x 12 pixels. The count also proves that all three sprites were drawn,
    // since leftIsRed is false for an empty spot too.
    EXPECT_EQ(CountOf(image, kRed), 3 * 12 * 12) << "a mirrored sprite keeps its size";
}

TEST_F(SpriteDrawTest, RotationTurnsThePictureCounterClockwise)
{
    Engine::Camera* camera = MakeCamera();
    auto* turned = AddSprite(HalvesSprite(), {0.0f, 0.0f});
    // A positive turn about z is counter-clockwise with y up: the centre of the red half goes from
    // (-0.5, 0) to (0, -0.5). Rows grow downwards, so "below" means a larger y in the image.
    turned->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    const Engine::PixelImage image = Draw();
    const Box red = BoundsOf(image, kRed, 40);
    const Box green = BoundsOf(image, kGreen, 40);
    EXPECT_NEAR(red.width, 12, 1);
    EXPECT_NEAR(red.height, 12, 1);
    const auto [cx, cy] = PixelOf(*camera, {0.0f, 0.0f});
    EXPECT_GT(red.CentreY(), cy) << "the left half turned to the bottom";
    EXPECT_LT(green.CentreY(), cy);
    EXPECT_NEAR(red.CentreX(), cx, 1);
}

TEST_F(SpriteDrawTest, TintMultipliesColourAndAlpha)
{
    MakeCamera();
    auto* sprite = AddSprite(SolidSprite("#ffffff"), {0.0f, 0.0f});
    // White times the tint is (255, 128, 0); alpha 0.5 over the black background halves that to
    // about (128, 64, 0), which is 0x804000.
    sprite->SetColor({1.0f, 0.5f, 0.0f, 0.5f});
    const Engine::PixelImage image = Draw();
    EXPECT_TRUE(Near(image.At(80, 60), 0x804000, 3)) << std::hex << image.At(80, 60);
}

TEST_F(SpriteDrawTest, NineSliceKeepsItsBorderWhereASimpleSpriteStretches)
{
    // 40 sprite pixels with a 10-pixel blue border; 12 sprite pixels per unit draws one sprite pixel
    // per screen pixel.
    const auto panel = Engine::Sprite::FromSvg(
        "Panel", "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40' data-border='10 10 10 10' "
                 "data-ppu='12'><rect width='40' height='40' fill='#0000ff'/>"
                 "<rect x='10' y='10' width='20' height='20' fill='#ffffff'/></svg>");
    MakeCamera();
    auto* sliced = AddSprite(panel, {0.0f, 2.5f});
    // A sliced sprite takes its size from SetSize in world units, 10 x 12 = 120 pixels of width.
    // The border keeps its own width and the middle takes up the rest, whereas a scale stretches
    // the border along with it: 10 x 3 = 30 pixels.
    sliced->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    sliced->SetSize({10.0f, 3.0f}); // 120 x 36 pixels
    auto* stretched = AddSprite(panel, {0.0f, -2.5f});
    stretched->GetTransform().SetLocalScale({3.0f, 0.9f, 1.0f}); // the same 120 x 36 pixels
    const Engine::PixelImage image = Draw();

    // Skips the background up to the first blue pixel of the row, then counts the blue run, which
    // is the left border. The row must cross the white middle, or the run would go on through the
    // whole panel; rows 30 and 90 are the centre lines of the two panels. A row without blue gives
    // 0.
    const auto borderWidth = [&](int32_t row)
    {
        int32_t x = 0;
        while (x < Width && !Near(image.At(x, row), kBlue, 30))
            ++x;
        int32_t width = 0;
        while (x + width < Width && Near(image.At(x + width, row), kBlue, 30))
            ++width;
        return width;
    };
    EXPECT_NEAR(borderWidth(30), 10, 1) << "the sliced border keeps its 10 pixels";
    EXPECT_NEAR(borderWidth(90), 30, 2) << "the plain sprite's border stretches three times";
    // The box holds the blue of both panels, which share a centre and a width, so neither may
    // reach beyond the 120 pixels.
    const Box slicedBox = BoundsOf(Engine::PixelImage{image}, kBlue, 30);
    EXPECT_NEAR(slicedBox.width, 120, 1);
}

TEST_F(SpriteDrawTest, ArtLoadsByResourcePathOnceWhileHeld)
{
    EngineTests::LogCapture errors(Engine::LogType::Error);
    const Engine::SpritePtr coin = Engine::Sprite::Load("Art/Demo/Coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->GetKind(), Engine::Sprite::Kind::Vector);
    EXPECT_EQ(coin->PixelSize(), Vector2(64.0f, 64.0f));
    // This compares pointers, so equal content in a second sprite would not pass. The variable
    // coin keeps the sprite alive in between.
    EXPECT_EQ(Engine::Sprite::Load("Art/Demo/Coin"), coin) << "the same sprite while someone holds it";
    EXPECT_EQ(Engine::Sprite::Load("Art/Demo/Nothing"), nullptr);
    EXPECT_EQ(Engine::Sprite::Load("../Art/Demo/Coin"), nullptr) << "paths stay inside the data folder";
    // One error for the missing art and one for the path that leaves the folder; the two loads
    // that succeed log nothing.
    EXPECT_EQ(errors.Lines().size(), 2u);
}

TEST_F(SpriteDrawTest, ABitmapIsDrawnScaledToItsPlace)
{
    // A 4 x 4 PNG, red above green, made here.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect top{0, 0, 4, 2};
    SDL_Rect bottom{0, 2, 4, 2};
    SDL_FillRect(surface, &top, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    SDL_FillRect(surface, &bottom, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
    // A memory stream cannot grow, so the buffer must be large enough for the whole PNG from the
    // start. It is cut to the bytes really written further down.
    std::vector<uint8_t> png(4096);
    SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    // The last argument 0 leaves the stream open after saving: its position, read next, is the
    // length of the PNG.
    ASSERT_EQ(IMG_SavePNG_RW(surface, out, 0), 0);
    png.resize(static_cast<size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);

    const Engine::SpritePtr bitmap = Engine::Sprite::FromImageBytes("Bitmap", png);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->GetKind(), Engine::Sprite::Kind::Bitmap);
    bitmap->SetPixelsPerUnit(2.0f); // 2 x 2 units: 24 pixels square
    Engine::Camera* camera = MakeCamera();
    AddSprite(bitmap, {0.0f, 0.0f});
    const Engine::PixelImage image = Draw();
    EXPECT_EQ(BoundsOf(image, kRed, 40).width, 24);
    // The samples sit half a unit, 6 pixels, above and below the seam, clear of any blending where
    // the 4-pixel picture is enlarged six times.
    EXPECT_TRUE(Near(AtWorld(image, *camera, {0.0f, 0.5f}), kRed));
    EXPECT_TRUE(Near(AtWorld(image, *camera, {0.0f, -0.5f}), kGreen));
    EXPECT_EQ(Engine::Sprite::FromImageBytes("Broken", {1, 2, 3}), nullptr);
}

class SortingTest : public RenderFixture
{
protected:
    void SetUp() override
    {
        // The base set-up resets the sorting layers, so the test's own list has to come after it.
        // Layers draw in the order of the list: Front covers Default, which covers Back.
        RenderFixture::SetUp();
        Engine::SortingLayer::SetLayers({"Back", "Default", "Front"});
        MakeCamera();
    }
};

// Two squares at the same place, with the layer and order of each and the colour expected on top.
struct SortCase
{
    const char* name;
    const char* layerA;
    int32_t orderA;
    const char* layerB;
    int32_t orderB;
    uint32_t top; // A is red, B (made second) green
};

class SortingCaseTest : public SortingTest, public ::testing::WithParamInterface<SortCase>
{
};

TEST_P(SortingCaseTest, TheLaterLayerOrderOrObjectDrawsOnTop)
{
    const SortCase& c = GetParam();
    auto* a = AddSprite(SolidSprite("#ff0000"), {0.0f, 0.0f}, "A");
    a->SetSortingLayerName(c.layerA);
    a->SetSortingOrder(c.orderA);
    auto* b = AddSprite(SolidSprite("#00ff00"), {0.0f, 0.0f}, "B");
    b->SetSortingLayerName(c.layerB);
    b->SetSortingOrder(c.orderB);
    // Both squares cover 12 x 12 pixels around the centre of the screen, so (80, 60) shows
    // whichever was drawn last.
    EXPECT_TRUE(Near(Draw().At(80, 60), c.top)) << c.name;
}

// The order counts only between sprites of one layer: Front at -5 still covers Default at 10, and
// Back at 99 stays below Default at 0. With layer and order equal, B wins as the object made
// later.
INSTANTIATE_TEST_SUITE_P(
    Orders, SortingCaseTest,
    ::testing::Values(SortCase{"HigherOrder", "Default", 0, "Default", 1, kGreen},
                      SortCase{"LowerOrder", "Default", 1, "Default", 0, kRed},
                      SortCase{"LaterLayerBeatsOrder", "Front", -5, "Default", 10, kRed},
                      SortCase{"EarlierLayerLosesToOrderZero", "Back", 99, "Default", 0, kGreen},
                      SortCase{"EqualGoesByHierarchy", "Default", 3, "Default", 3, kGreen}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST_F(SortingTest, SwappingTheOrdersSwapsTheTopSprite)
{
    auto* a = AddSprite(SolidSprite("#ff0000"), {0.0f, 0.0f}, "A");
    // B is shifted by 0.3 units, about 4 pixels: A covers x from 74 to 85 and B from about 78 to
    // 89, so the pixel at x = 82 lies in both.
    auto* b = AddSprite(SolidSprite("#00ff00"), {0.3f, 0.0f}, "B");
    a->SetSortingOrder(2);
    b->SetSortingOrder(1);
    EXPECT_TRUE(Near(Draw().At(82, 60), kRed));
    a->SetSortingOrder(1);
    b->SetSortingOrder(2);
    EXPECT_TRUE(Near(Draw().At(82, 60), kGreen));
}

TEST_F(SortingTest, ASortingGroupKeepsItsChildrenTogether)
{
    // Group 1 (order 0): red (order 10) and blue (order 11). Group 2 (order 1): green (order -1).
    // Yellow (order 5) stands alone. Everything overlaps at the centre.
    const auto group = [](const char* name, int32_t order)
    {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<Engine::SortingGroup>()->SetSortingOrder(order);
        return &object->GetTransform();
    };
    Engine::Transform* first = group("Group 1", 0);
    Engine::Transform* second = group("Group 2", 1);
    AddSprite(SolidSprite("#ff0000"), {-0.4f, 0.0f}, "Red", first)->SetSortingOrder(10);
    AddSprite(SolidSprite("#0000ff"), {0.0f, 0.0f}, "Blue", first)->SetSortingOrder(11);
    AddSprite(SolidSprite("#00ff00"), {0.4f, 0.0f}, "Green", second)->SetSortingOrder(-1);
    // At 12 pixels a unit red covers x from about 69 to 81, blue from 74 to 86 and green from 79
    // to 91. So x = 82 is shared by blue and green, and x = 78 by red and blue.
    const Engine::PixelImage grouped = Draw();
    EXPECT_TRUE(Near(grouped.At(82, 60), kGreen)) << "the second group covers the first";
    EXPECT_TRUE(Near(grouped.At(78, 60), kBlue)) << "inside a group its own orders hold";

    auto* yellow = AddSprite(SolidSprite("#ffff00"), {-0.8f, 0.0f}, "Yellow");
    yellow->SetSortingOrder(5);
    // Yellow covers x from about 64 to 76, so x = 72 lies in yellow and red and left of blue. If
    // red were compared by its own order 10, it would hide yellow's 5.
    const Engine::PixelImage mixed = Draw();
    EXPECT_TRUE(Near(mixed.At(72, 60), kYellow))
        << "order 5 is above the whole group at order 0, red's 10 included";
    // Green now competes by itself: its -1 is below the order 0 of the first group, so blue comes
    // out on top at x = 82.
    second->GetGameObject().GetComponent<Engine::SortingGroup>()->SetEnabled(false);
    EXPECT_TRUE(Near(Draw().At(82, 60), kBlue)) << "without its group green sorts by its own order -1";
}

class CameraTest : public RenderFixture
{
};

struct CameraCase
{
    const char* name;
    float size;
    Vector2 position;
    Engine::Rect viewport;
    float aspect; // 0: from the viewport
};

class CameraRoundTripTest : public CameraTest, public ::testing::WithParamInterface<CameraCase>
{
};

TEST_P(CameraRoundTripTest, WorldToScreenAndBackIsTheSamePoint)
{
    const CameraCase& c = GetParam();
    Engine::Camera* camera = MakeCamera(c.size);
    // The camera stands at z = -10 and looks towards positive z, so the points below at z = 0 and
    // z = 3 are 10 and 13 units in front of it. The screen z has to carry that distance, or the
    // way back could not restore the world z.
    camera->GetTransform().SetLocalPosition({c.position.x, c.position.y, -10.0f});
    camera->SetViewportRect(c.viewport);
    if (c.aspect > 0.0f)
        camera->SetAspect(c.aspect);
    for (const Engine::Vector3 world :
         {Engine::Vector3{0.0f, 0.0f, 0.0f}, Engine::Vector3{1.5f, -2.25f, 3.0f},
          Engine::Vector3{-7.0f, 4.0f, 0.0f}})
    {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        const Engine::Vector3 back = camera->ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, world.x, 1e-4f);
        EXPECT_NEAR(back.y, world.y, 1e-4f);
        EXPECT_NEAR(back.z, world.z, 1e-4f);
        EXPECT_NEAR(screen.z, world.z + 10.0f, 1e-4f) << "z is the distance in front of the camera";
        // A second way back, through viewport coordinates, which run from 0 to 1 across the
        // camera's own viewport and not across the whole screen.
        const Engine::Vector3 viewport = camera->ScreenToViewportPoint(screen);
        const Engine::Vector3 again = camera->ViewportToWorldPoint(viewport);
        EXPECT_NEAR(again.x, world.x, 1e-4f);
        EXPECT_NEAR(again.y, world.y, 1e-4f);
    }
    // Whatever the size, viewport and aspect, the camera's own position must come out in the
    // middle of its viewport.
    const Engine::Vector3 centre = camera->WorldToViewportPoint({c.position.x, c.position.y, 0.0f});
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
}

// The second case draws into the right half, 80 x 120 pixels, at 24 pixels a unit. The last forces
// an aspect of 2 on a viewport of 128 x 72 pixels: 16 units of height give 4.5 pixels a unit, 32
// units of width give 4. The two axes then differ, so a conversion that uses one scale for both
// fails.
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraRoundTripTest,
    ::testing::Values(CameraCase{"Centred", 5.0f, {0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, 0.0f},
                      CameraCase{
                          "MovedZoomedHalfViewport", 2.5f, {3.0f, -2.0f}, {0.5f, 0.0f, 0.5f, 1.0f}, 0.0f},
                      CameraCase{"SetAspect", 8.0f, {-1.0f, 6.0f}, {0.1f, 0.2f, 0.8f, 0.6f}, 2.0f}),
    [](const ::testing::TestParamInfo<CameraCase>& info) { return std::string(info.param.name); });

TEST_F(CameraTest, ScreenPointsCountFromTheBottomLeft)
{
    Engine::Camera* camera = MakeCamera();
    // World y = 5 is the upper edge of the view: 60 + 5 x 12 = 120. Screen points are positions
    // and not pixel indices, so the edge is 120 although the last row is 119.
    const Engine::Vector3 top = camera->WorldToScreenPoint({0.0f, 5.0f, 0.0f});
    EXPECT_FLOAT_EQ(top.x, 80.0f);
    EXPECT_FLOAT_EQ(top.y, 120.0f);
    const Engine::Rect view = camera->WorldRect();
    EXPECT_NEAR(view.width, 10.0f * 160.0f / 120.0f, 1e-4f);
    EXPECT_NEAR(camera->PixelsPerUnit().y, 12.0f, 1e-4f);
}

TEST_F(CameraTest, RenderersOutsideTheViewOrOnUnseenLayersAreCulled)
{
    Engine::Camera* camera = MakeCamera();
    AddSprite(SolidSprite("#ff0000"), {0.0f, 0.0f});
    // The view ends at about x = 6.67, so this sprite is culled by its place. The blue one stands
    // in view and is culled by its layer alone, which makes two.
    AddSprite(SolidSprite("#00ff00"), {20.0f, 0.0f});
    auto* hidden = AddSprite(SolidSprite("#0000ff"), {2.0f, 0.0f});
    hidden->GetGameObject().SetLayer(3);
    // Clears bit 3, the bit of the layer given to the blue sprite, and leaves the other layers
    // visible.
    camera->SetCullingMask(Engine::Camera::EverythingMask & ~(1u << 3));
    const Engine::PixelImage image = Draw();
    EXPECT_EQ(m_Device->Stats().itemsDrawn, 1u);
    EXPECT_EQ(m_Device->Stats().itemsCulled, 2u);
    EXPECT_EQ(CountOf(image, kBlue), 0);
    EXPECT_FALSE(hidden->IsVisible());
    camera->SetCullingMask(Engine::Camera::EverythingMask);
    EXPECT_GT(CountOf(Draw(), kBlue), 0);
    EXPECT_TRUE(hidden->IsVisible());
}

TEST_F(CameraTest, CamerasDrawInDepthOrderAndADisabledOneDrawsNothing)
{
    Engine::Camera* back = MakeCamera(5.0f, Color::Red());
    Engine::Camera* front = MakeCamera(5.0f, Color::Green());
    // The front camera covers x from 0 to 79, so x = 20 is where both draw and x = 140 shows the
    // back camera alone. No sprites are needed: each camera fills its viewport with its background
    // colour.
    front->SetViewportRect({0.0f, 0.0f, 0.5f, 1.0f});
    // The higher depth draws later. At first the camera called back has depth 2 and covers the
    // other; with depth 0, further down, it draws first and shows only beside the left half.
    back->SetDepth(2.0f);
    front->SetDepth(1.0f);
    Engine::PixelImage image = Draw();
    EXPECT_TRUE(Near(image.At(20, 60), kRed)) << "the deeper camera draws last, over the other";
    back->SetDepth(0.0f);
    image = Draw();
    EXPECT_TRUE(Near(image.At(20, 60), kGreen));
    EXPECT_TRUE(Near(image.At(140, 60), kRed));
    front->SetEnabled(false);
    EXPECT_TRUE(Near(Draw().At(20, 60), kRed));
}

// A ship-like picture: a hull of the first placeholder colour above a fixed dark keel.
Engine::SpritePtr ShipSprite()
{
    // The first data-palette colour is what #FF00FF turns into when no material supplies a
    // palette. The keel's #202020 is an ordinary fill and has to come through every palette
    // unchanged.
    return Engine::Sprite::FromSvg("Ship", "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' "
                                           "data-palette='#804020 #ffffff #000000'>"
                                           "<rect width='100' height='70' fill='#FF00FF'/>"
                                           "<rect y='70' width='100' height='30' fill='#202020'/></svg>");
}

class RecolourTest : public RenderFixture
{
protected:
    // Only the hull colour varies, since the ship uses no fill for the second and third palette
    // entries.
    static Engine::Material PaletteMaterial(Color hull)
    {
        Engine::Material material("Palette");
        Engine::Palette::WriteToMaterial(material, Engine::Palette{{hull, Color::White(), Color::Black()}});
        return material;
    }
};

TEST_F(RecolourTest, OneShipWithTwoPalettesShowsTwoHullColoursFromTwoRasters)
{
    Engine::Camera* camera = MakeCamera();
    Engine::Material blue = PaletteMaterial(Color::FromBytes(30, 90, 220));
    Engine::Material orange = PaletteMaterial(Color::FromBytes(240, 140, 20));
    const Engine::SpritePtr ship = ShipSprite();
    auto* first = AddSprite(ship, {-2.0f, 0.0f});
    first->SetSharedMaterials({&blue});
    auto* second = AddSprite(ship, {2.0f, 0.0f});
    second->SetSharedMaterials({&orange});
    Engine::PixelImage image;
    for (int32_t i = 0; i < 10; ++i)
        image = Draw();
    // The ship is one unit tall around its centre: the hull runs from y = 0.5 down to -0.2 and the
    // keel from there to -0.5. The samples at 0.2 and -0.4 stay clear of the seam.
    const auto hull = [&](float x) { return AtWorld(image, *camera, {x, 0.2f}); };
    // Rgb drops the alpha byte, so the keel can be compared exactly, without the tolerance the
    // hull gets.
    const auto keel = [&](float x) { return Rgb(AtWorld(image, *camera, {x, -0.4f})); };
    EXPECT_TRUE(Near(hull(-2.0f), 0x1e5adc, 3)) << std::hex << hull(-2.0f);
    EXPECT_TRUE(Near(hull(2.0f), 0xf08c14, 3)) << std::hex << hull(2.0f);
    EXPECT_EQ(keel(-2.0f), 0x202020u) << "fills that are no placeholder keep their colour";
    EXPECT_EQ(keel(2.0f), 0x202020u);
    EXPECT_EQ(m_Device->SpriteTextures().CountFor(*ship), 2u) << "one raster per palette, not one per frame";

    // A renderer without a palette material takes the picture's own palette.
    second->SetSharedMaterials({});
    image = Draw();
    EXPECT_TRUE(Near(hull(2.0f), 0x804020, 3)) << std::hex << hull(2.0f);
}

TEST_F(RecolourTest, APaletteColoursAlphaFadesItsFills)
{
    MakeCamera(5.0f, Color::Black());
    // White at alpha 0.5 over the black background gives about 128 in each channel, 0x808080. The
    // sampled row 58 lies in the hull, which covers rows 54 to 61.
    Engine::Material faded = PaletteMaterial({1.0f, 1.0f, 1.0f, 0.5f});
    auto* ship = AddSprite(ShipSprite(), {0.0f, 0.0f});
    ship->SetSharedMaterials({&faded});
    const Engine::PixelImage image = Draw();
    EXPECT_TRUE(Near(image.At(80, 58), 0x808080, 4)) << std::hex << image.At(80, 58);
}

class RasterCacheTest : public RenderFixture
{
};

TEST_F(RasterCacheTest, AStillSceneMakesNoTexturesOnceWarm)
{
    MakeCamera();
    for (int32_t i = 0; i < 20; ++i)
        AddSprite(i % 2 ? SolidSprite("#ff0000") : ShipSprite(),
                  {-5.0f + 0.5f * static_cast<float>(i), 0.0f});
    Draw();
    // The counters run on from frame to frame, so the values after the warming frame are the
    // baseline. Both are needed: a texture freed and remade each frame would leave the number held
    // unchanged.
    const uint64_t created = m_Device->Stats().texturesCreated;
    const uint64_t destroyed = m_Device->Stats().texturesDestroyed;
    for (int32_t i = 0; i < 30; ++i)
        Draw();
    EXPECT_EQ(m_Device->Stats().texturesCreated, created);
    EXPECT_EQ(m_Device->Stats().texturesDestroyed, destroyed);
}

TEST_F(RasterCacheTest, AZoomRasterisesOncePerSizeStepAndKeepsFewRasters)
{
    Engine::Camera* camera = MakeCamera();
    const Engine::SpritePtr sprite = ShipSprite();
    AddSprite(sprite, {0.0f, 0.0f});
    Draw();
    const uint64_t before = m_Device->Stats().texturesCreated;
    for (int32_t i = 1; i <= 100; ++i)
    {
        // Pixels a unit are 60 divided by the size: 60 / 5 = 12 at the start, 60 / 2.5 = 24 at the
        // end. Steps of 9 % need eight to double, as 1.09 to the eighth is about 1.99. One frame
        // grows the picture by 1 % at most, so a step lasts several frames and gets its own
        // raster.
        camera->SetOrthographicSize(5.0f - 2.5f * static_cast<float>(i) / 100.0f); // 12 to 24 pixels a unit
        Draw();
    }
    const uint64_t made = m_Device->Stats().texturesCreated - before;
    EXPECT_LE(made, 9u) << "the size doubles: eight steps of about 9 %";
    EXPECT_GE(made, 6u);
    EXPECT_LE(m_Device->SpriteTextures().CountFor(*sprite), Engine::SpriteTextureCache::MaxStepsPerLook);
}

TEST_F(RasterCacheTest, APopInThroughASizeStepAFrameMakesOneRasterThenItsLastSizeOnceItHolds)
{
    MakeCamera();
    auto* renderer = AddSprite(ShipSprite(), {0.0f, 0.0f});
    Engine::Transform& transform = renderer->GetGameObject().GetTransform();
    const uint64_t before = m_Device->Stats().texturesCreated;
    // A tenth of its size to all of it in 12 frames: about 21 % a frame, past a size step each frame.
    for (int32_t i = 0; i <= 12; ++i)
    {
        // A constant factor per frame, 10^(1/12) or about 1.21: the scale goes 0.1, 0.121, 0.147
        // and so on up to 1. That is more than two size steps of 9 % each time, so no step is seen
        // for two frames running.
        const float scale = 0.1f * std::pow(10.0f, static_cast<float>(i) / 12.0f);
        transform.SetLocalScale({scale, scale, 1.0f});
        Draw();
    }
    // Thirteen frames drew thirteen sizes, from about 1.2 to 12 pixels, with one texture. A later
    // size gets its own raster only when it holds for a second frame, which the next Draw
    // provides.
    EXPECT_EQ(m_Device->Stats().texturesCreated - before, 1u) << "the first size's raster stood in";
    Draw(); // the same size a second frame running: its own raster
    EXPECT_EQ(m_Device->Stats().texturesCreated - before, 2u);
    // Once the size holds, the count must stay put however long the picture is shown.
    for (int32_t i = 0; i < 30; ++i)
        Draw();
    EXPECT_EQ(m_Device->Stats().texturesCreated - before, 2u);
}
TEST_F(RasterCacheTest, ATurnedStandInIsStretchedToTheBoxItsSizeTurnsInto)
{
    MakeCamera();
    auto* renderer = AddSprite(SolidSprite("#ff0000", 200, 100), {0.0f, 0.0f}); // 24 x 12 pixels
    Engine::Transform& transform = renderer->GetGameObject().GetTransform();
    transform.SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, 30.0f));
    // The turned corners are soft: half-covered pixels count.
    constexpr int32_t SoftEdges = 160;
    // With a tolerance of 160 a pixel over black counts as red from a red value of 255 - 160 = 95
    // upwards.
    const Box turned = BoundsOf(Draw(), 0xff0000, SoftEdges);
    const uint64_t made = m_Device->Stats().texturesCreated;
    transform.SetLocalScale({2.0f, 2.0f, 1.0f});
    const Box twice = BoundsOf(Draw(), 0xff0000, SoftEdges);
    EXPECT_EQ(m_Device->Stats().texturesCreated, made);
    // Doubling the first box doubles its rounding as well, hence three pixels of tolerance where
    // one is enough for the centre.
    EXPECT_NEAR(twice.width, 2 * turned.width, 3);
    EXPECT_NEAR(twice.height, 2 * turned.height, 3);
    EXPECT_NEAR(twice.CentreX(), turned.CentreX(), 1);
}

// A sway turns the same picture a little each frame: each new angle is turned from the one
// upright picture kept, the same pixels as when it is rasterised afresh for that angle.
TEST_F(RasterCacheTest, ASwayIsRasterisedOnceAndTurnedFromItAtEachAngle)
{
    MakeCamera(2.0f, Color::Black());
    auto* renderer = AddSprite(ShipSprite(), {0.0f, 0.0f});
    Engine::Transform& transform = renderer->GetGameObject().GetTransform();
    const auto turnTo = [&](float degrees)
    { transform.SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, degrees)); };
    // The first angle fills the cache: the upright picture is rasterised here and kept for the
    // angles that follow.
    turnTo(1.0f);
    Draw();
    // Two separate counters: one rises when the vector art itself is rasterised, the other when a
    // texture is made. Turning the kept picture to a new angle raises just the second.
    const uint64_t rasterised = m_Device->Stats().picturesRasterised;
    const uint64_t made = m_Device->Stats().texturesCreated;
    Engine::PixelImage swayed;
    // Angles 2 to 12 are eleven new ones, none of them drawn before, so eleven textures are due.
    for (int32_t degrees = 2; degrees <= 12; ++degrees)
    {
        turnTo(static_cast<float>(degrees));
        swayed = Draw();
    }
    EXPECT_EQ(m_Device->Stats().picturesRasterised, rasterised) << "every angle turned from the kept picture";
    EXPECT_EQ(m_Device->Stats().texturesCreated - made, 11u) << "one raster for each new angle";
    // Clearing drops the kept upright picture too, so the next Draw must rasterise again at the
    // same 12 degrees. That frame is the reference for the last swayed one.
    m_Device->SpriteTextures().Clear();
    const Engine::PixelImage fresh = Draw();
    EXPECT_EQ(m_Device->Stats().picturesRasterised, rasterised + 1);
    ASSERT_EQ(fresh.pixels.size(), swayed.pixels.size());
    EXPECT_TRUE(fresh.pixels == swayed.pixels) << "the same pixels as rasterised for that angle";
}

TEST_F(RasterCacheTest, AStandInOfAnotherSizeIsStretchedToTheSizeDrawn)
{
    MakeCamera();
    auto* renderer = AddSprite(SolidSprite("#ff0000"), {0.0f, 0.0f}); // 1 unit: 12 pixels
    Draw();
    const uint64_t made = m_Device->Stats().texturesCreated;
    for (const float scale : {2.0f, 0.5f}) // the next frames: 24, then 6 pixels, from the 12-pixel raster
    {
        SCOPED_TRACE(scale);
        // Each size is drawn for a single frame, so it never earns a raster of its own; a second
        // frame at the same size would make one and break the count below.
        renderer->GetGameObject().GetTransform().SetLocalScale({scale, scale, 1.0f});
        const Box box = BoundsOf(Draw(), 0xff0000);
        EXPECT_EQ(m_Device->Stats().texturesCreated, made) << "drawn from the raster it has";
        EXPECT_NEAR(box.width, 12.0f * scale, 1.0f);
        EXPECT_NEAR(box.height, 12.0f * scale, 1.0f);
    }
}

TEST_F(RasterCacheTest, ARasterHiddenForSecondsIsDrawnAgainWithoutBeingMadeAgainAndGoesAfterAMinute)
{
    MakeCamera();
    // The test holds the sprite itself throughout, so its raster can go only for lack of use and
    // not because the sprite was released.
    const Engine::SpritePtr sprite = SolidSprite("#ff0000");
    auto* renderer = AddSprite(sprite, {0.0f, 0.0f});
    Draw();
    const uint64_t made = m_Device->Stats().texturesCreated;
    renderer->GetGameObject().SetActive(false);
    // Idle time is counted in frames drawn, not by a clock: 20 x 60 frames stand for 20 seconds at
    // 60 frames a second.
    for (int32_t i = 0; i < 20 * 60; ++i) // 20 s hidden: a sight that comes back every few seconds
        Draw();
    renderer->GetGameObject().SetActive(true);
    Draw();
    EXPECT_EQ(m_Device->Stats().texturesCreated, made);
    renderer->GetGameObject().SetActive(false);
    // Runs 61 frames past the idle limit, so the release need not fall on one exact frame.
    for (uint64_t i = 0; i <= Engine::SpriteTextureCache::IdleFramesBeforeRelease + 60; ++i)
        Draw();
    EXPECT_EQ(m_Device->SpriteTextures().CountFor(*sprite), 0u) << "unused for over a minute";
}

TEST_F(RasterCacheTest, PastItsByteBudgetTheCacheFreesTheLeastRecentlyUsedRasters)
{
    MakeCamera();
    // Four looks of one size; the budget holds three of them.
    Engine::GameObject& measure = AddSprite(SolidSprite("#ffffff"), {0.0f, 0.0f})->GetGameObject();
    Draw();
    measure.SetActive(false);
    // The size of one raster is measured, not assumed, so the budget is three rasters whatever a
    // texture costs here. The measuring sprite must be hidden and its raster cleared first, or it
    // would take up room in the budget.
    const size_t RasterBytes = m_Device->SpriteTextures().Bytes();
    ASSERT_GT(RasterBytes, 0u);
    m_Device->SpriteTextures().Clear();
    m_Device->SpriteTextures().SetByteBudget(3 * RasterBytes);
    std::vector<Engine::SpritePtr> sprites;
    std::vector<Engine::SpriteRenderer*> renderers;
    for (const char* fill : {"#ff0000", "#00ff00", "#0000ff", "#ffff00"})
    {
        sprites.push_back(SolidSprite(fill));
        renderers.push_back(AddSprite(sprites.back(), {0.0f, 0.0f}));
        // Hidden until its turn, so that each frame uses one look and the order of use is plain:
        // red, green, blue, yellow.
        renderers.back()->GetGameObject().SetActive(false);
    }
    for (Engine::SpriteRenderer* renderer : renderers) // one new look per frame
    {
        renderer->GetGameObject().SetActive(true);
        Draw();
        renderer->GetGameObject().SetActive(false);
    }
    EXPECT_LE(m_Device->SpriteTextures().Bytes(), 3 * RasterBytes);
    // Yellow brings the total to four rasters against a budget of three. Red was last drawn three
    // frames earlier than yellow, longer ago than the others, so it goes and one raster remains
    // for each of the rest.
    EXPECT_EQ(m_Device->SpriteTextures().CountFor(*sprites[0]), 0u) << "the least recently used went";
    for (size_t i = 1; i < sprites.size(); ++i)
        EXPECT_EQ(m_Device->SpriteTextures().CountFor(*sprites[i]), 1u) << i;
}

TEST_F(RasterCacheTest, ASpriteNoLongerHeldLosesItsRasters)
{
    MakeCamera();
    Engine::SpritePtr sprite = SolidSprite("#ff0000");
    // The raw pointer lets the test ask for the raster without holding the sprite. It is good only
    // while the renderer still holds it, so after the object is destroyed the test uses the total
    // Count instead.
    const Engine::Sprite* raw = sprite.get();
    auto* renderer = AddSprite(sprite, {0.0f, 0.0f});
    // With this reference kept, the sprite would outlive its renderer and the raster would rightly
    // stay.
    sprite.reset();
    Draw();
    EXPECT_EQ(m_Device->SpriteTextures().CountFor(*raw), 1u);
    const uint64_t destroyed = m_Device->Stats().texturesDestroyed;
    Engine::Object::Destroy(&renderer->GetGameObject());
    Draw(); // the object goes at the end of this frame
    // The sprite goes only once the frame before has ended, so a further frame is needed for its
    // texture to be freed.
    Draw();
    EXPECT_EQ(m_Device->SpriteTextures().Count(), 0u);
    EXPECT_EQ(m_Device->Stats().texturesDestroyed, destroyed + 1);
}

TEST(RasterStepTest, StepsGrowGeometricallyAndNeverShrink)
{
    int32_t last = Engine::SpriteTextureCache::SizeStep(1.0f);
    // Growing by 1 % at a time visits a step of 9 % eight or nine times before leaving it, so a
    // step that went backwards anywhere in the range would show.
    for (float pixels = 2.0f; pixels < 4096.0f; pixels *= 1.01f)
    {
        const int32_t step = Engine::SpriteTextureCache::SizeStep(pixels);
        EXPECT_GE(step, last);
        last = step;
    }
    // 104 is 4 % above 100, less than one step, but the two are equal only while no step boundary
    // falls between them; another step width or starting point could put one there. 120 is 20 %
    // above, more than two steps, so it differs in any case.
    EXPECT_EQ(Engine::SpriteTextureCache::SizeStep(100.0f), Engine::SpriteTextureCache::SizeStep(104.0f));
    EXPECT_NE(Engine::SpriteTextureCache::SizeStep(100.0f), Engine::SpriteTextureCache::SizeStep(120.0f));
}

class ShapeDrawTest : public RenderFixture
{
protected:
    Engine::ShapeRenderer* AddShape(Engine::ShapeKind kind, Vector2 at, Vector2 size, Color color)
    {
        GameObject* object = GameObject::Create("Shape");
        object->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
        return object->AddComponent<Engine::ShapeRenderer>(kind, size, color);
    }
};

TEST_F(ShapeDrawTest, FilledAndOutlinedShapesCoverWhatTheyShould)
{
    Engine::Camera* camera = MakeCamera();
    AddShape(Engine::ShapeKind::Circle, {-3.0f, 0.0f}, {4.0f, 4.0f}, Color::Red());
    auto* ring = AddShape(Engine::ShapeKind::Circle, {3.0f, 0.0f}, {4.0f, 4.0f}, Color::Green());
    ring->SetFilled(false);
    // The ring has a radius of 2, so the point (3, 1.85) checked below is 0.15 inside its edge,
    // half the outline's width.
    ring->SetOutlineWidth(0.3f);
    auto* rounded = AddShape(Engine::ShapeKind::RoundedRectangle, {0.0f, 3.5f}, {4.0f, 2.0f}, Color::Blue());
    rounded->SetCornerRadius(0.9f);
    const Engine::PixelImage image = Draw();
    const auto at = [&](Vector2 world) { return AtWorld(image, *camera, world); };
    EXPECT_TRUE(Near(at({-3.0f, 0.0f}), kRed));
    // The point is (-1.8, 1.8) from the circle's centre: about 2.55 away, beyond the radius of 2,
    // though the box reaches 2 each way.
    EXPECT_TRUE(Near(at({-4.8f, 1.8f}), kBlack)) << "outside the circle, inside its box";
    EXPECT_TRUE(Near(at({3.0f, 0.0f}), kBlack)) << "an outline leaves the middle empty";
    EXPECT_TRUE(Near(at({3.0f, 1.85f}), kGreen, 60));
    EXPECT_TRUE(Near(at({0.0f, 3.5f}), kBlue));
    // The rectangle's corner is at (-2, 2.5). The rounding's centre lies 0.9 in from both sides,
    // at (-1.1, 3.4), and the sampled point is about 1.2 from it, so it is cut off.
    EXPECT_TRUE(Near(at({-1.95f, 2.55f}), kBlack)) << "a rounded corner";
    EXPECT_TRUE(Near(at({-1.8f, 3.5f}), kBlue)) << "the straight edge";
    const Box red = BoundsOf(image, kRed, 100);
    EXPECT_NEAR(red.width, 48, 2);
}

TEST_F(ShapeDrawTest, ATriangleBlendsItsCornerColours)
{
    Engine::Camera* camera = MakeCamera();
    auto* triangle = GameObject::Create("Triangle")->AddComponent<Engine::ShapeRenderer>();
    triangle->SetTriangle({Vector2{-4.0f, -4.0f}, Vector2{4.0f, -4.0f}, Vector2{0.0f, 4.0f}},
                          {Color::Red(), Color::Green(), Color::Blue()});
    const Engine::PixelImage image = Draw();
    const auto at = [&](Vector2 world) { return AtWorld(image, *camera, world); };
    // Colours mix by the nearness of the corners: this point is about 94 % red, 4 % green and 2 %
    // blue, which gives a red of about 239. The tolerance of 40 covers that.
    EXPECT_TRUE(Near(at({-3.6f, -3.8f}), kRed, 40));
    EXPECT_TRUE(Near(at({3.6f, -3.8f}), kGreen, 40));
    EXPECT_TRUE(Near(at({0.0f, 3.5f}), kBlue, 40));
    // Inside the triangle's bounding box but left of its slanted side, so a shape drawn as its box
    // would fail here.
    EXPECT_TRUE(Near(at({-3.5f, 3.5f}), kBlack));
}

class MaskTest : public RenderFixture
{
protected:
    static Engine::SpritePtr Disc()
    {
        return Engine::Sprite::FromSvg("Disc",
                                       "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='400'>"
                                       "<circle cx='200' cy='200' r='200' fill='#fff'/></svg>");
    }
};

TEST_F(MaskTest, ARectMaskClipsItsSubtree)
{
    MakeCamera();
    GameObject* window = GameObject::Create("Window");
    // The rectangle is in the window's local space: 2 x 1 units from (-1, -0.5), which is 24 x 12
    // pixels. The child is 48 pixels square and fills it, so the red box measures the mask and not
    // the sprite.
    window->AddComponent<Engine::RectMask>(Engine::Rect{-1.0f, -0.5f, 2.0f, 1.0f});
    auto* inside =
        AddSprite(SolidSprite("#ff0000", 400, 400), {0.0f, 0.0f}, "Inside", &window->GetTransform());
    AddSprite(SolidSprite("#00ff00", 50, 50), {-5.0f, 0.0f}, "Outside");
    const Engine::PixelImage image = Draw();
    const Box red = BoundsOf(image, kRed);
    EXPECT_EQ(red.width, 24);
    EXPECT_EQ(red.height, 12);
    EXPECT_GT(CountOf(image, kGreen), 0) << "renderers outside the mask are not clipped";
    // 0.02 units are 0.24 pixels, so the clip can come out with no width at all. That has to be
    // told apart from having no clip, which would show the full 48 pixels.
    window->GetComponent<Engine::RectMask>()->SetLocalRect({-1.0f, -0.5f, 0.02f, 1.0f}); // under a pixel wide
    EXPECT_EQ(CountOf(Draw(), kRed), 0) << "a mask too thin for a pixel shows nothing, not everything";
    window->GetComponent<Engine::RectMask>()->SetEnabled(false);
    EXPECT_EQ(BoundsOf(Draw(), kRed).width, 48);
    (void)inside;
}

TEST_F(MaskTest, ASpriteMaskShowsMaskedRenderersInsideOrOutsideIt)
{
    Engine::Camera* camera = MakeCamera();
    AddSprite(SolidSprite("#0000ff", 1000, 1000), {0.0f, 0.0f}, "Backdrop");
    GameObject* holder = GameObject::Create("Holder");
    holder->AddComponent<Engine::SpriteMask>(Disc()); // 4 units across
    auto* inside =
        AddSprite(SolidSprite("#ff0000", 600, 600), {0.0f, 0.0f}, "Inside", &holder->GetTransform());
    inside->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    inside->SetSortingOrder(1);
    auto* outside = AddSprite(SolidSprite("#00ff00", 600, 600), {6.0f, 0.0f}, "Outside");
    // This sprite is no child of the mask's object, yet the mask applies to it: what counts is the
    // interaction set on the renderer, unlike the rectangle mask, which clips its subtree.
    outside->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleOutsideMask);
    outside->SetSortingOrder(2);
    // The 6-unit square now covers x from 1 to 7 and overlaps the disc, whose radius is 2, between
    // 1 and 2. At 1.5 it is hidden and the red below shows; at 3.5 it is clear of the disc and
    // drawn.
    outside->GetTransform().SetLocalPosition({4.0f, 0.0f, 0.0f});
    const Engine::PixelImage image = Draw();
    const auto at = [&](Vector2 world) { return AtWorld(image, *camera, world); };
    EXPECT_TRUE(Near(at({-1.0f, 0.0f}), kRed, 12)) << std::hex << at({-1.0f, 0.0f});
    EXPECT_TRUE(Near(at({-1.8f, 1.8f}), kBlue)) << "outside the disc the backdrop shows";
    EXPECT_TRUE(Near(at({3.5f, 0.0f}), kGreen, 12)) << "visible outside the mask";
    EXPECT_TRUE(Near(at({1.5f, 0.0f}), kRed, 12)) << "not inside it: the inside renderer below shows";
    // The two sprites with a mask interaction count; the backdrop, which has none, does not.
    EXPECT_EQ(m_Device->Stats().maskedBatches, 2u);

    holder->GetComponent<Engine::SpriteMask>()->SetEnabled(false);
    const Engine::PixelImage unmasked = Draw();
    EXPECT_EQ(CountOf(unmasked, kRed), 0) << "no mask: nothing is inside one";
    EXPECT_TRUE(Near(AtWorld(unmasked, *camera, {1.5f, 0.0f}), kGreen));
}

} // namespace

namespace
{

// A subtree that may be skipped: its root at the origin, with a red square child at `at`.
class SubtreeCullingTest : public RenderFixture
{
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        m_Camera = MakeCamera(); // sees 10 units of height, so the margin is 5 units
        GameObject* group = GameObject::Create("Group");
        group->AddComponent<Engine::SubtreeCulling>();
        m_Child = AddSprite(SolidSprite("#ff0000"), {0.0f, 0.0f}, "Child", &group->GetTransform());
    }
    // Sets the child's local position, which is its world position as long as the group's root
    // stands at the origin.
    void ChildAt(Vector2 at) { m_Child->GetTransform().SetLocalPosition({at.x, at.y, 0.0f}); }
    // Uses the world position, so it also holds after the root has moved. The child must be within
    // the camera's view, as the pixel is looked up in the image drawn.
    bool ChildDrawn(const Engine::PixelImage& image) const
    {
        const Engine::Vector3 at = m_Child->GetTransform().Position();
        return Near(AtWorld(image, *m_Camera, {at.x, at.y}), 0xff0000);
    }

    Engine::Camera* m_Camera = nullptr;
    Engine::SpriteRenderer* m_Child = nullptr;
};

TEST_F(SubtreeCullingTest, AFarSubtreeIsSkippedAndDrawnInTheFrameTheCameraReachesIt)
{
    // The view reaches up to y = 5 and the margin to 10, so at 30 the subtree is far enough away
    // to be skipped from the second frame on.
    ChildAt({0.0f, 30.0f});
    Draw(); // walked: learns where it draws
    Draw();
    EXPECT_EQ(m_Device->Stats().subtreesSkipped, 1u);
    // Here the camera moves and the subtree stands still. The place learnt earlier must be
    // compared with the view of this very frame, or the child would appear a frame late.
    m_Camera->GetTransform().SetLocalPosition({0.0f, 30.0f, -10.0f});
    const Engine::PixelImage image = Draw();
    EXPECT_EQ(m_Device->Stats().subtreesSkipped, 0u);
    EXPECT_TRUE(ChildDrawn(image));
}

TEST_F(SubtreeCullingTest, WhatComesIntoViewFromWithinTheMarginIsDrawnAtOnceFromFarWithinTheRefresh)
{
    // The square covers y from 8.5 to 9.5: above the view's edge at 5 but below the margin's at
    // 10. The subtree is therefore still walked, and the child's move is noticed in the next
    // frame.
    ChildAt({0.0f, 9.0f}); // out of view, within half a view of it
    Draw();
    ChildAt({0.0f, 0.0f});
    EXPECT_TRUE(ChildDrawn(Draw()));

    ChildAt({0.0f, 30.0f});
    Draw();
    // The second frame is the one that skips the subtree. The child then moves while its root
    // stays, so the place learnt is out of date until the next refresh.
    Draw();
    ChildAt({0.0f, 0.0f});
    bool drawn = false;
    // The loop ends at the first frame that shows the child and allows RefreshFrames draws at
    // most, the longest a moved child may stay unseen.
    for (uint64_t frame = 0; frame < Engine::SubtreeCulling::RefreshFrames && !drawn; ++frame)
        drawn = ChildDrawn(Draw());
    EXPECT_TRUE(drawn);
}

// A pooled subtree placed again: its root moved from far away into view, and it is drawn in the
// first frame, not after the refresh.
TEST_F(SubtreeCullingTest, ASubtreeWhoseRootMovedIntoViewIsDrawnAtOnce)
{
    // The child's parent is the group that carries the culling component. Moving that root takes
    // effect in the same frame, where a move of the child alone may wait for the refresh.
    Engine::Transform& root = *m_Child->GetTransform().Parent();
    root.SetLocalPosition({0.0f, 30.0f, 0.0f});
    Draw();
    Draw();
    EXPECT_EQ(m_Device->Stats().subtreesSkipped, 1u);
    root.SetLocalPosition({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(ChildDrawn(Draw()));
    EXPECT_EQ(m_Device->Stats().subtreesSkipped, 0u);
    // Standing still again, it is skipped again once far from the camera.
    m_Camera->GetTransform().SetLocalPosition({0.0f, -30.0f, -10.0f});
    // The first frame may still walk the subtree after its move; by the second its place is known
    // again and it is skipped.
    Draw();
    Draw();
    EXPECT_EQ(m_Device->Stats().subtreesSkipped, 1u);
}

TEST_F(SubtreeCullingTest, ASubtreeThatDrewNothingIsNeverSkipped)
{
    // With nothing drawn there is no place to compare with the view. Skipping such a subtree would
    // hide the child beyond the frame in which it is enabled, so it has to be walked each time.
    m_Child->SetEnabled(false);
    Draw();
    Draw();
    EXPECT_EQ(m_Device->Stats().subtreesSkipped, 0u);
    m_Child->SetEnabled(true);
    EXPECT_TRUE(ChildDrawn(Draw()));
}

} // namespace
