// The HUD over the first town as the running game shows it, drawn headless through the window's
// drawing path on a 540 x 960 screen: the root with its port scene, the panels over the town and
// the main GUI. One picture at the start of a game, one late in a game (many docks at work, boosters
// running, the next dock's price and an objective shown, large balances). Each picture is written
// to <build>/screens/; with MARIGOLD_WRITE_SCREENS set (to the source folder's docs/screens), there
// too.
#include "GameFixture.h"

#include "support/Screenshots.h"

#include "Port/Docks/DockVisual.h"
#include "Port/Port.h"
#include "Port/Town.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/BoosterManager.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Hud/GuiActionBar.h"
#include "UI/GuiGame/Hud/GuiBoosterBar.h"
#include "UI/GuiGame/Hud/GuiScreenScrollNotification.h"
#include "UI/GuiGame/Hud/GuiStatusBar.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Gui/Label.h"
#include "engine/Render/RenderDevice.h"

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

class HudScreenshotsTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        PlayWithShippedScreens({true, false, true});
    }
    // The first town far on: the farm, the stable and the first docks upgraded far, the player
    // rich and famous; written as the game saves it, so that the game starts with it.
    void WriteLateGame() const
    {
        User user(PlayerComponents::Set());
        UserWorld& world = *user.Get<UserWorld>();
        const GameSettings& settings = *GameSettings::Instance();
        const auto& first = settings.Generic->InitialPort;
        world.Contruct(first, 1);
        DataTown& town = world[first];
        town.Production.Level = 140;
        town.Stable.Level = 140;
        town.Port.InitDocks(settings.Ports->Get(first)->DockCount());
        for (int32_t i = 0; i < LATE_DOCKS; ++i)
        {
            town.Port.m_Docks[size_t(i)]->Level = 80 + 8 * i;
            town.Port.m_Docks[size_t(i)]->Status = DockStatus::ACTIVE;
        }
        // The next dock waits to be built: the off-screen indicator shows its price.
        town.Port.m_Docks[size_t(LATE_DOCKS)]->Status = DockStatus::WAIT_FOR_BUILD_START;
        town.DeactivationTime = Now;
        world.SetLastActiveRegion(first);
        UserData& data = *user.Get<UserData>();
        data.AddCurrency(Currency::Soft(LARGE_COINS), "Test");
        data.AddCurrency(Currency::Hard(LargeNumber(1225.0)), "Test");
        data.AddPrestige(LATE_PRESTIGE, "Test");
        Engine::Time::BeginFrame();
        ASSERT_TRUE(user.Save());
    }

    // A global booster of the settings, started now by the root's booster manager.
    static void StartBooster(Game& game, const std::string& id)
    {
        const BoosterSettings* settings =
            GameSettings::Instance()->Boosters->Get(Ostrel::Shared::SettingsID(id));
        ASSERT_NE(settings, nullptr) << id;
        ASSERT_NE(game.Boosters(), nullptr);
        std::unique_ptr<Booster> booster = BoosterManager::CreateBooster(*settings);
        game.Boosters()->ApplyGlobalBooster(*booster);
    }

    static constexpr int32_t LATE_DOCKS = 10;
    static constexpr int64_t LATE_PRESTIGE = 48250;
    inline static const LargeNumber LARGE_COINS{Ostrel::Decimal::Parse("12.34"), 4};

    // The HUD's colours.
    static constexpr uint32_t SEA = 0x1f6f8b;
    static constexpr uint32_t CREAM = 0xfff4dc;
    static constexpr uint32_t INK = 0x24324a;
    static constexpr uint32_t GOLD = 0xf7c948;
    static constexpr uint32_t RED = 0xe05a47;
    static constexpr uint32_t PURPLE = 0x8e5cc4;
    static constexpr uint32_t WHITE = 0xffffff;
    // White tinted while the farm or the stable limits the docks.
    static constexpr uint32_t LIMITED = 0xff9999;

    // The sea-blue bars at the top and the bottom, and text in the coin, gem and income counters.
    static void ExpectBarsAndCounters(const Engine::PixelImage& image, uint32_t incomeColour)
    {
        EXPECT_GT(Count(image, 0, 0, 540, 100, SEA), 8000);
        EXPECT_GT(Count(image, 0, 860, 540, 960, SEA), 8000);
        EXPECT_GT(Count(image, 162, 16, 262, 48, INK), 60) << "the coins";
        EXPECT_GT(Count(image, 326, 16, 396, 48, INK), 60) << "the gems";
        EXPECT_GT(Count(image, 164, 66, 304, 96, incomeColour), 60) << "the income";
    }

    // The text a label of the HUD shows; empty while it is hidden.
    static std::string Shown(const Engine::Label* label)
    {
        return label != nullptr && label->GetGameObject().ActiveInHierarchy() ? label->Text() : std::string();
    }
};

