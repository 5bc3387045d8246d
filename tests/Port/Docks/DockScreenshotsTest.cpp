// Docks and a ship drawn headless through the window's drawing path on a 540 x 960 screen at the
// game's scale (half a pixel per world unit): a working dock with its ship and cargo above a dock
// being built; a debris cliff above a dock site with its buoy; a ship sailing out. Each picture is
// written to <build>/screens/; with MARIGOLD_WRITE_SCREENS set (to the source folder's docs/screens),
// there too.
#include "DockVisualsFixture.h"

#include "Port/Docks/ShipVisual.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderDevice.h"
#include "engine/Render/SortingLayer.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace DockVisualsTest
{

class DockScreenshotsTest : public DockVisualsFixture
{
protected:
    static constexpr uint32_t SEA = 0x1f6f8b;

    void SetUp() override
    {
        // The device first: the templates load their pictures when they are built.
        std::string error;
        m_Device = Engine::RenderDevice::CreateHeadless(540, 960, error);
        ASSERT_TRUE(m_Device) << error;
        DockVisualsFixture::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("Camera");
        object->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(960.0f);
        camera->SetBackgroundColor(Engine::Color{0x1f / 255.0f, 0x6f / 255.0f, 0x8b / 255.0f, 1.0f});
        // Dock 0 works, dock 1 is being built, dock 2 has its debris, dock 3 waits to be built.
        for (int i = 0; i < 4; ++i)
            Records.push_back(std::make_unique<Ostrel::Game::DataDock>());
        Records[0]->Status = DockStatus::ACTIVE;
        Records[0]->Level = 20;
        Records[1]->Status = DockStatus::BUILDING;
        Records[2]->Status = DockStatus::WAIT_FOR_CLEAR_DEBRIS_START;
        Records[3]->Status = DockStatus::WAIT_FOR_BUILD_START;
        // Trips of 40 s, so that a ship is seen leaving the quay.
        ProductionInitValue init = DefaultInit();
        init.TravelTime = 40.0;
        Build(4, false, {}, init);
        InitAll();
        Dock(0).SetStoredCargo(LargeNumber(400));
        Dock(0).ActiveShip().OnManagerActivation(true);
        for (size_t i = 0; i < 4; ++i)
            Show(i);
    }

    void TearDown() override
    {
        DockVisualsFixture::TearDown(); // objects first: they hold sprites
        m_Device.reset();
        Engine::SortingLayer::Reset();
    }

    // Docks a and b, one above the other.
    void Place(size_t upper, size_t lower)
    {
        for (size_t i = 0; i < Visuals.size(); ++i)
        {
            const float y = i == upper ? 450.0f : i == lower ? -450.0f : 100000.0f;
            Visuals[i]->GetTransform().SetPosition({0.0f, y, 0.0f});
        }
    }

    Engine::PixelImage Draw(const std::string& name)
    {
        m_Device->RenderFrame();
        const std::filesystem::path folder = std::filesystem::path(MARIGOLD_BINARY_DIR) / "screens";
        std::filesystem::create_directories(folder);
        std::string error;
        EXPECT_TRUE(m_Device->SaveScreenshot(folder / (name + ".png"), error)) << error;
        if (const char* docs = std::getenv("MARIGOLD_WRITE_SCREENS"); docs != nullptr && *docs != '\0')
        {
            EXPECT_TRUE(m_Device->SaveScreenshot(std::filesystem::path(docs) / (name + ".png"), error))
                << error;
        }
        return m_Device->Capture();
    }

    // Pixels that are not the sea in a rectangle (top left x0, y0 to x1, y1).
    static int32_t NotSea(const Engine::PixelImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    {
        int32_t count = 0;
        for (int32_t y = y0; y < y1; ++y)
        {
            for (int32_t x = x0; x < x1; ++x)
            {
                const uint32_t rgb = image.At(x, y) >> 8;
                count += rgb != SEA ? 1 : 0;
            }
        }
        return count;
    }

    std::unique_ptr<Engine::RenderDevice> m_Device;
};

TEST_F(DockScreenshotsTest, AWorkingDockAboveOneBeingBuilt)
{
    for (int tap = 0; tap < Dock(1).DockBuildSteps() / 2; ++tap)
        Dock(1).DoDockBuildStep();
    for (int i = 0; i < 400 && Dock(0).ActiveShip().CurrentPhase() != SimWorkerPhase::Loading; ++i)
        Frame(0.5f);
    Frames(1.0, 0.1f);
    Place(0, 1);
    const Engine::PixelImage image = Draw("docks-working-and-building");
    // The quay (left of the centre) and the ship (right) of the upper dock are drawn.
    EXPECT_GT(NotSea(image, 20, 160, 240, 320), 10000);
    EXPECT_GT(NotSea(image, 290, 160, 480, 320), 5000);
}

TEST_F(DockScreenshotsTest, ADebrisCliffAboveADockSiteWithItsBuoy)
{
    Frame(0.1f);
    Place(2, 3);
    const Engine::PixelImage image = Draw("docks-debris-and-buoy");
    EXPECT_GT(NotSea(image, 140, 140, 400, 340), 15000) << "the cliff";
    EXPECT_GT(NotSea(image, 340, 660, 420, 760), 500) << "the buoy";
    EXPECT_LT(NotSea(image, 20, 620, 240, 760), 200) << "no quay yet";
}

TEST_F(DockScreenshotsTest, AShipSailingOut)
{
    for (int i = 0; i < 400 && Dock(0).ActiveShip().CurrentPhase() != SimWorkerPhase::TravelingToTarget; ++i)
        Frame(0.1f);
    ASSERT_EQ(Dock(0).ActiveShip().CurrentPhase(), SimWorkerPhase::TravelingToTarget);
    Frames(0.6, 0.1f);
    Place(0, 1);
    Draw("ship-sailing-out");
    EXPECT_GT(Visuals[0]->ActiveShip->Root()->LocalPosition().x, 10.0f) << "under way";
}

} // namespace DockVisualsTest
