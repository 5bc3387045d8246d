// The star milestones in the running first town, drawn headless through the window's drawing path
// on a 540 x 960 screen: the big star screen for a dock and for the stable, the minor star's toast
// over the farm's upgrade screen and the dock's enhancement screen, with what each pays. Each
// picture is written to <build>/screens/; with MARIGOLD_WRITE_SCREENS set, there too.
#include "GameFixture.h"

#include "Features/Stars/GuiNewMiniStarPopup.h"
#include "Features/Stars/GuiNewStarScreen.h"
#include "Features/Stars/GuiStartEnhanceScreen.h"
#include "Features/Stars/StarsPart.h"
#include "Features/Stars/StarsRules.h"
#include "Port/Port.h"
#include "Port/PortHost.h"
#include "Port/Town.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/SimData.h"
#include "Simulation/SimUtils.h"
#include "Simulation/Stats/Statistics.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenProduction.h"
#include "User/Components/UserData.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/CanvasGroup.h"

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

// Each test starts a saved town through StartInTown, takes the stars and fame as they stand,
// triggers a milestone and compares the change. Payment is checked straight after the opening
// call, before another frame runs, so it must happen on opening and not on OK or at the end of an
// animation. Frames only moves the game on for the pictures, fades and flyovers. Buttons and
// upgrades are driven by calling their handlers directly, without a simulated touch.
class StarScreensTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        PlayWithShippedScreens({true, false, false});
    }

    // The first town with its farm, stable and first docks at the levels given, and money.
    Town& StartInTown(int32_t farm, int32_t stable, int32_t dock)
    {
        // The save has to be written before StartAndRun, because the levels, dock states and money
        // reach the game through it and not through calls on the running simulation.
        WriteFirstTownSave(
            [&](DataTown& town, UserData& data)
            {
                town.Production.Level = farm;
                town.Stable.Level = stable;
                for (size_t i = 0; i < 2; ++i)
                {
                    town.Port.m_Docks[i]->Level = dock;
                    town.Port.m_Docks[i]->Status = DockStatus::ACTIVE;
                }
                // Enough for the upgrades the tests buy. ARefusedEnhancementCountsNothing takes
                // exactly this amount away again to make the player too poor, so the two figures
                // have to stay equal.
                data.AddCurrency(Currency::Soft(LargeNumber(1.0e12)), "Test");
            });
        GameServices::Unlocks().SetDockUpgradeUnlocked(true);
        Town* town = StartAndRun().ActiveTown();
        EXPECT_NE(town, nullptr);
        Frames(30);
        return *town;
    }

    // Looked up anew on each call, so that after a Restart it gives the user of the new run and
    // not one kept from the run before.
    static UserData& Data() { return *Game::User()->Get<UserData>(); }
    static GenericSettings::PlayerPrestigeSetup& Prestige()
    {
        return *GameSettings::Instance()->Generic->PrestigeSetup;
    }
    // The unit's level data of a level as the formulas give it.
    static std::shared_ptr<SimData> DockLevel(const SimDock& dock, int32_t level)
    {
        return std::make_shared<SimData>(
            SimUtils::ComputeDockSimData(dock.Settings(), level, dock.UnitIndex()));
    }
    // Null both when no screen is open and when the top one is of another type, which lets the
    // tests use it to check that a screen has closed as well as that it has opened.
    template <class Screen>
    static Screen* Top()
    {
        return dynamic_cast<Screen*>(Main().Top());
    }
    static GuiNewMiniStarPopup& Toast()
    {
        auto* toast = Main().GetComponentInChildren<GuiNewMiniStarPopup>(true);
        EXPECT_NE(toast, nullptr);
        return *toast;
    }
    // A row without a parent object counts as hidden. Only the parent's own active flag is read,
    // so a row can count as shown while something above it is switched off.
    static bool Shown(const GuiStarUpgrade& row) { return row.Parent != nullptr && row.Parent->ActiveSelf(); }
};

