// The manual boosters and the low-production ad offer over the running first town, played by taps
// through the real input and drawn headless through the window's drawing path: dock 1 with a
// two-slot captain and two artifacts starts both boosters with one tap, their texts fly, the
// indicators run and end; a weak farm with a captain offers its ad, the player watches the local
// ad and the boost runs once. The pictures go to <build>/screens/ (and to docs/screens with
// MARIGOLD_WRITE_SCREENS set).
#include "EquippedDock.h"
#include "ScriptedPlayer.h"

#include "support/Screenshots.h"
#include "support/WatchedAds.h"

#include "Features/Boosters/BoostersOfferWidget.h"
#include "Features/Boosters/BoostersPanelWidget.h"
#include "Features/Boosters/ManualBoostersUI.h"
#include "Plugins/Ads/AdsManager.h"
#include "Port/Port.h"
#include "Port/Town.h"
#include "SceneUI/Dock/DockUI.h"
#include "SceneUI/Flyovers/FlyoverManagerUI.h"
#include "SceneUI/Production/ProductionUI.h"
#include "SceneUI/Stable/StableUI.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Services/ICaptainManager.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "User/Components/UserData.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Platform/AdsService.h"
#include "engine/Platform/LocalAds.h"
#include "engine/Render/Camera.h"

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

class BoostersGameTest : public ScriptedPlayerFixture
{
protected:
    BoostersGameTest() { Parts = {true, false, true, false, true}; }
    void SetUp() override
    {
        ScriptedPlayerFixture::SetUp();
        TestSupport::InstallWatchedLocalAds();
    }
    void TearDown() override
    {
        AdsManager::Reset();
        Engine::AdsService::Reset();
        ScriptedPlayerFixture::TearDown();
    }

