/*
 * Runs a simulated stable with its visual and its panel and checks what the panel shows as waggons
 * wait, load, drive and unload. Start builds the port and both views, and StableDriver then
 * updates the views in each frame after the simulation. Tests steer the simulation through
 * FarmHas, StableMoves and the panel's own buttons, and advance it with Frame, RunFor or RunUntil.
 * The panel refreshes parts of itself at intervals, so many checks wait a fraction of a second
 * after a change.
 */
#include "UI/Units/UnitScreenFixture.h"

#include "Port/Units/StableVisual.h"
#include "SceneUI/Flyovers/FlyoverManagerUI.h"
#include "SceneUI/Production/LowProductionRules.h"
#include "SceneUI/Stable/StableUI.h"
#include "SceneUI/Stable/StableUIBuilder.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "SceneUI/Widgets/SceneCargo.h"
#include "Simulation/Enums/DockStatus.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenStable.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/RectTransform.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace
{

using Ostrel::Game::GameServices;
using Ostrel::Game::StableUI;
using Phase = SimStable::SimWaggonPhase;

// Runs the stable's visual and its panel after the town's simulation, as the port scene does.
class StableDriver : public Engine::Component
{
public:
    // Keeps plain pointers and owns neither object; both must exist for as long as frames run.
    StableDriver(Ostrel::Game::StableVisual* visual, StableUI* panel) : m_Visual(visual), m_Panel(panel) {}
    StableDriver(const StableDriver&) = delete;

protected:
    void LateUpdate() override
    {
        // The visual goes first because the panel is bound to it. It also gets the unscaled time,
        // while the panel gets only the scaled one.
        m_Visual->GameUpdate(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
        m_Panel->GameUpdate(Engine::Time::DeltaTime());
    }

private:
    Ostrel::Game::StableVisual* m_Visual;
    StableUI* m_Panel;
};

class StableUITest : public UiTests::UnitScreenFixture
{
protected:
    void TearDown() override
    {
        // The time scale source is set through a static call, so it is not tied to one panel.
        // Reset runs after each test, before the base fixture takes the engine down.
        StableUI::Reset();
        UnitScreenFixture::TearDown();
    }

    // Brings up the town in a fixed order: unlock and docks, then the visual with its simulation
    // objects set before Initialize, then the panel bound before GameInit and shown with
    // OnActivate. No frame runs here, so a test can still look at the state before the first
    // update.
    void Start(int32_t activeDocks = 1)
    {
        GameServices::Unlocks().SetWaggonUnlocked(true);
        StartDocks(activeDocks, 1);
        Visual = Engine::GameObject::Create("Stable")->AddComponent<Ostrel::Game::StableVisual>();
        Visual->SimUnit = &m_Port->Stable();
        Visual->SimPort = m_Port.get();
        Ostrel::Game::GameSettings* settings = Ostrel::Game::GameSettings::Instance();
        Visual->Initialize(*settings->Ports->Get(settings->Generic->InitialPort));
        Visual->GameInit();
        Panel = Ostrel::Game::StableUIBuilder::Build(nullptr, {0.0f, 0.0f})->GetComponent<StableUI>();
        Panel->Bind({.SimPort = m_Port.get(), .Stable = Visual});
        Panel->GameInit();
        Panel->OnActivate();
        // Created last, so the first LateUpdate finds both views ready.
        Engine::GameObject::Create("Stable Driver")->AddComponent<StableDriver>(Visual, Panel);
    }
    SimStable& Stable() { return m_Port->Stable(); }
    SimStable::ISimWaggon& First() { return *Stable().SimWaggons().front(); }
    void FarmHas(double cargo) { m_Port->Production().SetStoredCargo(LargeNumber(cargo)); }
    // Runs frames until the first waggon is in phase (at most a minute of game time).
    bool RunUntil(Phase phase)
    {
        for (int32_t frame = 0; frame < 3600 && First().CurrentPhase() != phase; ++frame)
            Frame();
        // The phase is read again because the loop also ends when its 3600 frames are used up;
        // false then tells the caller that the phase was not reached.
        return First().CurrentPhase() == phase;
    }
    // The stable's output per second set to share of the docks' need.
    void StableMoves(double share)
    {
        // Changes a copy and puts it in place of the current level data, so the object the stable
        // pointed to before keeps its values.
        auto data = std::make_shared<SimData>(*Stable().SimData().CurrentLevelData);
        // The docks' need times the share: 0.4 makes the stable deliver 40 % of what the docks
        // take.
        data->ValuePerSec = Ostrel::Game::LowProductionRules::DockReference(*m_Port) * LargeNumber(share);
        Stable().SimData().CurrentLevelData = data;
    }

    Ostrel::Game::StableVisual* Visual = nullptr;
    StableUI* Panel = nullptr;
};

TEST_F(StableUITest, EveryWaggonGetsItsBarAndBoostButtonInTheFirstFrameItIsReported)
{
    Start();
    ASSERT_FALSE(Stable().SimWaggons().empty());
    EXPECT_TRUE(Panel->CargoIndicators().empty()) << "nothing before the first frame";
    Frame();
    EXPECT_EQ(Panel->CargoIndicators().size(), Stable().SimWaggons().size());
    EXPECT_EQ(Panel->BoostButtons().size(), Stable().SimWaggons().size());
    // Each button's index must match its waggon's place in the list, since a tap passes on only
    // this number.
    for (size_t i = 0; i < Panel->BoostButtons().size(); ++i)
        EXPECT_EQ(Panel->BoostButtons()[i]->CustomIndex, int32_t(i));
    EXPECT_FALSE(Shown(Panel->m_CargoProgress)) << "the template stays off";
    EXPECT_FALSE(Shown(Panel->m_IndividualBoostButton));

    // The copies survive leaving the town and are reused when it is shown again.
    const std::vector<SceneUI::CargoProgressUI*> bars = Panel->CargoIndicators();
    Panel->OnDeactivate();
    Panel->OnActivate();
    Frame();
    // Compares the pointers, so equal lists mean the same objects and not new ones that look
    // alike.
    EXPECT_EQ(Panel->CargoIndicators(), bars);
    // Unlike OnDeactivate, this ends the panel's life and drops the copies.
    Panel->GameDeinit();
    EXPECT_TRUE(Panel->CargoIndicators().empty());
    EXPECT_TRUE(Panel->BoostButtons().empty());
}

TEST_F(StableUITest, AtTheLoadingPointTheBarShowsAndTheWaggonsBoostButtonHidesOnTheWayToTheDockBothShow)
{
    Start();
    Frame();
    EXPECT_FALSE(Panel->CargoIndicators()[0]->IsEnabled) << "no bar on the way to the loading point";
    ASSERT_TRUE(RunUntil(Phase::WaitingForLoading));
    EXPECT_TRUE(Panel->CargoIndicators()[0]->IsEnabled);
    EXPECT_FALSE(Panel->BoostButtons()[0]->IsVisible);
    // Without cargo in the farm the waggon would have nothing to load and drive to the dock.
    FarmHas(1.0e6);
    Panel->OnSendButtonClicked();
    ASSERT_TRUE(RunUntil(Phase::MovingToDock));
    Frame();
    EXPECT_TRUE(Panel->CargoIndicators()[0]->IsEnabled);
    EXPECT_TRUE(Panel->BoostButtons()[0]->IsVisible);

    // A tap on the moving waggon's button boosts the fleet's run.
    EXPECT_FALSE(Stable().MoveBoostActive());
    Panel->BoostButtons()[0]->ButtonCallback();
    Frame();
    EXPECT_TRUE(Stable().MoveBoostActive());
}

TEST_F(StableUITest, SendShowsWhileAWaggonWaitsAndNobodyDrivesItsHintOnlyWhileTheFarmHasCargo)
{
    Start();
    ASSERT_TRUE(RunUntil(Phase::WaitingForLoading));
    FarmHas(0.0);
    // Gives the panel time to refresh its buttons after the change of cargo.
    RunFor(0.15);
    EXPECT_TRUE(Panel->m_SendButton->IsVisible);
    EXPECT_FALSE(Panel->m_SendButton->IsHintVisible) << "nothing to load";
    EXPECT_TRUE(Panel->m_BoostButton->IsVisible);
    FarmHas(1.0e6);
    // The waggon has not moved on; only the farm's stock changed, so the hint must follow the
    // stock.
    RunFor(0.15);
    EXPECT_TRUE(Panel->m_SendButton->IsHintVisible);

    // The general boost of an undriven stable sends the waggons.
    Panel->m_BoostButton->Btn->UniveralListener();
    EXPECT_TRUE(Stable().IsManuallyActive);
    RunFor(0.15);
    EXPECT_FALSE(Panel->m_SendButton->IsVisible);
    EXPECT_FALSE(Panel->m_SendButton->IsHintVisible);
}

TEST_F(StableUITest, AStableWithACaptainNeverShowsSendAndShowsBoostWhileAWaggonLoads)
{
    Start();
    Stable().SetUnitAutomated(true);
    FarmHas(1.0e6);
    bool sendShown = false;
    bool boostWhileLoading = false;
    // The limit of 1200 frames keeps the test from hanging if the captain never sends the waggon.
    for (int32_t frame = 0; frame < 1200 && First().CurrentPhase() != Phase::MovingToDock; ++frame)
    {
        Frame();
        // Collected over all frames, so even a single frame with the send button would fail the
        // test.
        sendShown = sendShown || Panel->m_SendButton->IsVisible;
        // Sampled on every sixth frame and only during loading; one sighting is enough.
        if (Stable().WaggonLoading != nullptr && frame % 6 == 5)
            boostWhileLoading = boostWhileLoading || Panel->m_BoostButton->IsVisible;
    }
    // Shows that the loop ended by the phase and not by the frame limit, without which the other
    // two results would mean little.
    EXPECT_EQ(First().CurrentPhase(), Phase::MovingToDock) << "the captain loads the waggon";
    EXPECT_FALSE(sendShown);
    EXPECT_TRUE(boostWhileLoading);
}

TEST_F(StableUITest, AWaggonBoostBeyondTheWaggonListDoesNothing)
{
    Start();
    Frame();
    // The size is the first index past the end, and -1 lies before the start; both must be ignored
    // without touching the list.
    Panel->OnIndividualBoost(int32_t(Stable().SimWaggons().size()));
    Panel->OnIndividualBoost(-1);
    Frame();
    EXPECT_FALSE(Stable().MoveBoostActive());
}

// A time scale and the whole icon passes expected in one second of running.
struct IconCase
{
    float TimeScale;
    int64_t PassesInOneSecond;
};

// The test library finds this overload by the argument's type and uses it to describe the
// parameter in its messages.
void PrintTo(const IconCase& value, std::ostream* out)
{
    *out << "time scale " << value.TimeScale << ", " << value.PassesInOneSecond << " passes";
}

class StableIconStreamTest : public StableUITest, public testing::WithParamInterface<IconCase>
{
};

// 0.15 s between passes at scale 1; at scale 2 (softened to 1.46) 0.103 s; at 0.5 (0.74) 0.203 s.
TEST_P(StableIconStreamTest, TheIconStreamFollowsTheSoftenedTimeScale)
{
    const float scale = GetParam().TimeScale;
    // The scale is captured by value, so the stored function does not refer to this test's locals.
    // It is set before Start so that the first pass already uses it.
    StableUI::SetTimeScaleSource([scale] { return scale; });
    Start();
    RunFor(1.0);
    EXPECT_EQ(Panel->IconPasses(), GetParam().PassesInOneSecond);
}

INSTANTIATE_TEST_SUITE_P(Scales, StableIconStreamTest,
                         testing::Values(IconCase{1.0f, 6}, IconCase{2.0f, 9}, IconCase{0.5f, 4}),
                         [](const testing::TestParamInfo<IconCase>& info)
                         { return "Scale" + std::to_string(int32_t(info.param.TimeScale * 10.0f)); });

TEST_F(StableUITest, TheCheckRunsOneSecondAfterShowingThenEveryFourAndAHalfSeconds)
{
    Start();
    StableMoves(0.4);
    RunFor(0.9);
    // -1 stands for no check made yet.
    EXPECT_EQ(Panel->RecommendedLevel(), -1) << "not before the first second";
    // 1.1 s in total, so the first check has just run.
    RunFor(0.2);
    EXPECT_GT(Panel->RecommendedLevel(), Stable().Level());
    EXPECT_TRUE(Panel->LevelLow());
    // The level is known at the check, but the warning and highlight are read a little later,
    // after the panel's next refresh.
    RunFor(0.15);
    EXPECT_TRUE(Panel->WarningShown());
    EXPECT_TRUE(Panel->Help().HintVisible());
    EXPECT_TRUE(Panel->m_Upgrade->IsHighlighted);
    EXPECT_FALSE(Panel->m_Upgrade->HasSmallHighlight);

    // The share that counts as low lies between 0.4 and 0.6: the new output still falls short of
    // the docks' need but no longer calls for a warning.
    StableMoves(0.6);
    // 0.9 + 0.2 + 0.15 + 4.1 = 5.35 s, just short of the second check at 1 + 4.5 = 5.5 s, so the
    // old result still stands. The next 0.4 s pass it.
    RunFor(4.1);
    EXPECT_TRUE(Panel->LevelLow()) << "the next check is four and a half seconds after the first";
    RunFor(0.4);
    EXPECT_FALSE(Panel->LevelLow());
    EXPECT_FALSE(Panel->WarningShown());
    EXPECT_TRUE(Panel->m_Upgrade->HasSmallHighlight) << "below but not low";
}

TEST_F(StableUITest, WithoutDocksNoWarningEverShows)
{
    Start(0);
    // Long enough for both the check at 1 s and the one at 5.5 s.
    RunFor(6.0);
    // With no docks there is no need to meet, so the recommendation is the level the stable
    // already has, not -1.
    EXPECT_EQ(Panel->RecommendedLevel(), Stable().Level());
    EXPECT_FALSE(Panel->WarningShown());
}

TEST_F(StableUITest, TheUpgradeButtonOpensTheStablesUpgradeScreen)
{
    // Unlocked before Start, so the upgrade button is visible as soon as the panel is shown.
    GameServices::Unlocks().SetStableUpgradeUnlocked(true);
    Start();
    EXPECT_TRUE(Panel->m_Upgrade->IsVisible);
    EXPECT_EQ(Panel->m_Upgrade->ActualLevel, Stable().Level());
    Panel->m_Upgrade->Btn->UniveralListener();
    // The cast gives null for any other screen, so this checks the kind of the top screen and not
    // only that one opened.
    EXPECT_NE(dynamic_cast<Ostrel::Game::GuiUpgradeScreenStable*>(m_Main->Top()), nullptr);
}

// A flyover manager that shows the waggons' cargo icons (and nothing else) and keeps them.
SceneUI::FlyoverManagerUI* MakeIconFlyovers()
{
    Engine::GameObject* object = Engine::GameObject::Create("Flyovers");
    auto* manager = object->AddComponent<SceneUI::FlyoverManagerUI>();
    // The setup hangs below the manager's object; no other call ties the two together.
    Engine::GameObject* setupObject = Engine::GameObject::Create("Waggon Cargo", &object->GetTransform());
    auto* setup = setupObject->AddComponent<SceneUI::FlyoverUISetup>();
    Engine::GameObject* templ = Engine::GameObject::Create("Template", &setupObject->GetTransform());
    auto* rect = templ->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({40.0f, 40.0f});
    auto* flyover = templ->AddComponent<SceneUI::FlyoverUI>();
    flyover->m_FlyoverInfoRoot = templ->AddComponent<Engine::CanvasGroup>();
    setup->Root = flyover;
    setup->Type = SceneUI::FlyoverUIType::WAGGON_CARGO;
    // Comes last, when the setup already has its template and type.
    manager->GameInit();
    return manager;
}

TEST_F(StableUITest, LoadingAndUnloadingWaggonsSendCargoIconsAndMovingOnesDoNot)
{
    // The manager exists before the town starts, so no icon can be missed.
    SceneUI::FlyoverManagerUI* flyovers = MakeIconFlyovers();
    Start();
    ASSERT_TRUE(RunUntil(Phase::WaitingForLoading));
    EXPECT_EQ(flyovers->ActiveCount(), 0u);
    FarmHas(1.0e6);
    Panel->OnSendButtonClicked();
    ASSERT_TRUE(RunUntil(Phase::MovingToDock));
    // The icons stay with the manager, so this count is the base for the later comparisons.
    const size_t loaded = flyovers->ActiveCount();
    EXPECT_GT(loaded, 0u) << "icons from the farm to the loading waggon";
    RunFor(0.5);
    // Makes sure the half second was spent wholly on the road, or the unchanged count would prove
    // nothing.
    ASSERT_EQ(First().CurrentPhase(), Phase::MovingToDock);
    EXPECT_EQ(flyovers->ActiveCount(), loaded) << "none on the way";
    ASSERT_TRUE(RunUntil(Phase::Unloading));
    RunFor(0.5);
    // 0.5 / 0.15 = 3.3, so at least three new icons must have been added.
    EXPECT_GE(flyovers->ActiveCount(), loaded + 3) << "about one every 0.15 s while unloading";
    flyovers->GameDone();
}

TEST_F(StableUITest, TheSendButtonStandsAtTheStablesSendButtonPlaceEachTimeTheTownIsShown)
{
    Start();
    Engine::GameObject* place = Engine::GameObject::Create("Send Place");
    place->GetTransform().SetPosition({140.0f, -60.0f, 0.0f});
    // Set after the panel was first shown, so only the next OnActivate can pick up the new place.
    Visual->SendButtonPos = &place->GetTransform();
    Panel->OnDeactivate();
    Panel->OnActivate();
    EXPECT_FLOAT_EQ(Panel->m_SendButton->GetPos().x, 140.0f);
    EXPECT_FLOAT_EQ(Panel->m_SendButton->GetPos().y, -60.0f);
    // Compares addresses: callers get the button's own transform, which moves with it, and not a
    // copy.
    EXPECT_EQ(Panel->SendButtonTransform(), &Panel->m_SendButton->Transform());
}

} // namespace