// Follows one big star from payment to closing: paid on opening, drawn, covered by another screen
// and uncovered, then dismissed with OK. The stars and the fame must change only at the first of
// these steps.
TEST_F(StarScreensTest, ADockStarPaysItsStarsAndTheShipsBonusFameOnce)
{
    Town& town = StartInTown(40, 40, 25);
    SimPort& port = *town.SimPort();
    SimDock& dock = *port.Docks()[0];
    const ShipSettings* fame =
        GameSettings::Instance()->Ships->Get(Ostrel::Shared::SettingsID("Ship.001_Exc_001"));
    ASSERT_NE(fame, nullptr);
    // Gives the dock the fame boost of 0.1 that the bonus below is worked out from; the assertion
    // after it stops the test if the ship's settings hold another value.
    dock.RefreshShipBooster(*fame);
    ASSERT_FLOAT_EQ(dock.FameBoost(), 0.1f);
    // Fixed here so that the sums don't depend on the shipped settings: 3 stars at 100 each make
    // 300 fame, the ship's 0.1 adds 30, and 330 is paid in all.
    Prestige().StarPrestige.Prestige = 100;
    // Has to be set before the screen opens, since the reward is paid during that call.
    dock.SimData().RawCurrentLevelData->StarReward = 3;
    // Kept as a baseline, so the checks compare differences and hold whatever the save started
    // with.
    const int32_t stars = Data().Stars();
    const int64_t prestige = Data().PlayerPrestige();

    // As the dock's overlay opens it when the rebuild of its big star has ended.
    IPortHost::Of(*town.Port()).OpenStarScreen(port, dock, 24, 50);
    auto* screen = Top<GuiNewStarScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Data().Stars(), stars + 3);
    EXPECT_EQ(Data().PlayerPrestige(), prestige + 330) << "300 for the stars, 30 the ship's fame";
    EXPECT_EQ(screen->BonusPrestige(), 30);
    const GuiNewStarScreen::Parts& parts = screen->GetParts();
    EXPECT_TRUE(Shown(parts.GroupOverallProduction));
    EXPECT_TRUE(Shown(parts.GroupWorkers));
    EXPECT_TRUE(Shown(parts.GroupUpgrades));
    EXPECT_FALSE(Shown(parts.GroupOverallProductionStable));
    EXPECT_EQ(parts.GroupOverallProduction.Caption->ID(), 20100010);
    // The next big star's level as passed to the opening call; it is shown unchanged here because
    // it lies below the dock's maximum.
    EXPECT_EQ(parts.GroupUpgrades.BonusValue->Text(), "50");
    Frames(10);
    const Engine::PixelImage image = Draw("star-screen-dock");
    // The star row: the big star and the two small ones beside it in gold, the outer places empty.
    EXPECT_GT(Count(image, 215, 260, 325, 370, 0xf7c948, 20), 1500) << "the big star";
    // The two side boxes mirror each other about the middle of the 540 pixel screen: 120 to 185
    // and 355 to 420 both have their centres 117.5 pixels from x = 270.
    EXPECT_GT(Count(image, 120, 250, 185, 320, 0xf7c948, 20), 600) << "the second star";
    EXPECT_GT(Count(image, 355, 250, 420, 320, 0xf7c948, 20), 600) << "the third star";
    // A few gold pixels are allowed in this box of 52 x 50, so that an edge or a glint doesn't
    // count as a star.
    EXPECT_LT(Count(image, 60, 270, 112, 320, 0xf7c948, 20), 50) << "no fourth star";
    // The OK button's green.
    EXPECT_GT(Count(image, 170, 700, 370, 770, 0x7cc26b, 20), 6000);

    // A screen above it and closed again: drawn again, nothing paid again.
    ASSERT_NE(Main().OpenScreen<GuiStartEnhanceScreen>(false), nullptr);
    Frames(5);
    Main().Top()->Close();
    Frames(5);
    // The same object must come back to the top, not a newly opened screen, which would pay a
    // second time.
    ASSERT_EQ(Top<GuiNewStarScreen>(), screen);
    EXPECT_TRUE(screen->DataReady());
    EXPECT_EQ(Data().Stars(), stars + 3);
    EXPECT_EQ(Data().PlayerPrestige(), prestige + 330);

    // OK twice: one sequence, the stars fly, then the fame, then the screen closes.
    GuiFlyovers& flyovers = *Main().Flyovers();
    parts.OkButton->UniveralListener();
    EXPECT_FALSE(parts.OkButton->IsInteractable());
    // This call goes straight to the listener although the button is no longer interactable, so a
    // second sequence has to be prevented by more than the button's look.
    parts.OkButton->UniveralListener();
    int32_t stars3 = 0;
    // -1 stands for not seen yet; the loop stores the first frame in which a flyover of that kind
    // is out.
    int32_t firstStar = -1;
    int32_t firstFame = -1;
    for (int32_t i = 0; i < 30; ++i)
    {
        Frame();
        const int32_t starsOut = flyovers.Pool(GuiFlyovers::EType::UpgradeStar)->HandedOutCount();
        // The highest count is kept, because stars that have landed may already be back in their
        // pool by the last frame.
        stars3 = std::max(stars3, starsOut);
        if (firstStar < 0 && starsOut > 0)
            firstStar = i;
        if (firstFame < 0 && flyovers.Pool(GuiFlyovers::EType::FameBonus)->HandedOutCount() > 0)
            firstFame = i;
    }
    EXPECT_EQ(stars3, 3) << "the three stars";
    EXPECT_GE(firstStar, 0);
    // This also fails when no fame flies at all, since firstFame is then still -1 and can't be
    // greater than firstStar.
    EXPECT_GT(firstFame, firstStar) << "the fame of 30 flies after the stars";
    Frames(60);
    EXPECT_EQ(Top<GuiNewStarScreen>(), nullptr);
    // The pointer is read after the screen has closed, so closing must clear the screen's data but
    // leave the object itself alive.
    EXPECT_FALSE(screen->DataReady());
    EXPECT_EQ(Data().Stars(), stars + 3);
}

