/*
 * Builds the scene that the ambient-life tests share: a test town with three open docks, its port
 * scene with chest spawner, birds, sea animals and dog, and fakes for the chest manager and the
 * host's effects. SetUp goes from clock and random seed through templates and settings to the town
 * and then the scene, since each stage uses what the ones before it made. Tests change the town
 * through AddChest and the fake manager, step time with Frames or ChestFrames, and read the
 * results from the scene, the paid coins and the recorded texts and bursts.
 */
#pragma once

#include "Port/Docks/DockVisual.h"
#include "Port/Life/AquaAnimals.h"
#include "Port/Life/Birds.h"
#include "Port/Life/ChestVisual.h"
#include "Port/Life/Dog.h"
#include "Port/Life/LifeTemplates.h"
#include "Port/Life/LifeTown.h"
#include "Port/Port.h"
#include "Port/PortBuilder.h"
#include "Port/PortPanels.h"
#include "Port/SceneCache.h"
#include "Port/Units/ProductionVisual.h"
#include "Port/Units/StableVisual.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Port/PortTestSupport.h"
#include "Simulation/Services/GameServices.h"
#include "Utils/GlobalResourceCache.h"
#include "engine/Anim/Animator.h"
#include "engine/Anim/StateMachineBehaviour.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Resources.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Input/Collider2D.h"
#include "support/TestPortHost.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace LifeTest
{

// A chest of the test kind that the test claims by dropping it from the manager's list.
class FakeChest final : public Ostrel::Game::IChest
{
public:
    // Keeps a reference to the settings, so they must outlive the chest. In the fixture they are
    // ChestKind.
    FakeChest(const ChestSettings& settings, int32_t id) : m_Settings(settings), m_ID(id) {}
    const ChestSettings& Settings() const override { return m_Settings; }
    int32_t ID() const override { return m_ID; }
    bool IsValid() const override { return Valid; }
    // Open to the tests, so that a chest can turn invalid while the manager still lists it.
    bool Valid = true;

private:
    const ChestSettings& m_Settings;
    int32_t m_ID;
};

// The chests the test hands the town; a claim pays 7 gems and drops the chest.
class FakeChestManager final : public Ostrel::Game::IChestManager
{
public:
    void GameStart() override {}
    void GameUpdate(float) override {}
    void UnlockChest(ChestSettings::Rarity, bool) override {}
    // Pays first, then calls back, and drops the chest last, so during the callback the chest is
    // still listed. Dropping it does not destroy it: the fixture's OwnChests owns the object.
    void ClaimChest(Ostrel::Game::IChest& chest, CurrencyClaim claim, SimPort&) override
    {
        ++Claims;
        // A manager pays its chests itself and tells the callback.
        const auto paid = Ostrel::Game::Currency::Hard(LargeNumber(7));
        Ostrel::Game::GameServices::User()->AddCurrency(paid, "Chest");
        claim(0, paid);
        Remove(&chest);
    }
    // This manager makes no chests of its own; tests add them with AddChest.
    Ostrel::Game::IChest* GenerateNewRewardChest(const ChestSettings&) override { return nullptr; }
    // Returns the list itself and not a copy, so a change made by a test is seen at the next read.
    const std::vector<Ostrel::Game::IChest*>& AvailableChests() const override { return List; }

    // The chest must be in the list, because erase needs an element to remove. The order of the
    // others stays.
    void Remove(Ostrel::Game::IChest* chest) { List.erase(std::find(List.begin(), List.end(), chest)); }

    // Plain pointers without ownership, in the order in which the chests were added.
    std::vector<Ostrel::Game::IChest*> List;
    int32_t Claims = 0;
};

// The 60-dock test town with its first docks open, shown by a port scene with the dock template,
// its ambient life (chest, bird and sea-animal spawners, the dog) and a chest kind whose model is
// the real chest template; frames step one manual clock.
class LifeFixture : public PortTest::PortFixture
{
protected:
    static constexpr int32_t OPEN_DOCKS = 3;

    void SetUp() override
    {
        PortFixture::SetUp();
        Engine::Screen::SetSize(540, 960);
        // From here on engine time moves only when Frames advances this clock, so durations in the
        // tests are exact. The fixed seed on the next line makes the random draws repeatable in
        // the same way.
        Engine::Time::SetClock(Clock);
        Engine::Random::InitState(7);
        // Installed before AddTown, so that the town gets the fake manager. The caller owns the
        // manager and Chests merely points to it; if the factory runs again for another town,
        // Chests moves to the newer one.
        Ostrel::Game::MetaFeatures::SetChestManagerFactory(
            [this](Ostrel::Game::DataTown&, SimPort&)
            {
                auto manager = std::make_unique<FakeChestManager>();
                Chests = manager.get();
                return manager;
            });
        // The pictures and sounds into the fresh data folder.
        std::filesystem::create_directories(Engine::Resources::DataDir() / "Art");
        // The recursive copy creates the last folder but not its parents, hence create_directories
        // first. Files that are already there are kept, where the default would be an error.
        std::filesystem::copy(std::filesystem::path(MARIGOLD_DATA_DIR) / "Art" / "Port",
                              Engine::Resources::DataDir() / "Art" / "Port",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::skip_existing);
        std::filesystem::create_directories(Engine::Resources::DataDir() / "Audio");
        std::filesystem::copy_file(std::filesystem::path(MARIGOLD_DATA_DIR) / "Audio" / "Bell.wav",
                                   Engine::Resources::DataDir() / "Audio" / "Bell.wav",
                                   std::filesystem::copy_options::skip_existing);

        Engine::GameObject* root = Engine::GameObject::Create("Root");
        Cache = std::make_unique<Ostrel::Shared::GlobalResourceCache>(&root->GetTransform());
        // The port world's host of the test: the scene's template cache and the test's world
        // record, on the cache's root and (below) on the port scene.
        Host = TestSupport::TestPortHost::Attach(*root);
        Host->Cache = Cache.get();
        Host->WorldRecord = &World;
        auto* scene = Engine::GameObject::Create("Scene Cache")->AddComponent<Ostrel::Game::SceneCache>();
        Engine::GameObject* base = Engine::GameObject::Create("Ports/Test/Base");
        base->AddComponent<Engine::BoxCollider2D>()->SetSize({1080.0f, 1600.0f});
        Engine::GameObject::Create("Farm", &base->GetTransform())
            ->AddComponent<Ostrel::Game::ProductionVisual>();
        Engine::GameObject::Create("Stable", &base->GetTransform())
            ->AddComponent<Ostrel::Game::StableVisual>();
        scene->TownTemplates.push_back(base);
        // CreateTemplate hands over ownership, so the fixture keeps the template for the whole
        // test while the cache below gets a plain pointer to it.
        DockTemplate = Engine::GameObject::CreateTemplate("Ports/Common/Dock");
        DockTemplate->AddComponent<Ostrel::Game::DockVisual>();
        auto* dockTemplate = DockTemplate->GetComponent<Ostrel::Game::DockVisual>();
        dockTemplate->m_DockUIPos =
            &Engine::GameObject::Create("Panel", &DockTemplate->GetTransform())->GetTransform();
        dockTemplate->m_DockUIPos->SetLocalPosition({-250.0f, 260.0f, 0.0f});
        dockTemplate->m_AnimalDummy =
            &Engine::GameObject::Create("Animal", &DockTemplate->GetTransform())->GetTransform();
        dockTemplate->m_AnimalDummy->SetLocalPosition({480.0f, -320.0f, 0.0f});
        // The count equals the number of docks in the test town.
        Cache->Precache(DockTemplate.get(), 60);
        PanelTemplate = Engine::GameObject::CreateTemplate("DockPanel");
        PanelTemplate->AddComponent<Ostrel::Game::DockPanel>();
        Cache->Precache(PanelTemplate.get(), 10);

        // The model is built by code and registered under the visual's resource path. Both calls
        // below take the path from ChestKind, so they agree on the key, and registration comes
        // first so that Precache finds a template.
        ChestKind.ChestVisual = ChestSettings::LazyVisual("Assets/Art/Resources/Chests/Test.prefab");
        Engine::Resources::RegisterTemplate(ChestKind.ChestVisual.ResourcePath(),
                                            [](Engine::GameObject& object)
                                            { Ostrel::Game::LifeTemplates::BuildChest(object, 1); });
        Cache->Precache(ChestKind.ChestVisual.ResourcePath(), 10);

        PortSettings& settings = Settings("Port.Big");
        // These paths repeat the names given to the base and the dock template above; change them
        // together.
        settings.BasePrefabPath = "Ports/Test/Base";
        settings.DockPrefabPath = "Ports/Common/Dock";
        settings.AquaAnimalPrefab = std::string(Ostrel::Game::LifeTemplates::DOLPHIN);
        Town = &AddTown("Port.Big", 1,
                        [](Ostrel::Game::DataTown& data)
                        {
                            // Opens docks 0 to 2. With three open docks there are four slots
                            // beside them, 0 to 3, which is what the chest tests count on.
                            for (int i = 0; i < OPEN_DOCKS; ++i)
                                data.Port.m_Docks[size_t(i)]->Status = DockStatus::ACTIVE;
                        });
        // The host link and the life objects are attached before Initialize and GameInit, so they
        // are part of the scene when it starts. ResizeDocks comes last, and only then are the
        // parts looked up.
        Scene = Engine::GameObject::Create("Port.Big")->AddComponent<Ostrel::Game::Port>();
        Scene->m_DockUITemplateName = "DockPanel";
        Ostrel::Game::PortHostLink::Attach(Scene->GetGameObject(), Host);
        Ostrel::Game::LifeTemplates::BuildPortLife(Scene->GetGameObject());
        Ostrel::Game::PortBuilder::Initialize(*Scene, settings, *Town->Port, Tutorial);
        Scene->GameInit();
        Scene->ResizeDocks();
        // These four pointers refer to components that belong to the scene; the fixture does not
        // delete them.
        Spawner = Scene->GetGameObject().GetComponentInChildren<Ostrel::Game::ChestVisualSpawner>();
        Birds = Scene->GetGameObject().GetComponentInChildren<Ostrel::Game::BirdSpawner>();
        Animals = Scene->GetGameObject().GetComponentInChildren<Ostrel::Game::AquaAnimalSpawner>();
        TheDog = Scene->GetGameObject().GetComponentInChildren<Ostrel::Game::Dog>();
        // Records the effect instead of showing it. The text is copied into a string because a
        // string_view does not keep its characters alive.
        Host->WorldFlyover = [this](Ostrel::Game::FlyoverUIType, std::string_view text,
                                    const Ostrel::Game::Sprite&, Engine::Vector3 position) {
            Texts.push_back({std::string(text), position});
        };
        Host->CoinBurst = [this](Engine::Transform&, Engine::Vector2, float scale, int32_t count, float) {
            Bursts.push_back({scale, count});
        };
    }

    void TearDown() override
    {
        // Frees the chests but leaves the empty entries in place. No frame may run after this, as
        // the manager's list holds plain pointers to them.
        for (auto& chest : OwnChests)
            chest.reset();
        Ostrel::Game::MetaFeatures::Reset();
        // Cleared while the templates still exist. Members are destroyed in reverse order of
        // declaration, so DockTemplate and PanelTemplate go before Cache.
        Cache->Clear();
        PortFixture::TearDown();
    }

    // Another town's port scene on the same templates, with its ambient life.
    Ostrel::Game::Port* BuildScene(PortTest::Town& town, std::string_view settingsID)
    {
        // Needs the templates that SetUp made. Scene, Spawner, TheDog and the other pointers stay
        // on the first town, so the new scene's parts have to be reached through the returned
        // port.
        PortSettings& settings = Settings(settingsID);
        settings.BasePrefabPath = "Ports/Test/Base";
        settings.DockPrefabPath = "Ports/Common/Dock";
        settings.AquaAnimalPrefab = std::string(Ostrel::Game::LifeTemplates::DOLPHIN);
        auto* scene = Engine::GameObject::Create(std::string(settingsID))->AddComponent<Ostrel::Game::Port>();
        scene->m_DockUITemplateName = "DockPanel";
        Ostrel::Game::PortHostLink::Attach(scene->GetGameObject(), Host);
        Ostrel::Game::LifeTemplates::BuildPortLife(scene->GetGameObject());
        Ostrel::Game::Town::TutorialContext context;
        Ostrel::Game::PortBuilder::Initialize(*scene, settings, *town.Port, context);
        scene->GameInit();
        scene->ResizeDocks();
        return scene;
    }

    FakeChest& AddChest()
    {
        // IDs count up from 1 and stay unique, since OwnChests never shrinks during a test: after
        // two chests of which one was claimed, the next gets 3. The returned reference survives
        // growth of the vector because each chest has its own allocation.
        OwnChests.push_back(std::make_unique<FakeChest>(ChestKind, int32_t(OwnChests.size()) + 1));
        Chests->List.push_back(OwnChests.back().get());
        return *OwnChests.back();
    }

    void Frames(int count, double seconds = 1.0 / 30.0)
    {
        for (int i = 0; i < count; ++i)
        {
            // The clock moves before the frame runs, so the frame already sees the new time.
            Clock->Advance(seconds);
            Engine::Application::RunFrame();
        }
    }
    // Frames of the engine with the spawner's registry pass in each.
    void ChestFrames(int count, float seconds = 0.1f)
    {
        for (int i = 0; i < count; ++i)
        {
            // Frames alone leaves this call out, so the spawner's one-second sync advances here:
            // ten calls at the default step make one second.
            Spawner->GameUpdate(seconds, seconds);
            Frames(1, seconds);
        }
    }

    Engine::Vector3 DockPos(size_t index) const
    {
        // Read from the scene at each call, so expected values follow the docks when a test moves
        // them.
        return Scene->DockVisuals[index]->GetTransform().Position();
    }
    int64_t CashOuts() const
    {
        return Ostrel::Game::GameServices::ActiveTownStatistics().AnimalsCashOut.Value();
    }
    // The coins and their sources paid since the start.
    std::vector<std::pair<double, std::string>> Coins() const
    {
        std::vector<std::pair<double, std::string>> paid;
        for (const auto& change : User->Changes())
        {
            // Keeps payments in soft currency only. The 7 gems of a claimed chest are left out,
            // while a tap on the dog adds its amount with "Port.Big.Dog" as the source.
            if (!change.Removed && change.Amount.Type() == Ostrel::Game::E_Currency::Soft)
                paid.emplace_back(change.Amount.Amount().ToDouble(), change.Text);
        }
        return paid;
    }

    struct Text
    {
        std::string Value;
        Engine::Vector3 Position;
    };
    struct Burst
    {
        float Scale;
        int32_t Count;
    };

    // Shared with the engine's time since SetUp. Each test gets a fresh fixture object and with it
    // a new clock.
    std::shared_ptr<Engine::ManualClock> Clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Ostrel::Shared::GlobalResourceCache> Cache;
    std::shared_ptr<TestSupport::TestPortHost> Host;
    std::unique_ptr<Engine::GameObject> DockTemplate;
    std::unique_ptr<Engine::GameObject> PanelTemplate;
    // Declared before OwnChests, so it is destroyed after the chests that refer to it.
    ChestSettings ChestKind;
    std::vector<std::unique_ptr<FakeChest>> OwnChests;
    // Null until the factory set in SetUp has run.
    FakeChestManager* Chests = nullptr;
    PortTest::Town* Town = nullptr;
    Ostrel::Game::Port* Scene = nullptr;
    Ostrel::Game::Town::TutorialContext Tutorial;
    Ostrel::Game::ChestVisualSpawner* Spawner = nullptr;
    Ostrel::Game::BirdSpawner* Birds = nullptr;
    Ostrel::Game::AquaAnimalSpawner* Animals = nullptr;
    Ostrel::Game::Dog* TheDog = nullptr;
    // Filled by the two host callbacks set at the end of SetUp, in the order of the calls, so a
    // test can check how often an effect was asked for and with which values.
    std::vector<Text> Texts;
    std::vector<Burst> Bursts;
};

} // namespace LifeTest
