// The chests of the running first town, played by taps through the real input: bronze and golden
// chests unlocked, two chests float in beside the docks with their buttons over them; a tap on the
// bronze chest's button opens the chest screen, the open button reveals its rewards, a watched local
// ad doubles them and OK claims them. The pictures (the buttons, the screen closed, revealed and
// doubled) are written to <build>/screens/; with MARIGOLD_WRITE_SCREENS set (to the source folder's
// docs/screens), there too.
#include "ScriptedPlayer.h"

#include "Features/Chests/ChestBuilders.h"
#include "Features/Chests/ChestManager.h"
#include "Features/Chests/ChestSpawnerUI.h"
#include "Features/Chests/GuiChestOpenScreen.h"
#include "Features/Rewards/RewardsChests.h"
#include "Features/Shop/GuiIAPShopScreen.h"
#include "Features/Shop/GuiShopItem.h"
#include "Features/Shop/ShopRules.h"
#include "Plugins/Ads/AdsManager.h"
#include "Port/GameCamera.h"
#include "Port/Life/ChestVisual.h"
#include "Port/Port.h"
#include "Port/Town.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "Simulation/Boosters/GeneralReward.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Meta/MetaFeatures.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Services/IChestManager.h"
#include "Simulation/Services/RecordingAnalytics.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "Simulation/Settings/ChestSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Rewards/GuiGeneralRewardItem.h"
#include "UI/GuiGame/Rewards/GuiItemReward.h"
#include "UI/GuiGame/Rewards/GuiRewardView.h"
#include "User/Components/UserData.h"
#include "User/RewardService.h"
#include "User/User.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Platform/AdsService.h"
#include "engine/Platform/LocalAds.h"
#include "engine/Render/Camera.h"
#include "support/WatchedAds.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;
using ChestVisual = Ostrel::Game::ChestVisual;

constexpr uint32_t TAP_RING_GOLD = 0xf7c948;
// The bronze chest's lid and its underside (the lid under Ink at 35 %).
constexpr uint32_t LID_COPPER = 0xc98b52;
constexpr uint32_t LID_COPPER_SHADED = 0x8f6c4f;

// A band of the drawn screen, in pixels from the top left.
struct LidBand
{
    int32_t x0, y0, x1, y1;
};

// Where an opened chest's lid stands and a closed one's dome does not reach on the chest screen:
// from a ninth to a fifth of the model's height below its top, over its middle two thirds.
LidBand LidBandOf(const GuiChestOpenScreen& screen)
{
    const auto* root = screen.GetParts().ChestRoot->GetGameObject().GetComponent<Engine::RectTransform>();
    const auto corners = root->WorldCorners();
    const float left = corners[0].x;
    const float width = corners[2].x - corners[0].x;
    const float top = float(Engine::Screen::Height()) - corners[2].y;
    const float height = corners[2].y - corners[0].y;
    return {int32_t(left + width / 6.0f), int32_t(top + height / 9.0f), int32_t(left + width * 5.0f / 6.0f),
            int32_t(top + height / 5.0f)};
}

class ChestGameTest : public ScriptedPlayerFixture
{
protected:
    void SetUp() override
    {
        ScriptedPlayerFixture::SetUp();
        PlayWithShippedScreens({true, false, true, false, true});
        TestSupport::InstallWatchedLocalAds();
    }
    void TearDown() override
    {
        AdsManager::Reset();
        Engine::AdsService::Reset();
        ScriptedPlayerFixture::TearDown();
    }

