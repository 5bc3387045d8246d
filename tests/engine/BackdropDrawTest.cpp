// A camera's backdrop kept in bands between frames, turned rasters and pictures made in their tint.
#include "RenderFixture.h"

#include "engine/Gui/Label.h"
#include "engine/Render/Drawables.h"
#include "engine/Render/ShapeRenderer.h"
#include "engine/Render/SpriteRenderer.h"

namespace EngineTests
{
namespace
{

using Engine::Color;
using Engine::ShapeKind;
using Engine::Vector2;

// Sets up a scene whose pieces lie at known places: the sea fills y -5 to 0, the beach x -5.5 to
// -2.5 and y -1.5 to -0.5 on top of it, and the boat x 1 to 3 at the same height. Sea and beach
// are on the Back layer and can be kept; the boat is on Default and is drawn over them. Above y 0
// only the camera's background shows.
class BackdropDrawTest : public RenderFixture
{
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        // The layers must exist before shapes name them, and their order puts Back beneath
        // Default.
        Engine::SortingLayer::SetLayers({"Back", "Default"});
        m_Camera = MakeCamera(5.0f, Color::FromHex(0x102030));
        // The sea over the lower half, a beach on it, and a boat in front of both.
        m_Sea = Engine::CreateShape("Sea", ShapeKind::Rectangle, {0.0f, -2.5f}, {20.0f, 5.0f},
                                    Color::FromHex(0x1f6f8b), "Back", 0);
        m_Beach = Engine::CreateShape("Beach", ShapeKind::Rectangle, {-4.0f, -1.0f}, {3.0f, 1.0f},
                                      Color::FromHex(0xf2d398), "Back", 1);
        Engine::CreateShape("Boat", ShapeKind::Rectangle, {2.0f, -1.0f}, {2.0f, 1.0f},
                            Color::FromHex(0xe05a47), "Default", 0);
    }

    // A running total since the device was made, so tests save it and compare later values with
    // the saved one.
    uint64_t BandsDrawn() const { return m_Device->Stats().backdropBandsDrawn; }
    // No layer ID means no backdrop: each layer is then drawn in the usual way.
    void UseBackdrop(bool use)
    {
        m_Camera->SetBackdropLayerID(use ? std::optional<int32_t>(Engine::SortingLayer::NameToID("Back"))
                                         : std::nullopt);
    }

    Engine::Camera* m_Camera = nullptr;
    Engine::ShapeRenderer* m_Sea = nullptr;
    Engine::ShapeRenderer* m_Beach = nullptr;
};

TEST_F(BackdropDrawTest, TheKeptBackdropDrawsTheSamePictureAsDrawingItEveryFrame)
{
    // The reference picture, made before the backdrop is turned on; nothing else changes between
    // the two draws, so a differing pixel can come only from the kept bands.
    const Engine::PixelImage direct = Draw();
    EXPECT_EQ(BandsDrawn(), 0u);
    UseBackdrop(true);
    const Engine::PixelImage kept = Draw();
    EXPECT_GT(BandsDrawn(), 0u);
    ASSERT_EQ(kept.pixels.size(), direct.pixels.size());
    EXPECT_EQ(kept.pixels, direct.pixels);
    EXPECT_TRUE(m_Sea->IsVisible()) << "a kept renderer counts as drawn";
}

TEST_F(BackdropDrawTest, ABandIsDrawnAgainOnlyWhenWhatItShowsChanges)
{
    UseBackdrop(true);
    Draw();
    const uint64_t first = BandsDrawn();
    Draw();
    Draw();
    EXPECT_EQ(BandsDrawn(), first) << "an unchanged backdrop is copied";

    m_Beach->SetColor(Color::FromHex(0x7cc26b));
    Engine::PixelImage image = Draw();
    EXPECT_GT(BandsDrawn(), first);
    EXPECT_TRUE(Near(AtWorld(image, *m_Camera, {-4.0f, -1.0f}), 0x7cc26b, 2)) << "a new colour shows";

    const uint64_t recoloured = BandsDrawn();
    // The beach moves down to y -3.5 to -2.5, clear of its old place, so the old centre must show
    // the sea again. A band redrawn only where the piece arrived would leave a second beach
    // behind.
    m_Beach->GetTransform().SetLocalPosition({-4.0f, -3.0f, 0.0f});
    image = Draw();
    EXPECT_GT(BandsDrawn(), recoloured);
    EXPECT_TRUE(Near(AtWorld(image, *m_Camera, {-4.0f, -3.0f}), 0x7cc26b, 2)) << "a moved piece shows moved";
    EXPECT_TRUE(Near(AtWorld(image, *m_Camera, {-4.0f, -1.0f}), 0x1f6f8b, 2)) << "and not where it was";

    const uint64_t moved = BandsDrawn();
    m_Beach->SetEnabled(false);
    image = Draw();
    EXPECT_GT(BandsDrawn(), moved);
    EXPECT_TRUE(Near(AtWorld(image, *m_Camera, {-4.0f, -3.0f}), 0x1f6f8b, 2)) << "a hidden piece goes";
}

TEST_F(BackdropDrawTest, ScrollingCopiesTheBandsItAlreadyHas)
{
    UseBackdrop(true);
    Engine::Transform& camera = m_Camera->GetTransform();
    // Scrolls down half a unit a frame, from 0 to -9.5, filling bands on the way.
    for (int32_t step = 0; step < 20; ++step)
    {
        camera.SetLocalPosition({0.0f, -0.5f * static_cast<float>(step), -10.0f});
        Draw();
    }
    const uint64_t down = BandsDrawn();
    // The test runs before the decrement, so the body sees 19 down to 0: the same positions in
    // reverse.
    for (int32_t step = 20; step-- > 0;)
    {
        camera.SetLocalPosition({0.0f, -0.5f * static_cast<float>(step), -10.0f});
        const Engine::PixelImage image = Draw();
        // The boat (drawn as usual) stays in front of the kept sea.
        if (step == 0)
        {
            EXPECT_TRUE(Near(AtWorld(image, *m_Camera, {2.0f, -1.0f}), 0xe05a47, 2));
        }
    }
    EXPECT_LE(BandsDrawn(), down + 2) << "the way back reuses the bands kept";
}

TEST_F(BackdropDrawTest, ABackdropPieceThatCannotBeKeptDrawsTheLayerAsUsual)
{
    UseBackdrop(true);
    // No mask is in the scene, so the beach still shows in full; the setting alone keeps it out of
    // the bands, and with it the whole layer.
    m_Beach->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleOutsideMask);
    const Engine::PixelImage image = Draw();
    EXPECT_EQ(BandsDrawn(), 0u);
    EXPECT_TRUE(Near(AtWorld(image, *m_Camera, {-4.0f, -1.0f}), 0xf2d398, 2));
    EXPECT_TRUE(Near(AtWorld(image, *m_Camera, {0.0f, 3.0f}), 0x102030, 2)) << "the sky is cleared";
}

