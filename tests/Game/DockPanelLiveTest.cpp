// The dock panel on the live docks of the running first town: every status change is shown in
// the frame of the change when the dock waits for its build or starts to work, 0.1 s later
// otherwise; a dock waiting for its ship opens the ship choice by itself; a free build says
// "free"; the ad speed-up, once used up, stays removed when the town is shown again; and the
// finish-now purchases ask with their own question and name what they bought in the spend flow.
#include "GameFixture.h"

#include "Plugins/Ads/AdsManager.h"
#include "Port/Docks/DockVisual.h"
#include "Port/Port.h"
#include "Port/SpringScroller.h"
#include "Port/Town.h"
#include "SceneUI/Dock/DockUI.h"
#include "SceneUI/Flyovers/FlyoverManagerUI.h"
#include "SceneUI/Production/ProductionUI.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "SceneUI/Widgets/SceneCargo.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/RecordingAnalytics.h"
#include "Simulation/Services/ScriptedPurchaseServices.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/SimUtils.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Hud/GuiScreenScrollNotification.h"
#include "UI/GuiGame/Ships/GuiUnlockDockScreenNew.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderDevice.h"
#include "support/Screenshots.h"

#include <functional>
#include <memory>

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;
using SceneUI::DockUI;

constexpr double FRAME = 1.0 / 30.0;

class DockPanelLiveTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        MainScene::StartUp();
        // The real main GUI, world flyovers and the town's controls unlocked from the start.
        PlayWithShippedScreens();
    }

    void TearDown() override
    {
        GameFixture::TearDown();
        AdsManager::Reset();
    }

    static const Ostrel::Shared::SettingsID& FirstTown()
    {
        return GameSettings::Instance()->Generic->InitialPort;
    }

    // The first town as the game saves it, its docks as the test sets them.
    void WriteTown(const std::function<void(DataPort&)>& docks) const
    {
        User user(PlayerComponents::Set());
        UserWorld& world = *user.Get<UserWorld>();
        world.Contruct(FirstTown(), 1);
        DataTown& town = world[FirstTown()];
        town.Port.InitDocks(GameSettings::Instance()->Ports->Get(FirstTown())->DockCount());
        docks(town.Port);
        town.DeactivationTime = Now;
        world.SetLastActiveRegion(FirstTown());
        Engine::Time::BeginFrame();
        ASSERT_TRUE(user.Save());
    }

    // The running town, a few frames after the root started.
    void StartTown()
    {
        m_Game = &StartAndRun();
        Frames(5);
        ASSERT_NE(m_Game->ActiveTown(), nullptr);
        m_Port = m_Game->ActiveTown()->Port();
        m_SimPort = m_Game->ActiveTown()->SimPort();
        ASSERT_NE(m_Port, nullptr);
        ASSERT_NE(m_SimPort, nullptr);
    }

    ::SimDock& Dock(size_t index) const { return *m_SimPort->Docks().at(index); }

    // A rectangle of a world panel as the pixels of a drawn frame (top left x0, y0 to x1, y1).
    struct Box
    {
        int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int32_t Area() const { return (x1 - x0) * (y1 - y0); }
        bool Within(const Engine::PixelImage& image) const
        {
            return x0 >= 0 && y0 >= 0 && x1 <= image.width && y1 <= image.height && x0 < x1 && y0 < y1;
        }
    };
    static Box OnScreen(const Engine::Component& part, const Engine::Component& panel,
                        const Engine::PixelImage& image, int32_t inset = 0)
    {
        const auto* rect = part.GetGameObject().GetComponent<Engine::RectTransform>();
        const auto* canvas = panel.GetGameObject().GetComponent<Engine::Canvas>();
        const Engine::Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
        EXPECT_NE(rect, nullptr);
        EXPECT_NE(camera, nullptr);
        if (rect == nullptr || camera == nullptr)
            return {};
        const auto corners = rect->WorldCorners();
        const Engine::Vector3 low = camera->WorldToScreenPoint(corners[0]);
        const Engine::Vector3 high = camera->WorldToScreenPoint(corners[2]);
        return {int32_t(low.x) + inset, image.height - int32_t(high.y) + inset, int32_t(high.x) - inset,
                image.height - int32_t(low.y) - inset};
    }
    // The share of a box's pixels near rgb.
    static float Share(const Engine::PixelImage& image, const Box& box, uint32_t rgb, int32_t tolerance = 10)
    {
        if (box.Area() <= 0)
            return 0.0f;
        return float(TestSupport::CountNear(image, box.x0, box.y0, box.x1, box.y1, rgb, tolerance)) /
               float(box.Area());
    }

    // The panel the port keeps for the dock (none when the dock has no panel).
    DockUI* Panel(size_t index) const
    {
        for (DockPanel* panel : m_Port->DockUI())
        {
            if (panel != nullptr && panel->Dock() == &Dock(index))
                return dynamic_cast<DockUI*>(panel);
        }
        return nullptr;
    }

    // Frames until the dock's simulated status is that one (at most limit frames); whether it came.
    bool FramesUntilStatus(size_t index, DockStatus status, int32_t limit)
    {
        for (int32_t i = 0; i < limit && Dock(index).Status() != status; ++i)
            Frame(FRAME);
        return Dock(index).Status() == status;
    }

    const std::vector<GuiScreenScrollNotification::Data>& Registrations() const
    {
        return GuiGameMain::Instance()->Hud().ScrollNotification->Registrations();
    }

    // The spend flow's screens answered by a recorder (the player confirms), its spending recorded.
    void RecordTheSpendFlow()
    {
        m_Purchases = std::make_shared<ScriptedPurchaseServices>();
        m_Purchases->GemConfirmOption = true;
        GameServices::SetPurchases(m_Purchases);
        m_Analytics = std::make_shared<RecordingAnalytics>();
        GameServices::SetAnalytics(m_Analytics);
        GameServices::User()->AddCurrency(Currency::Hard(LargeNumber(100000)), "Test");
    }

    // The gem confirmation asked once with the text of that id, and the price was taken once,
    // naming the target.
    void ExpectAskedAndPaid(int32_t textId, std::string_view question, std::string_view target,
                            const Currency& cost) const
    {
        ASSERT_EQ(m_Purchases->ConfirmRequests.size(), size_t(1));
        EXPECT_EQ(m_Purchases->ConfirmRequests[0].ConfirmationText,
                  Ostrel::Shared::TextDatabase::Localize(textId));
        EXPECT_EQ(m_Purchases->ConfirmRequests[0].ConfirmationText, question);
        std::vector<RecordingAnalytics::Event> spent;
        for (const auto& event : m_Analytics->EventsNamed("SpendCurrency"))
        {
            if (event.Text1 == target)
                spent.push_back(event);
        }
        ASSERT_EQ(spent.size(), size_t(1)) << "the gems are spent naming " << target;
        EXPECT_EQ(spent[0].Change, cost);
        EXPECT_EQ(spent[0].From.Amount() - spent[0].To.Amount(), cost.Amount());
    }

    Game* m_Game = nullptr;
    Port* m_Port = nullptr;
    ::SimPort* m_SimPort = nullptr;
    std::shared_ptr<ScriptedPurchaseServices> m_Purchases;
    std::shared_ptr<RecordingAnalytics> m_Analytics;
};