    // The game running with bronze and golden chests open in the first town, until both float
    // (bronze by the tutorial's step, with its coins first; golden as a later load opens it, so that
    // no tutorial artifact is drawn and the two share the first docks' slot).
    Town& PlayWithTwoChests()
    {
        Game& game = StartAndRun();
        Frames(10);
        Town& town = *game.ActiveTown();
        GameServices::Unlocks().SetBronzeChestsUnlocked(true);
        GameServices::Unlocks().SetGoldenChestsUnlocked(true);
        town.SimPort()->UnlockChest(ChestSettings::Rarity::BASIC, true);
        town.SimPort()->UnlockChest(ChestSettings::Rarity::EPIC, false);
        for (int32_t i = 0; i < 300 && !(Models(town).size() == 2 && Landed(town)); ++i)
            Frame();
        Frames(10);
        return town;
    }
    // The game running with only bronze chests open in the first town (golden chests still shut),
    // until the tutorial's bronze chest has come in (and, with landed, floats).
    Town& PlayWithABronzeChest(bool landed)
    {
        Game& game = StartAndRun();
        Frames(10);
        Town& town = *game.ActiveTown();
        GameServices::Unlocks().SetBronzeChestsUnlocked(true);
        town.SimPort()->UnlockChest(ChestSettings::Rarity::BASIC, true);
        for (int32_t i = 0; i < 300 && (Models(town).empty() || (landed && !Landed(town))); ++i)
            Frame();
        return town;
    }
    // Brings the chest into view and taps it; true when the chest screen opened.
    bool TapTheChest(ChestVisual& chest)
    {
        ScrollTo(chest.ActualPosition());
        Frames(5);
        Tap(OnScreen(chest.ActualPosition()));
        Frames(5);
        return ChestScreen() != nullptr;
    }
    static ::Statistics& Stats() { return GameServices::ActiveTownStatistics(); }
    static ChestVisualSpawner& Spawner(Town& town)
    {
        return *town.Port()->GetGameObject().GetComponentInChildren<ChestVisualSpawner>();
    }
    static const std::vector<ChestVisual*>& Models(Town& town) { return Spawner(town).ActiveChests(); }
    static bool Landed(Town& town)
    {
        return std::all_of(Models(town).begin(), Models(town).end(),
                           [](const ChestVisual* chest) { return chest->MoveFinished(); });
    }
    static ChestSpawnerUI& Buttons(Town& town)
    {
        auto* panel = town.Port()->GetGameObject().GetComponentInChildren<ChestSpawnerUI>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    static ChestVisual* ModelOf(Town& town, ChestSettings::Rarity rarity)
    {
        for (ChestVisual* chest : Models(town))
        {
            if (chest->Chest != nullptr && chest->Chest->Settings().ChestRarity == rarity)
                return chest;
        }
        return nullptr;
    }
    // The screen point of a world position under the game's camera (y down, as the pictures).
    static Engine::Vector2 OnScreen(Engine::Vector3 world)
    {
        const Engine::Vector3 at =
            Ostrel::Game::Game::Instance()->Camera()->ActiveCamera()->WorldToScreenPoint(world);
        return {at.x, at.y};
    }
    static GuiChestOpenScreen* ChestScreen() { return dynamic_cast<GuiChestOpenScreen*>(Main().Top()); }
    static UserData& Data() { return *Ostrel::Game::Game::User()->Get<UserData>(); }
    static double Coins() { return Data().SoftCurrency().Amount().ToDouble(); }
    // The coins of the chest's currency rewards.
    static double ChestCoins(const IChest& chest)
    {
        double coins = 0.0;
        for (const auto& reward : *chest.Rewards())
        {
            const GuiRewardView view = GuiRewardView::Of(reward.get());
            if (view.kind == GuiRewardView::Kind::Currency && view.currency.Type() == E_Currency::Soft)
                coins += view.currency.Amount().ToDouble();
        }
        return coins;
    }
    static const ChestManager::SpawnInfo& Schedule(Town& town, ChestSettings::Rarity rarity)
    {
        auto& manager = dynamic_cast<ChestManager&>(town.SimPort()->ChestManager());
        for (const ChestManager::SpawnInfo& info : manager.Schedule())
        {
            if (info.Settings->ChestRarity == rarity)
                return info;
        }
        ADD_FAILURE() << "no schedule of that rarity";
        return manager.Schedule().front();
    }
    // Plays until the screen's buttons after the reveal have come.
    void OpenOnTheScreen()
    {
        ASSERT_TRUE(TapShown("Open Button")) << Describe();
        for (int32_t i = 0;
             i < 200 && ChestScreen() != nullptr && ChestScreen()->State() != ChestOpenSteps::State::DONE;
             ++i)
            Frame();
        Frames(10);
    }
};

TEST_F(ChestGameTest, AChestTappedOpenedDoubledByAnAdAndClaimedByTaps)
{
    Town& town = PlayWithTwoChests();
    ASSERT_EQ(Models(town).size(), 2u) << "a bronze and a golden chest";
    ChestSpawnerUI& buttons = Buttons(town);
    ASSERT_EQ(buttons.Buttons().size(), 2u);
    const Engine::PixelImage floating = Draw("chest-buttons");
    for (ChestVisual* chest : Models(town))
    {
        Engine::Transform* button = buttons.FindButton(chest->Chest->ID());
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->GetGameObject().ActiveInHierarchy());
        const Engine::Vector2 model = OnScreen(chest->ActualPosition());
        const Engine::Vector2 over = OnScreen(button->Position());
        EXPECT_NEAR(over.x, model.x, 1.0f) << "the button lies over its chest";
        EXPECT_NEAR(over.y, model.y, 1.0f);
        ASSERT_GT(model.y, 80.0f);
        ASSERT_LT(model.y, 900.0f) << "the chests beside the first docks are in view";
        const auto x = int32_t(model.x);
        const auto y = int32_t(960.0f - model.y);
        EXPECT_GT(Count(floating, x - 60, y - 60, x + 60, y + 60, TAP_RING_GOLD, 30), 40) << "its ring";
    }
    // The two came in together beside the unbuilt first dock: their buttons do not cover each other.
    const Engine::Vector2 first = OnScreen(Models(town)[0]->ActualPosition());
    const Engine::Vector2 second = OnScreen(Models(town)[1]->ActualPosition());
    const float pixelsPerUnit = OnScreen({100.0f, 0.0f, 0.0f}).x / 100.0f - OnScreen({}).x / 100.0f;
    const Engine::Vector2 button = ChestBuilders::BUTTON_SIZE * pixelsPerUnit;
    EXPECT_TRUE(std::abs(first.x - second.x) >= button.x || std::abs(first.y - second.y) >= button.y)
        << "chests at " << first.x << ", " << first.y << " and " << second.x << ", " << second.y
        << " with buttons of " << button.x << " x " << button.y << " pixels";

