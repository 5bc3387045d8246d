// The second town bought from the world map and entered, by taps alone, as a player would: the HUD's
// map button, the locked town's marker, the unlock screen's buy button, the marker again, the welcome
// screen's claim. The player has earned the stars and coins the town asks for; a player short of
// coins is refused and keeps everything. The foundry's marker shows its lock, then its opening gift
// once.
#include "GameFixture.h"
#include "TownLayout.h"

#include "Features/Artifacts/GuiItemMergeScreen.h"
#include "Port/Town.h"
#include "Port/WorldMap/WorldMap.h"
#include "Port/WorldMap/WorldMapScene.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Rewards/GuiRewardScreen.h"
#include "UI/GuiGame/Rewards/GuiUnlockScreens.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserRewards.h"
#include "User/Components/UserWorld.h"
#include "User/RewardService.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/ShownObjects.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"

#include <string>

namespace GameTests
{

using namespace Ostrel::Game;
using Ostrel::Shared::SettingsID;

// Fixture for taps on the real input path. The helpers turn a button path or a map point into a
// screen point and press there, so a covered, hidden or disabled target fails the test as it would
// fail a player.
class WorldMapUnlocksTest : public GameFixture
{
protected:
    // Used together with TapMarker(1), so it has to name the port whose pin position stands at
    // index 1.
    const SettingsID SECOND_TOWN{"Port.02_Seabrook"};

    void SetUp() override
    {
        GameFixture::SetUp();
        // Comes after the base set-up. The button paths in these tests, such as
        // GuiTownUnlockScreen/Panel/Buy, refer to objects inside those screens.
        PlayWithShippedScreens();
    }
    void TearDown() override
    {
        // Input is static state that outlives the fixture, so it is cleared here to keep a finger
        // of one test out of the next.
        Engine::Input::Reset();
        GameFixture::TearDown();
    }

    // The screen point of the first shown, interactable button whose path ends with name.
    static bool FindShown(const std::string& name, Engine::Vector2& at)
    {
        for (Engine::Canvas* canvas : Engine::Canvas::AllCanvases())
        {
            // The search below goes down from each root canvas through its children, so a nested
            // canvas needs no turn of its own.
            if (!canvas->IsRootCanvas())
                continue;
            for (Engine::Button* button : canvas->GetGameObject().GetComponentsInChildren<Engine::Button>())
            {
                if (!button->IsInteractable() || !button->GetGameObject().ActiveInHierarchy())
                    continue;
                auto* rect = button->GetGameObject().GetComponent<Engine::RectTransform>();
                std::string path = button->GetGameObject().Name();
                // Builds the path from the button upwards, putting each parent in front: "Buy",
                // then "Panel/Buy", then "GuiTownUnlockScreen/Panel/Buy", up to the root.
                for (const Engine::Transform* up = button->GetTransform().Parent(); up != nullptr;
                     up = up->Parent())
                    path = up->GetGameObject().Name() + "/" + path;
                // The length test has to come before the compare: the sizes are unsigned, and a
                // path shorter than name would wrap the start position to a huge value. The match
                // is by characters from the end, not by whole path segments, and the first hit
                // wins.
                if (rect == nullptr || path.size() < name.size() ||
                    path.compare(path.size() - name.size(), name.size(), name) != 0)
                    continue;
                // Corners 0 and 2 are diagonal opposites, so their average is the centre: (100,
                // 40) and (300, 100) give (200, 70).
                const auto corners = rect->WorldCorners();
                Engine::Vector3 centre{(corners[0].x + corners[2].x) * 0.5f,
                                       (corners[0].y + corners[2].y) * 0.5f, 0.0f};
                // With an event camera the corners are world positions and have to be projected.
                // Without one they are taken as screen points already.
                if (const Engine::Camera* camera = canvas->EventCamera())
                    centre = camera->WorldToScreenPoint(centre);
                at = {centre.x, centre.y};
                return true;
            }
        }
        // Nothing matched; at keeps the value it came with.
        return false;
    }