    // The first town with dock 1 at work at level 40, a weak farm (level 10) and stable, money for
    // captains.
    Town& StartInTown()
    {
        WriteFirstTownSave(
            [](DataTown& town, UserData& data)
            {
                town.Port.m_Docks[0]->Level = 40;
                town.Port.m_Docks[0]->Status = DockStatus::ACTIVE;
                // Past the farm captains' unlock, far below what the dock needs.
                town.Production.Level = 10;
                data.AddCurrency(Currency::Soft(LargeNumber(1.0e12)), "Test");
            });
        Game& game = StartAndRun();
        Frames(30);
        return *game.ActiveTown();
    }
    // Dock 1 gets the two-slot mate and two artifacts (two manual boosters).
    static void EquipDock(SimPort& port, SimDock& dock) { EquipDockWithTwoBoosters(port, dock); }
    static SceneUI::ManualBoostersPanel* DockBoosters(Town& town, const SimDock& dock)
    {
        for (DockPanel* candidate : town.Port()->DockUI())
        {
            auto* panel = dynamic_cast<SceneUI::DockUI*>(candidate);
            if (panel != nullptr && panel->Dock() == &dock)
                return dynamic_cast<SceneUI::ManualBoostersPanel*>(panel->ManualBoosters());
        }
        return nullptr;
    }
    template <class Panel>
    static Panel* FindPanel(Town& town)
    {
        for (PortPanel* part : town.Port()->GetGameObject().GetComponentsInChildren<PortPanel>(true))
        {
            if (auto* panel = dynamic_cast<Panel*>(part))
                return panel;
        }
        return nullptr;
    }
    static bool Shown(const Engine::GameObject* object)
    {
        return object != nullptr && object->ActiveInHierarchy();
    }
    static bool ButtonShown(const SceneUI::ManualBoostersPanel& panel, int32_t index)
    {
        return Shown(&panel.SlotAt(index).Button->GetGameObject());
    }
    // Where a part of a world-space panel is drawn: left, top, right, bottom in pixels.
    struct Box
    {
        int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    static Box OnScreen(const Engine::Component& part, const Engine::PixelImage& image)
    {
        const auto* rect = part.GetGameObject().GetComponent<Engine::RectTransform>();
        const auto* canvas = part.GetGameObject().GetComponentInParent<Engine::Canvas>();
        const Engine::Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
        EXPECT_NE(rect, nullptr);
        EXPECT_NE(camera, nullptr);
        if (rect == nullptr || camera == nullptr)
            return {};
        const auto corners = rect->WorldCorners();
        const Engine::Vector3 low = camera->WorldToScreenPoint(corners[0]);
        const Engine::Vector3 high = camera->WorldToScreenPoint(corners[2]);
        return {int32_t(low.x), image.height - int32_t(high.y), int32_t(high.x),
                image.height - int32_t(low.y)};
    }
    // What the unit earns a second with the boosters running now.
    static LargeNumber Earning(const SimUnit& unit) { return unit.SimData().CurrentLevelData->ValuePerSec; }
    // Runs the game on 1 s frames for seconds.
    void Wait(int32_t seconds) { Frames(seconds, 1.0); }
};

TEST_F(BoostersGameTest, OneTapStartsBothBoostersTheirTextsFlyAndTheirRunsEnd)
{
    Town& town = StartInTown();
    SimPort& port = *town.SimPort();
    SimDock& dock = *port.Docks()[0];
    EquipDock(port, dock);
    Frames(20);
    SceneUI::ManualBoostersPanel* panel = DockBoosters(town, dock);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(ButtonShown(*panel, 0));
    EXPECT_TRUE(ButtonShown(*panel, 1));
    EXPECT_FALSE(ButtonShown(*panel, 2)) << "a slot without a booster shows nothing";

    SceneUI::FlyoverManagerUI& flyovers = *SceneUI::FlyoverManagerUI::Instance();
    const size_t waiting = flyovers.PoolSize(SceneUI::FlyoverUIType::MANUAL_BOOSTER);
    ASSERT_GE(waiting, 2u);
    // What the dock earns a second before the tap, boosters of the ship and the town included.
    const LargeNumber earning = Earning(dock);
    ASSERT_TRUE(TapShown("Booster 2")) << "the second button starts both";
    Frames(3);
    EXPECT_EQ(flyovers.PoolSize(SceneUI::FlyoverUIType::MANUAL_BOOSTER), waiting - 1)
        << "the first text at once";
    const Booster& first = *dock.ManualBoosters()[0];
    const Booster& second = *dock.ManualBoosters()[1];
    EXPECT_TRUE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(ButtonShown(*panel, 0));
    EXPECT_TRUE(Shown(panel->SlotAt(0).Indicator));
    EXPECT_TRUE(Shown(panel->SlotAt(1).Indicator));
    EXPECT_GT(panel->SlotAt(0).Ring->FillAmount(), 0.9f) << "a booster just started";
    // The income booster and the travel booster both raise what the dock earns a second.
    EXPECT_GT(Earning(dock), earning * LargeNumber(1.1)) << "the dock earns more while they run";
    Frames(15);
    EXPECT_EQ(flyovers.PoolSize(SceneUI::FlyoverUIType::MANUAL_BOOSTER), waiting - 2)
        << "the second 0.5 s later";

    // The runs end: both indicators take the cooldown look, the fill restarting near full.
    const int32_t run = int32_t(std::max(first.MaxDurationInSeconds(), second.MaxDurationInSeconds())) + 2;
    Wait(run);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(first.IsCooldownActive());
    EXPECT_TRUE(Shown(panel->SlotAt(0).Indicator));
    EXPECT_EQ(panel->SlotAt(0).Ring->GetColor(), SceneUI::ManualBoostersPanel::RING_COOLDOWN);
    EXPECT_EQ(Earning(dock), earning) << "and as before once they ended";
    EXPECT_GT(panel->SlotAt(0).Ring->FillAmount(), 0.5f);
    // And a button again once the cooldown is over.
    Wait(int32_t(std::max(first.MaxCooldownInSeconds(), second.MaxCooldownInSeconds())) + 2);
    EXPECT_TRUE(first.CanBeActivated());
    EXPECT_TRUE(ButtonShown(*panel, 0));
    EXPECT_TRUE(ButtonShown(*panel, 1));
}

TEST_F(BoostersGameTest, AReadyBoosterAndAHalfCooledOneArePictured)
{
    Town& town = StartInTown();
    SimPort& port = *town.SimPort();
    SimDock& dock = *port.Docks()[0];
    EquipDock(port, dock);
    ASSERT_TRUE(dock.ActivateManualBooster(1));
    const Booster& cooling = *dock.ManualBoosters()[1];
    Wait(int32_t(cooling.MaxDurationInSeconds()) + int32_t(cooling.MaxCooldownInSeconds() / 2.0));
    Frames(20);
    SceneUI::ManualBoostersPanel* panel = DockBoosters(town, dock);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(cooling.IsCooldownActive());
    EXPECT_TRUE(ButtonShown(*panel, 0));
    EXPECT_TRUE(Shown(panel->SlotAt(1).Indicator));
    EXPECT_NEAR(panel->SlotAt(1).Ring->FillAmount(), 0.5f, 0.05f);
    const Engine::PixelImage image = Draw("manual-boosters");
    // The ring's blue covers about half of its round track.
    const SceneUI::ManualBoostersPanel::Slot& slot = panel->SlotAt(1);
    const Box box = OnScreen(*slot.Ring, image);
    const int32_t blue = Count(image, box.x0, box.y0, box.x1, box.y1, 0x3fa7c9, 30);
    const int32_t track = Count(image, box.x0, box.y0, box.x1, box.y1, 0x24324a, 30);
    EXPECT_GT(blue, 20);
    EXPECT_NEAR(float(blue) / float(blue + track), 0.5f, 0.25f);
}

// The offer of the farm and the stable rests and shows as the shipped settings say (600 s and 180 s in
// Settings_Generic.json), not by the defaults it has until it is set up (300 s and 180 s).
TEST_F(BoostersGameTest, TheFarmsAndTheStablesOffersTakeTheShippedTimings)
{
    Town& town = StartInTown();
    for (UnitPanel* panel : {static_cast<UnitPanel*>(FindPanel<ProductionUI>(town)),
                             static_cast<UnitPanel*>(FindPanel<StableUI>(town))})
    {
        ASSERT_NE(panel, nullptr);
        auto* help = dynamic_cast<SceneUI::LowProductionOfferHelp*>(&panel->Help());
        ASSERT_NE(help, nullptr) << "the drawn help of " << panel->GetGameObject().Name();
        EXPECT_FLOAT_EQ(help->Offer().ShowCooldown(), 600.0f) << panel->GetGameObject().Name();
        EXPECT_FLOAT_EQ(help->Offer().MaxShowDuration(), 180.0f) << panel->GetGameObject().Name();
    }
}

TEST_F(BoostersGameTest, AWeakFarmWithACaptainShowsItsBoosterOffersItsAdAndTheWatchedAdBoostsItOnce)
{
    Town& town = StartInTown();
    SimPort& port = *town.SimPort();
    SimProduction& farm = port.Production();
    IPortCaptain* hand = nullptr;
    for (IPortCaptain* captain : *port.CaptainsToBuy(farm))
    {
        if (hand == nullptr && captain->Price().Type() != E_Currency::Hard)
            hand = captain;
    }
    ASSERT_NE(hand, nullptr);
    bool hired = false;
    port.AssignCaptain(&farm, hand, [&](bool result) { hired = result; });
    ASSERT_TRUE(hired);
    IArtifactManager& artifacts = *Game::Instance()->ArtifactManager();
    ASSERT_TRUE(port.AssignArtifact(artifacts.GenerateArtifact(&port, true, AssignmentType::Production, 0, 0),
                                    &farm, 0));
    auto* panel = FindPanel<ProductionUI>(town);
    ASSERT_NE(panel, nullptr);
    auto* boosters = dynamic_cast<SceneUI::ManualBoostersPanel*>(panel->ManualBoosters());
    ASSERT_NE(boosters, nullptr) << "the farm's manual boosters";
    auto* help = dynamic_cast<SceneUI::LowProductionOfferHelp*>(&panel->Help());
    ASSERT_NE(help, nullptr) << "the farm's drawn help";
    // The captain's bubble goes, the docks' need is checked.
    Wait(12);
    EXPECT_TRUE(ButtonShown(*boosters, 0)) << "the farm's artifact booster is ready";
    ASSERT_NE(FindPanel<StableUI>(town), nullptr);
    EXPECT_NE(FindPanel<StableUI>(town)->ManualBoosters(), nullptr) << "the stable's manual boosters";
    if (help->HintVisible())
    {
        EXPECT_TRUE(Shown(help->HintObject()));
        ASSERT_TRUE(TapShown("Close", 1.0 / 30.0, "Low Production Hint")) << "the hint closes by its button";
        Frames(10);
        EXPECT_FALSE(help->HintVisible());
    }
    for (int32_t i = 0; i < 60 && !help->Offer().IsShown(); ++i)
        Frame(0.1);
    ASSERT_TRUE(help->Offer().IsShown()) << "a weak farm with a captain and an ad ready";
    EXPECT_TRUE(Shown(help->OfferObject()));
    EXPECT_EQ(port.AdsFarmActiveBoost(), nullptr);
    const Engine::PixelImage image = Draw("low-production-offer");
    const Box plate = OnScreen(*help->OfferObject()->GetComponent<Engine::RectTransform>(), image);
    EXPECT_GE(plate.x0, 0);
    EXPECT_LE(plate.x1, image.width);
    EXPECT_GT(Count(image, plate.x0, plate.y0, plate.x1, plate.y1, 0xfff4dc, 16), 400) << "the offer's plate";

    ASSERT_TRUE(TapShown("Watch Ad", 1.0 / 30.0, "Low Production Offer"));
    for (int32_t i = 0; i < 150 && port.AdsFarmActiveBoost() == nullptr; ++i)
        Frame();
    Frames(10);
    const Booster* boost = port.AdsFarmActiveBoost();
    ASSERT_NE(boost, nullptr) << "the watched ad starts the farm's ad boost";
    EXPECT_TRUE(boost->IsActive());
    const auto expiration = boost->Expiration();
    EXPECT_FALSE(help->Offer().IsShown());
    EXPECT_FALSE(Shown(help->OfferObject()));
    // Paid once: no second offer while the boost runs, the boost's end does not move.
    Wait(20);
    EXPECT_FALSE(help->Offer().IsShown());
    EXPECT_EQ(port.AdsFarmActiveBoost(), boost);
    EXPECT_EQ(boost->Expiration(), expiration);
}

} // namespace
} // namespace GameTests