    ChestVisual* bronze = ModelOf(town, ChestSettings::Rarity::BASIC);
    ASSERT_NE(bronze, nullptr);
    IChest& chest = *bronze->Chest;
    ASSERT_EQ(chest.Settings().ID.ToString(), "Chest.Bronze");
    Tap(OnScreen(bronze->ActualPosition()));
    Frames(5);
    GuiChestOpenScreen* screen = ChestScreen();
    ASSERT_NE(screen, nullptr) << Describe();
    EXPECT_EQ(screen->Chest(), &chest);
    EXPECT_EQ(screen->ShownPanels(), 0);
    const Engine::PixelImage closed = Draw("chest-open-closed");

    OpenOnTheScreen();
    ASSERT_EQ(chest.Rewards()->size(), 2u);
    EXPECT_EQ(screen->ShownPanels(), 2) << "min(reward count, 3)";
    EXPECT_EQ(screen->PlayedClip(), 1);
    EXPECT_TRUE(bronze->Opened()) << "the model plays its end";
    ASSERT_TRUE(screen->GetParts().AdsButton->GetGameObject().ActiveInHierarchy());
    const double offered = ChestCoins(chest);
    ASSERT_GT(offered, 0.0) << "the tutorial chest's coins first";
    const Engine::PixelImage revealed = Draw("chest-open-revealed");
    // The opened chest is drawn with its lid swung back: above the closed lid's dome the lid's copper
    // (its rim and its shaded underside) shows, where the closed chest leaves the stage bare.
    ASSERT_EQ(screen->GetParts().ChestRoot->ChildCount(), 1u);
    const Engine::Transform& model = *screen->GetParts().ChestRoot->GetChild(0);
    ASSERT_NE(model.Find("Art"), nullptr);
    ASSERT_NE(model.Find("Open"), nullptr);
    EXPECT_FALSE(model.Find("Art")->GetGameObject().ActiveSelf()) << "the closed chest goes";
    EXPECT_TRUE(model.Find("Open")->GetGameObject().ActiveSelf()) << "the opened one comes";
    const LidBand lid = LidBandOf(*screen);
    const auto copper = [&](const Engine::PixelImage& image)
    {
        return Count(image, lid.x0, lid.y0, lid.x1, lid.y1, LID_COPPER, 20) +
               Count(image, lid.x0, lid.y0, lid.x1, lid.y1, LID_COPPER_SHADED, 20);
    };
    EXPECT_LT(copper(closed), 40) << "the closed chest's dome stays below the band";
    EXPECT_GT(copper(revealed), (lid.x1 - lid.x0) * (lid.y1 - lid.y0) / 3) << "the lid stands open";

    ASSERT_TRUE(TapShown("Ads Button")) << Describe();
    for (int32_t i = 0; i < 300 && !screen->GetParts().OkNoAdsButton->GetGameObject().ActiveInHierarchy();
         ++i)
        Frame();
    Frames(20);
    const double doubled = ChestCoins(chest);
    EXPECT_NEAR(doubled, offered * screen->AdsMultiplier(), offered * 0.05) << "doubled, then valued again";
    Draw("chest-open-doubled");

    const double before = Coins();
    const Ostrel::Shared::DateTime claimedAt = Now;
    const auto analytics = std::make_shared<RecordingAnalytics>();
    GameServices::SetAnalytics(analytics);
    ASSERT_TRUE(TapShown("Ok No Ads")) << Describe();
    // A second quick tap on the same place claims nothing more.
    EXPECT_FALSE(TapShown("Ok No Ads")) << "disabled at the first press";
    screen->OnClaim();
    Frames(20);
    EXPECT_EQ(ChestScreen(), nullptr) << "closed after the claim";
    EXPECT_NEAR(Coins(), before + doubled, doubled * 0.05 + 1.0);
    // The coins are paid with the chest kind's settings id as their source.
    const auto earned = analytics->EventsNamed("EarnCurrency");
    const RecordingAnalytics::Event* paid = nullptr;
    for (const RecordingAnalytics::Event& event : earned)
    {
        if (event.Change.Type() == E_Currency::Soft &&
            std::abs(event.Change.Amount().ToDouble() - doubled) <= doubled * 0.05 + 1.0)
            paid = &event;
    }
    ASSERT_NE(paid, nullptr) << "the doubled coins earned";
    EXPECT_EQ(paid->Text1, "Chest.Bronze");
    Frames(5);
    EXPECT_EQ(ModelOf(town, ChestSettings::Rarity::BASIC), nullptr) << "the chest is gone";
    const ChestManager::SpawnInfo& next = Schedule(town, ChestSettings::Rarity::BASIC);
    EXPECT_EQ(next.ActiveChests, 0);
    EXPECT_GT(next.NextSpawn, claimedAt) << "the next one is scheduled";
    const Ostrel::Shared::DateTime scheduled = next.NextSpawn;

