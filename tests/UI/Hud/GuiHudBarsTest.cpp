// The booster bar, the off-screen dock indicator and the action bar over a fake game.
#include "HudFixture.h"

#include "Simulation/Boosters/Booster.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiOkPopups.h"
#include "Utils/LocalizedText.h"
#include "engine/Gui/Image.h"

#include <gmock/gmock.h>

namespace HudTests
{

using Ostrel::Game::GuiActionBar;
using Ostrel::Game::HudRegionKind;
using Status = GuiActionBar::ButtonStatus;

// A dock at a fixed place, one unit high.
class FakeDock final : public Ostrel::Game::IScrollNotificationDock
{
public:
    // Y stays open to change because tests move a dock after registering it. The indicator is
    // given a pointer and finds the new place at its next check, so a dock must outlive the checks
    // made while it is registered.
    explicit FakeDock(float y) : Y(y) {}
    Engine::Vector3 WorldPosition() const override { return {0.0f, Y, 0.0f}; }
    Engine::Vector2 Size() const override { return {2.0f, 1.0f}; }
    float Y;
};

class GuiBoosterBarTest : public HudFixture
{
protected:
    // Makes a booster that ends secondsLeft after the fixture's Now. A negative value gives one
    // that has already run out but still takes a place in the list.
    std::unique_ptr<Booster> Running(double secondsLeft)
    {
        const BoosterSettings& settings = *Ostrel::Game::GameSettings::Instance()->Boosters->Get(
            Ostrel::Shared::SettingsID(std::string("Booster.Global_2x_1h")));
        auto booster = std::make_unique<Booster>(settings);
        booster->SetExpiration(Now.AddSeconds(secondsLeft));
        return booster;
    }
    static std::string Text(const Ostrel::Shared::LocalizedText* text) { return std::string(text->Text()); }
};

TEST_F(GuiBoosterBarTest, FourBoostersShowTheFirstThreeAndALastSecondShowsAsOneSecond)
{
    BoosterManager::BoosterList list;
    list.push_back(Running(0.4));
    list.push_back(Running(125.0));
    list.push_back(Running(-5.0));
    list.push_back(Running(600.0));
    // The game gets a pointer to the test's own list, so later changes to the list reach the bar
    // without another call.
    Game->Boosters = &list;
    StartHud();
    const auto& items = BoosterBar().Items();
    EXPECT_TRUE(items[0].m_Group->ActiveSelf());
    EXPECT_EQ(Text(items[0].m_Timer), "1s");
    // The bar shows the value text without its first character.
    EXPECT_EQ(Text(items[0].m_BooostPower), list[0]->ValueText().substr(1));
    EXPECT_TRUE(items[1].m_Group->ActiveSelf());
    EXPECT_EQ(Text(items[1].m_Timer), "2m 5s");
    // The third has run out; the fourth is not shown, being beyond the first three.
    EXPECT_FALSE(items[2].m_Group->ActiveSelf());

    // The others move up one place, so the list is now 125 s, run out, 600 s. The 0.6 s run takes
    // in the next half-second check. Items follow list places and do not close up: the run-out
    // booster leaves the second one empty and the third shows 10m.
    list.erase(list.begin());
    RunFor(0.6, 0.05);
    EXPECT_EQ(Text(items[0].m_Timer), "2m 5s");
    EXPECT_FALSE(items[1].m_Group->ActiveSelf());
    EXPECT_TRUE(items[2].m_Group->ActiveSelf());
    EXPECT_EQ(Text(items[2].m_Timer), "10m");
}

TEST_F(GuiBoosterBarTest, ANewBoosterShowsAtTheNextCheckHalfASecondAfterTheLast)
{
    BoosterManager::BoosterList list;
    Game->Boosters = &list;
    StartHud(); // the first check
    const auto& items = BoosterBar().Items();
    EXPECT_FALSE(items[0].m_Group->ActiveSelf());
    list.push_back(Running(600.0));
    // Steps of 0.02 s keep the edge sharp: 0.44 s is still short of the half second, and the 0.1 s
    // after it makes 0.54 s and crosses it.
    RunFor(0.44, 0.02);
    EXPECT_FALSE(items[0].m_Group->ActiveSelf()) << "not before 0.5 s";
    RunFor(0.1, 0.02);
    EXPECT_TRUE(items[0].m_Group->ActiveSelf());
}

TEST_F(GuiBoosterBarTest, TheBarHidesWhileAMiniGameRuns)
{
    StartHud();
    Engine::GameObject* bar = BoosterBar().GetTransform().Find("Boosters") != nullptr
                                  ? &BoosterBar().GetTransform().Find("Boosters")->GetGameObject()
                                  : nullptr;
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->ActiveSelf());
    Game->MiniGame = true;
    // One frame is enough in both directions; hiding for a mini game does not wait for the
    // half-second booster check.
    Frame();
    EXPECT_FALSE(bar->ActiveSelf());
    Game->MiniGame = false;
    Frame();
    EXPECT_TRUE(bar->ActiveSelf());
}

