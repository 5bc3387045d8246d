/*
 * Puts the production panel over a simulated town and reads its buttons, warning, recommended
 * level and cargo counter as time passes. Start has to come first: it readies the docks, starts
 * the town, then binds and activates the panel. FarmMakes sets the output that the panel's check
 * compares with the docks' need; since the check runs on a timer, the length of the next RunFor
 * decides whether a change is seen. With a farm visual bound, the counter and the recommendation
 * go through it.
 */
#include "UI/Units/UnitScreenFixture.h"

#include "Port/Units/ProductionVisual.h"
#include "SceneUI/Production/LowProductionRules.h"
#include "SceneUI/Production/ProductionUI.h"
#include "SceneUI/Production/ProductionUIBuilder.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "SceneUI/Widgets/SceneCargo.h"
#include "Simulation/Enums/DockStatus.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenProduction.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{

using Ostrel::Game::GameServices;
using Ostrel::Game::ProductionUI;

// The farm's panel over the shipped first town, its docks as each test sets them.
class ProductionUITest : public UiTests::UnitScreenFixture
{
protected:
    // activeDocks must not exceed the town's DockCount, as the loop does not check it.
    void Start(int32_t activeDocks = 0, Ostrel::Game::ProductionVisual* visual = nullptr)
    {
        m_Data.Port.InitDocks(first().DockCount(), nullptr);
        for (int32_t i = 0; i < activeDocks; ++i)
            m_Data.Port.m_Docks[size_t(i)]->Status = DockStatus::ACTIVE;
        SimPort& port = StartTown();
        Panel = Ostrel::Game::ProductionUIBuilder::Build(nullptr, {0.0f, 0.0f})->GetComponent<ProductionUI>();
        // The visual gets its unit before the panel is bound to it and activated, so no panel call
        // meets a visual without one.
        if (visual != nullptr)
            visual->SimUnit = &port.Production();
        Panel->Bind({.SimPort = &port, .Production = visual});
        Panel->GameInit();
        // The first check is due one second after this call.
        Panel->OnActivate();
    }
    // Hands out the loaded settings themselves, not a copy: writing through the reference would
    // change the town for everything that reads them.
    static PortSettings& first()
    {
        auto* settings = Ostrel::Game::GameSettings::Instance();
        return *settings->Ports->Get(settings->Generic->InitialPort);
    }
    // The farm's output per second set to share of the docks' need.
    void FarmMakes(double share)
    {
        SimProduction& farm = m_Port->Production();
        // The level data is held by shared pointer, so a copy is changed and swapped in; other
        // holders keep the old values.
        auto data = std::make_shared<SimData>(*farm.SimData().CurrentLevelData);
        // A share of 0.4 makes the farm deliver 40 percent of what the docks need. Without active
        // docks the reference is zero and so is the output, whatever the share.
        data->ValuePerSec = Ostrel::Game::LowProductionRules::DockReference(*m_Port) * LargeNumber(share);
        farm.SimData().CurrentLevelData = data;
    }
    bool Shown(const Engine::Component* part) const { return part->GetGameObject().ActiveSelf(); }

    ProductionUI* Panel = nullptr;
};

TEST_F(ProductionUITest, IdleWorkersWithSendingUnlockedShowSendWithItsHintAndBoostWhichStartsThem)
{
    GameServices::Unlocks().SetSendFarmWorkerUnlocked(true);
    Start();
    ASSERT_TRUE(m_Port->Production().CanBeManuallyActivated());
    EXPECT_TRUE(Panel->m_GoWorkers->IsVisible);
    EXPECT_TRUE(Panel->m_GoWorkers->IsHintVisible);
    EXPECT_TRUE(Panel->m_BoostButton->IsVisible);
    Panel->m_BoostButton->Btn->UniveralListener();
    EXPECT_FALSE(m_Port->Production().CanBeManuallyActivated()) << "the workers were started";
    // No frame runs between the press and this check, so the press itself has to hide the button.
    EXPECT_FALSE(Panel->m_GoWorkers->IsVisible);
}