    Quit();
    Restart();
    Game& again = StartAndRun();
    Frames(5);
    // The record keeps whole seconds.
    const Ostrel::Shared::DateTime restored =
        Schedule(*again.ActiveTown(), ChestSettings::Rarity::BASIC).NextSpawn;
    EXPECT_NEAR(double(restored.Ticks() - scheduled.Ticks()) / 1e7, 0.0, 1.0)
        << "a restart keeps the schedule";
}

// The chest screen is opened again for the port's second chest: its claim button takes taps
// again after the first chest's claim disabled it.
TEST_F(ChestGameTest, TheSecondChestOfASessionIsClaimedByItsOwnTap)
{
    Town& town = PlayWithTwoChests();
    for (const ChestSettings::Rarity rarity : {ChestSettings::Rarity::BASIC, ChestSettings::Rarity::EPIC})
    {
        ChestVisual* model = ModelOf(town, rarity);
        ASSERT_NE(model, nullptr);
        Tap(OnScreen(model->ActualPosition()));
        Frames(5);
        GuiChestOpenScreen* screen = ChestScreen();
        ASSERT_NE(screen, nullptr) << Describe();
        OpenOnTheScreen();
        ASSERT_TRUE(TapShown("Ok Button") || TapShown("Ok No Ads")) << Describe();
        Frames(20);
        EXPECT_EQ(ChestScreen(), nullptr) << "closed after the claim";
        Frames(5);
        EXPECT_EQ(ModelOf(town, rarity), nullptr) << "the chest is gone";
    }
}

TEST_F(ChestGameTest, TheShopsFreeChestOpensOnTheChestScreenAndPaysTheFirstTown)
{
    Town& town = PlayWithTwoChests();
    const double before = Coins();
    // The shop's free chest, for a watched ad.
    ASSERT_TRUE(TapShown("Hard Cash")) << Describe();
    Frames(15);
    GuiShopItem* free = nullptr;
    for (IAPSettings::ECategory category : ShopRules::CATEGORIES)
    {
        for (GuiShopItem* item : Main().FindScreen<GuiIAPShopScreen>()->ShopItems(category))
        {
            if (item->Settings()->ID.ToString() == "IAP.FreeChest")
                free = item;
        }
    }
    ASSERT_NE(free, nullptr);
    Main().FindScreen<GuiIAPShopScreen>()->ScrollToCategory(free->Settings()->Category);
    Frames(10);
    bool tapped = false;
    for (const Shown& button : ShownButtons())
    {
        if (!tapped && button.Object == &free->GetParts().BuyButton->GetGameObject())
        {
            Tap(button.At);
            tapped = true;
        }
    }
    ASSERT_TRUE(tapped) << Describe();
    for (int32_t i = 0; i < 300 && ChestScreen() == nullptr; ++i)
        Frame();
    ASSERT_NE(ChestScreen(), nullptr) << Describe();
    EXPECT_GT(Data().Shop().TimeToFreeChestAvailability(), 0) << "taken once its chest is shown";
    GuiChestOpenScreen* screen = ChestScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(RewardChests::Open(ChestSettings::FREE_CHEST, {})) << "one chest screen at a time";
    OpenOnTheScreen();
    EXPECT_EQ(screen->ShownPanels(), 1);
    EXPECT_EQ(screen->PlayedClip(), 0);
    EXPECT_FALSE(screen->GetParts().AdsButton->GetGameObject().ActiveInHierarchy()) << "a free chest";
    EXPECT_FALSE(screen->GetParts().OkButton->GetGameObject().ActiveInHierarchy());
    ASSERT_TRUE(TapShown("Ok No Ads")) << Describe();
    Frames(20);
    EXPECT_EQ(ChestScreen(), nullptr);
    EXPECT_GE(Coins(), before);
    EXPECT_EQ(Models(town).size(), 2u) << "the port's chests stay";
}

TEST_F(ChestGameTest, ADeclinedGemDoublingKeepsTheGemsAndTheChestCanStillBeClaimed)
{
    Town& town = PlayWithTwoChests();
    ChestVisual* golden = ModelOf(town, ChestSettings::Rarity::EPIC);
    ASSERT_NE(golden, nullptr) << "the port's golden chest";
    IChest& chest = *golden->Chest;
    Tap(OnScreen(golden->ActualPosition()));
    Frames(5);
    GuiChestOpenScreen* screen = ChestScreen();
    ASSERT_NE(screen, nullptr) << Describe();
    OpenOnTheScreen();
    EXPECT_EQ(screen->ShownPanels(), std::min<int32_t>(int32_t(chest.Rewards()->size()), 3));
    const double gems = Data().HardCurrency().Amount().ToDouble();
    const double offered = ChestCoins(chest);
    ASSERT_TRUE(TapShown("Premium Button")) << Describe();
    Frames(5);
    ASSERT_NE(Main().Top(), screen) << "the confirmation (or the offer) is over the chest";
    ASSERT_TRUE(TapShown("Close", 1.0 / 30.0, "SpendGemConfirmPopup")) << Describe();
    Frames(10);
    ASSERT_EQ(ChestScreen(), screen) << (Main().Top() != nullptr ? Main().Top()->GetGameObject().Name()
                                                                 : "none")
                                     << Describe();
    EXPECT_EQ(Data().HardCurrency().Amount().ToDouble(), gems) << "nothing spent";
    EXPECT_EQ(ChestCoins(chest), offered) << "the contents as they were";
    EXPECT_TRUE(screen->GetParts().OkButton->GetGameObject().ActiveInHierarchy()) << "the claim is back";
    ASSERT_TRUE(TapShown("Ok Button")) << Describe();
    Frames(20);
    EXPECT_EQ(ChestScreen(), nullptr);
    EXPECT_EQ(ModelOf(town, ChestSettings::Rarity::EPIC), nullptr) << "claimed";
}