TEST_F(DockPanelLiveTest, TheFirstDockIsBuiltFreeShownAtEachChangesPaceAndOpensTheShipChoiceByItself)
{
    StartTown();
    ::SimDock& first = Dock(0);
    DockUI* panel = Panel(0);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(first.Status(), DockStatus::WAIT_FOR_BUILD_START);
    EXPECT_EQ(panel->ShownStatus(), DockStatus::WAIT_FOR_BUILD_START);
    EXPECT_TRUE(panel->m_BuildButton->PriceFree->GetGameObject().ActiveSelf()) << "the first dock is free";
    EXPECT_FALSE(panel->m_BuildButton->Price->GetGameObject().ActiveSelf());
    Frames(40);
    const DockVisual& firstVisual = *m_Port->DockVisuals.front();
    for (const auto& registration : Registrations())
        EXPECT_FALSE(registration.Dock == &firstVisual)
            << "the first dock never registers with the off-screen indicator";

    // Into BUILDING: shown 0.1 s after the change.
    panel->OnDockBuild();
    ASSERT_EQ(first.Status(), DockStatus::BUILDING);
    double since = 0.0;
    for (; since < 0.09; since += FRAME)
    {
        Frame(FRAME);
        EXPECT_EQ(panel->ShownStatus(), DockStatus::WAIT_FOR_BUILD_START) << since << " s after the change";
    }
    Frames(2, FRAME);
    EXPECT_EQ(panel->ShownStatus(), DockStatus::BUILDING);

    // The taps finish the building; waiting for its ship, the dock opens the ship choice by itself.
    for (int32_t taps = 0; taps < 100 && first.Status() == DockStatus::BUILDING; ++taps)
    {
        panel->OnBuildingTap();
        Frame(FRAME);
    }
    ASSERT_TRUE(FramesUntilStatus(0, DockStatus::WAITING_FOR_SHIP_ACTIVATION, 120));
    Frame(FRAME);
    EXPECT_EQ(panel->ShownStatus(), DockStatus::BUILDING) << "not in the frame of the change";
    Frames(4, FRAME);
    EXPECT_EQ(panel->ShownStatus(), DockStatus::WAITING_FOR_SHIP_ACTIVATION);
    auto* choice = dynamic_cast<GuiUnlockDockScreenNew*>(GuiGameMain::Instance()->Top());
    ASSERT_NE(choice, nullptr) << "the ship choice opened without a tap";
    EXPECT_EQ(choice->Dock(), &first);
    EXPECT_FALSE(choice->IsChangeShip());

    // The first ship taken: ACTIVE is shown in the frame of the change.
    Frames(30, FRAME);
    ASSERT_FALSE(choice->Listed().empty());
    choice->BuyShip(choice->Listed().front());
    ASSERT_EQ(first.Status(), DockStatus::ACTIVE);
    Frame(FRAME);
    EXPECT_EQ(panel->ShownStatus(), DockStatus::ACTIVE);
    for (size_t group = 0; group < panel->m_Groups.size(); ++group)
        EXPECT_EQ(panel->m_Groups[group]->GetGameObject().ActiveSelf(),
                  group == size_t(DockStatus::ACTIVE) - size_t(DockStatus::REVEALED))
            << "only the working dock's group shows: " << group;

    // The quay's counter is written when the shown cargo changes, not every frame.
    Ostrel::Shared::LocalizedText& counter = *panel->m_DockCargoInfo->m_Cargo;
    const LargeNumber shown = panel->m_DockCargoInfo->ActualNumber;
    counter.SetText("unchanged");
    Frame(FRAME);
    const bool changed = !(panel->m_DockCargoInfo->ActualNumber == shown);
    EXPECT_EQ(counter.Text() == "unchanged", !changed) << "rewritten exactly when the cargo changed";
    first.AddCargo(LargeNumber(7));
    Frames(30, FRAME);
    EXPECT_NE(counter.Text(), "unchanged");

    // Cargo on the quay and the ship waiting for the workers: the send button is seen, with its
    // hint.
    for (int32_t i = 0; i < 1800 && !first.ShipIsReadyForManualLoad(); ++i)
        Frame(FRAME);
    ASSERT_TRUE(first.ShipIsReadyForManualLoad());
    Frames(4, FRAME);
    EXPECT_TRUE(panel->m_SendButton->Btn->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(panel->m_SendButton->IsHintVisible);
    EXPECT_TRUE(panel->m_BoostButton->Btn->GetGameObject().ActiveInHierarchy());
}

// The picture of the first town as a new player sees it: the first dock's free build, the farm's
// idle workers with their send button, the stable's panel.
TEST_F(DockPanelLiveTest, Screenshot)
{
    StartTown();
    Frames(30, FRAME);
    const Engine::PixelImage image = Draw("dock-overlay-first-town");

    // The farm's counter shows the town's good, not a blank picture.
    ProductionUI* farm = nullptr;
    for (PortPanel* part : m_Port->GetGameObject().GetComponentsInChildren<PortPanel>(true))
        farm = farm != nullptr ? farm : dynamic_cast<ProductionUI*>(part);
    ASSERT_NE(farm, nullptr);
    const Box icon = OnScreen(*farm->CargoInfoUI()->m_CommodityImages.front(), *farm, image, 2);
    ASSERT_TRUE(icon.Within(image));
    EXPECT_LT(Share(image, icon, 0xffffff, 4), 0.2f) << "the counter's picture is blank";
}

// A boost tap on the working farm flies its cargo from the farm to its pile, once.
TEST_F(DockPanelLiveTest, AFarmBoostTapFliesItsCargoOnce)
{
    StartTown();
    ProductionUI* farm = nullptr;
    for (PortPanel* part : m_Port->GetGameObject().GetComponentsInChildren<PortPanel>(true))
        farm = farm != nullptr ? farm : dynamic_cast<ProductionUI*>(part);
    ASSERT_NE(farm, nullptr);
    farm->GoWorkers();
    Frames(30, FRAME);
    ASSERT_FALSE(farm->SimProduction()->CanBeManuallyActivated());
    SceneUI::FlyoverManagerUI* flyovers = SceneUI::FlyoverManagerUI::Instance();
    ASSERT_NE(flyovers, nullptr);
    const size_t waiting = flyovers->PoolSize(SceneUI::FlyoverUIType::BOOSTED_CARGO);
    ASSERT_GT(waiting, size_t(0));
    farm->OnBoost();
    Frame(FRAME);
    EXPECT_EQ(flyovers->PoolSize(SceneUI::FlyoverUIType::BOOSTED_CARGO), waiting - 1);
    Frame(FRAME);
    EXPECT_EQ(flyovers->PoolSize(SceneUI::FlyoverUIType::BOOSTED_CARGO), waiting - 1) << "once per tap";
}

// The first dock works; the second clears its debris, half a minute to go.
class DockPanelClearingTest : public DockPanelLiveTest
{
protected:
    void WriteClearingTown(int32_t speedupsUsed = 0)
    {
        WriteTown(
            [this, speedupsUsed](DataPort& port)
            {
                port.m_Docks[0]->Status = DockStatus::ACTIVE;
                port.m_Docks[0]->Level = 60;
                port.m_Docks[1]->Status = DockStatus::CLEARING_DEBRIS;
                port.m_Docks[1]->DebrisClearSpeedupUsed = speedupsUsed;
                port.m_Docks[1]->DebrisClearTimeEnd = Now.AddSeconds(30.0);
            });
    }

    // The second dock clears, its panel showing it.
    DockUI& StartClearing()
    {
        StartTown();
        ::SimDock& second = Dock(1);
        EXPECT_EQ(second.Status(), DockStatus::CLEARING_DEBRIS);
        const double remaining = second.DebrisClearDuration() - second.ElapsedDebrisClearTime();
        EXPECT_GT(remaining, 0.0);
        EXPECT_LE(remaining, 30.0);
        DockUI* panel = Panel(1);
        EXPECT_NE(panel, nullptr);
        EXPECT_EQ(panel->ShownStatus(), DockStatus::CLEARING_DEBRIS);
        return *panel;
    }

    static bool AdButtonShown(const DockUI& panel)
    {
        return panel.m_ClearDebrisProgress->AdsButton->GetGameObject().ActiveSelf();
    }

    static int32_t MaxUsage() { return GameSettings::Instance()->Generic->AdsTimeReductionMaxUsage; }
};

// The picture of the town with its first dock at work and the second clearing its debris: the
// dock panels, the farm's and the stable's panels with every control unlocked.
TEST_F(DockPanelClearingTest, Screenshot)
{
    WriteClearingTown();
    DockUI& clearing = StartClearing();
    // The view between the two docks' panels (the scroller counts downwards from the top).
    const float working = Panel(0)->GetTransform().Position().y;
    const float cleared = clearing.GetTransform().Position().y;
    SpringScroller& scroller = *m_Game->ActiveTown()->Scroller();
    const float down = m_Game->Camera()->Position().y - (working + cleared) * 0.5f;
    scroller.ForcePosition({scroller.ActualPosition().x, scroller.ActualPosition().y + down});
    Frames(90, FRAME);
    const Engine::PixelImage image = Draw("dock-overlay-first-town-at-work");
    DockUI& work = *Panel(0);
    ASSERT_EQ(work.ShownStatus(), DockStatus::ACTIVE);

    // The working dock's counter shows the cotton the town ships (white bolls), not a wooden crate.
    Engine::Image& counter = *work.m_DockCargoInfo->m_CommodityImages.front();
    ASSERT_TRUE(counter.GetSprite());
    EXPECT_EQ(counter.GetSprite()->Name(), "Art/Commodities/Cotton_Small");
    const Box icon = OnScreen(counter, work, image, 1);
    ASSERT_TRUE(icon.Within(image));
    EXPECT_GT(Share(image, icon, 0xe8f6fa, 6), 0.015f) << "the cotton's bolls";
    EXPECT_LT(Share(image, icon, 0xb07a4a), 0.03f) << "no crate's wood";

    // Its name plate with the upgrade arrow: cream, whole on the screen, below the HUD's balances.
    const Box plate = OnScreen(*work.m_Upgrade, work, image);
    ASSERT_TRUE(plate.Within(image));
    EXPECT_GT(plate.y0, 100) << "under the HUD";
    EXPECT_GT(Share(image, plate, 0xfff4dc, 12), 0.3f);

    // The clearing dock's finish button (gold, its time and price) and its ad button beside it.
    ASSERT_TRUE(clearing.m_ClearDebrisProgress->Btn->GetGameObject().ActiveInHierarchy());
    const Box finish = OnScreen(*clearing.m_ClearDebrisProgress->Btn, clearing, image);
    ASSERT_TRUE(finish.Within(image));
    EXPECT_GT(Share(image, finish, 0xf7c948, 14), 0.4f) << "the gold finish button";
    EXPECT_GT(Share(image, finish, 0x24324a, 40), 0.02f) << "its time and price in ink";
    ASSERT_TRUE(AdButtonShown(clearing));
    const Box ad = OnScreen(*clearing.m_ClearDebrisProgress->AdsButton, clearing, image);
    ASSERT_TRUE(ad.Within(image));
    EXPECT_LE(finish.x1, ad.x0 + 2) << "side by side, not over each other";
    EXPECT_LT(Share(image, ad, 0x1f6f8b, 10), 0.2f) << "the ad button is drawn over the sea";
}

TEST_F(DockPanelClearingTest, TheRewardThatReachesTheMaximumRemovesTheAdSpeedUp)
{
    WriteClearingTown(MaxUsage() - 1);
    DockUI& panel = StartClearing();
    EXPECT_TRUE(AdButtonShown(panel)) << "a speed-up is left";

    // A player without ads gets the reward at once.
    Game::User()->Get<UserData>()->RemoveAds();
    panel.OnDockClearDebrisAds();
    Frames(2, FRAME);
    EXPECT_EQ(Dock(1).DebrisClearSpeedupUsed(), MaxUsage());
    EXPECT_FALSE(AdButtonShown(panel));
}

TEST_F(DockPanelClearingTest, AUsedUpAdSpeedUpStaysRemovedWhenTheTownIsShownAgain)
{
    WriteClearingTown(MaxUsage());
    DockUI& panel = StartClearing();
    EXPECT_FALSE(AdButtonShown(panel)) << "removed when the panel came while clearing";

    ASSERT_TRUE(m_Game->ShowMap());
    Frames(10, FRAME);
    ASSERT_TRUE(m_Game->SwitchGameRegions());
    Frames(10, FRAME);
    ASSERT_NE(m_Game->ActiveTown(), nullptr);
    ASSERT_EQ(Dock(1).Status(), DockStatus::CLEARING_DEBRIS);
    DockUI* again = Panel(1);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(AdButtonShown(*again));
}

TEST_F(DockPanelClearingTest, FinishingNowAsksItsQuestionSpendsForItsTargetAndWaitingForTheBuildShowsAtOnce)
{
    WriteClearingTown();
    DockUI* panel = &StartClearing();
    RecordTheSpendFlow();
    ::SimDock& second = Dock(1);
    const Currency cost = second.FinishDebrisClearCost();
    ASSERT_EQ(cost.Type(), E_Currency::Hard);
    ASSERT_GT(cost.Amount(), LargeNumber(0));

    panel->OnDockClearDebrisFinish();
    ExpectAskedAndPaid(20705050, "Finish clearing the debris now?", "Dock.ClearDebrisFinish", cost);

    // The clearing ends after its short closing delay; waiting for the build shows in that frame.
    ASSERT_TRUE(FramesUntilStatus(1, DockStatus::WAIT_FOR_BUILD_START, 120));
    EXPECT_EQ(panel->ShownStatus(), DockStatus::WAIT_FOR_BUILD_START);

    // A build for a price, unless the tutorial's free build is pending.
    ASSERT_GT(second.DockBuildPrice().Amount(), LargeNumber(0));
    Frames(40, FRAME);
    EXPECT_FALSE(panel->m_BuildButton->PriceFree->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->m_BuildButton->Price->GetGameObject().ActiveSelf());
    GameServices::BlackBoard().SetDockBuildForFree(true);
    Frames(40, FRAME);
    EXPECT_TRUE(panel->m_BuildButton->PriceFree->GetGameObject().ActiveSelf()) << "the free build says free";
    EXPECT_FALSE(panel->m_BuildButton->Price->GetGameObject().ActiveSelf());
    GameServices::BlackBoard().SetDockBuildForFree(false);
}

TEST_F(DockPanelLiveTest, FinishingARebuildNowAsksItsQuestionAndSpendsForItsTarget)
{
    // The first level of the first dock that rebuilds on a timer (a big star).
    const std::shared_ptr<::ProductionSetup> setup =
        GameSettings::Instance()->Ports->Get(FirstTown())->DocksSetup(0);
    ASSERT_NE(setup, nullptr);
    int32_t level = 0;
    SimData data;
    for (int32_t l = 2; l <= setup->MaxLevel() && level == 0; ++l)
    {
        data = SimUtils::ComputeDockSimData(*setup, l, 0);
        if (!data.IsMinorStarUpgrade() && data.StarTimer > 60.0)
            level = l;
    }
    ASSERT_GT(level, 0);
    WriteTown(
        [this, level, &data](DataPort& port)
        {
            port.m_Docks[0]->Status = DockStatus::REBUILDING;
            port.m_Docks[0]->Level = level;
            port.m_Docks[0]->RebuildTimeEnd = Now.AddSeconds(data.StarTimer * 0.5);
        });
    StartTown();
    RecordTheSpendFlow();
    ::SimDock& first = Dock(0);
    ASSERT_EQ(first.Status(), DockStatus::REBUILDING);
    DockUI* panel = Panel(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ShownStatus(), DockStatus::REBUILDING);
    const Currency cost = first.FinishRebuildCost();
    ASSERT_GT(cost.Amount(), LargeNumber(0));

    panel->OnDockRebuildFastFinish();
    ExpectAskedAndPaid(20705055, "Finish rebuilding the dock now?", "Dock.RebuildFastFinish", cost);
    Frame(FRAME);
    EXPECT_NE(first.Status(), DockStatus::REBUILDING) << "the rebuild finished";
}

} // namespace
} // namespace GameTests