TEST_F(ProductionUITest, WorkingWorkersShowBoostOnlyOnceFarmBoostingIsUnlocked)
{
    GameServices::Unlocks().SetSendFarmWorkerUnlocked(true);
    Start();
    Panel->m_GoWorkers->Btn->UniveralListener();
    RunFor(0.5);
    ASSERT_FALSE(m_Port->Production().AreWorkersIdle());
    EXPECT_FALSE(Panel->m_GoWorkers->IsVisible);
    EXPECT_FALSE(Panel->m_BoostButton->IsVisible);
    GameServices::Unlocks().SetBoostFarmWorkerUnlocked(true);
    // The panel is not activated again; it must notice the new unlock while it runs.
    RunFor(0.15);
    EXPECT_TRUE(Panel->m_BoostButton->IsVisible);
    const LargeNumber before = m_Port->Production().StoredCargo();
    Panel->m_BoostButton->Btn->UniveralListener();
    RunFor(1.2);
    EXPECT_GT(m_Port->Production().StoredCargo(), before) << "a cargo tap lands a second later";
}

TEST_F(ProductionUITest, WithoutDocksTheReferenceIsZeroAndNoWarningEverShows)
{
    Start(0);
    RunFor(6.0);
    EXPECT_EQ(Panel->RecommendedLevel(), m_Port->Production().Level());
    EXPECT_FALSE(Panel->LevelLow());
    EXPECT_FALSE(Panel->WarningShown());
    EXPECT_FALSE(Panel->m_Upgrade->IsHighlighted);
}

TEST_F(ProductionUITest, TheCheckRunsOneSecondAfterShowingThenEveryFourSeconds)
{
    Start(1);
    FarmMakes(0.4);
    RunFor(0.9);
    EXPECT_EQ(Panel->RecommendedLevel(), -1) << "not before the first second";
    RunFor(0.2);
    EXPECT_GT(Panel->RecommendedLevel(), m_Port->Production().Level());
    EXPECT_TRUE(Panel->LevelLow());
    FarmMakes(0.6);
    // The clock reads 0.9 + 0.2 + 3.8 = 4.9 after this, just short of the check at 5; the next 0.3
    // carry it to 5.2.
    RunFor(3.8);
    EXPECT_TRUE(Panel->LevelLow()) << "the next check is four seconds after the first";
    RunFor(0.3);
    EXPECT_FALSE(Panel->LevelLow());
}

TEST_F(ProductionUITest, SixtyPercentHighlightsWithoutWarningFortyPercentWarns)
{
    Start(1);
    // The share picks the strength: 0.6 gives the small highlight alone, 0.4 the full highlight
    // together with the warning and its hint.
    FarmMakes(0.6);
    RunFor(1.2);
    EXPECT_TRUE(Panel->m_Upgrade->IsHighlighted);
    EXPECT_TRUE(Panel->m_Upgrade->HasSmallHighlight);
    EXPECT_FALSE(Panel->WarningShown());
    EXPECT_FALSE(Panel->Help().HintVisible());
    FarmMakes(0.4);
    RunFor(4.1);
    EXPECT_TRUE(Panel->m_Upgrade->IsHighlighted);
    EXPECT_FALSE(Panel->m_Upgrade->HasSmallHighlight);
    EXPECT_TRUE(Panel->WarningShown());
    EXPECT_TRUE(Panel->Help().HintVisible());
    EXPECT_FALSE(Panel->Help().OfferActive()) << "no ad offer without a captain";
}

TEST_F(ProductionUITest, TheWarningNamesTheRecommendedLevelAndFollowsItWhenItChanges)
{
    Start(1);
    FarmMakes(0.4);
    RunFor(1.2);
    ASSERT_NE(Panel->m_LowProductionText, nullptr);
    const int32_t first = Panel->RecommendedLevel();
    EXPECT_NE(Panel->m_LowProductionText->Text().find(std::to_string(first)), std::string::npos)
        << Panel->m_LowProductionText->Text();
    FarmMakes(1.2); // enough: the farm's own level is the recommendation
    RunFor(4.1);
    const int32_t second = Panel->RecommendedLevel();
    // If both levels were equal, the text check below would pass on an unchanged warning.
    ASSERT_NE(second, first);
    EXPECT_NE(Panel->m_LowProductionText->Text().find(std::to_string(second)), std::string::npos)
        << Panel->m_LowProductionText->Text();
}