class GuiScrollNotificationTest : public HudFixture
{
protected:
    // The indicator has two forms, this one and the one with a price below. The tests expect one
    // of them while a dock is out of view and neither when there is nothing to point at.
    Engine::GameObject* Plain() const
    {
        Engine::Transform* found = Indicator().GetTransform().Find("Indicator Group/Indicator");
        return found != nullptr ? &found->GetGameObject() : nullptr;
    }
    Engine::GameObject* Priced() const
    {
        Engine::Transform* found = Indicator().GetTransform().Find("Indicator Group/Indicator Price");
        return found != nullptr ? &found->GetGameObject() : nullptr;
    }
    std::string PriceText() const
    {
        return std::string(Priced()->GetComponentInChildren<Ostrel::Shared::LocalizedText>(true)->Text());
    }

    // With VisibleBelow at 0 this dock is in view and the two after it are below the screen.
    FakeDock m_Seen{10.0f};
    FakeDock m_Below1{-30.0f};
    FakeDock m_Below2{-40.0f};
};

TEST_F(GuiScrollNotificationTest, TheFirstCheckComesAt201SecondsThenEvery041Seconds)
{
    Game->VisibleBelow = 0.0f;
    StartHud();
    Main->RegisterScrollNotification(&m_Below1);
    // The run stops at 1.98 s, just before the check due at 2.01 s, and the next 0.05 s takes the
    // clock to 2.03 s, just past it.
    RunFor(1.98, 0.01);
    EXPECT_FALSE(Indicator().NotificationActive());
    RunFor(0.05, 0.01);
    EXPECT_TRUE(Indicator().NotificationActive());
    EXPECT_TRUE(Plain()->ActiveSelf());
    EXPECT_FALSE(Priced()->ActiveSelf());

    // The dock comes into view: dropped at the next check, 0.41 s after the first.
    m_Below1.Y = 5.0f;
    // The second check is due at 2.01 + 0.41 = 2.42 s. This run ends at 2.41 s, where the moved
    // dock still counts as out of view, and the next one at 2.46 s.
    RunFor(0.38, 0.01);
    EXPECT_TRUE(Indicator().NotificationActive());
    RunFor(0.05, 0.01);
    EXPECT_FALSE(Indicator().NotificationActive());
    EXPECT_TRUE(Indicator().Registrations().empty());
    EXPECT_FALSE(Plain()->ActiveSelf());
}

