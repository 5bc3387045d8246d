// The port scene's figures as the scene builds them: one figure template per name the port settings
// give (dock worker looks, the farm worker, the waggon), the farm and the stable of a town's base
// with their looks by stars, the farm's sack pile and their figure groups, and the dock template's
// porters and the two points the waggons use.
#include "UnitVisualsTestSupport.h"

#include "Port/Docks/CargoVisuals.h"
#include "Port/Docks/DockVisual.h"
#include "Port/Scene/PortScene.h"
#include "Port/SceneCache.h"
#include "Port/Units/ProductionVisual.h"
#include "Port/Units/StableVisual.h"
#include "engine/Render/SpriteRenderer.h"

#include <algorithm>

namespace UnitVisualsTest
{
namespace
{

using Ostrel::Game::CargoVisuals;
using Ostrel::Game::DockVisual;
using Ostrel::Game::DockVisualWorkers;
using Ostrel::Game::MultiStageVisual;
using Ostrel::Game::PortScene;
using Ostrel::Game::ProductionVisual;
using Ostrel::Game::SceneCache;
using Ostrel::Game::StableVisual;

// Adds a SceneCache to the unit visuals fixture. Scene belongs to the game object created in
// SetUp, so the plain pointer is not deleted here.
class PortFiguresTest : public UnitVisualsFixture
{
protected:
    void SetUp() override
    {
        UnitVisualsFixture::SetUp();
        Engine::GameObject* holder = Engine::GameObject::Create("Scene Cache");
        Scene = holder->AddComponent<SceneCache>();
    }

    // Two results differ in the farm worker's name alone. The porter looks and the waggon are
    // shared, which lets a test see whether a repeated name gets a second template.
    static PortSettings Port(std::string production)
    {
        PortSettings settings;
        settings.DockWorkerPrefabs = {"Ports/Common/DockWorker_A", "Ports/Common/DockWorker_B"};
        settings.ProductionWorkerPrefab = std::move(production);
        settings.WaggonPrefab = "Ports/Test/Waggon";
        return settings;
    }

    // Returns the first entry whose object has this name, or null if there is none. Entries
    // without an object are skipped before their name is read. The result points into
    // PrecacheObjects, so it must not be kept while entries are being added.
    const SceneCache::CacheInfo* Entry(std::string_view name) const
    {
        const auto& entries = Scene->PrecacheObjects;
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&](const SceneCache::CacheInfo& info)
                                     { return info.Object != nullptr && info.Object->Name() == name; });
        return it != entries.end() ? &*it : nullptr;
    }

    // Reads the stage's own switch, so the answer does not depend on whether a parent is active.
    static bool Shown(const Engine::Transform* stage) { return stage->GetGameObject().ActiveSelf(); }

    SceneCache* Scene = nullptr;
};

TEST_F(PortFiguresTest, EveryFigureNameOfTheSettingsGetsOneTemplateThatTheCacheHandsOut)
{
    const PortSettings first = Port("Ports/First/ProductionWorker");
    const PortSettings second = Port("Ports/Second/ProductionWorker");
    // The null in the middle stands for a port without settings and has to be passed over. Both
    // ports name the same porters and waggon, so the eight names come down to five templates.
    PortScene::PopulateFigures(*Scene, {&first, nullptr, &second});

    ASSERT_EQ(Scene->PrecacheObjects.size(), 5u) << "two porter looks, two farm workers, one waggon";
    for (const char* name : {"Ports/Common/DockWorker_A", "Ports/Common/DockWorker_B",
                             "Ports/First/ProductionWorker", "Ports/Second/ProductionWorker"})
    {
        ASSERT_NE(Entry(name), nullptr) << name;
        EXPECT_NE(Entry(name)->Object->GetComponent<Ostrel::Game::VisualWorker>(), nullptr) << name;
    }
    ASSERT_NE(Entry("Ports/Test/Waggon"), nullptr);
    EXPECT_NE(Entry("Ports/Test/Waggon")->Object->GetComponent<Ostrel::Game::WaggonVisual>(), nullptr);
    // The two porter looks differ.
    auto shade = [&](const char* name)
    {
        return Entry(name)
            ->Object->GetTransform()
            .Find("Body")
            ->GetGameObject()
            .GetComponent<Engine::SpriteRenderer>()
            ->GetColor();
    };
    // Comparing the green channel is enough to show that the two bodies are coloured differently.
    EXPECT_NE(shade("Ports/Common/DockWorker_A").g, shade("Ports/Common/DockWorker_B").g);

    // Moves the collected templates into the cache; the pools checked below are filled by this
    // call.
    SceneCache::Initialize(10, *Cache);
    // The pool of porters grows with the number passed to Initialize: for 10 it holds
    // PORTERS_PER_DOCK times 15. The waggons have a fixed number instead.
    EXPECT_EQ(Cache->Pool("Ports/Common/DockWorker_A")->Size(), PortScene::PORTERS_PER_DOCK * (10 + 5));
    EXPECT_EQ(Cache->Pool("Ports/Test/Waggon")->Size(), PortScene::WAGGONS);
    // Taking a figure by its name shows that the pooled copy carries the worker component too, not
    // just the template.
    Engine::GameObject* porter = Cache->Get("Ports/Common/DockWorker_B");
    ASSERT_NE(porter, nullptr);
    EXPECT_NE(porter->GetComponent<Ostrel::Game::VisualWorker>(), nullptr);
}