TEST_F(ChestGameTest, ARaceChestsCallbackRunsOnceBeforeItsClaim)
{
    PlayWithTwoChests();
    int32_t calls = 0;
    double coinsAtCall = -1.0;
    ASSERT_TRUE(RewardChests::Open(ChestSettings::RACE_CHEST[0],
                                   [&]
                                   {
                                       ++calls;
                                       coinsAtCall = Coins();
                                   }));
    Frames(3);
    GuiChestOpenScreen* screen = ChestScreen();
    ASSERT_NE(screen, nullptr);
    const double before = Coins();
    OpenOnTheScreen();
    const double prize = ChestCoins(*screen->Chest());
    ASSERT_TRUE(screen->GetParts().OkNoAdsButton->GetGameObject().ActiveInHierarchy())
        << "no doubling offered";
    screen->OnClaim();
    screen->OnClaim();
    Frames(20);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(coinsAtCall, before) << "before the claim";
    EXPECT_NEAR(Coins(), before + prize, prize * 0.05 + 1.0) << "granted once";
    EXPECT_FALSE(RewardChests::Open(Ostrel::Shared::SettingsID("Chest.None"), [&] { ++calls; }));
    EXPECT_EQ(calls, 1) << "an unknown kind opens nothing";
}

TEST_F(ChestGameTest, ATappedButtonHidesAtOnceAlsoWhenTheScreenCannotOpen)
{
    Town& town = PlayWithTwoChests();
    ChestSpawnerUI& buttons = Buttons(town);
    ChestVisual* golden = ModelOf(town, ChestSettings::Rarity::EPIC);
    ASSERT_NE(golden, nullptr);
    // A chest screen is open already: the tap opens nothing.
    ASSERT_TRUE(RewardChests::Open(ChestSettings::FREE_CHEST, {}));
    Frames(2);
    GuiChestOpenScreen* screen = ChestScreen();
    ASSERT_NE(screen, nullptr);
    const int32_t id = golden->Chest->ID();
    buttons.OnChestClicked(id);
    EXPECT_FALSE(buttons.FindButton(id)->GetGameObject().ActiveSelf()) << "hidden at once";
    EXPECT_EQ(ChestScreen(), screen);
    EXPECT_NE(screen->Chest(), golden->Chest) << "the open screen keeps its chest";
}

// Opening a chest whose model still sails in counts it as opened on the sea, once, and the model
// lands at once; a chest already floating is not counted.
struct OnSeaCase
{
    const char* Name;
    bool Landed;
    int64_t Counted;
};

class ChestOnSeaTest : public ChestGameTest, public testing::WithParamInterface<OnSeaCase>
{
};

TEST_P(ChestOnSeaTest, OpeningTheChestCountsChestOpenedOnSeaOnlyWhileItSailsIn)
{
    Town& town = PlayWithABronzeChest(GetParam().Landed);
    ASSERT_EQ(Models(town).size(), 1u);
    ChestVisual& chest = *Models(town)[0];
    ASSERT_EQ(chest.MoveFinished(), GetParam().Landed);
    const int64_t before = Stats().ChestOpenedOnSea.Value();
    // The chest's own button (a sailing chest is still left of the screen).
    Buttons(town).OnChestClicked(chest.Chest->ID());
    Frames(2);
    ASSERT_NE(ChestScreen(), nullptr) << Describe();
    ASSERT_EQ(chest.MoveFinished(), GetParam().Landed) << "opened before it lands";
    OpenOnTheScreen();
    EXPECT_EQ(Stats().ChestOpenedOnSea.Value(), before + GetParam().Counted);
    EXPECT_TRUE(chest.Opened());
    EXPECT_TRUE(chest.MoveFinished()) << "told to finish";
    EXPECT_FALSE(IsShown("Open Button")) << "no second opening";
    ASSERT_TRUE(TapShown("Ok No Ads")) << Describe();
    Frames(20);
    EXPECT_EQ(ChestScreen(), nullptr);
    EXPECT_EQ(Stats().ChestOpenedOnSea.Value(), before + GetParam().Counted) << "counted once";
}