TEST_F(GuiScrollNotificationTest, ALowerEdgeOnScreenCountsAsSeenAndTheLaterPricedDockGivesThePrice)
{
    Game->VisibleBelow = 0.0f;
    StartHud();
    // Its position is on screen but its lower edge (0.1 of its height below) is not.
    FakeDock edge{0.05f};
    // The lower edge lies at 0.05 - 0.1 x 1 = -0.05, under the limit of 0, so this dock stays
    // registered although its position is in view.
    Main->RegisterScrollNotification(&edge);
    Main->RegisterScrollNotification(&m_Seen, Ostrel::Game::Currency::Soft(LargeNumber(5.0)));
    Main->RegisterScrollNotification(&m_Below1, Ostrel::Game::Currency::Soft(LargeNumber(1234.0)));
    Main->RegisterScrollNotification(&m_Below2);
    // Registering a dock again replaces its price and adds no second entry. Five calls thus make
    // four entries, and dropping the seen dock leaves the three expected below.
    Main->RegisterScrollNotification(&m_Below2, Ostrel::Game::Currency::Soft(LargeNumber(2500.0)));
    Indicator().Check();
    EXPECT_EQ(Indicator().Registrations().size(), 3u);
    EXPECT_TRUE(Priced()->ActiveSelf());
    EXPECT_FALSE(Plain()->ActiveSelf());
    // The seen dock's place went to the last registration, which was tested next: the dock at
    // -30 came later and its price shows, never rounded down to the lower 1.23 K.
    EXPECT_EQ(PriceText(), "1.24 K");

    // One priced dock before one without: the priced one's price shows.
    Main->RegisterScrollNotification(&m_Below1, Ostrel::Game::Currency::Invalid());
    Indicator().Check();
    // Registering the dock at -30 with an invalid currency took its price away, which leaves 2500
    // as the one price. It is exactly 2.5 K, so rounding up does not change it.
    EXPECT_EQ(PriceText(), "2.5 K");
    Main->RegisterScrollNotification(&m_Below2, Ostrel::Game::Currency::Invalid());
    Indicator().Check();
    EXPECT_TRUE(Plain()->ActiveSelf());
    EXPECT_FALSE(Priced()->ActiveSelf());
}

TEST_F(GuiScrollNotificationTest, WithAScreenOpenTheIndicatorAndTheScrollDownButtonStayHidden)
{
    Game->VisibleBelow = 0.0f;
    // Five active docks are enough for the scroll buttons to show, so a hidden scroll-down button
    // later in this test is due to the indicator or the open screen.
    TestTown& town = AddTown("Port.01_Meadowbay", 1, 5);
    Game->Port = town.Port.get();
    StartHud();
    Engine::GameObject& down = ActionBar().GetParts().ScrollDown->GetGameObject();
    RunFor(0.3);
    EXPECT_TRUE(down.ActiveSelf());
    Main->RegisterScrollNotification(&m_Below1);
    // Calling Check directly saves the wait of about two seconds for the first timed one. The
    // frame after it lets the action bar react to the indicator's new state.
    Indicator().Check();
    Frame();
    EXPECT_TRUE(Indicator().NotificationActive());
    EXPECT_FALSE(down.ActiveSelf()) << "they take turns";

    Main->OpenShop(std::nullopt);
    Indicator().Check();
    Frame();
    EXPECT_FALSE(Indicator().NotificationActive());
    EXPECT_FALSE(Plain()->ActiveSelf());
    EXPECT_FALSE(down.ActiveSelf());
    // The scroll status is a set of bits, so Hidden is tested by itself and other reasons may be
    // set beside it.
    EXPECT_TRUE((ActionBar().ScrollStatus() & Status::Hidden) != 0);

    // Closed with the dock still off screen: the indicator returns; once the dock is seen the
    // button shows again at the indicator's place.
    Main->CloseAll();
    Indicator().Check();
    RunFor(0.25);
    EXPECT_TRUE(Indicator().NotificationActive());
    EXPECT_FALSE(down.ActiveSelf());
    m_Below1.Y = 5.0f;
    Indicator().Check();
    Frame();
    EXPECT_TRUE(down.ActiveSelf());
    // The button takes over the indicator's exact place, which works because the two are not shown
    // together.
    EXPECT_EQ(down.GetTransform().Position(), Indicator().NotificationPos());
}

