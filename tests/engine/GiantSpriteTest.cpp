// A sprite seen at a scale far beyond the screen (an object drawn by a camera it was never meant
// for): its raster stays within a few screens' size and only what the screen shows of it is
// copied, yet the screen shows it as it should.
#include "RenderFixture.h"

#include "engine/Render/RenderCaches.h"
#include "engine/Render/SpriteRenderer.h"

namespace EngineTests
{
namespace
{

class GiantSpriteTest : public RenderFixture
{
};

TEST_F(GiantSpriteTest, ARasterNeverExceedsAFewScreensAndTheVisiblePartIsDrawn)
{
    // 100 × 50 sprite pixels at 100 per unit: a 1 × 0.5 unit sprite scaled by 400 (about 4800 ×
    // 2400 screen pixels at 12 pixels per unit), its left half red and its right half blue.
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50' data-ppu='100'>"
                            "<rect width='50' height='50' fill='#ff0000'/>"
                            "<rect x='50' width='50' height='50' fill='#0000ff'/></svg>";
    const Engine::SpritePtr sprite = Engine::Sprite::FromSvg("Giant", svg);
    ASSERT_TRUE(sprite);
    Engine::Camera* camera = MakeCamera();
    Engine::GameObject* object = Engine::GameObject::Create("Giant");
    object->AddComponent<Engine::SpriteRenderer>(sprite);
    object->GetTransform().SetLocalScale({400.0f, 400.0f, 1.0f});
    // The seam between red and blue a quarter of the screen from its left edge.
    object->GetTransform().SetLocalPosition({-Width / 4.0f / 12.0f, 0.0f, 0.0f});

    const Engine::PixelImage image = Draw();
    const int32_t limit = Engine::SpriteTextureCache::ScreenLimitFactor * std::max(Width, Height);
    EXPECT_GT(m_Device->Stats().largestRasterWidth, float(limit)) << "the picture was asked too large";
    EXPECT_LE(m_Device->SpriteTextures().Bytes(), size_t(limit) * size_t(limit) * 4);
    EXPECT_TRUE(Near(image.At(Width / 8, Height / 2), 0xff0000))
        << std::hex << image.At(Width / 8, Height / 2);
    EXPECT_TRUE(Near(image.At(Width / 2, Height / 2), 0x0000ff))
        << std::hex << image.At(Width / 2, Height / 2);
    const Box red = BoundsOf(image, 0xff0000, 16);
    // The raster is made at the limit and stretched: the seam is soft over one raster pixel.
    const float stretch = 4800.0f / float(limit);
    EXPECT_NEAR(red.x + red.width, Width / 4, stretch) << "the seam stays where the sprite puts it";
    EXPECT_EQ(red.height, Height);
    (void)camera;
}

} // namespace
} // namespace EngineTests