    // Press and release fall in separate frames, so the game sees the finger go down before it
    // sees it lift. The second frame lets the release be handled before the caller checks
    // anything.
    void TapAt(Engine::Vector2 at)
    {
        Engine::Input::FingerDown(0, at);
        Frame();
        Engine::Input::FingerUp(0, at);
        Frame();
    }
    // Taps the shown button; false when it is not shown.
    bool Tap(const std::string& name)
    {
        Engine::Vector2 at;
        if (!FindShown(name, at))
            return false;
        TapAt(at);
        return true;
    }
    // A map-local point on the map as it opens (centred on its first view).
    void TapOnMap(Engine::Vector2 at)
    {
        // FIRST_VIEW lies at screen point (270, 480) and one map unit covers half a pixel. A point
        // 100 units right of it and 60 below is tapped at (320, 450). This holds only while the
        // map has not been scrolled or zoomed since it opened.
        const Engine::Vector2 view = WorldMapScene::FIRST_VIEW;
        TapAt({270.0f + (at.x - view.x) * 0.5f, 480.0f + (at.y - view.y) * 0.5f});
    }
    // The marker of the port at that place in the port list.
    void TapMarker(size_t index) { TapOnMap(WorldMapScene::PIN_POSITIONS[index]); }

    // The live data by reference, so AddStars through it changes the running player. Game::User()
    // is dereferenced unchecked: call this only after StartAndRun.
    static UserData& Player() { return PlayerComponents::Parts(*Game::User())->Data; }
    // Whether the town's marker shows its padlock.
    static bool PadlockShown(const Game& game, const SettingsID& port)
    {
        for (const WorldMapPin* pin :
             game.WorldMap()->GetGameObject().GetComponentsInChildren<WorldMapPin>(true))
        {
            // A pin without a lock object counts as unlocked. ActiveInHierarchy also takes the
            // parents into account, so a lock under a hidden parent does not count as shown.
            if (pin->Port == port)
                return pin->Lock != nullptr && pin->Lock->ActiveInHierarchy();
        }
        // Returning false alone would let an EXPECT_FALSE pass for a town that has no marker at
        // all, so the missing marker is recorded as a failure of its own.
        ADD_FAILURE() << "no marker for " << port.ToString();
        return false;
    }
    static LargeNumber Coins(E_Currency kind)
    {
        // Any kind other than Hard reads the soft balance.
        return (kind == E_Currency::Hard ? Player().HardCurrency() : Player().SoftCurrency()).Amount();
    }
    // Null while no screen is open, which the tests use to check that a screen has closed.
    static GuiScreen* TopScreen() { return GuiGameMain::Instance()->Top(); }
    // The stars, coins and prestige (which opens the map) of a player ready for the second town,
    // as if earned in the first; short of the price by a coin unless enoughCoins.
    void EarnTheSecondTown(const Game& game, bool enoughCoins)
    {
        // Settings() is dereferenced unchecked, so the town has to be in the running game. The
        // tests read their prestige and coin baselines after this call, because it changes both.
        const PortSettings& second = *game.FindTown(SECOND_TOWN)->Settings();
        Player().AddStars(second.UnlockStars);
        // Tops the balance up to the exact price, whatever the player already holds. With a price
        // of 500 and 120 in hand it adds 380; without enoughCoins it adds 379 and leaves 499. A
        // purchase therefore leaves exactly zero.
        LargeNumber coins = second.UnlockCost.Amount() - Coins(E_Currency::Soft);
        if (!enoughCoins)
            coins -= LargeNumber(1);
        GameServices::User()->AddCurrency(Currency::Soft(coins), "Test");
        GameServices::User()->AddPrestige(GameSettings::Instance()->Generic->FameToUnlockMap, "Test");
        Frames(40); // the action bar looks at its unlocks now and then
    }
};

// The map as it first opens shows every marker whole between the status bar and the action bar:
// none lies under the HUD, where a tap would not reach it.
TEST_F(WorldMapUnlocksTest, TheFirstViewKeepsEveryMarkerClearOfTheHud)
{
    Game& game = StartAndRun();
    ASSERT_TRUE(game.ShowMap());
    Frames(10);
    // Taken after the map has opened, so that the markers are measured through the camera that
    // shows them.
    const Engine::Camera* camera = game.Camera()->ActiveCamera();
    ASSERT_NE(camera, nullptr);
    std::vector<ScreenBox> bars;
    for (const ScreenBox& box : TownLayout::Graphics(TownLayout::Overlays()))
    {
        if (Engine::ShownObjects::PathEndsWith(box.Path, "HUD/GuiStatusBar") ||
            Engine::ShownObjects::PathEndsWith(box.Path, "HUD/GuiActionBar/Background"))
            bars.push_back(box);
    }
    // Guards the overlap check below: if a bar were renamed and not found, there would be nothing
    // to overlap and the test would pass without testing.
    ASSERT_EQ(bars.size(), size_t(2));
    size_t markers = 0;
    for (const Engine::BoxCollider2D* collider :
         game.WorldMap()->GetGameObject().GetComponentsInChildren<Engine::BoxCollider2D>())
    {
        // Other colliders on the map are no markers. Counting them would spoil the total checked
        // at the end.
        if (collider->GetGameObject().GetComponent<WorldMapPin>() == nullptr &&
            collider->GetGameObject().GetComponent<WorldMapFoundryPin>() == nullptr)
            continue;
        ++markers;
        // Projects the collider through the map's camera, which puts it in the same screen space
        // as the HUD boxes.
        const ScreenBox marker = TownLayout::BoxOf(*collider, *camera);
        // Only the left and right edges are held against the screen; above and below, the test is
        // that no marker overlaps a bar.
        EXPECT_GE(marker.X0, 0.0f) << marker.Describe();
        EXPECT_LE(marker.X1, float(Engine::Screen::Width())) << marker.Describe();
        for (const ScreenBox& bar : bars)
            EXPECT_FALSE(marker.Overlaps(bar)) << marker.Describe() << " under " << bar.Describe();
    }
    // One marker for each port in the settings plus one for the foundry. The count also shows that
    // the loop really met the markers.
    EXPECT_EQ(markers, GameSettings::Instance()->Generic->PortsInGame.size() + 1)
        << "every town and the foundry";
}

// Follows one purchase through all its stages: locked marker, sale, unlocked marker, welcome,
// claim, and a second visit without a welcome.
TEST_F(WorldMapUnlocksTest, TheSecondTownIsBoughtFromItsMarkerWelcomesThePlayerAndOpens)
{
    Game& game = StartAndRun();
    Frames(10);
    EarnTheSecondTown(game, true);
    Town& second = *game.FindTown(SECOND_TOWN);
    ASSERT_FALSE(second.IsAvailable());
    // Both baselines are read after the stars, coins and prestige were handed out, so later
    // differences come from the purchase and the claim alone.
    const int64_t prestige = GameServices::User()->PlayerPrestige();
    const LargeNumber gems = Coins(E_Currency::Hard);

    ASSERT_TRUE(Tap("Map")) << "the HUD's map button";
    Frames(5);
    ASSERT_EQ(game.ActiveRegion(), game.WorldMap());
    EXPECT_TRUE(PadlockShown(game, SECOND_TOWN));
    EXPECT_FALSE(PadlockShown(game, SettingsID("Port.01_Meadowbay")));
    TapMarker(1);
    Frames(5);
    auto* unlock = dynamic_cast<GuiTownUnlockScreen*>(TopScreen());
    ASSERT_NE(unlock, nullptr) << "the locked town's marker offers it for sale";
    ASSERT_NE(unlock->Settings(), nullptr);
    EXPECT_EQ(unlock->Settings()->ID, SECOND_TOWN);
    EXPECT_EQ(game.ActiveRegion(), game.WorldMap()) << "a locked town is not entered";

    ASSERT_TRUE(Tap("GuiTownUnlockScreen/Panel/Buy")) << "the buy button, interactable with the price paid";
    Frames(5);
    EXPECT_EQ(TopScreen(), nullptr) << "the purchase closes the screen";
    EXPECT_TRUE(second.IsAvailable());
    // Zero is the exact result because the player was given the price and not a coin more.
    EXPECT_TRUE(Coins(E_Currency::Soft).IsZero()) << "the price was taken";
    // Measured before the town is entered. The same difference is compared again after the claim,
    // which shows that neither entering nor claiming adds prestige a second time.
    const int64_t gained = GameServices::User()->PlayerPrestige() - prestige;
    EXPECT_GT(gained, 0);
    EXPECT_EQ(game.ActiveRegion(), game.WorldMap());
    EXPECT_FALSE(PadlockShown(game, SECOND_TOWN)) << "the bought town's padlock goes";

    // The unlocked marker enters the town, which welcomes the player.
    TapMarker(1);
    Frames(5);
    EXPECT_EQ(game.ActiveTown(), &second);
    auto* welcome = dynamic_cast<GuiTownUnlockedScreen*>(TopScreen());
    ASSERT_NE(welcome, nullptr) << "the new town's welcome";
    ASSERT_TRUE(Tap("GuiTownUnlockedScreen/Panel/Claim"));
    // Checked right after the tap, before the welcome has closed: the gems are paid on the claim
    // and do not wait for the screen to go.
    EXPECT_EQ(Coins(E_Currency::Hard), gems + second.Settings()->WelcomeReward.Amount());
    EXPECT_TRUE(second.SaveLoadData()->UnlockRewardClaimed);
    Frames(20);
    EXPECT_EQ(TopScreen(), nullptr) << "the welcome closes half a second after the claim";
    EXPECT_EQ(GameServices::User()->PlayerPrestige() - prestige, gained) << "the prestige came once";

    // Back to the map and in again: no second welcome.
    ASSERT_TRUE(Tap("Map"));
    Frames(5);
    TapMarker(1);
    Frames(5);
    EXPECT_EQ(game.ActiveTown(), &second);
    EXPECT_EQ(TopScreen(), nullptr);
}

// One coin short is the tightest case: stars and prestige suffice, so the refusal can only come
// from the price.
TEST_F(WorldMapUnlocksTest, APlayerShortOfTheCoinsIsRefusedAndKeepsEverything)
{
    Game& game = StartAndRun();
    Frames(10);
    EarnTheSecondTown(game, false);
    const LargeNumber coins = Coins(E_Currency::Soft);
    const int64_t prestige = GameServices::User()->PlayerPrestige();
    ASSERT_TRUE(game.ShowMap());
    Frames(5);
    TapMarker(1);
    Frames(5);
    auto* unlock = dynamic_cast<GuiTownUnlockScreen*>(TopScreen());
    ASSERT_NE(unlock, nullptr);
    Engine::Vector2 at;
    // FindShown passes over buttons that are not interactable. The screen is known to be open, and
    // the purchase test taps this same path with success, so false means the button is disabled.
    EXPECT_FALSE(FindShown("GuiTownUnlockScreen/Panel/Buy", at)) << "the buy button takes no tap";
    unlock->OnBuy(); // a purchase that gets through all the same is refused by the spend flow
    Frames(5);
    // Compares the pointer, so a screen closed and replaced by another would not pass.
    EXPECT_EQ(TopScreen(), unlock) << "the screen stays as it was";
    EXPECT_FALSE(game.FindTown(SECOND_TOWN)->IsAvailable());
    EXPECT_EQ(Coins(E_Currency::Soft), coins);
    EXPECT_EQ(GameServices::User()->PlayerPrestige(), prestige);
}

// The inner block ends the life of the first run's game reference before Restart, so nothing from
// that run can be used in the second.
TEST_F(WorldMapUnlocksTest, TheUnlockSurvivesARestart)
{
    {
        Game& game = StartAndRun();
        Frames(10);
        EarnTheSecondTown(game, true);
        ASSERT_TRUE(game.ShowMap());
        Frames(5);
        TapMarker(1);
        Frames(5);
        ASSERT_TRUE(Tap("GuiTownUnlockScreen/Panel/Buy"));
        Frames(5);
        ASSERT_TRUE(game.FindTown(SECOND_TOWN)->IsAvailable());
        Quit();
    }
    Restart();
    Game& game = StartAndRun();
    Frames(5);
    // The second run earns and buys nothing, so the town can be open only through what the first
    // run saved.
    EXPECT_TRUE(game.FindTown(SECOND_TOWN)->IsAvailable());
}

TEST_F(WorldMapUnlocksTest, TheFoundryShowsItsLockThenItsGiftOnce)
{
    Game& game = StartAndRun();
    Frames(10);
    const GenericSettings& generic = *GameSettings::Instance()->Generic;
    ASSERT_TRUE(game.ShowMap());
    Frames(5);
    TapOnMap(WorldMapScene::FOUNDRY_POSITION);
    Frames(5);
    auto* locked = dynamic_cast<GuiFoundryUnlockScreen*>(TopScreen());
    ASSERT_NE(locked, nullptr) << "too few stars: the lock";
    // The lock screen has to be gone before the marker is tapped again; otherwise the check for
    // the gift would look at the old screen.
    ASSERT_TRUE(Tap("GuiFoundryUnlockScreen/Panel/Close"));
    Frames(5);
    ASSERT_EQ(TopScreen(), nullptr);

    Player().AddStars(generic.ItemMergeSetup->UnlockStars);
    // Read before the gift is claimed, as the baseline for the amount checked below.
    const LargeNumber coal = Player().CoalCurrency().Amount();
    TapOnMap(WorldMapScene::FOUNDRY_POSITION);
    Frames(5);
    auto* gift = dynamic_cast<GuiFoundryUnlockedScreen*>(TopScreen());
    ASSERT_NE(gift, nullptr) << "enough stars: the opening gift";
    EXPECT_EQ(gift->Reward().Type(), generic.ItemMergeSetup->UnlockReward.Type());
    ASSERT_TRUE(Tap("GuiFoundryUnlockedScreen/Panel/Claim"));
    Frames(5);
    ASSERT_NE(dynamic_cast<GuiItemMergeScreen*>(TopScreen()), nullptr) << "the foundry opens the frame after";
    // Closed so that the last tap reaches the map, and so that the merge screen found afterwards
    // is one which that tap opened.
    TopScreen()->Close();
    // Measures the gift on the coal balance, so this holds only while the configured reward is
    // coal.
    EXPECT_EQ(Player().CoalCurrency().Amount(), coal + generic.ItemMergeSetup->UnlockReward.Amount());
    EXPECT_TRUE(Game::User()->Get<UserWorld>()->Data().FoundryRewardClaimed);

    TapOnMap(WorldMapScene::FOUNDRY_POSITION);
    Frames(5);
    EXPECT_NE(dynamic_cast<GuiItemMergeScreen*>(TopScreen()), nullptr)
        << "the gift is given once, then the foundry";
}

TEST_F(WorldMapUnlocksTest, ARewardGrantedFromOutsideIsShownOnTheMapAndPaidOnItsClaim)
{
    Game& game = StartAndRun();
    Frames(10);
    auto collection = std::make_unique<UserRewards::Collection>();
    collection->ID = "gift-1";
    GeneralRewardDefinition gems;
    gems.Currency = Currency::Hard(LargeNumber(25));
    collection->Setup = {gems};
    // Turns the definitions into the reward objects that a claim pays out. One definition has to
    // give one reward, which the next line makes sure of.
    collection->Rewards = RewardService::CreateAll(collection->Setup, nullptr);
    ASSERT_EQ(collection->Rewards.size(), 1u);
    UserRewards& rewards = PlayerComponents::Parts(*Game::User())->Rewards;
    // The collection is moved away here and the local pointer is empty from now on, so the later
    // checks use the ID "gift-1".
    rewards.Add(std::move(collection));
    // Read after Add, so the 25 gems have to come from the claim. Had Add paid them, the balance
    // at the end would be 25 short of the expected sum.
    const LargeNumber before = Coins(E_Currency::Hard);

    ASSERT_TRUE(game.ShowMap());
    Frames(60); // the map looks for pending rewards a moment after it opens
    auto* screen = dynamic_cast<GuiRewardScreen*>(TopScreen());
    ASSERT_NE(screen, nullptr) << "the pending reward is shown";
    EXPECT_EQ(screen->ScrollHandler()->ActiveItems().size(), 1u);
    ASSERT_TRUE(Tap("GuiRewardScreen/Panel/Claim"));
    Frames(10);
    EXPECT_EQ(TopScreen(), nullptr);
    EXPECT_EQ(Coins(E_Currency::Hard), before + LargeNumber(25));
    // A claimed collection leaves the new ones, but its ID stays known as claimed.
    EXPECT_TRUE(rewards.New().empty());
    EXPECT_TRUE(rewards.IsClaimed("gift-1"));
}

} // namespace GameTests
