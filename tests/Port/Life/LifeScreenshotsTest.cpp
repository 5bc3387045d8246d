// The first docks of a town drawn headless through the window's drawing path on a 540 x 960 screen
// at the game's scale (half a pixel per world unit), with the real base, dock and life templates:
// the dog on the grass above the beach, a chest floating between the first two docks and a gull
// crossing over them. The picture is written to <build>/screens/; with MARIGOLD_WRITE_SCREENS set
// (to the source folder's docs/screens), there too.
#include "LifeFixture.h"

#include "Port/Docks/DockTemplates.h"
#include "Port/Scene/PortScene.h"
#include "Simulation/Services/GameUnlocks.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderDevice.h"
#include "engine/Render/SortingLayer.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace LifeTest
{

// Owns the device, clock, cache and templates for as long as a test runs. Chests, Town and Scene
// are plain pointers into objects owned elsewhere. Chests points into the manager that the factory
// in SetUp hands over, so it stays null until that factory has run.
class LifeScreenshotsTest : public PortTest::PortFixture
{
protected:
    // The view's centre: the land above the beach, the first dock and the sky over it.
    static constexpr float CAMERA_Y = -330.0f;

    // The order matters: the device comes before the base fixture, the cached templates before the
    // scene that is built from them, and the town before the port that shows it.
    void SetUp() override
    {
        std::string error;
        m_Device = Engine::RenderDevice::CreateHeadless(540, 960, error);
        ASSERT_TRUE(m_Device) << error;
        PortFixture::SetUp();
        Engine::SortingLayer::SetLayers({"Background", "Default", "Ships", "Foreground", "Hud"});
        Engine::Screen::SetSize(540, 960);
        // A clock moved by hand and a fixed seed keep the picture the same from run to run. Clock
        // advances in Frames() and nowhere else in this class.
        Engine::Time::SetClock(Clock);
        Engine::Random::InitState(3);
        // The factory gives the manager away and keeps a plain pointer, so that the test can add a
        // chest to the list later. It captures this and must not be called once the fixture is
        // gone.
        Ostrel::Game::MetaFeatures::SetChestManagerFactory(
            [this](Ostrel::Game::DataTown&, SimPort&)
            {
                auto manager = std::make_unique<FakeChestManager>();
                Chests = manager.get();
                return manager;
            });
        // The parent folder has to exist first, because the recursive copy creates just the last
        // folder of its target. No overwrite option is given, so a file already present at the
        // target would make the copy throw.
        std::filesystem::create_directories(Engine::Resources::DataDir() / "Art");
        std::filesystem::copy(std::filesystem::path(MARIGOLD_DATA_DIR) / "Art" / "Port",
                              Engine::Resources::DataDir() / "Art" / "Port",
                              std::filesystem::copy_options::recursive);

        Engine::GameObject* root = Engine::GameObject::Create("Root");
        Cache = std::make_unique<Ostrel::Shared::GlobalResourceCache>(&root->GetTransform());
        Host = TestSupport::TestPortHost::Attach(*root);
        Host->Cache = Cache.get();
        Host->WorldRecord = &World;
        Ostrel::Game::DockTemplates::Precache(*Cache, 3);
        auto* scene = Engine::GameObject::Create("Scene Cache")->AddComponent<Ostrel::Game::SceneCache>();
        scene->TownTemplates.push_back(
            Ostrel::Game::PortScene::BuildTownBase("Ports/Test/Base", &scene->GetTransform()));
        // The name is the link between template and scene: m_DockUITemplateName below has to be
        // the same text.
        PanelTemplate = Engine::GameObject::CreateTemplate("DockPanel");
        PanelTemplate->AddComponent<Ostrel::Game::DockPanel>();
        Cache->Precache(PanelTemplate.get(), 4);
        ChestKind.ChestVisual = ChestSettings::LazyVisual("Assets/Art/Resources/Chests/Test.prefab");
        // The template is registered under the same ResourcePath() that is precached afterwards.
        // Registering comes first, so that the path can be resolved when the copies are made.
        Engine::Resources::RegisterTemplate(ChestKind.ChestVisual.ResourcePath(),
                                            [](Engine::GameObject& object)
                                            { Ostrel::Game::LifeTemplates::BuildChest(object, 0); });
        Cache->Precache(ChestKind.ChestVisual.ResourcePath(), 2);

        PortSettings& settings = Settings("Port.Test");
        settings.BasePrefabPath = "Ports/Test/Base";
        settings.DockPrefabPath = std::string(Ostrel::Game::DockTemplates::DOCK);
        settings.AquaAnimalPrefab = std::string(Ostrel::Game::LifeTemplates::DOLPHIN);
        Town = &AddTown("Port.Test", 1,
                        [](Ostrel::Game::DataTown& data)
                        {
                            // Opens docks 0 and 1, the two between which the chest is to float.
                            for (int i = 0; i < 2; ++i)
                                data.Port.m_Docks[size_t(i)]->Status = DockStatus::ACTIVE;
                        });
        std::unique_ptr<Engine::GameObject> portTemplate = Ostrel::Game::PortScene::BuildPortTemplate();
        // The scene is a copy. The template it came from is a local and is destroyed when SetUp
        // ends, so nothing may keep a pointer into it.
        Scene = Engine::GameObject::Instantiate(*portTemplate->GetComponent<Ostrel::Game::Port>());
        Scene->m_DockUITemplateName = "DockPanel";
        Ostrel::Game::PortHostLink::Attach(Scene->GetGameObject(), Host);
        Ostrel::Game::PortBuilder::Initialize(*Scene, settings, *Town->Port, Tutorial);
        Scene->GameInit();
        Scene->ResizeDocks();

        Engine::GameObject* camera = Engine::GameObject::Create("Camera");
        // Pixel() repeats this x and y as constants; moving the camera without changing it would
        // make the colour checks look in the wrong place.
        camera->GetTransform().SetLocalPosition({-1000.0f, CAMERA_Y, -10.0f});
        auto* view = camera->AddComponent<Engine::Camera>();
        // This is half the visible height: 1920 world units on 960 pixels give the half pixel per
        // unit that Pixel() uses.
        view->SetOrthographicSize(960.0f);
        view->SetBackgroundColor(Engine::Color{0x9f / 255.0f, 0xd8 / 255.0f, 0xf0 / 255.0f, 1.0f});
    }

    void TearDown() override
    {
        // The cache is emptied while the templates and the base fixture still exist, and the
        // device goes after the base fixture's own TearDown.
        Ostrel::Game::MetaFeatures::Reset();
        Cache->Clear();
        PortFixture::TearDown();
        m_Device.reset();
        Engine::SortingLayer::Reset();
    }

    void Frames(int count, double seconds)
    {
        // The chest spawner is updated by hand with the same step by which the clock then moves,
        // before the engine runs its frame. A spawner must therefore exist below the scene.
        for (int i = 0; i < count; ++i)
        {
            Spawner()->GameUpdate(float(seconds), float(seconds));
            Clock->Advance(seconds);
            Engine::Application::RunFrame();
        }
    }
    Ostrel::Game::ChestVisualSpawner* Spawner() const
    {
        return Scene->GetGameObject().GetComponentInChildren<Ostrel::Game::ChestVisualSpawner>();
    }

    Engine::PixelImage Draw(const std::string& name)
    {
        // The saved files and the returned image come from this one rendered frame, so the pixel
        // checks judge what the picture shows.
        m_Device->RenderFrame();
        const std::filesystem::path folder = std::filesystem::path(MARIGOLD_BINARY_DIR) / "screens";
        std::filesystem::create_directories(folder);
        std::string error;
        EXPECT_TRUE(m_Device->SaveScreenshot(folder / (name + ".png"), error)) << error;
        // An unset or empty variable leaves just the copy in the build folder.
        if (const char* docs = std::getenv("MARIGOLD_WRITE_SCREENS"); docs != nullptr && *docs != '\0')
        {
            EXPECT_TRUE(m_Device->SaveScreenshot(std::filesystem::path(docs) / (name + ".png"), error))
                << error;
        }
        return m_Device->Capture();
    }

    // Pixels of a colour (within a small tolerance) in a rectangle (top left x0, y0 to x1, y1).
    static int32_t Count(const Engine::PixelImage& image, uint32_t rgb, int32_t x0, int32_t y0, int32_t x1,
                         int32_t y1)
    {
        // The right and bottom edges are not counted, so x1 = 540 and y1 = 960 are valid and reach
        // the last pixel.
        int32_t count = 0;
        for (int32_t y = y0; y < y1; ++y)
        {
            for (int32_t x = x0; x < x1; ++x)
            {
                // The lowest byte is shifted out, which leaves the pixel in the same 0xRRGGBB
                // layout as rgb.
                const uint32_t pixel = image.At(x, y) >> 8;
                auto near = [](uint32_t a, uint32_t b, int shift)
                { return std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) <= 12; };
                // Each channel may differ by up to 12. Against a red of 0xf7 (247), 235 still
                // counts and 234 does not.
                count += near(pixel, rgb, 16) && near(pixel, rgb, 8) && near(pixel, rgb, 0) ? 1 : 0;
            }
        }
        return count;
    }
    // The screen pixel of a world point.
    static std::pair<int32_t, int32_t> Pixel(Engine::Vector3 world)
    {
        // World y grows upwards and pixel y downwards, hence the minus. The camera's centre
        // (-1000, -330) lands on (270, 480), and (-800, -130) on (370, 380).
        return {int32_t(270.0f + (world.x + 1000.0f) * 0.5f), int32_t(480.0f - (world.y - CAMERA_Y) * 0.5f)};
    }

    std::unique_ptr<Engine::RenderDevice> m_Device;
    std::shared_ptr<Engine::ManualClock> Clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Ostrel::Shared::GlobalResourceCache> Cache;
    std::shared_ptr<TestSupport::TestPortHost> Host;
    std::unique_ptr<Engine::GameObject> PanelTemplate;
    ChestSettings ChestKind;
    // The manager's list holds a plain pointer to this chest, so the chest has to live as long as
    // the list is used.
    std::unique_ptr<FakeChest> Chest;
    FakeChestManager* Chests = nullptr;
    PortTest::Town* Town = nullptr;
    Ostrel::Game::Port* Scene = nullptr;
    Ostrel::Game::Town::TutorialContext Tutorial;
};

