// A town at work with all its figures: one simulated hour in which every figure follows its unit's
// phase at every frame, the cargo texts the porters show are the loads the economy moves, and the
// town earns what the same town earns without figures; and the headless pictures of the farm with
// its waggons and of the porters at a dock. Each picture is written to <build>/screens/; with
// MARIGOLD_WRITE_SCREENS set (to the source folder's docs/screens), there too.
#include "UnitVisualsTestSupport.h"

#include "Port/Docks/DockVisual.h"
#include "Port/Units/ProductionVisual.h"
#include "Port/Units/StableVisual.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "engine/Core/Application.h"
#include "engine/Core/Random.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderDevice.h"
#include "engine/Render/ShapeRenderer.h"

#include <cstdlib>

namespace UnitVisualsTest
{
namespace
{

using Ostrel::Game::DockVisualWorkers;
using Ostrel::Game::ProductionVisual;
using Ostrel::Game::StableVisual;

constexpr int32_t DOCKS = 2;
// Both towns of the comparison run from this seed; with different draws their earnings could
// differ for reasons that have nothing to do with the figures.
constexpr uint64_t SEED = 4242;

// The town's base (land 1080 x 1600 around (-1000, 0)), the farm and the stable on it, two docks
// below with their porters, all driven as the port scene drives them.
class UnitsSceneTest : public UnitVisualsFixture
{
protected:
    void SetUp() override
    {
        UnitVisualsFixture::SetUp();
        // The manual clock replaces the running one, so simulated time moves by the steps of the
        // test and not by how fast the machine is.
        Engine::Time::SetClock(Clock);
        // The prefab names must be in the settings before BuildScene hands these to the farm and
        // the stable.
        Settings().ProductionWorkerPrefab = UnitTemplates::FARM_WORKER;
        Settings().WaggonPrefab = UnitTemplates::WAGGON;
        Ostrel::Game::GameServices::Unlocks().SetWaggonUnlocked(true);
        Boosters.GameStart();
        // The port scene publishes its docks as shown.
        ShowDocks(DOCKS + 1, true);
    }

    // Starts and activates the port first, then automates the farm, the stable and the docks, so
    // that work goes on without a player's taps. Returns the same town to let NewTown chain the
    // call.
    static PortTest::Town& Automate(PortTest::Town& town)
    {
        town.Port->GameStart();
        town.Port->OnActivate();
        town.Port->Production().SetUnitAutomated(true);
        town.Port->Stable().SetUnitAutomated(true);
        for (const auto& dock : town.Port->Docks())
            dock->SetUnitAutomated(true);
        return town;
    }
    PortTest::Town& NewTown()
    {
        return Automate(AddTown("Port.Test", 1,
                                [](Ostrel::Game::DataTown& data)
                                {
                                    // Runs on the town's data while it is being added, before
                                    // Automate starts the port. The first DOCKS docks get the
                                    // active status and a ship here; the others keep what the data
                                    // gives them.
                                    for (int32_t i = 0; i < DOCKS; ++i)
                                    {
                                        data.Port.m_Docks[size_t(i)]->Status = DockStatus::ACTIVE;
                                        data.Port.m_Docks[size_t(i)]->Ship.ID =
                                            Ostrel::Shared::SettingsID("Ship.Plain");
                                    }
                                }));
    }