// The stable has rows of its own for production and upgrades and none for workers, so the three
// rows a dock shows must all stay hidden.
TEST_F(StarScreensTest, AStableStarShowsOnlyItsTwoRows)
{
    Town& town = StartInTown(40, 25, 40);
    SimPort& port = *town.SimPort();
    SimStable& stable = port.Stable();
    // A copy, so that lowering the earlier value leaves the stable's live level data as it is.
    auto before = std::make_shared<SimData>(*stable.SimData().RawCurrentLevelData);
    // Sets the gain the screen has to show: if the stable now makes 150 a second, the level before
    // made 100, and 50 more on 100 reads as +50%.
    before->ValuePerSec = stable.SimData().RawCurrentLevelData->ValuePerSec / LargeNumber(1.5);
    // The next star is put 100 levels past the maximum on purpose, to see the displayed level
    // limited to MaxLevel.
    ASSERT_TRUE(StarsPart::OpenNewStar(Main(), port, stable, before, stable.MaxLevel() + 100));
    auto* screen = Top<GuiNewStarScreen>();
    ASSERT_NE(screen, nullptr);
    const GuiNewStarScreen::Parts& parts = screen->GetParts();
    EXPECT_TRUE(Shown(parts.GroupOverallProductionStable));
    EXPECT_TRUE(Shown(parts.GroupUpgradesStable));
    EXPECT_FALSE(Shown(parts.GroupOverallProduction));
    EXPECT_FALSE(Shown(parts.GroupWorkers));
    EXPECT_FALSE(Shown(parts.GroupUpgrades));
    EXPECT_EQ(parts.GroupOverallProductionStable.BonusValue->Text(), "+50%");
    EXPECT_EQ(parts.GroupOverallProductionStable.Caption->ID(), 20100024);
    EXPECT_EQ(parts.GroupUpgradesStable.BonusValue->Text(), std::to_string(stable.MaxLevel()))
        << "a next big star beyond the maximum shows the maximum";
    Frames(10);
    Draw("star-screen-stable");
}