INSTANTIATE_TEST_SUITE_P(Arrival, ChestOnSeaTest,
                         testing::Values(OnSeaCase{"StillSailingIn", false, 1},
                                         OnSeaCase{"Floating", true, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Golden chests still shut: a bronze chest, whose kind offers both doublings, shows only OK without
// ads after the reveal, and pays its coins once, undoubled.
TEST_F(ChestGameTest, BeforeGoldenChestsOpenABronzeChestOffersOnlyOkWithoutAds)
{
    Town& town = PlayWithABronzeChest(true);
    ASSERT_FALSE(GameServices::Unlocks().GoldenChestsUnlocked());
    ChestVisual* bronze = ModelOf(town, ChestSettings::Rarity::BASIC);
    ASSERT_NE(bronze, nullptr);
    IChest& chest = *bronze->Chest;
    ASSERT_TRUE(TapTheChest(*bronze)) << Describe();
    GuiChestOpenScreen* screen = ChestScreen();
    EXPECT_EQ(screen->Chest(), &chest);
    EXPECT_GT(screen->AdsMultiplier(), 1) << "the kind has an ad doubling";
    EXPECT_GT(screen->PremiumMultiplier(), 1) << "and a gem doubling";
    OpenOnTheScreen();
    const GuiChestOpenScreen::Parts& parts = screen->GetParts();
    EXPECT_TRUE(parts.OkNoAdsButton->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(parts.OkButton->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(parts.AdsButton->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(parts.PremiumButton->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(TapShown("Ads Button"));
    EXPECT_FALSE(TapShown("Premium Button"));
    const double offered = ChestCoins(chest);
    ASSERT_GT(offered, 0.0);
    const double before = Coins();
    const int64_t doublings = Stats().ChestRewardMupliplied.Value();
    ASSERT_TRUE(TapShown("Ok No Ads")) << Describe();
    Frames(20);
    EXPECT_EQ(ChestScreen(), nullptr);
    EXPECT_NEAR(Coins(), before + offered, offered * 0.05 + 1.0) << "paid once, not doubled";
    EXPECT_EQ(Stats().ChestRewardMupliplied.Value(), doublings);
}

// The tutorial's golden chest in the running game: its first reward is a new rank-1 dock artifact
// from the game's artifact inventory, the player's once the chest is claimed on its screen.
TEST_F(ChestGameTest, AGoldenTutorialChestHoldsARankOneDockArtifactFirstThatTheClaimGives)
{
    Game& game = StartAndRun();
    Frames(10);
    Town& town = *game.ActiveTown();
    GameServices::Unlocks().SetGoldenChestsUnlocked(true);
    town.SimPort()->UnlockChest(ChestSettings::Rarity::EPIC, true);
    for (int32_t i = 0; i < 300 && !(Models(town).size() == 1 && Landed(town)); ++i)
        Frame();
    ASSERT_EQ(town.SimPort()->AvailableChests().size(), 1u);
    IChest& chest = *town.SimPort()->AvailableChests()[0];
    ASSERT_EQ(chest.Settings().ChestRarity, ChestSettings::Rarity::EPIC);
    ASSERT_FALSE(chest.Rewards()->empty());
    EXPECT_LE(chest.Rewards()->size(), size_t(chest.Settings().RewardCount));
    const auto* first = dynamic_cast<const RewardArtifact*>(chest.Rewards()->front().get());
    ASSERT_NE(first, nullptr) << "the tutorial artifact first";
    ASSERT_NE(first->Artifact(), nullptr);
    const IArtifact& artifact = *first->Artifact();
    EXPECT_EQ(artifact.Rank(), 1);
    ASSERT_NE(artifact.Settings(), nullptr);
    EXPECT_EQ(artifact.Settings()->Assignment, AssignmentType::Dock);
    EXPECT_FALSE(artifact.IsRegistered()) << "not the player's before the claim";
    const ArtifactSettings* kind = artifact.Settings();
    IArtifactManager& artifacts = *game.ArtifactManager();
    const auto owned = [&]
    {
        int32_t count = 0;
        for (const IArtifact* each : artifacts.AvailableArtifacts())
            count += each->IsSameTypeAndRank(kind, 1) ? each->Count() : 0;
        return count;
    };
    const int32_t before = owned();

    ChestVisual* golden = ModelOf(town, ChestSettings::Rarity::EPIC);
    ASSERT_NE(golden, nullptr);
    ASSERT_TRUE(TapTheChest(*golden)) << Describe();
    OpenOnTheScreen();
    GuiChestOpenScreen* screen = ChestScreen();
    ASSERT_NE(screen, nullptr);
    const GuiItemReward::Children& panel = screen->GetParts().Items[0]->GetChildren();
    ASSERT_NE(panel.Item, nullptr);
    EXPECT_TRUE(panel.Item->GetGameObject().ActiveInHierarchy()) << "the first panel shows the artifact";
    ASSERT_TRUE(TapShown("Ok Button") || TapShown("Ok No Ads")) << Describe();
    Frames(20);
    EXPECT_EQ(ChestScreen(), nullptr);
    EXPECT_EQ(owned(), before + 1) << "the artifact is the player's";
}

// The doubling's display on the game's frame clock: the new values come 0.5 s after the ad paid,
// OK without ads 0.5 s after them, and the screen closes 0.4 s after OK; at 30 and at 10 frames a
// second (each moment within one frame).
struct FrameRateCase
{
    const char* Name;
    double Frame;
};

class ChestDoublingTimesTest : public ChestGameTest, public testing::WithParamInterface<FrameRateCase>
{
};

TEST_P(ChestDoublingTimesTest, TheNewValuesThenOkWithoutAdsThenTheCloseComeOnTime)
{
    Town& town = PlayWithTwoChests();
    ChestVisual* bronze = ModelOf(town, ChestSettings::Rarity::BASIC);
    ASSERT_NE(bronze, nullptr);
    IChest& chest = *bronze->Chest;
    ASSERT_TRUE(TapTheChest(*bronze)) << Describe();
    GuiChestOpenScreen* screen = ChestScreen();
    OpenOnTheScreen();
    GuiGeneralRewardItem* coins = screen->GetParts().Items[0]->GetChildren().SoftMoney;
    ASSERT_NE(coins, nullptr);
    ASSERT_TRUE(coins->GetGameObject().ActiveInHierarchy()) << "the tutorial coins first";
    // The first display keeps the shown value as the count-up's start.
    const LargeNumber shown = coins->OrigValueL();
    ASSERT_GT(shown.ToDouble(), 0.0);
    const LargeNumber target = coins->NewValueL();
    const int64_t doublings = Stats().ChestRewardMupliplied.Value();
    ASSERT_TRUE(TapShown("Ads Button")) << Describe();

    const double dt = GetParam().Frame;
    double t = 0.0;
    double paidAt = -1.0;
    double valuesAt = -1.0;
    double okAt = -1.0;
    for (int32_t i = 0; i < 2000 && okAt < 0.0; ++i)
    {
        Frame(dt);
        t += dt;
        if (paidAt < 0.0 && Stats().ChestRewardMupliplied.Value() > doublings)
            paidAt = t;
        if (valuesAt < 0.0 && coins->NewValueL() != target)
            valuesAt = t;
        if (okAt < 0.0 && screen->GetParts().OkNoAdsButton->GetGameObject().ActiveInHierarchy())
            okAt = t;
    }
    ASSERT_GE(paidAt, 0.0) << "the ad paid";
    ASSERT_GE(valuesAt, 0.0);
    ASSERT_GE(okAt, 0.0);
    EXPECT_NEAR(coins->NewValueL().ToDouble(), shown.ToDouble() * screen->AdsMultiplier(),
                shown.ToDouble() * 0.05)
        << "the doubled coins shown";
    EXPECT_TRUE(coins->CountingUp()) << "counted up from the old value";
    EXPECT_FALSE(screen->GetParts().OkButton->GetGameObject().ActiveInHierarchy());

    const double before = Coins();
    ASSERT_TRUE(TapShown("Ok No Ads", dt)) << Describe();
    double claimedAt = -1.0;
    double closedAt = -1.0;
    t = 0.0;
    for (int32_t i = 0; i < 200 && closedAt < 0.0; ++i)
    {
        if (claimedAt < 0.0 && Coins() > before + ChestCoins(chest) * 0.5)
            claimedAt = t;
        if (ChestScreen() == nullptr)
            closedAt = t;
        Frame(dt);
        t += dt;
    }
    ASSERT_GE(claimedAt, 0.0) << "OK claimed";
    ASSERT_GE(closedAt, 0.0) << "the screen closed";

    const struct
    {
        const char* What;
        double Seconds;
        double Expected;
    } moments[] = {
        {"the new values after the ad paid", valuesAt - paidAt, GuiChestOpenScreen::CHANGE_DELAY},
        {"OK without ads after the new values", okAt - valuesAt, GuiChestOpenScreen::CHANGE_DELAY},
        {"the close after OK", closedAt - claimedAt, GuiChestOpenScreen::CLOSE_DELAY},
    };
    for (const auto& moment : moments)
        EXPECT_NEAR(moment.Seconds, moment.Expected, dt * 1.01) << moment.What;
    EXPECT_DOUBLE_EQ(GuiChestOpenScreen::CHANGE_DELAY, 0.5);
    EXPECT_DOUBLE_EQ(GuiChestOpenScreen::CLOSE_DELAY, 0.4f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ChestDoublingTimesTest,
                         testing::Values(FrameRateCase{"ThirtyFramesASecond", 1.0 / 30.0},
                                         FrameRateCase{"TenFramesASecond", 0.1}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The shop's free chest taken while the second town is the active one: its production coins are
// valued on the first town's income and paid by the first town's chest manager.
TEST_F(ChestGameTest, ARewardChestOpenedInAnotherTownIsValuedAndPaidForTheFirstTown)
{
    Game& game = StartAndRun();
    Frames(10);
    ASSERT_GE(game.Towns().size(), 2u);
    Town& first = *game.Towns()[0];
    Town& second = *game.Towns()[1];
    ASSERT_EQ(game.ActiveTown(), &first);
    // The free chest holds only its production coins.
    GeneralRewardDefinition production;
    production.PortProduction = 120.0f;
    GameSettings::Instance()->Chests->Get(ChestSettings::FREE_CHEST)->Rewards = {production};
    ASSERT_TRUE(game.ShowPort(second.ID()));
    Frames(10);
    ASSERT_EQ(game.ActiveTown(), &second);
    const auto worth = [&](Town& town)
    {
        const auto reward = RewardService::Current().Create(production, town.SimPort());
        return dynamic_cast<const RewardCurrency&>(*reward).Currency().Amount().ToDouble();
    };
    const double firstWorth = worth(first);
    ASSERT_GT(firstWorth, 0.0);
    ASSERT_NE(firstWorth, worth(second)) << "the towns' incomes tell the two apart";

    const double before = Coins();
    ASSERT_TRUE(RewardChests::Open(ChestSettings::FREE_CHEST, {}));
    Frames(3);
    GuiChestOpenScreen* screen = ChestScreen();
    ASSERT_NE(screen, nullptr) << Describe();
    OpenOnTheScreen();
    const double offered = ChestCoins(*screen->Chest());
    EXPECT_NEAR(offered, worth(first), firstWorth * 0.01) << "valued on the first town's income";
    ASSERT_TRUE(TapShown("Ok No Ads")) << Describe();
    Frames(20);
    EXPECT_EQ(ChestScreen(), nullptr);
    EXPECT_NEAR(Coins() - before, worth(first), firstWorth * 0.05 + 1.0) << "paid as valued";
    for (const std::string& problem : Problems)
        EXPECT_EQ(problem.find("ChestManager"), std::string::npos) << problem;
}

// Many chests at once: a scripted manager gives every town nine chests of the free kind.
class ManyChests final : public IChestManager
{
public:
    explicit ManyChests(const ChestSettings& kind)
    {
        for (int32_t id = 1; id <= COUNT; ++id)
            m_Chests.push_back(std::make_unique<Chest>(kind, id));
        for (const auto& chest : m_Chests)
            m_List.push_back(chest.get());
    }
    static constexpr int32_t COUNT = 9;
    void GameStart() override {}
    void GameUpdate(float) override {}
    void UnlockChest(ChestSettings::Rarity, bool) override {}
    void ClaimChest(IChest& chest, CurrencyClaim, SimPort&) override
    {
        m_List.erase(std::remove(m_List.begin(), m_List.end(), &chest), m_List.end());
    }
    IChest* GenerateNewRewardChest(const ChestSettings&) override { return nullptr; }
    const std::vector<IChest*>& AvailableChests() const override { return m_List; }

private:
    class Chest final : public IChest
    {
    public:
        Chest(const ChestSettings& kind, int32_t id) : m_Kind(kind), m_ID(id) {}
        const ChestSettings& Settings() const override { return m_Kind; }
        int32_t ID() const override { return m_ID; }

    private:
        const ChestSettings& m_Kind;
        int32_t m_ID;
    };
    std::vector<std::unique_ptr<Chest>> m_Chests;
    std::vector<IChest*> m_List;
};

class ManyChestsPart final : public IGamePart
{
public:
    ManyChestsPart()
    {
        MetaFeatures::SetChestManagerFactory(
            [](DataTown&, SimPort&) -> std::unique_ptr<IChestManager>
            {
                const ChestSettings* kind = GameSettings::Instance()->Chests->Get(ChestSettings::FREE_CHEST);
                return kind != nullptr ? std::make_unique<ManyChests>(*kind) : nullptr;
            });
    }
    ~ManyChestsPart() override { MetaFeatures::Reset(); }
};

class ChestButtonsTest : public ScriptedPlayerFixture
{
protected:
    void SetUp() override
    {
        ScriptedPlayerFixture::SetUp();
        AdjustParts = [](GameSubsystems& subsystems) {
            subsystems.Replace("Chests",
                               [](const GamePartContext&) { return std::make_unique<ManyChestsPart>(); });
        };
        PlayWithShippedScreens(Parts);
    }
};

TEST_F(ChestButtonsTest, MoreThanSevenChestsGetMoreButtonsAndAClaimedChestsButtonGoesBackToTheSpares)
{
    Game& game = StartAndRun();
    Frames(60);
    Town& town = *game.ActiveTown();
    auto* spawner = town.Port()->GetGameObject().GetComponentInChildren<ChestVisualSpawner>();
    auto* buttons = town.Port()->GetGameObject().GetComponentInChildren<ChestSpawnerUI>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(buttons, nullptr);
    ASSERT_EQ(spawner->ActiveChests().size(), size_t(ManyChests::COUNT));
    ASSERT_EQ(buttons->Buttons().size(), size_t(ManyChests::COUNT)) << "two made beyond the seven";
    EXPECT_EQ(buttons->SpareButtons(), 0u);
    for (const ChestVisual* chest : spawner->ActiveChests())
        EXPECT_NE(buttons->FindButton(chest->Chest->ID()), nullptr);

    town.SimPort()->ClaimChest(*town.SimPort()->AvailableChests().front(), {});
    Frames(3);
    EXPECT_EQ(buttons->Buttons().size(), size_t(ManyChests::COUNT - 1));
    EXPECT_EQ(buttons->SpareButtons(), 1u);
    EXPECT_EQ(buttons->FindButton(1), nullptr) << "the claimed chest's button is released";
}

} // namespace
} // namespace GameTests
