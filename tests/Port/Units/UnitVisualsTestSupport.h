/*
 * Supplies the figure tests with hand-set simulation units and a fixture that hands out real
 * figures. A test sets the public fields of a fake worker or waggon, passes it to a figure where
 * the simulation's own unit would go, and reads back what the figure shows. The fixture builds the
 * templates, precaches them and links the cache to a host attached to the root object. Figures
 * come from that cache and are initialised again at each request, while cargo texts raised through
 * the host collect in one list that tests read afterwards.
 */
#pragma once

#include "Port/Units/DockPoints.h"
#include "Port/Units/UnitTemplates.h"
#include "Port/Units/VisualWorker.h"
#include "Port/Units/WaggonVisual.h"
#include "Simulation/Port/PortTestSupport.h"
#include "Simulation/Units/ISimWorker.h"
#include "Utils/GlobalResourceCache.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Resources.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "support/TestPortHost.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace UnitVisualsTest
{

using Ostrel::Game::IPortHost;
using Ostrel::Game::UnitTemplates;

// A worker whose phase, progress and cargo the test sets.
class FakeWorker final : public ISimWorker
{
public:
    SimWorkerPhase CurrentPhase() const override { return Phase; }
    double PhaseRatio01() const override { return Ratio; }
    LargeNumber LastCargo() const override { return Cargo; }

    SimWorkerPhase Phase = SimWorkerPhase::Idle;
    double Ratio = 0.0;
    LargeNumber Cargo;
};

// A waggon whose facts the test sets.
class FakeWaggon final : public SimStable::ISimWaggon
{
public:
    SimStable::SimWaggonPhase CurrentPhase() const override { return Phase; }
    double PhaseRatio01() const override { return Ratio; }
    double PhaseTimeMax() const override { return TimeMax; }
    LargeNumber Cargo() const override { return Load; }
    LargeNumber MaxCargo() const override { return Max; }
    int32_t CurrentDock() const override { return Dock; }
    // The facts from here to the boost are fixed at "nothing happened", so a test that needs a
    // failed load or manual cargo has to turn them into fields first.
    bool LoadFailedLastFrame() const override { return false; }
    LargeNumber ManualCargoLoadedLastFrame() const override { return {}; }
    LargeNumber ManualCargoUnloadedLastFrame() const override { return {}; }
    bool MoveBoostLastFrame() const override { return false; }

    SimStable::SimWaggonPhase Phase = SimStable::SimWaggonPhase::Idle;
    double Ratio = 0.0;
    double TimeMax = 2.0;
    LargeNumber Load;
    // Not zero by default, so Load alone sets the fill: a Load of 50 is half full.
    LargeNumber Max = LargeNumber(100);
    int32_t Dock = 0;
};

// The port fixture with the game's art, the figure templates precached, the unit seams reset and
// the floating texts recorded.
class UnitVisualsFixture : public PortTest::PortFixture
{
protected:
    void SetUp() override
    {
        // Comes first because the symlink is created inside the data folder that the engine
        // reports, and the templates and cache are built after the art is reachable there.
        PortFixture::SetUp();
        std::filesystem::create_directory_symlink(std::filesystem::path(MARIGOLD_DATA_DIR) / "Art",
                                                  Engine::Resources::DataDir() / "Art");
        Root = Engine::GameObject::Create("Root");
        Cache = std::make_unique<Ostrel::Shared::GlobalResourceCache>(&Root->GetTransform());
        Host = TestSupport::TestPortHost::Attach(*Root);
        // The host gets a raw pointer; the fixture stays the owner of the cache.
        Host->Cache = Cache.get();
        // The lambda captures the fixture, so the host must not raise texts once the fixture is
        // gone.
        Host->UnitFlyover = [this](const Ostrel::Game::IPortHost::UnitFlyoverInfo& info)
        { Texts.push_back(info); };
        Porter = UnitTemplates::BuildPorterTemplate();
        FarmWorker = UnitTemplates::BuildFarmWorkerTemplate();
        Waggon = UnitTemplates::BuildWaggonTemplate();
        Cache->Precache(Porter.get(), 4);
        Cache->Precache(FarmWorker.get(), 4);
        Cache->Precache(Waggon.get(), 2);
    }
    void TearDown() override
    {
        // The cache is emptied while the root and the templates it was filled from still exist,
        // before the base fixture takes the rest down.
        Cache->Clear();
        PortFixture::TearDown();
    }

    // A porter figure from the cache, initialised at the three points.
    Ostrel::Game::VisualWorker& NewPorter(Engine::Vector3 load = {0, 0, 0},
                                          Engine::Vector3 unload = {100, 0, 0},
                                          Engine::Vector3 idle = {50, 50, 0})
    {
        // The figure belongs to the cache, so the returned reference must not be used after
        // TearDown.
        Engine::GameObject* object = Cache->Get(UnitTemplates::PORTER);
        auto& worker = *object->GetComponent<Ostrel::Game::VisualWorker>();
        worker.Init(load, unload, idle);
        return worker;
    }
    Ostrel::Game::WaggonVisual& NewWaggon()
    {
        // Calling this after a waggon was returned may hand out the same object again; Init runs
        // on each request for that reason.
        Engine::GameObject* object = Cache->Get(UnitTemplates::WAGGON);
        auto& waggon = *object->GetComponent<Ostrel::Game::WaggonVisual>();
        waggon.Init();
        return waggon;
    }

    Engine::GameObject* Root = nullptr;
    // Declared before Host, which points into it: members are destroyed in reverse order, so the
    // fixture lets go of the host first.
    std::unique_ptr<Ostrel::Shared::GlobalResourceCache> Cache;
    std::shared_ptr<TestSupport::TestPortHost> Host;
    std::unique_ptr<Engine::GameObject> Porter;
    std::unique_ptr<Engine::GameObject> FarmWorker;
    std::unique_ptr<Engine::GameObject> Waggon;
    std::vector<Ostrel::Game::IPortHost::UnitFlyoverInfo> Texts;
};

// Names the cases of a parameterised test by their name field.
struct CaseName
{
    // GoogleTest accepts just letters, digits and underscores in these names and needs them unique
    // within a suite, so the name fields must keep to that.
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

} // namespace UnitVisualsTest