TEST_F(LifeScreenshotsTest, ThePortWithItsDogAChestAndAGull)
{
    Ostrel::Game::GameServices::Unlocks().UnlockBird(true);
    Frames(1, 0.1);
    Scene->OnActivate();
    Chest = std::make_unique<FakeChest>(ChestKind, 1);
    Chests->List.push_back(Chest.get());
    auto* dog = Scene->GetGameObject().GetComponentInChildren<Ostrel::Game::Dog>();
    ASSERT_NE(dog, nullptr);
    dog->m_Animator->Play("Idle_1", 0);
    auto* birds = Scene->GetGameObject().GetComponentInChildren<Ostrel::Game::BirdSpawner>();
    auto& flags = Ostrel::Game::GameServices::BlackBoard().DocksVisibility();
    // Keeps the size of the list and clears it before docks 0 and 1 are marked, so no flag from
    // activation is left over.
    flags.assign(flags.size(), false);
    flags[0] = flags[1] = true;
    // Seeding again right before Spawn() makes the gull's flight independent of how many random
    // numbers the earlier steps used.
    Engine::Random::InitState(11);
    birds->Spawn();
    // These 3.6 seconds have to be long enough for the chest to finish its move and short enough
    // for the gull to be still flying. The asserts below check both before anything is drawn.
    Frames(36, 0.1);
    ASSERT_EQ(Spawner()->ActiveChests().size(), 1u);
    ASSERT_TRUE(Spawner()->ActiveChests()[0]->MoveFinished());
    ASSERT_EQ(birds->m_BirdVisual->CurrentState(), Ostrel::Game::BirdVisual::State::Fly);

    const Engine::PixelImage image = Draw("port-dog-chest-gull");
    constexpr uint32_t BROWN = 0xb07a4a;
    constexpr uint32_t GOLD = 0xf7c948;
    constexpr uint32_t FOAM = 0xe8f6fa;
    // Counts in a box of at most 90 x 90 pixels, cut off at the screen's edges so that no pixel
    // outside the image is read. A point far off the screen gives an empty box and a count of 0,
    // which fails the check.
    auto around = [&](Engine::Vector3 world, uint32_t rgb)
    {
        const auto [x, y] = Pixel(world);
        return Count(image, rgb, std::max(0, x - 45), std::max(0, y - 45), std::min(540, x + 45),
                     std::min(960, y + 45));
    };
    // The box is centred 40 units above the dog's position, which is 20 pixels higher on the
    // screen.
    EXPECT_GT(around(dog->GetTransform().Position() + Engine::Vector3{0.0f, 40.0f, 0.0f}, BROWN), 300)
        << "the dog";
    EXPECT_GT(around(Spawner()->ActiveChests()[0]->ActualPosition(), GOLD), 150) << "the chest";
    EXPECT_GT(around(birds->m_BirdVisual->m_Root->Position(), FOAM), 100) << "the gull";
}

} // namespace LifeTest