namespace GameTests
{
namespace
{

// The panel of a dock on the screen refreshes every 0.1 s as the game's timed waits count it: in
// whole hundredths, rounded up, so 0.11 s apart. Each pass sets the build button to what the player
// can afford; the test flips that right after each pass and times the next.
TEST_F(DockPanelLiveTest, AShownPanelRefreshesEveryTimedTenthOfASecond)
{
    WriteTown(
        [](DataPort& port)
        {
            port.m_Docks[0]->Status = DockStatus::ACTIVE;
            port.m_Docks[1]->Status = DockStatus::WAIT_FOR_BUILD_START;
        });
    StartTown();
    DockUI* panel = Panel(1);
    ASSERT_NE(panel, nullptr);
    m_Game->ActiveTown()->ScrollToView(m_Port->DockVisuals[1]->GetTransform().Position(), true, false);
    Frames(90, FRAME);
    ASSERT_TRUE(panel->IsVisible()) << "the panel is on the screen";
    const Currency price = Dock(1).DockBuildPrice();
    const auto& user = GameServices::User();
    constexpr double STEP = 0.0025;
    std::vector<double> passes;
    double now = 0.0;
    for (int32_t flips = 0; flips < 4; ++flips)
    {
        if (user->HasEnough(price))
            user->RemoveCurrency(price, "Test");
        else
            user->AddCurrency(price, "Test");
        const bool affordable = user->HasEnough(price);
        for (int32_t i = 0; i < 800 && panel->m_BuildButton->Interactable() != affordable; ++i)
        {
            Frame(STEP);
            now += STEP;
        }
        ASSERT_EQ(panel->m_BuildButton->Interactable(), affordable);
        passes.push_back(now);
    }
    for (size_t i = 2; i < passes.size(); ++i)
    {
        // 0.11 s, up to one step of the frames later; a wait of 0.1 s would have ended by 0.1025 s.
        EXPECT_GE(passes[i] - passes[i - 1], 0.108) << "between passes " << i - 1 << " and " << i;
        EXPECT_LE(passes[i] - passes[i - 1], 0.1151) << "between passes " << i - 1 << " and " << i;
    }
}

} // namespace
} // namespace GameTests