    // Builds the figures for a town that is already running. The order matters: the units are
    // bound before Initialize, the docks exist before the stable receives them, and GameInit comes
    // last, when the farm and the stable have their bounds and docks.
    void BuildScene(PortTest::Town& town)
    {
        Engine::Transform* base = &Engine::GameObject::Create("Base")->GetTransform();
        Ostrel::Game::PortHostLink::Attach(base->GetGameObject(), Host);
        base->SetPosition({-1000.0f, 0.0f, 0.0f});
        Shape(base, {0.0f, 0.0f}, {1080.0f, 1600.0f}, 0x7cc26b, 0);       // the land
        // Shapes are placed relative to the base by their centres: the land covers y from -800 to
        // 800 and the sea from -2400 to -800, so the two meet without a gap.
        Shape(base, {0.0f, -1600.0f}, {1080.0f, 1600.0f}, 0x1f6f8b, 0);   // the sea
        Shape(base, {-300.0f, -1150.0f}, {160.0f, 2500.0f}, 0xf2d398, 1); // the shore road
        Shape(base, {-30.0f, 90.0f}, {700.0f, 110.0f}, 0xf2d398, 1);      // the stable's yard
        Farm = UnitTemplates::BuildProductionObject(base, {-250.0f, 300.0f, 0.0f})
                   ->GetComponent<ProductionVisual>();
        // The figures keep plain pointers into the town, so the town has to outlive the scene.
        Farm->SimUnit = &town.Port->Production();
        Farm->SimPort = town.Port.get();
        Farm->Initialize(Settings());
        Stable = UnitTemplates::BuildStableObject(base, {220.0f, 180.0f, 0.0f})->GetComponent<StableVisual>();
        Stable->SimUnit = &town.Port->Stable();
        Stable->SimPort = town.Port.get();
        Stable->Initialize(Settings());
        for (int32_t i = 0; i < DOCKS; ++i)
        {
            Engine::GameObject* dock = Engine::GameObject::Create("Dock " + std::to_string(i), base);
            // Set in world space, unlike the shapes: dock 0 stands at y -1150 and dock 1 at -1850.
            // The 700 between them is what lets the hour test tell their texts apart by height.
            dock->GetTransform().SetPosition({-970.0f, -1150.0f - 700.0f * float(i), 0.0f});
            Shape(&dock->GetTransform(), {-60.0f, 60.0f}, {520.0f, 140.0f}, 0xb07a4a, 2); // the quay
            Shape(&dock->GetTransform(), {330.0f, 60.0f}, {200.0f, 260.0f}, 0x7a4e2d, 2); // the ship's side
            DockVisuals.push_back(dock->AddComponent<Ostrel::Game::DockVisual>());
            auto* workers =
                UnitTemplates::BuildDockWorkersObject(&dock->GetTransform(), {-250.0f, 40.0f, 0.0f}, 420.0f)
                    ->GetComponent<DockVisualWorkers>();
            // Index i ties together the simulated dock, its visual and its porters; the tests rely
            // on entry 0 being the same dock in all three lists.
            SimDock& simDock = *town.Port->Docks()[size_t(i)];
            workers->Initialize(simDock, std::string(UnitTemplates::PORTER), nullptr);
            // Tells the porters how many workers the dock has at the start, so that the figures
            // match the simulation from the first frame.
            workers->OnStatsUpdated(int32_t(simDock.SimWorkers().size()));
            DockWorkers.push_back(workers);
        }
        Stable->SetDocks(DockVisuals, DOCKS);
        Farm->SetMinMaxPortCargo(LargeNumber(0), LargeNumber(1000), 10);
        Farm->GameInit();
        Stable->GameInit();
    }

    // Adds a flat rectangle centred at a point local to the parent. A higher order is drawn over a
    // lower one, so the road (1) lies on the land (0) and the quay (2) on both.
    static void Shape(Engine::Transform* parent, Engine::Vector2 at, Engine::Vector2 size, uint32_t rgb,
                      int32_t order)
    {
        Engine::GameObject* object = Engine::GameObject::Create("Shape", parent);
        object->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
        auto* shape = object->AddComponent<Engine::ShapeRenderer>(Engine::ShapeKind::Rectangle, size,
                                                                  Engine::Color::FromHex(rgb));
        shape->SetSortingOrder(order);
    }

    // One frame as the port runs it: the economy, then the farm, the stable and the docks.
    void Step(PortTest::Town& town, float deltaTime, bool visuals)
    {
        // Time and boosters move on before the port, and the port before the figures. Were the
        // figures updated first, they would show the phases of the frame before and the comparison
        // in the hour test would fail at each change of phase.
        Advance(deltaTime);
        Boosters.GameUpdate();
        town.Port->GameUpdate(deltaTime);
        // Without visuals the step ends here, which also keeps the run without a scene away from
        // Farm and Stable, both still null at that point.
        if (!visuals)
            return;
        Farm->GameUpdate(deltaTime, deltaTime);
        Stable->GameUpdate(deltaTime, deltaTime);
        for (DockVisualWorkers* workers : DockWorkers)
            workers->GameUpdate(deltaTime, deltaTime, true);
    }