TEST_F(StarScreensTest, AUnitAtItsMaximumShowsThatNoLevelIsLeft)
{
    Town& town = StartInTown(40, 40, 40);
    SimPort& port = *town.SimPort();
    SimProduction& farm = port.Production();
    // The current level's data is passed as the data before the star too, so nothing has grown and
    // both the workers and the production must read as zero gains.
    ASSERT_TRUE(StarsPart::OpenNewStar(Main(), port, farm, farm.SimData().RawCurrentLevelData, 50));
    auto* screen = Top<GuiNewStarScreen>();
    ASSERT_NE(screen, nullptr);
    // The unit's level is its maximum only in the screen's eyes: UpgradesText is told so.
    EXPECT_EQ(StarMilestone::UpgradesText(farm.MaxLevel(), farm.MaxLevel(), farm.MaxLevel()),
              Ostrel::Shared::TextDatabase::Localize(30000040));
    EXPECT_EQ(screen->GetParts().GroupWorkers.BonusValue->Text(), "+0");
    EXPECT_EQ(screen->GetParts().GroupOverallProduction.BonusValue->Text(), "+0%");
}

// Covers a star arriving while the toast is still up. Both stars are paid at once, while the
// picture takes its time: the toast fades out, comes back in, holds and disappears.
TEST_F(StarScreensTest, TheToastPaysMiniStarsAndASecondOneFadesOutAndInLater)
{
    Town& town = StartInTown(10, 40, 40);
    SimPort& port = *town.SimPort();
    SimProduction& farm = port.Production();
    farm.SimData().RawCurrentLevelData->StarReward = 1;
    // Copied after StarReward is set and apart from the farm's own data, so changing it doesn't
    // change the level that is being rewarded.
    auto before = std::make_shared<SimData>(*farm.SimData().RawCurrentLevelData);
    before->ValuePerSec = farm.SimData().RawCurrentLevelData->ValuePerSec / LargeNumber(1.25);
    const int32_t stars = Data().Stars();
    const int64_t prestige = Data().PlayerPrestige();
    GuiNewMiniStarPopup& toast = Toast();
    auto* upgrade = Main().OpenScreen<GuiUpgradeScreenProduction>(true);
    ASSERT_NE(upgrade, nullptr);
    upgrade->SetData(port, nullptr, farm, nullptr);
    Frames(10);

    ASSERT_TRUE(StarsPart::ShowMiniStar(farm, before, &port));
    EXPECT_EQ(Data().Stars(), stars + 1);
    // One star is worth the settings' fame per star, read here instead of written as a number.
    // Nothing is added on top, unlike for the dock with its boosted ship.
    EXPECT_EQ(Data().PlayerPrestige(), prestige + Prestige().StarPrestige.Prestige);
    EXPECT_FLOAT_EQ(toast.LastPiggyDelay(), GuiNewMiniStarPopup::PIGGY_DELAY);
    EXPECT_EQ(toast.GetParts().GroupOverallProduction.BonusValue->Text(), "+20%");
    EXPECT_EQ(toast.GetParts().GroupOverallProduction.Caption->ID(), 20100020);
    Frames(15);
    EXPECT_GT(toast.Alpha(), 0.99f);
    Draw("star-toast");

    // A second minor star while it shows: out, then in again, the piggy bank later.
    ASSERT_TRUE(StarsPart::ShowMiniStar(farm, before, &port));
    // The second star is already paid here, before the toast has begun to fade, so the payment
    // doesn't wait for the animation.
    EXPECT_EQ(Data().Stars(), stars + 2);
    Frame();
    // The toast stood above 0.99 just before the second star, so a single frame below that shows
    // that the fade-out has started.
    EXPECT_LT(toast.Alpha(), 0.99f) << "fading out";
    Frames(30);
    EXPECT_FLOAT_EQ(toast.LastPiggyDelay(), GuiNewMiniStarPopup::PIGGY_DELAY_AGAIN);
    Frames(10);
    EXPECT_GT(toast.Alpha(), 0.99f) << "in again";
    Frames(120);
    EXPECT_LT(toast.Alpha(), 0.0001f) << "held, then gone";
    // Being transparent isn't enough: the frame must also be switched off once the toast has gone.
    EXPECT_FALSE(toast.GetParts().Frame->ActiveSelf());
}

