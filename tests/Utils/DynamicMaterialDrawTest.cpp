// A repaint through the dynamic material is visible: the ship's recolourable fills take the new
// palette when the scene is drawn, and a reset brings the authored paint back.
#include "Utils/DynamicMaterial.h"

#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Palette.h"
#include "engine/Render/RenderDevice.h"
#include "engine/Render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace
{

using Engine::Color;

// Draws a small scene on a headless device and reads back one pixel, so the test covers the way
// from material values to the finished image.
class DynamicMaterialDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Application::Reset();
        std::string error;
        m_Device = Engine::RenderDevice::CreateHeadless(40, 40, error);
        // A fatal failure in SetUp skips the test body, so Middle never runs without a device.
        ASSERT_TRUE(m_Device) << error;
        Engine::GameObject* camera = Engine::GameObject::Create("Camera");
        camera->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera->AddComponent<Engine::Camera>()->SetOrthographicSize(1.0f);
    }
    void TearDown() override
    {
        // The scene is cleared while the device still exists, and the device is released
        // afterwards.
        Engine::Application::Reset();
        m_Device.reset();
    }

    // The colour at the middle of the screen after a frame.
    uint32_t Middle()
    {
        Engine::Application::RunFrame();
        m_Device->RenderFrame();
        // The shift drops the lowest byte of the pixel and leaves red, green and blue: the bytes
        // 200, 40, 40 read as 0xc82828.
        return m_Device->Capture().At(20, 20) >> 8;
    }

    std::unique_ptr<Engine::RenderDevice> m_Device;
};

TEST_F(DynamicMaterialDrawTest, ARepaintShowsOnTheDrawnHull)
{
    Engine::Material source("ShipPalette");
    Engine::Palette::WriteToMaterial(
        source, Engine::Palette{{Color::FromBytes(200, 40, 40), Color::White(), Color::Black()}});
    // The fill is not a final colour: the drawn middle shows the first palette entry in its place.
    const Engine::SpritePtr hull = Engine::Sprite::FromSvg(
        "Hull",
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><rect width='100' height='100' "
        "fill='#ff00ff'/></svg>");
    Engine::GameObject* ship = Engine::GameObject::Create("Ship");
    Engine::GameObject* body = Engine::GameObject::Create("Body", &ship->GetTransform());
    auto* renderer = body->AddComponent<Engine::SpriteRenderer>(std::vector<Engine::Material*>{&source});
    renderer->SetSprite(hull);
    EXPECT_EQ(Middle(), 0xc82828u) << "the authored paint";

    Ostrel::DynamicMaterial paint(&ship->GetTransform(), &source);
    paint.Initialize();
    // Only the first colour reaches the tested pixel; 40, 90, 200 is 0x285ac8.
    paint.SetColors(Color::FromBytes(40, 90, 200), Color::White(), Color::White());
    EXPECT_EQ(Middle(), 0x285ac8u) << "the repaint";
    paint.Reset();
    EXPECT_EQ(Middle(), 0xc82828u) << "back to the authored paint";
    paint.Discard();
    // After Discard the renderer points to the shared source again, not to the copy that was
    // repainted.
    EXPECT_EQ(renderer->SharedMaterial(), &source);
}

} // namespace