TEST_F(BackdropDrawTest, ATintChangingEveryFrameShowsEachColour)
{
    Engine::GameObject* object = Engine::GameObject::Create("Flash");
    auto* sprite = object->AddComponent<Engine::SpriteRenderer>(SolidSprite("#ffffff"));
    // More colours than a look keeps rasters for: the later ones are modulated.
    for (int32_t i = 0; i < 12; ++i)
    {
        // Red climbs from 0 to 1 in steps of 1/11 while blue falls, so no two frames share a
        // colour. The sprite is white, so the pixel read back is the tint itself.
        const float red = static_cast<float>(i) / 11.0f;
        sprite->SetColor({red, 0.5f, 1.0f - red, 1.0f});
        const Engine::PixelImage image = Draw();
        const uint32_t expected = (uint32_t(Color::ToByte(red)) << 16) |
                                  (uint32_t(Color::ToByte(0.5f)) << 8) | uint32_t(Color::ToByte(1.0f - red));
        EXPECT_TRUE(Near(image.At(80, 60), expected, 2)) << i << ": " << std::hex << image.At(80, 60);
    }
}

TEST_F(BackdropDrawTest, ARockingSpriteIsCopiedFromTurnedRastersMadeOnce)
{
    Engine::GameObject* object = Engine::GameObject::Create("Boat");
    object->AddComponent<Engine::SpriteRenderer>(SolidSprite("#ffffff", 100, 40));
    // Each call starts again at i = 0, so the second run asks for exactly the angles of the first.
    // 64 frames are about two full swings of at most 3 degrees either way.
    const auto rock = [&](int32_t frames)
    {
        for (int32_t i = 0; i < frames; ++i)
        {
            const float degrees = 3.0f * std::sin(static_cast<float>(i) * 0.2f);
            object->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
            Draw();
        }
    };
    rock(64);
    const uint64_t made = m_Device->Stats().texturesCreated;
    rock(64);
    EXPECT_EQ(m_Device->Stats().texturesCreated, made) << "every angle shown again was kept";
    // Turned by 30 degrees counter-clockwise: the right end rises above the middle.
    object->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    const Engine::PixelImage image = Draw();
    const auto [cx, cy] = PixelOf(*m_Camera, {0.0f, 0.0f});
    // 0.4 units along the turned length: cos 30 = 0.866 and sin 30 = 0.5 give (0.346, 0.2).
    const auto [rx, ry] = PixelOf(*m_Camera, {0.4f * 0.866f, 0.4f * 0.5f});
    EXPECT_TRUE(Near(image.At(cx, cy), 0xffffff, 2));
    EXPECT_TRUE(Near(image.At(rx, ry), 0xffffff, 2));
    // The left end went down; above it lies the sky.
    const auto [lx, ly] = PixelOf(*m_Camera, {-0.4f * 0.866f, 0.4f * 0.5f});
    EXPECT_TRUE(Near(image.At(lx, ly), 0x102030, 2)) << "nothing turned the other way";
}

TEST_F(BackdropDrawTest, AFadedTextInItsOwnColourKeepsItsFade)
{
    Engine::GameObject* object = Engine::GameObject::Create("Label");
    // At y 3 the text stands over the plain sky, which makes the blended colour predictable.
    object->GetTransform().SetLocalPosition({0.0f, 3.0f, 0.0f});
    auto* label = object->AddComponent<Engine::Label>();
    label->SetText("MMMM");
    label->SetFontSize(2.5f);
    label->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    const Box solid = BoundsOf(Draw(), 0x000000, 4);
    // Without this, text that failed to draw at all would pass the check for no black pixels
    // below.
    ASSERT_GT(solid.width, 0);
    // At a quarter of its opacity over the sky the darkest strokes are three quarters sky.
    label->SetColor({0.0f, 0.0f, 0.0f, 0.25f});
    const Engine::PixelImage faded = Draw();
    // Full black left anywhere would mean the fade was lost.
    EXPECT_EQ(CountOf(faded, 0x000000, 4), 0);
    EXPECT_GT(CountOf(faded, 0x0c1824, 3), 0) << "sky 0x102030 times 0.75";
}

} // namespace
} // namespace EngineTests
