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
#include "Simulation/Meta/MetaFeatures.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/IChestManager.h"
#include "Simulation/Settings/ChestSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Rewards/GuiRewardView.h"
#include "User/Components/UserData.h"
#include "User/User.h"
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

    // The game running with bronze and golden chests open in the first town, until both float.
    Town& PlayWithTwoChests()
    {
        Game& game = StartAndRun();
        Frames(10);
        Town& town = *game.ActiveTown();
        GameServices::Unlocks().SetBronzeChestsUnlocked(true);
        GameServices::Unlocks().SetGoldenChestsUnlocked(true);
        town.SimPort()->UnlockChest(ChestSettings::Rarity::BASIC, true);
        town.SimPort()->UnlockChest(ChestSettings::Rarity::EPIC, true);
        for (int32_t i = 0; i < 300 && !(Models(town).size() == 2 && Landed(town)); ++i)
            Frame();
        Frames(10);
        return town;
    }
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
    Draw("chest-open-closed");

    OpenOnTheScreen();
    ASSERT_EQ(chest.Rewards()->size(), 2u);
    EXPECT_EQ(screen->ShownPanels(), 2) << "min(reward count, 3)";
    EXPECT_EQ(screen->PlayedClip(), 1);
    EXPECT_TRUE(bronze->Opened()) << "the model plays its end";
    ASSERT_TRUE(screen->GetParts().AdsButton->GetGameObject().ActiveInHierarchy());
    const double offered = ChestCoins(chest);
    ASSERT_GT(offered, 0.0) << "the tutorial chest's coins first";
    Draw("chest-open-revealed");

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
    ASSERT_TRUE(TapShown("Ok No Ads")) << Describe();
    // A second quick tap on the same place claims nothing more.
    EXPECT_FALSE(TapShown("Ok No Ads")) << "disabled at the first press";
    screen->OnClaim();
    Frames(20);
    EXPECT_EQ(ChestScreen(), nullptr) << "closed after the claim";
    EXPECT_NEAR(Coins(), before + doubled, doubled * 0.05 + 1.0);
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