    std::shared_ptr<Engine::ManualClock> Clock = std::make_shared<Engine::ManualClock>();
    // Null until BuildScene has run; the scene objects own the components, and the fixture just
    // points at them.
    ProductionVisual* Farm = nullptr;
    StableVisual* Stable = nullptr;
    std::vector<Ostrel::Game::DockVisual*> DockVisuals;
    std::vector<DockVisualWorkers*> DockWorkers;
};

// The figure phases of one frame compared with their units'; counts the phase entries seen.
struct PhaseCheck
{
    // The three entry counters are samples taken per frame, not changes of phase: a waggon that
    // spends 40 frames moving to its dock adds 40. They exist to show that there was something to
    // compare.
    int64_t FarmEntries = 0;
    int64_t WaggonEntries = 0;
    int64_t PorterEntries = 0;
    int64_t Mismatches = 0;
};

// Runs the same hour twice, first with the economy alone and then with figures, and expects the
// same money. In the second run each frame compares figures with units and notes the texts the
// porters ought to raise, which are matched against the recorded ones at the end.
TEST_F(UnitsSceneTest, AnHourOfFiguresFollowsTheEconomyFrameByFrameAndChangesNothing)
{
    constexpr float DT = 0.1f;
    // 36000 frames of 0.1 s make 3600 s.
    constexpr int32_t FRAMES = 36000; // one simulated hour
    PortTest::Town& plain = NewTown();
    Engine::Random::InitState(SEED);
    for (int32_t frame = 0; frame < FRAMES; ++frame)
        Step(plain, DT, false);
    const LargeNumber plainMoney = User->Balance(Ostrel::Game::E_Currency::Soft);
    const LargeNumber plainEarned = plain.Stats.MoneyEarnd.Value();
    // Guards the comparison at the end: two towns that both earned nothing would be equal too.
    ASSERT_FALSE(plainMoney.IsZero());
    // The first town stops before the second begins, so that it does not go on earning into the
    // same purse.
    plain.Port->OnDeactivate();

    // The balance belongs to the user, not to the town. Without this reset the second hour would
    // be added to the money of the first.
    User->SetBalance(Ostrel::Game::E_Currency::Soft, LargeNumber(0));
    PortTest::Town& shown = NewTown();
    BuildScene(shown);
    // Seeded after the scene is built, so random numbers drawn while building cannot shift the
    // sequence the economy sees.
    Engine::Random::InitState(SEED);
    PhaseCheck check;
    std::vector<std::string> expectedTexts;
    // The value -1 is no real phase, so a porter first seen already travelling counts as having
    // just set out.
    std::vector<SimWorkerPhase> lastPorterPhase(20, SimWorkerPhase(-1));
    for (int32_t frame = 0; frame < FRAMES; ++frame)
    {
        Step(shown, DT, true);
        const SimProduction& production = shown.Port->Production();
        const auto& farmers = Farm->m_VisualWorkers->WorkerVisuals;
        // Figures and workers are paired by index; a figure that stood for another worker would
        // show up as a mismatch.
        for (size_t i = 0; i < farmers.size(); ++i)
            check.Mismatches += farmers[i]->Phase() != production.SimWorkers()[i]->CurrentPhase() ? 1 : 0;
        check.FarmEntries += int64_t(farmers.size());
        const auto& waggons = Stable->Waggons()->Waggons();
        const auto& simWaggons = shown.Port->Stable().SimWaggons();
        for (size_t i = 0; i < waggons.size(); ++i)
        {
            // A waggon is checked twice, through its figure and through the info the stable
            // publishes, so one wrong waggon can add two mismatches in a frame.
            check.Mismatches += waggons[i]->CurrentPhase() != simWaggons[i]->CurrentPhase() ? 1 : 0;
            check.Mismatches += Stable->WaggonInfo()[i].Phase != simWaggons[i]->CurrentPhase() ? 1 : 0;
            check.WaggonEntries +=
                simWaggons[i]->CurrentPhase() == SimStable::SimWaggonPhase::MovingToDock ? 1 : 0;
        }
        const SimDock& dock = *shown.Port->Docks()[0];
        const DockVisualWorkers& porters = *DockWorkers[0];
        // While the porters are switched off there are no figures to compare, so the frame is
        // skipped for them.
        if (porters.WorkersEnabled())
        {
            for (size_t i = 0; i < porters.WorkerVisuals.size() && i < dock.SimWorkers().size(); ++i)
            {
                // A text is expected on the one frame in which the phase turns to
                // TravelingToTarget, and just for loads above 0.1. Later frames of the same trip
                // add nothing, since the phase before is then the same.
                const ISimWorker& worker = *dock.SimWorkers()[i];
                check.Mismatches += porters.WorkerVisuals[i]->Phase() != worker.CurrentPhase() ? 1 : 0;
                // What the porter should show when it leaves the quay with its load.
                if (worker.CurrentPhase() == SimWorkerPhase::TravelingToTarget &&
                    lastPorterPhase[i] != SimWorkerPhase::TravelingToTarget &&
                    LargeNumber(0.1) < worker.LastCargo())
                    expectedTexts.push_back(
                        Ostrel::Game::GuiStringBuilder::Get("- {0}", worker.LastCargo(), true, false));
                check.PorterEntries += worker.CurrentPhase() == SimWorkerPhase::TravelingToTarget ? 1 : 0;
            }
        }
        // Updated after the comparison, so that above it still holds the phase of the frame
        // before. With the porters off the entry falls back to -1, and a porter that returns in
        // the middle of a trip is expected to show its load again.
        for (size_t i = 0; i < dock.SimWorkers().size() && i < lastPorterPhase.size(); ++i)
            lastPorterPhase[i] =
                porters.WorkersEnabled() ? dock.SimWorkers()[i]->CurrentPhase() : SimWorkerPhase(-1);
    }
    EXPECT_EQ(check.Mismatches, 0);
    // Zero mismatches mean something just when figures were compared, hence the three counts.
    EXPECT_GT(check.FarmEntries, 0);
    EXPECT_GT(check.WaggonEntries, 0);
    EXPECT_GT(check.PorterEntries, 0);
    // The loads the porters of dock 0 show are the ones its workers carry (the farm shows its
    // unloads with a plus, dock 1's porters theirs: only dock 0's minus texts are compared).
    std::vector<std::string> shownTexts;
    for (const IPortHost::UnitFlyoverInfo& info : Texts)
    {
        // A porter's text appears at the height of its dock plus the flyover offset. Within 100 of
        // that height means dock 0, because dock 1 lies 700 further down.
        if (info.Text.starts_with("- ") &&
            std::abs(info.Position.y - (DockWorkers[0]->GetTransform().Position().y +
                                        Ostrel::Game::VisualWorker::FLYOVER_OFFSET.y)) < 100.0f)
            shownTexts.push_back(info.Text);
    }
    EXPECT_FALSE(expectedTexts.empty());
    // Compares order and number as well as wording, so a text that is missing, doubled or late
    // behind another one fails.
    EXPECT_EQ(shownTexts, expectedTexts);
    // The figures may read the economy but not move it: a single extra load or random draw on
    // their side could show up here or in the town's earnings.
    EXPECT_EQ(User->Balance(Ostrel::Game::E_Currency::Soft), plainMoney);
    EXPECT_EQ(shown.Stats.MoneyEarnd.Value(), plainEarned);
}

class UnitsScreenshotTest : public UnitsSceneTest
{
protected:
    void SetUp() override
    {
        UnitsSceneTest::SetUp();
        std::string error;
        // Renders without a window. If the device cannot be made, the fatal assertion ends SetUp
        // and GoogleTest skips the test body but still calls TearDown.
        Device = Engine::RenderDevice::CreateHeadless(540, 960, error);
        ASSERT_TRUE(Device) << error;
        Engine::GameObject* camera = Engine::GameObject::Create("Camera");
        Camera = camera->AddComponent<Engine::Camera>();
        Camera->SetOrthographicSize(960.0f);
        Camera->SetBackgroundColor(Engine::Color::FromHex(0x9fd8f0));
    }
    void TearDown() override
    {
        // The scene goes first and the device last, so the device is still there while the scene
        // is taken down. Resetting a device that was never made does nothing.
        UnitsSceneTest::TearDown();
        Device.reset();
    }