TEST_F(GuiScrollNotificationTest, ATapScrollsTheTownToItsLastDockAndARegionSwitchDropsEverything)
{
    Game->LastDock = Engine::Vector3{-1000.0f, -80.0f, 0.0f};
    StartHud();
    Main->RegisterScrollNotification(&m_Below1);
    // The target is the town's last dock at -80, not the registered dock at -30 that made the
    // indicator show.
    Indicator().OnScrollPressed();
    EXPECT_THAT(Game->Scrolls, testing::ElementsAre(Engine::Vector3{-1000.0f, -80.0f, 0.0f}));
    EXPECT_TRUE(Game->ScrollFlags);
    SwitchTo(HudRegionKind::WorldMap, "World", nullptr);
    EXPECT_TRUE(Indicator().Registrations().empty());
    // On the world map the tap is ignored, so the list of scrolls keeps its single entry from the
    // town.
    Indicator().OnScrollPressed();
    EXPECT_EQ(Game->Scrolls.size(), 1u) << "only in a town";
}

class GuiActionBarTest : public HudFixture
{
protected:
    static bool Shown(const Ostrel::Game::GuiButton* button) { return button->GetGameObject().ActiveSelf(); }
    const GuiActionBar::Parts& Parts() const { return ActionBar().GetParts(); }
};

TEST_F(GuiActionBarTest, LockedFeaturesHideUntilUnlockedAndAScreenHidesEverythingUntilTheLastCloses)
{
    Ostrel::Game::GameUnlocks& unlocks = Ostrel::Game::GameServices::Unlocks();
    TestTown& town = AddTown("Port.01_Meadowbay", 1, 4);
    Game->Port = town.Port.get();
    StartHud();
    // Locked features differ: the shop, the piggy and the ad slot are hidden outright, while the
    // map button stays and wears a lock.
    EXPECT_FALSE(Shown(Parts().Shop));
    EXPECT_TRUE(Shown(Parts().Map)) << "a locked map shows with its lock";
    EXPECT_TRUE(Parts().MapLocked->ActiveSelf());
    EXPECT_FALSE(Parts().PiggyObject->ActiveSelf());
    EXPECT_FALSE(Parts().AdSlot->ActiveSelf());
    EXPECT_TRUE(Shown(Parts().Feedback));

    unlocks.SetShopUnlocked(true);
    unlocks.SetMapUnlocked(true);
    // The bar looks at the unlocks every 0.2 s, so 0.25 s is sure to take in one check.
    RunFor(0.25);
    EXPECT_TRUE(Shown(Parts().Shop));
    EXPECT_FALSE(Parts().MapLocked->ActiveSelf());
    // Zero means that no status bit is left, neither locked nor hidden.
    EXPECT_EQ(ActionBar().MapStatus(), 0);

    Main->OpenScreen<OtherScreen>(true);
    for (const Ostrel::Game::GuiButton* button :
         {Parts().Shop, Parts().Map, Parts().Feedback, Parts().ScrollUp, Parts().ScrollDown})
        EXPECT_FALSE(Shown(button));
    // Forcing the piggy overrides the open screen, and closing the screens does not end it.
    Main->ForceShowPiggy();
    EXPECT_TRUE(Parts().PiggyObject->ActiveSelf()) << "forced under a star popup";
    Main->CloseAll();
    RunFor(0.25);
    EXPECT_TRUE(Shown(Parts().Shop));
    EXPECT_TRUE(Shown(Parts().Map));
    EXPECT_FALSE(Parts().AdSlot->ActiveSelf()) << "still locked once the screens are gone";
    EXPECT_TRUE(Parts().PiggyObject->ActiveSelf()) << "forced until a screen opens on an empty stack";
    // Opening a screen while none is open ends the forcing. After closing it the piggy falls back
    // to its normal rule and is hidden.
    Main->OpenScreen<OtherScreen>(true);
    Main->CloseAll();
    EXPECT_FALSE(Parts().PiggyObject->ActiveSelf());
}