// The panel asks the farm's visual, which keeps the recommendation the port's low-production flag
// (the action bar's warning) reads.
TEST_F(ProductionUITest, TheCheckLeavesItsRecommendationWithTheFarmsVisual)
{
    auto* visual = Engine::GameObject::Create("Farm")->AddComponent<Ostrel::Game::ProductionVisual>();
    visual->Initialize(first());
    Start(1, visual);
    FarmMakes(0.4);
    RunFor(1.2);
    ASSERT_GT(Panel->RecommendedLevel(), m_Port->Production().Level());
    EXPECT_EQ(visual->UnitRecommendedLevel, Panel->RecommendedLevel());
    EXPECT_TRUE(visual->LowProductionWarning);
    EXPECT_TRUE(visual->IsLowProductionWarning());
}

TEST_F(ProductionUITest, TheUpgradeButtonOpensTheFarmsUpgradeScreen)
{
    GameServices::Unlocks().SetProductionUpgradeUnlocked(true);
    Start();
    EXPECT_TRUE(Panel->m_Upgrade->IsVisible);
    EXPECT_EQ(Panel->m_Upgrade->ActualLevel, m_Port->Production().Level());
    Panel->m_Upgrade->Btn->UniveralListener();
    EXPECT_NE(dynamic_cast<Ostrel::Game::GuiUpgradeScreenProduction*>(m_Main->Top()), nullptr);
}

// Without a farm visual the counter reads the stored cargo itself.
TEST_F(ProductionUITest, TheCounterShowsTheFarmsCargoAsItChanges)
{
    Start();
    m_Port->Production().SetStoredCargo(LargeNumber(42));
    Frame();
    // A step of zero leaves no time to glide, so the number must match the stored cargo at once.
    Panel->UpdateCargo(0.0f);
    EXPECT_EQ(Panel->m_CargoInfo->ActualNumber, LargeNumber(42));
}

TEST_F(ProductionUITest, TheCounterCountsTheCargoTheFarmShowsWhileItGlidesNotTheStoredCargo)
{
    auto* visual = Engine::GameObject::Create("Farm")->AddComponent<Ostrel::Game::ProductionVisual>();
    Start(0, visual);
    visual->GameUpdate(0.0f, 0.0f);
    Panel->UpdateCargo(0.0f);
    ASSERT_EQ(Panel->m_CargoInfo->ActualNumber, LargeNumber(0));

    m_Port->Production().SetStoredCargo(LargeNumber(300));
    // The visual moves first, then the panel takes over its ShadowCargo; the other way round the
    // counter would lag one step behind. With a glide of 0.3 s, 300 stands at about 100 after 0.1
    // s.
    visual->GameUpdate(0.1f, 0.1f);
    Panel->UpdateCargo(0.1f);
    EXPECT_EQ(Panel->m_CargoInfo->ActualNumber, visual->ShadowCargo);
    EXPECT_GT(Panel->m_CargoInfo->ActualNumber, LargeNumber(0));
    EXPECT_LT(Panel->m_CargoInfo->ActualNumber, LargeNumber(300)) << "a third of the way after 0.1 s";

    // 0.1 + 0.25 = 0.35 s, past the end of the glide: the number must stop at 300 and not
    // overshoot.
    visual->GameUpdate(0.25f, 0.25f);
    Panel->UpdateCargo(0.25f);
    EXPECT_EQ(Panel->m_CargoInfo->ActualNumber, LargeNumber(300)) << "there after 0.3 s";
}

TEST_F(ProductionUITest, TheSendButtonStandsAtTheFarmsSendButtonPlace)
{
    Engine::GameObject* farm = Engine::GameObject::Create("Farm");
    // Away from the origin, and with unlike x and y, so that a button left at its built place of
    // 0, 0 does not pass.
    farm->GetTransform().SetPosition({320.0f, -140.0f, 0.0f});
    auto* visual = farm->AddComponent<Ostrel::Game::ProductionVisual>();
    Start(0, visual);
    const Engine::Vector3 place = visual->SendButtonPos();
    const Engine::Vector3 shown = Panel->m_GoWorkers->GetPos();
    EXPECT_FLOAT_EQ(shown.x, place.x);
    EXPECT_FLOAT_EQ(shown.y, place.y);
    EXPECT_EQ(Panel->SendButtonTransform(), &Panel->m_GoWorkers->Transform());
}

} // namespace