TEST_F(HudScreenshotsTest, TheHudOverTheFirstTownAtTheStartOfAGame)
{
    StartAndRun();
    Frames(90);
    const Engine::PixelImage image = Draw("hud-first-town-start");

    // The new player's balances, and no income before the first dock works.
    const GuiStatusBar::Parts& bar = Main().Hud().StatusBar->GetParts();
    EXPECT_EQ(Shown(bar.SoftCashNumber), "50");
    EXPECT_EQ(Shown(bar.HardCashNumber), "25");
    EXPECT_EQ(Shown(bar.EarningsPerSecNumber), "0/s");
    ExpectBarsAndCounters(image, WHITE);
    // The locked map at the right end of the action bar; no shop and no booster yet.
    EXPECT_GT(Count(image, 432, 854, 524, 946, CREAM), 1500);
    EXPECT_EQ(Count(image, 16, 860, 108, 940, RED), 0) << "no shop yet";
    EXPECT_EQ(Count(image, 10, 126, 186, 276, PURPLE), 0) << "no booster yet";
    EXPECT_FALSE(bar.CoalCashParent->ActiveSelf());
}

TEST_F(HudScreenshotsTest, TheHudOverTheFirstTownLateInAGame)
{
    WriteLateGame();
    Game& game = StartAndRun();
    GameUnlocks& unlocks = GameServices::Unlocks();
    unlocks.SetShopUnlocked(true);
    unlocks.SetMapUnlocked(true);
    unlocks.SetWaggonUnlocked(true);
    StartBooster(game, "Booster.Global_2x_1h");
    StartBooster(game, "Booster.Global_3x_30m");
    Main().ShowObjective(std::string_view("Upgrade the stable to level 150"), game.ActiveTown()->ID());
    Frames(30);
    // Down the quay, where the docks work.
    Town& town = *game.ActiveTown();
    ASSERT_GT(town.Port()->DockVisuals.size(), size_t(LATE_DOCKS));
    const Engine::Vector3 third = town.Port()->DockVisuals[2]->GetTransform().Position();
    const Engine::Vector3 fourth = town.Port()->DockVisuals[3]->GetTransform().Position();
    town.ScrollToView((third + fourth) * 0.5f, true, false);
    Frames(120);
    const Engine::PixelImage image = Draw("hud-first-town-late");

    // The balances cut to what the counters can show, the income of the working docks.
    const GuiStatusBar::Parts& bar = Main().Hud().StatusBar->GetParts();
    EXPECT_EQ(Shown(bar.SoftCashNumber), "12.3 T");
    EXPECT_EQ(Shown(bar.HardCashNumber), "1250");
    EXPECT_EQ(Shown(bar.EarningsPerSecNumber),
              GuiGame::FormatProductionPerSec(Main().Hud().StatusBar->DisplayedEarningsPerSec()));
    bool limited = false;
    const LargeNumber income = town.SimPort()->GetTotalProductionPerSecWithBoosters(limited);
    EXPECT_NEAR(Main().Hud().StatusBar->DisplayedEarningsPerSec().ToDouble() / income.ToDouble(), 1.0, 0.001);
    EXPECT_GT(income.ToDouble(), 1.0e6);
    ExpectBarsAndCounters(image, limited ? LIMITED : WHITE);

    // Both boosters in the bar, each with its strength and its time left; the third place empty.
    const auto& boosters = Main().Hud().BoosterBar->Items();
    ASSERT_EQ(boosters.size(), size_t(3));
    EXPECT_EQ(Shown(boosters[0].m_BooostPower), "2");
    EXPECT_EQ(Shown(boosters[0].m_Timer), "59m 55s");
    EXPECT_EQ(Shown(boosters[1].m_BooostPower), "3");
    EXPECT_EQ(Shown(boosters[1].m_Timer), "29m 55s");
    EXPECT_FALSE(boosters[2].m_Group->ActiveSelf());
    for (const int32_t top : {128, 176})
    {
        EXPECT_GT(Count(image, 14, top, 184, top + 38, GOLD), 50) << "the bolt at " << top;
        EXPECT_GT(Count(image, 50, top, 80, top + 38, PURPLE), 20) << "the strength at " << top;
        EXPECT_GT(Count(image, 90, top, 184, top + 38, INK), 150) << "the time at " << top;
    }
    EXPECT_LT(Count(image, 14, 226, 184, 264, CREAM), 200) << "no third booster";

    // The objective with its flag and text, the shop's red bag, the indicator's gold disc towards
    // the next dock (affordable, so without a price) and the scroll-up button with its warning.
    EXPECT_GT(Count(image, 214, 124, 260, 166, RED), 100);
    EXPECT_GT(Count(image, 260, 128, 520, 162, INK), 400);
    EXPECT_GT(Count(image, 16, 860, 108, 940, RED), 300);
    EXPECT_GT(Count(image, 235, 750, 305, 820, GOLD), 1500);
    EXPECT_TRUE(Main().Hud().ActionBar->GetParts().ScrollUp->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Main().Hud().ActionBar->GetParts().Shop->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Main().Hud().ActionBar->GetParts().MapLocked->ActiveSelf());
}

} // namespace
} // namespace GameTests