TEST_F(GuiActionBarTest, AnUnlockShowsAtTheNextCheckAFifthOfASecondAfterTheLast)
{
    TestTown& town = AddTown("Port.01_Meadowbay", 1, 4);
    Game->Port = town.Port.get();
    StartHud();
    // Ends right at a periodic check, so the unlock below comes just after it and has to wait
    // nearly the whole interval: 0.17 s is too early, 0.17 + 0.05 = 0.22 s is past it.
    RunFor(0.2, 0.01); // the first periodic check
    EXPECT_FALSE(Shown(Parts().Shop));
    Ostrel::Game::GameServices::Unlocks().SetShopUnlocked(true);
    RunFor(0.17, 0.01);
    EXPECT_FALSE(Shown(Parts().Shop)) << "not before 0.2 s";
    RunFor(0.05, 0.01);
    EXPECT_TRUE(Shown(Parts().Shop));
}

TEST_F(GuiActionBarTest, TheSpecialAdSlotShowsOncePrestigeReachesItsThresholdWhateverTheShop)
{
    StartHud();
    EXPECT_FALSE(Parts().AdSlot->ActiveSelf());
    // The shop is left locked on purpose: the slot must appear from prestige alone, which the two
    // checks below show together.
    User->SetPlayerPrestige(1000000);
    RunFor(0.25);
    EXPECT_FALSE(Ostrel::Game::GameServices::Unlocks().ShopUnlocked());
    EXPECT_TRUE(Parts().AdSlot->ActiveSelf());
}

TEST_F(GuiActionBarTest, ALockedMapOpensItsPopupAndAnOpenOneSwitchesRegions)
{
    StartHud();
    ActionBar().ShowMap();
    EXPECT_NE(dynamic_cast<Ostrel::Game::GuiMapLockedPopup*>(Main->Top()), nullptr);
    // A tap on the locked map opens the popup and must not start a region switch as well.
    EXPECT_EQ(Game->Switches, 0);
    Main->CloseAll();
    Ostrel::Game::GameServices::Unlocks().SetMapUnlocked(true);
    // Gives the bar a periodic check after the unlock before the map is tapped again.
    RunFor(0.25);
    ActionBar().ShowMap();
    EXPECT_EQ(Main->Top(), nullptr);
    EXPECT_EQ(Game->Switches, 1);
}

// Active docks of a town and whether its scroll buttons show.
struct ScrollCase
{
    std::string name;
    int32_t activeDocks;
    bool shown;
};

class ScrollButtonsTest : public GuiActionBarTest, public testing::WithParamInterface<ScrollCase>
{
};

TEST_P(ScrollButtonsTest, ATownShowsItsScrollButtonsFromFourActiveDocks)
{
    TestTown& town = AddTown("Port.01_Meadowbay", 1, GetParam().activeDocks);
    // Makes sure the town really has the wanted number of active docks; otherwise a wrong setup
    // could pass for a wrong button rule.
    ASSERT_EQ(town.Port->ActiveDocks(), GetParam().activeDocks);
    Game->Port = town.Port.get();
    StartHud();
    RunFor(0.25);
    EXPECT_EQ(Shown(Parts().ScrollUp), GetParam().shown);
    EXPECT_EQ(Shown(Parts().ScrollDown), GetParam().shown);
}

// Three and four stand on both sides of the limit, and six shows that the buttons stay on above
// it.
INSTANTIATE_TEST_SUITE_P(Cases, ScrollButtonsTest,
                         testing::Values(ScrollCase{"ThreeDocks", 3, false}, ScrollCase{"FourDocks", 4, true},
                                         ScrollCase{"SixDocks", 6, true}),
                         UiTests::CaseName());

