#pragma once

#include "Port/Docks/DockTemplates.h"
#include "Port/Docks/DockVisual.h"
#include "Simulation/Settings/ShipBuilder.h"
#include "Simulation/Units/DockTestSupport.h"
#include "Utils/GlobalResourceCache.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Resources.h"
#include "engine/Core/Time.h"
#include "support/TestPortHost.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace DockVisualsTest
{

// Docks of the economy's dock fixture shown by dock visuals from the dock templates: a medium test
// ship with its model, two hull colours, the prestige texts 11 (debris cleared) and 22 (dock built),
// and recorders for the floating texts and prestige notices. Frames step the economy, then the
// visuals, then the engine (routines, clips) with one manual clock.
class DockVisualsFixture : public UnitsTest::DockFixture
{
protected:
    struct Flyover
    {
        Ostrel::Game::FlyoverUIType Type;
        std::string Text;
        Engine::Vector3 Position;
    };

    void SetUp() override
    {
        DockFixture::SetUp();
        // The docks' and ships' pictures into the fresh data folder.
        std::filesystem::create_directories(Engine::Resources::DataDir() / "Art");
        std::filesystem::copy(std::filesystem::path(MARIGOLD_DATA_DIR) / "Art" / "Port",
                              Engine::Resources::DataDir() / "Art" / "Port",
                              std::filesystem::copy_options::recursive);
        WriteCollection("Settings/Settings_Ship",
                        R"({"$Type": "ShipSettings", "m_Name": "Ship.Test", "ShipCategory": "Medium",
                            "DefaultName": 555, "ShipVisual": "Assets/Art/Resources/Ships/Test_Medium.prefab"},
                           {"$Type": "ShipSettings", "m_Name": "Ship.Other", "ShipCategory": "Big",
                            "DefaultName": 556, "ShipVisual": "Assets/Art/Resources/Ships/Test_Big.prefab"})");
        WriteCollection("Settings/Settings_ColorVariant",
                        R"({"$Type": "ColorVariant", "m_Name": "ColorVariant.Red", "Type": "Hull",
                            "Color_1": {"r": 1, "g": 0, "b": 0, "a": 1}},
                           {"$Type": "ColorVariant", "m_Name": "ColorVariant.Blue", "Type": "Hull",
                            "Color_1": {"r": 0, "g": 0, "b": 1, "a": 1}})");
        Generic().PrestigeSetup.emplace();
        Generic().PrestigeSetup->RemoveCliffPrestige = {25, 11};
        Generic().PrestigeSetup->BuildDockPrestige = {40, 22};
        Engine::Time::SetClock(EngineClock);
        Root = Engine::GameObject::Create("Root");
        Cache = std::make_unique<Ostrel::Shared::GlobalResourceCache>(&Root->GetTransform());
        Host = TestSupport::TestPortHost::Attach(*Root);
        Host->Cache = Cache.get();
        Ostrel::Game::DockTemplates::Precache(*Cache, 3);
        Ostrel::Game::ShipTemplates::Register();
        Host->WorldFlyover = [this](Ostrel::Game::FlyoverUIType type, std::string_view text,
                                    const Ostrel::Game::Sprite&, Engine::Vector3 position) {
            Flyovers.push_back({type, std::string(text), position});
        };
        Host->PrestigeNotice = [this](int64_t, int32_t textID) { Notices.push_back(textID); };
    }

    void TearDown() override
    {
        for (Ostrel::Game::DockVisual* visual : Visuals)
        {
            visual->OnDeactivate();
            visual->GameDeinit();
        }
        Visuals.clear();
        Ostrel::Game::ShipBuilder::Reset();
        Cache->Clear();
        Engine::Resources::Reset();
        DockFixture::TearDown();
    }

    static ::DockSetting Setting(int32_t variant = 1)
    {
        ::DockSetting setting;
        setting.Ship = Ostrel::Shared::SettingsID("Ship.Test");
        setting.ArtPrefabVariant = variant;
        return setting;
    }

    // A dock visual from the pool bound to dock index, shown as a town shows it.
    Ostrel::Game::DockVisual& Show(size_t index)
    {
        Engine::GameObject* object = Cache->Get(Ostrel::Game::DockTemplates::DOCK);
        auto* visual = object->GetComponent<Ostrel::Game::DockVisual>();
        visual->Bind(Setting(), Dock(index));
        visual->SetMinMaxPortCargo(LargeNumber(1), LargeNumber(1000), 20);
        visual->GameInit();
        visual->OnActivate();
        Visuals.push_back(visual);
        return *visual;
    }

    // One frame: the economy, the visuals, then the engine.
    void Frame(float seconds)
    {
        Update(seconds);
        for (Ostrel::Game::DockVisual* visual : Visuals)
            visual->GameUpdate(seconds, seconds);
        EngineClock->Advance(seconds);
        Engine::Application::RunFrame();
    }
    void Frames(double seconds, float step)
    {
        for (double t = 0; t < seconds - 1e-9; t += step)
            Frame(step);
    }

    std::shared_ptr<Engine::ManualClock> EngineClock = std::make_shared<Engine::ManualClock>();
    Engine::GameObject* Root = nullptr;
    std::unique_ptr<Ostrel::Shared::GlobalResourceCache> Cache;
    std::shared_ptr<TestSupport::TestPortHost> Host;
    std::vector<Ostrel::Game::DockVisual*> Visuals;
    std::vector<Flyover> Flyovers;
    std::vector<int32_t> Notices;
};

} // namespace DockVisualsTest
