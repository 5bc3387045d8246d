/*
 * Sets up the state that unit screen tests share: a main GUI, a town simulation advanced by the
 * engine's frames, and fakes that stand in for the services and visuals the screens use. A test
 * starts the town with StartTown or StartDocks, then opens a screen with Open, which hands it the
 * port, the unit and a visual. What the screen asks of its services ends up in the record lists of
 * m_Services, where the test reads it back. The clock is m_Now, so time-dependent results follow
 * the value the test puts there. SetUp has to run before a town is started, since it installs the
 * user, the purchases, the clock and the town statistics.
 */
#pragma once

#include "../UiFixture.h"

#include "Shared/DateTime.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Meta/BasicArtifactManager.h"
#include "Simulation/Port/BoosterManager.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/ITown.h"
#include "Simulation/Services/ScriptedPurchaseServices.h"
#include "Simulation/Services/UserBalances.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiSafeArea.h"
#include "UI/GuiGame/Units/GuiUnitScreenBuilders.h"
#include "UI/GuiGame/Units/GuiUnitServices.h"
#include "Utils/CachedDateTime.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/Prefs.h"
#include "engine/Gui/Image.h"
#include "support/TestScreenHost.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace UiTests
{

// Unit screen services that record what the screens ask for and answer as the test says.
class FakeUnitServices final : public Ostrel::Game::IGuiUnitScreenServices
{
public:
    // One recorded call about a unit. The lists share this type, so the meaning of Level depends
    // on the list: a new maximum level, a unit level, or for HireCaptain a slot.
    struct StarCall
    {
        // Not owned. It points into the running port, so read it only while that port exists.
        SimUnit* Unit = nullptr;
        int32_t Level = 0;
    };

    bool OpenHireCaptain(Ostrel::Game::GuiGame&, SimPort&, SimUnit& unit, Ostrel::Game::IGuiUnitVisual*,
                         bool clickOnCaptain, int32_t slot) override
    {
        // A click on the captain itself is stored as -1 and its slot is dropped; otherwise the
        // slot is kept. A call with slot 2 gives Level 2, or -1 with clickOnCaptain set.
        HireCaptain.push_back({&unit, clickOnCaptain ? -1 : slot});
        return true;
    }
    void OpenNewStar(Ostrel::Game::GuiGame&, SimPort&, SimUnit& unit, const std::shared_ptr<SimData>&,
                     int32_t newMaxLevel) override
    {
        NewStar.push_back({&unit, newMaxLevel});
    }
    void OpenStartEnhance(Ostrel::Game::GuiGame&, SimPort&, SimUnit& unit, const std::shared_ptr<SimData>&,
                          const std::shared_ptr<SimData>&, int32_t unitLevel, int32_t, int32_t) override
    {
        Enhance.push_back({&unit, unitLevel});
    }
    void ShowMiniStarPopup(SimUnit& unit, const std::shared_ptr<SimData>&) override
    {
        // The level is copied at the moment of the call, so a later level change of the unit
        // doesn't alter the record.
        MiniStar.push_back({&unit, unit.Level()});
    }
    bool IsTutorialHintActive(Ostrel::Game::EUnitTutorialHint hint, int32_t index) const override
    {
        // Both the hint and its index have to match. With ActiveHint empty the answer is false for
        // every index, including the default 0.
        return ActiveHint && *ActiveHint == hint && index == HintIndex;
    }
    void FinishTutorialHint(Ostrel::Game::EUnitTutorialHint, int32_t) override
    {
        // The arguments are ignored: finishing any hint counts and clears the active one, so the
        // next IsTutorialHintActive is false until a test sets ActiveHint again.
        ++HintsFinished;
        ActiveHint.reset();
    }
    void OnPrestigeChanged(int64_t prestige, int32_t textId) override
    {
        Prestige.push_back({prestige, textId});
    }
    void ShowInterstitial(Ostrel::Game::EAdsPlacement placement) override
    {
        Interstitials.push_back(placement);
    }
    int32_t GetUserPref(std::string_view key, int32_t defaultValue) const override
    {
        // The map is keyed by std::string and has no mixed-type lookup, hence the conversion. A
        // missing key yields the caller's default and isn't stored.
        const auto found = Prefs.find(std::string(key));
        return found == Prefs.end() ? defaultValue : found->second;
    }
    void SetUserPref(std::string_view key, int32_t value) override { Prefs[std::string(key)] = value; }
    bool ShipsInDiscount() const override { return Discount; }
    bool OpenShipChoice(Ostrel::Game::GuiGame&, SimDock& dock, Ostrel::Game::IGuiUnitVisual* visual,
                        bool changeShip, bool keepSelection) override
    {
        ShipChoice.push_back({&dock, changeShip, keepSelection, visual});
        return true;
    }
    bool OpenShipRepaint(Ostrel::Game::GuiGame&, SimDock& dock, Ostrel::Game::IGuiUnitVisual* visual) override
    {
        // The two lists grow together, so Repaint[i] and RepaintVisuals[i] belong to the same
        // call.
        Repaint.push_back(&dock);
        RepaintVisuals.push_back(visual);
        return true;
    }

    // Keeps the flags and the visual of each ship choice request, so a test can tell a change of
    // ship from other requests. Neither pointer is owned.
    struct ShipChoiceCall
    {
        SimDock* Dock = nullptr;
        bool ChangeShip = false;
        bool KeepSelection = false;
        Ostrel::Game::IGuiUnitVisual* Visual = nullptr;
    };
    std::vector<StarCall> HireCaptain;
    std::vector<StarCall> NewStar;
    std::vector<StarCall> Enhance;
    std::vector<StarCall> MiniStar;
    std::optional<Ostrel::Game::EUnitTutorialHint> ActiveHint;
    // Compared with the index the screen passes; it matters only while ActiveHint holds a value.
    int32_t HintIndex = 0;
    int32_t HintsFinished = 0;
    std::vector<std::pair<int64_t, int32_t>> Prestige;
    std::vector<Ostrel::Game::EAdsPlacement> Interstitials;
    std::map<std::string, int32_t> Prefs;
    bool Discount = false;
    std::vector<ShipChoiceCall> ShipChoice;
    std::vector<SimDock*> Repaint;
    std::vector<Ostrel::Game::IGuiUnitVisual*> RepaintVisuals;
};

// A unit visual of the test: a name and the notices its checker would give.
class FakeVisual final : public Ostrel::Game::IGuiUnitVisual
{
public:
    explicit FakeVisual(int32_t nameId, bool dock = false) : m_NameID(nameId), m_Dock(dock) {}
    int32_t NameID() const override { return m_NameID; }
    bool IsDockVisual() const override { return m_Dock; }
    int32_t RepaintCount() const override { return Repaints; }
    bool BetterCaptainAvailable() const override { return BetterCaptain; }
    // Slot 0 is a valid slot, so any non-negative value means a better artifact exists and the
    // default -1 means none. With BetterArtifactSlot 1, this is true and the per-slot query is
    // true for slot 1 but false for 0 and 2.
    bool BetterArtifactsAvailable() const override { return BetterArtifactSlot >= 0; }
    bool BetterArtifactAvailable(int32_t slot) const override { return slot == BetterArtifactSlot; }
    void ForceRefresh() override { ++Refreshes; }

    int32_t Repaints = 0;
    bool BetterCaptain = false;
    int32_t BetterArtifactSlot = -1;
    // Counts ForceRefresh calls, which have no other effect here.
    int32_t Refreshes = 0;

private:
    int32_t m_NameID;
    bool m_Dock;
};

// The port scene of a test: one dock visual per entry.
class FakePortScene final : public Ostrel::Game::IGuiUnitPortScene
{
public:
    int32_t DockVisualCount() const override { return int32_t(Visuals.size()); }
    Ostrel::Game::IGuiUnitVisual* DockVisual(int32_t index) const override
    {
        // An index outside the list, negative ones included, gives null instead of reading past
        // the vector.
        return index >= 0 && index < DockVisualCount() ? Visuals[size_t(index)] : nullptr;
    }
    // Borrowed pointers; for StartDocks the visuals are owned by m_DockVisuals.
    std::vector<Ostrel::Game::IGuiUnitVisual*> Visuals;
};

// Runs a town's simulation in the engine's frame, as the town region does.
class PortDriver : public Engine::Component
{
public:
    // The port is borrowed, so it must outlive every frame in which this component is updated.
    explicit PortDriver(SimPort* port) : m_Port(port) {}
    PortDriver(const PortDriver&) = delete;

protected:
    void Update() override { m_Port->GameUpdate(Engine::Time::DeltaTime()); }

private:
    SimPort* m_Port;
};

// The main GUI with the unit screens, the first town of the shipped settings running in the frame,
// plain player data with scripted purchase screens, and unit screen services that record.
class UnitScreenFixture : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Engine::Prefs::DeleteAll();
        Ostrel::Game::GameServices::SetUser(m_User);
        Ostrel::Game::GameServices::SetPurchases(m_Purchases);
        // The lambda reads m_Now on each call, so assigning m_Now in a test moves the clock at
        // once. The cached time is reset after this, once the new source is in place.
        Ostrel::Shared::DateTime::SetUtcNowSource([this] { return m_Now; });
        CachedDateTime::Reset();
        Ostrel::Game::GameServices::SetActiveTownStatistics(&m_TownStatistics);

        // The counters the flying rewards fly to, on a HUD canvas of their own.
        Engine::GameObject* hud = MakeCanvas("HUD");
        // The targets are filled before BuildMainGui because they are passed to it there.
        m_Targets.Coins =
            &Box("Coins", hud->GetTransform(), {-200.0f, 440.0f}, {40.0f, 40.0f})->GetTransform();
        m_Targets.Gems = &Box("Gems", hud->GetTransform(), {0.0f, 440.0f}, {40.0f, 40.0f})->GetTransform();
        m_Targets.Coal = &Box("Coal", hud->GetTransform(), {100.0f, 440.0f}, {40.0f, 40.0f})->GetTransform();
        m_Targets.Stars =
            &Box("Stars", hud->GetTransform(), {200.0f, 440.0f}, {40.0f, 40.0f})->GetTransform();
        for (Engine::Image* image : hud->GetComponentsInChildren<Engine::Image>(true))
            image->SetColor(Engine::Color::Clear());
        m_Main = Ostrel::Game::GuiScreenBuilders::BuildMainGui(m_Targets);
        // The recording services go into the host before the host is given to the GUI, so they are
        // in place when GameInit and GameStart run.
        m_Host->UnitServices = m_Services;
        m_Main->SetHost(m_Host);
        m_Main->GameInit();
        m_Main->GameStart();
        m_Main->GetGameObject().AddComponent<ManagerDriver>(m_Main);
        Frame();
    }

    void TearDown() override
    {
        // The boosters finish while the port still exists, because StartTown registered a town
        // with them that points to it. Without a started town, the reset of the empty m_Port does
        // nothing.
        m_Boosters.GameDone();
        m_Port.reset();
        UiFixture::TearDown();
    }

    // The first town, initialised and shown, run each frame. prepare (may be empty) sees the town
    // and its records before they are restored, as a loaded save would have written them.
    SimPort& StartTown(const std::function<void(SimPort&, Ostrel::Game::DataTown&)>& prepare = {})
    {
        // Call this once per test: a second call would replace m_Port while the first driver still
        // holds the old pointer.
        Ostrel::Game::GameSettings* settings = Ostrel::Game::GameSettings::Instance();
        PortSettings* first = settings->Ports->Get(settings->Generic->InitialPort);
        // The records are initialised before the port is built on them, and prepare edits them
        // before GameInit, so its changes are there when the port starts.
        m_Data.Init(&m_TownStatistics);
        m_Port = std::make_unique<SimPort>(*first, m_Boosters, m_Artifacts, 1, m_Data, true);
        m_Town = std::make_unique<Ostrel::Game::PortTown>(m_Port.get());
        m_Boosters.AddTown(*m_Town);
        if (prepare)
            prepare(*m_Port, m_Data);
        m_Port->GameInit();
        m_Boosters.GameStart();
        m_Port->GameStart();
        m_Port->OnActivate();
        // The driver is added only after the port has started and been activated, so the Frame
        // below is the first that can update it.
        Engine::GameObject::Create("Port Driver")->AddComponent<PortDriver>(m_Port.get());
        Frame();
        return *m_Port;
    }

    // The name id of dock 0's visual (dock i has DOCK_NAME + i).
    static constexpr int32_t DOCK_NAME = 10050101;
    static constexpr const char* SLOOP = "Ship.101_Tiny_Sloop";
    // Exclusive: +50 % income and +25 % fame.
    static constexpr const char* VICTORIA = "Ship.010_Exc_001_HMS_Victoria";

    // The first town with its first `active` docks working at a level (dock 0 in status), dock
    // `exclusive` with the exclusive ship and the others with the sloop, every dock on screen and
    // updated each frame as the port scene does, one dock visual per dock in m_Scene, and plenty
    // of coins.
    SimPort& StartDocks(int32_t active, int32_t level = 5, int32_t exclusive = -1,
                        DockStatus status = DockStatus::ACTIVE)
    {
        StartTown(
            [&](SimPort&, Ostrel::Game::DataTown& data)
            {
                // Bounded by both limits, so asking for more docks than the town has is harmless,
                // and docks from `active` on keep their records. With active 3 and exclusive 1,
                // docks 0 and 2 get the sloop and dock 1 the exclusive ship; the default -1
                // matches no dock.
                for (int32_t index = 0; index < active && index < int32_t(data.Port.Docks().size()); ++index)
                {
                    Ostrel::Game::DataDock& record = *data.Port.Docks()[size_t(index)];
                    record.Status = index == 0 ? status : DockStatus::ACTIVE;
                    // Written for every prepared dock whatever its status; with the default clock
                    // it is 12:30.
                    record.RebuildTimeEnd = m_Now.AddMinutes(30.0);
                    record.Level = level;
                    record.Ship.ID = Ostrel::Shared::SettingsID(index == exclusive ? VICTORIA : SLOOP);
                }
            });
        Ostrel::Game::GameBlackBoard& board = Ostrel::Game::GameServices::BlackBoard();
        board.SetActiveDocksCount(int32_t(m_Port->Docks().size()));
        // Keeps the list's length and sets every entry to true. This follows StartTown, so the one
        // frame run there came before it.
        board.DocksVisibility().assign(board.DocksVisibility().size(), true);
        for (size_t i = 0; i < m_Port->Docks().size(); ++i)
        {
            // Name ids run on from DOCK_NAME: dock 2 gets 10050103. Each visual is allocated on
            // its own, so the pointers in m_Scene stay valid as the vector grows.
            m_DockVisuals.push_back(std::make_unique<FakeVisual>(DOCK_NAME + int32_t(i), true));
            m_Scene.Visuals.push_back(m_DockVisuals.back().get());
        }
        SetCoins(1.0e12);
        return *m_Port;
    }
    // Needs a started town and an index within its docks; neither is checked.
    SimDock& DockAt(int32_t index) { return *m_Port->Docks()[size_t(index)]; }

    // Opens the screen of type T for the unit, as the unit's panel does.
    template <class T>
    T* Open(SimUnit& unit, Ostrel::Game::IGuiUnitVisual* visual,
            Ostrel::Game::IGuiUnitPortScene* scene = nullptr)
    {
        // A null result is passed on without SetData, so a test should check the pointer before
        // using the screen.
        T* screen = m_Main->OpenScreen<T>(true);
        if (screen != nullptr)
            screen->SetData(*m_Port, scene, unit, visual);
        return screen;
    }

    static std::string Text(const Ostrel::Shared::LocalizedText* text)
    {
        // The marker lets a failed comparison tell a missing label from one with empty text.
        return text != nullptr ? text->Text() : "<none>";
    }
    // Null counts as not shown. A GameObject pointer picks this overload over the template, which
    // reaches the object through GetGameObject.
    static bool Shown(const Engine::GameObject* object) { return object != nullptr && object->ActiveSelf(); }
    template <class T>
    static bool Shown(const T* component)
    {
        return component != nullptr && component->GetGameObject().ActiveSelf();
    }

    void SetCoins(double amount) { m_User->SetBalance(Ostrel::Game::E_Currency::Soft, LargeNumber(amount)); }
    int64_t Prestige() const { return m_User->PlayerPrestige(); }

    std::shared_ptr<Ostrel::Game::UserBalances> m_User = std::make_shared<Ostrel::Game::UserBalances>();
    std::shared_ptr<Ostrel::Game::ScriptedPurchaseServices> m_Purchases =
        std::make_shared<Ostrel::Game::ScriptedPurchaseServices>();
    std::shared_ptr<FakeUnitServices> m_Services = std::make_shared<FakeUnitServices>();
    std::shared_ptr<TestScreenHost> m_Host = std::make_shared<TestScreenHost>();
    Ostrel::Shared::DateTime m_Now{2024, 5, 1, 12, 0, 0, Ostrel::Shared::DateTimeKind::Utc};
    Ostrel::Game::GuiFlyoverTargets m_Targets;
    Ostrel::Game::GuiGameMain* m_Main = nullptr;
    Statistics m_WorldStatistics;
    // Takes the address of m_WorldStatistics, so it's declared after it; m_Boosters likewise
    // follows m_World.
    Statistics m_TownStatistics{&m_WorldStatistics};
    Ostrel::Game::DataTown m_Data;
    Ostrel::Game::DataWorld m_World;
    BoosterManager m_Boosters{m_World};
    Ostrel::Game::BasicArtifactManager m_Artifacts;
    std::unique_ptr<SimPort> m_Port;
    std::unique_ptr<Ostrel::Game::PortTown> m_Town;
    std::vector<std::unique_ptr<FakeVisual>> m_DockVisuals;
    FakePortScene m_Scene;
};

} // namespace UiTests