TEST_F(GuiActionBarTest, TheMapButtonsIconAndCaptionFollowTheRegionAndScrollUpAims550AboveTheProduction)
{
    TestTown& town = AddTown("Port.01_Meadowbay", 1, 5);
    Game->Port = town.Port.get();
    Game->Production = Engine::Vector3{-1000.0f, 20.0f, 0.0f};
    StartHud();
    EXPECT_EQ(Parts().MapText->ID(), 20000015);
    EXPECT_EQ(Parts().MapIcon->GetSprite()->Name(), "Art/Hud/Map");
    ActionBar().OnScrollUp();
    // The production stands at y = 20, so the target is 20 + 550 = 570, with x unchanged.
    EXPECT_THAT(Game->Scrolls, testing::ElementsAre(Engine::Vector3{-1000.0f, 570.0f, 0.0f}));

    Game->LowProduction = true;
    // Low production swaps the picture on the scroll-up button for a notification at the next
    // periodic check; the two are not shown together.
    RunFor(0.25);
    EXPECT_TRUE(Parts().ScrollUpNotification->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Parts().ScrollUpImage->GetGameObject().ActiveSelf());

    SwitchTo(HudRegionKind::WorldMap, "World", nullptr);
    // The button names the place it leads to, so caption and icon change with the region: the
    // map's in a town, the port's on the world map.
    EXPECT_EQ(Parts().MapText->ID(), 20000016);
    EXPECT_EQ(Parts().MapIcon->GetSprite()->Name(), "Art/Hud/Port");
    EXPECT_EQ(Game->MapActivations, 1);
    EXPECT_FALSE(Shown(Parts().ScrollUp));
    EXPECT_FALSE(Shown(Parts().ScrollDown));
    ActionBar().OnScrollUp();
    EXPECT_EQ(Game->Scrolls.size(), 1u) << "towns only";

    // Coming back must undo the map state: the town caption returns, and so does the scroll-up
    // button, as the town has five active docks.
    SwitchTo(HudRegionKind::Town, "Port.01_Meadowbay", town.Port.get());
    RunFor(0.25);
    EXPECT_EQ(Parts().MapText->ID(), 20000015);
    EXPECT_TRUE(Shown(Parts().ScrollUp));
}

TEST_F(GuiActionBarTest, TheMapMarkerFollowsTheCheckerInTownsAndIsOffOnTheMap)
{
    StartHud();
    // The marker flag stays set for the rest of the test, so it is the switch to the world map
    // that turns the marker off below, not a change in the checker.
    Game->Marker = true;
    RunFor(0.25);
    EXPECT_TRUE(Parts().MapNotify->ActiveSelf());
    SwitchTo(HudRegionKind::WorldMap, "World", nullptr);
    Frame();
    EXPECT_FALSE(Parts().MapNotify->ActiveSelf());
}

TEST_F(GuiActionBarTest, MiniGamesTakeTheHudAndOnlyTheTwoKnownOnesDo)
{
    StartHud();
    // 7 is neither of the known mini games. The call returns false and has to leave the HUD as it
    // was, or the player would face an empty screen with no bars.
    EXPECT_FALSE(Main->SwitchToMiniGame(static_cast<Ostrel::Game::E_MiniGame>(7)));
    EXPECT_TRUE(ActionBar().GetGameObject().ActiveSelf());
    EXPECT_TRUE(StatusBar().GetGameObject().ActiveSelf());
    EXPECT_TRUE(Main->SwitchToMiniGame(Ostrel::Game::E_MiniGame::Race));
    EXPECT_TRUE(Main->MiniGameRace()->ActiveSelf());
    EXPECT_FALSE(Main->MiniGameBattle()->ActiveSelf());
    EXPECT_FALSE(ActionBar().GetGameObject().ActiveSelf());
    EXPECT_FALSE(StatusBar().GetGameObject().ActiveSelf());
    // Leaving the mini game hides its object and brings back both bars that the switch had turned
    // off.
    Main->SwitchToDefaultMode();
    EXPECT_FALSE(Main->MiniGameRace()->ActiveSelf());
    EXPECT_TRUE(ActionBar().GetGameObject().ActiveSelf());
    EXPECT_TRUE(StatusBar().GetGameObject().ActiveSelf());
}

} // namespace HudTests