    // Runs frames (with the engine's, so the clips play) until done says so, at most limit seconds.
    template <class Done>
    bool RunUntil(PortTest::Town& town, Done done, float limit)
    {
        // The condition is tested after a frame, so at least one frame runs even if it holds from
        // the start. A limit of 300 means about 9000 frames of 1/30 s before the answer is false.
        for (float t = 0.0f; t < limit; t += 1.0f / 30.0f)
        {
            Clock->Advance(1.0 / 30.0);
            Engine::Application::RunFrame();
            Step(town, 1.0f / 30.0f, true);
            if (done())
                return true;
        }
        return false;
    }

    // Centres the camera on the point, renders one frame, saves it and returns the same frame's
    // pixels for counting. A failed save is reported but does not stop the test, so the picture is
    // still checked.
    Engine::PixelImage Draw(const std::string& name, Engine::Vector3 centre)
    {
        // The camera stands at z -10, off the plane z 0 in which the scene is laid out.
        Camera->GetTransform().SetPosition({centre.x, centre.y, -10.0f});
        Device->RenderFrame();
        const std::filesystem::path folder = std::filesystem::path(MARIGOLD_BINARY_DIR) / "screens";
        std::filesystem::create_directories(folder);
        std::string error;
        EXPECT_TRUE(Device->SaveScreenshot(folder / (name + ".png"), error)) << error;
        // A variable that is set but empty counts as not set.
        if (const char* docs = std::getenv("MARIGOLD_WRITE_SCREENS"); docs != nullptr && *docs != '\0')
        {
            EXPECT_TRUE(Device->SaveScreenshot(std::filesystem::path(docs) / (name + ".png"), error))
                << error;
        }
        return Device->Capture();
    }