// The only test here that earns its star by a real upgrade, from level 9 to 10, with the reward
// the level data gives and not one set by hand.
TEST_F(StarScreensTest, TheFarmsFirstStarIsPaidThroughItsUpgradeScreenAndSaved)
{
    Town& town = StartInTown(9, 40, 40);
    SimPort& port = *town.SimPort();
    SimProduction& farm = port.Production();
    // At the maximum level there may be no next level, so this stops the test before the pointer
    // is followed.
    ASSERT_NE(farm.SimData().RawNextLevelData, nullptr);
    const int32_t reward = farm.SimData().RawNextLevelData->StarReward;
    ASSERT_EQ(reward, 1) << "level 10: one star, a minor one";
    const int32_t stars = Data().Stars();
    auto* upgrade = Main().OpenScreen<GuiUpgradeScreenProduction>(true);
    ASSERT_NE(upgrade, nullptr);
    upgrade->SetData(port, nullptr, farm, nullptr);
    Frames(5);
    upgrade->OnUpgrade();
    Frames(60);
    EXPECT_EQ(farm.Level(), 10);
    EXPECT_EQ(Data().Stars(), stars + 1) << "paid once, by the toast";
    EXPECT_GT(Toast().Alpha(), 0.0f);
    Frames(60);
    Quit();

    // StartInTown isn't used for the second start, as it would write a new save over the one under
    // test. The references to the town and farm belong to the first run and aren't touched from
    // here on; stars is a plain number and stays valid.
    Restart();
    StartAndRun();
    EXPECT_EQ(Data().Stars(), stars + 1) << "the save holds the star";
}

// OK is pressed twice in a row with money for more than one level. A second purchase would show as
// level 26 or as counters raised by two.
TEST_F(StarScreensTest, TheEnhancementUpgradesOnceAndCountsOnlyABoughtLevel)
{
    Town& town = StartInTown(40, 40, 24);
    SimPort& port = *town.SimPort();
    SimDock& dock = *port.Docks()[0];
    Statistics& stats = GameServices::ActiveTownStatistics();
    const int64_t enhanced = stats.DocksEnhanced.Value();
    const int64_t upgrades = stats.Upgrades.Value();
    ASSERT_TRUE(StarsPart::OpenStartEnhance(Main(), port, dock, dock.SimData().CurrentLevelData,
                                            dock.SimData().NextLevelData, 25, 50, dock.MaxLevel()));
    auto* screen = Top<GuiStartEnhanceScreen>();
    ASSERT_NE(screen, nullptr);
    const GuiStartEnhanceScreen::Parts& parts = screen->GetParts();
    EXPECT_EQ(parts.GroupUpgrades.BonusValue->Text(), "50");
    EXPECT_FALSE(parts.Duration->Text().empty());
    Frames(10);
    Draw("enhance-screen");

    parts.OkButton->UniveralListener();
    parts.OkButton->UniveralListener();
    Frames(10);
    EXPECT_EQ(Main().Top(), nullptr) << "every screen closed";
    // The dock's level may still lag behind the one requested while the rebuild runs, so the
    // higher of the two is compared: 24 before, 25 after one purchase.
    EXPECT_EQ(std::max(dock.Level(), dock.RequestedLevel()), 25) << "one level, bought once";
    EXPECT_EQ(stats.DocksEnhanced.Value(), enhanced + 1);
    EXPECT_EQ(stats.Upgrades.Value(), upgrades + 1) << "the level counted once, by the dock";
}

TEST_F(StarScreensTest, ARefusedEnhancementCountsNothing)
{
    Town& town = StartInTown(40, 40, 24);
    SimPort& port = *town.SimPort();
    SimDock& dock = *port.Docks()[0];
    // Takes back what StartInTown added, leaving too little for the upgrade from level 24.
    Data().RemoveCurrency(Currency::Soft(LargeNumber(1.0e12)), "Test");
    Statistics& stats = GameServices::ActiveTownStatistics();
    const int64_t enhanced = stats.DocksEnhanced.Value();
    ASSERT_TRUE(StarsPart::OpenStartEnhance(Main(), port, dock, dock.SimData().CurrentLevelData,
                                            dock.SimData().NextLevelData, 25, 50, dock.MaxLevel()));
    Top<GuiStartEnhanceScreen>()->OnOk();
    Frames(10);
    EXPECT_EQ(dock.Level(), 24);
    // The counter must follow a level really bought, not the press of OK.
    EXPECT_EQ(stats.DocksEnhanced.Value(), enhanced);
}

} // namespace
} // namespace GameTests