TEST_F(PortFiguresTest, TheTownBaseHasTheFarmAndTheStableWithTheirPartsAndTheirStarsOnTheRoof)
{
    Engine::GameObject* base = PortScene::BuildTownBase("Ports/Test/Base", &Root->GetTransform());
    auto* farm = base->GetComponentInChildren<ProductionVisual>(true);
    auto* stable = base->GetComponentInChildren<StableVisual>(true);
    ASSERT_NE(farm, nullptr);
    ASSERT_NE(stable, nullptr);
    EXPECT_NE(farm->m_VisualWorkers, nullptr);
    EXPECT_NE(stable->m_WaggonVisuals, nullptr);
    // The field is typed more generally than a pile of sacks, so the cast gives null if the farm
    // was built with another kind of cargo visual.
    auto* pile = dynamic_cast<CargoVisuals*>(farm->m_CargoVisuals);
    ASSERT_NE(pile, nullptr) << "the farm's cargo pile is a pile of sacks";
    EXPECT_GT(pile->GetTransform().ChildCount(), 5u);

    for (Ostrel::Game::IUnitStages* stages : {farm->m_VisualStages, stable->m_VisualStages})
    {
        auto* look = dynamic_cast<MultiStageVisual*>(stages);
        ASSERT_NE(look, nullptr);
        // Stages add up: Show(2) leaves the building, stage 0, in place and shows stages 1 and 2
        // with it, while 3 and 5 stay hidden.
        stages->Show(2);
        EXPECT_TRUE(Shown(look->m_Stages[0])) << "the building";
        EXPECT_TRUE(Shown(look->m_Stages[1]));
        EXPECT_TRUE(Shown(look->m_Stages[2]));
        EXPECT_FALSE(Shown(look->m_Stages[3]));
        EXPECT_FALSE(Shown(look->m_Stages[5]));
        // Going back down must hide what was shown before. With no stars the building is still
        // there and stage 1 is gone.
        stages->Show(0);
        EXPECT_TRUE(Shown(look->m_Stages[0]));
        EXPECT_FALSE(Shown(look->m_Stages[1]));
    }
}

TEST_F(PortFiguresTest, ADockCopyHasItsOwnPortersAndTellsTheWaggonsItsStopAndItsPile)
{
    Engine::GameObject* original = PortScene::BuildDockTemplate("Ports/Test/Dock", &Root->GetTransform());
    // The copy's pointers have to lead to its own children. If they still led to the original,
    // moving or driving the copy would act on the original's porters, which the parent check and
    // the comparison below would catch.
    Engine::GameObject* copy = Engine::GameObject::Instantiate(*original, &Root->GetTransform());
    // Places the copy away from the origin, so its points are tested on a dock that has been
    // moved.
    copy->GetTransform().SetPosition({300.0f, -2000.0f, 0.0f});
    auto& dock = *copy->GetComponent<DockVisual>();

    ASSERT_NE(dock.m_VisualWorkers, nullptr);
    EXPECT_EQ(dock.m_VisualWorkers->GetTransform().Parent(), &copy->GetTransform())
        << "the copy drives its own porters";
    EXPECT_NE(dock.m_VisualWorkers, original->GetComponent<DockVisual>()->m_VisualWorkers);
    ASSERT_NE(dock.WaggonWaypoint(), nullptr);
    // The waggons ask through these free functions, which have to give the same world points as
    // the dock itself.
    EXPECT_EQ(Ostrel::Game::DockWaggonWaypoint(dock), dock.WaggonWaypoint()->Position());
    EXPECT_EQ(Ostrel::Game::DockCargoPos(dock), dock.CargoPos());
    // The pile lies beside the dock's origin; equal positions would mean that the point falls back
    // to the dock itself.
    EXPECT_NE(Ostrel::Game::DockCargoPos(dock), copy->GetTransform().Position());
}

} // namespace
} // namespace UnitVisualsTest