    // Pixels near rgb (each channel within 24) inside the picture.
    static int32_t Count(const Engine::PixelImage& image, uint32_t rgb)
    {
        int32_t count = 0;
        for (int32_t y = 0; y < image.height; ++y)
            for (int32_t x = 0; x < image.width; ++x)
            {
                // A pixel holds red in the top byte, then green, blue and alpha. Shifting rgb left
                // by 8 lines it up with that: for 0xe05a47 the channels compared are 224, 90 and
                // 71, so a red of 200 still matches and 199 does not. Alpha is ignored.
                const uint32_t rgba = image.At(x, y);
                bool near = true;
                for (const int32_t shift : {24, 16, 8})
                    near = near && std::abs(int32_t((rgba >> shift) & 0xff) -
                                            int32_t(((rgb << 8) >> shift) & 0xff)) <= 24;
                count += near ? 1 : 0;
            }
        return count;
    }

    std::unique_ptr<Engine::RenderDevice> Device;
    Engine::Camera* Camera = nullptr;
};

TEST_F(UnitsScreenshotTest, TheFarmWithItsWaggonOnTheWay)
{
    PortTest::Town& town = NewTown();
    BuildScene(town);
    Engine::Random::InitState(SEED);
    // A reference to the live list, not a copy: the lambda sees waggons that join later, which is
    // why it asks whether the list is empty before it reads the first one.
    const auto& waggons = town.Port->Stable().SimWaggons();
    ASSERT_TRUE(RunUntil(
        town,
        [&]
        {
            return !waggons.empty() &&
                   waggons[0]->CurrentPhase() == SimStable::SimWaggonPhase::MovingToDock &&
                   waggons[0]->PhaseRatio01() > 0.3;
        },
        300.0f));
    // The view is centred a little below the middle of the land, so that the farm, the stable and
    // the start of the road are in it.
    const Engine::PixelImage image = Draw("port_farm_waggons", {-1000.0f, -100.0f, 0.0f});
    // The thresholds are lower bounds for "it is in the picture at all"; small changes to the art
    // should not break them.
    EXPECT_GT(Count(image, 0xe05a47), 500); // the barn and the farm workers' shirts
    EXPECT_GT(Count(image, 0x9aa5b1), 50);  // the silo and the waggon's wheels
}

TEST_F(UnitsScreenshotTest, PortersCarryCargoAboard)
{
    PortTest::Town& town = NewTown();
    BuildScene(town);
    Engine::Random::InitState(SEED);
    const SimDock& dock = *town.Port->Docks()[0];
    ASSERT_TRUE(RunUntil(
        town,
        [&]
        {
            // The checks run from general to particular: porters shown, a worker present, then its
            // phase and ratio. Past 0.4 of the way the porter is well clear of its starting point.
            return DockWorkers[0]->WorkersEnabled() && !dock.SimWorkers().empty() &&
                   dock.SimWorkers()[0]->CurrentPhase() == SimWorkerPhase::TravelingToTarget &&
                   dock.SimWorkers()[0]->PhaseRatio01() > 0.4;
        },
        300.0f));
    const Engine::PixelImage image = Draw("port_dock_porters", DockVisuals[0]->GetTransform().Position());
    EXPECT_GT(Count(image, 0x3fa7c9), 100); // the porters' shirts
}

} // namespace
} // namespace UnitVisualsTest
