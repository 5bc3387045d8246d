// A scripted player plays the shipped first town as a new player, led by the tutorial's steps, by
// taps and drags alone: it looks for the buttons the town's panels and the screens show and taps
// their centres on the screen, as a person would. It builds the first dock and takes its ship,
// sends and helps the farm's workers, sends a waggon and the dock's workers, upgrades the dock
// up to the captain's level, hires the free captain, and then upgrades
// the farm and the dock until the second dock is offered, clears and builds it, takes its ship,
// and opens the first bronze chest. Each control appears only once its step has opened it, the
// first objective stands in the status bar until the first dock works, and nothing is warned of.
// Four milestones are drawn: the start, the farm's send button, the dock's upgrade button and the
// farm's and stable's upgrade buttons after the captain.
#include "ScriptedPlayer.h"

#include "Features/Tutorial/TutorialFirstObjective.h"
#include "Features/Tutorial/TutorialStepValue.h"
#include "Port/Port.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Hud/GuiObjective.h"
#include "UI/GuiGame/Hud/GuiStatusBar.h"

#include <gmock/gmock.h>
#include <string>

namespace GameTests
{

using namespace Ostrel::Game;
using Step = TutorialStepValue;

class ScriptedPlayerTest : public ScriptedPlayerFixture
{
protected:
    ScriptedPlayerTest() { Parts.Tutorial = true; }

    // Pixels of the box of half-size 18 around the screen point at (origin at the bottom left) that
    // differ between the two pictures (origin at the top left).
    static int32_t Changed(const Engine::PixelImage& before, const Engine::PixelImage& after,
                           Engine::Vector2 at)
    {
        int32_t changed = 0;
        const auto x = int32_t(at.x);
        const auto y = after.height - int32_t(at.y);
        for (int32_t py = std::max(0, y - 18); py < std::min(after.height, y + 18); ++py)
        {
            for (int32_t px = std::max(0, x - 18); px < std::min(after.width, x + 18); ++px)
            {
                const uint32_t rgb = after.At(px, py) >> 8;
                if (!TestSupport::Near(before, px, py, rgb, 40))
                    ++changed;
            }
        }
        return changed;
    }

    // The milestone picture; the buttons named are drawn in it where the earlier picture had none.
    Engine::PixelImage Milestone(const std::string& name, const Engine::PixelImage* before,
                                 std::initializer_list<std::string> appeared)
    {
        Engine::PixelImage image = Draw(name);
        for (const std::string& button : appeared)
        {
            const std::optional<Engine::Vector2> at = CentreOf(button);
            EXPECT_TRUE(at) << button << " in " << name << ": " << Describe();
            if (at && before != nullptr)
            {
                EXPECT_GT(Changed(*before, image, *at), 300) << button << " is not drawn in " << name;
            }
        }
        return image;
    }
};

TEST_F(ScriptedPlayerTest, ANewPlayerIsLedFromTheFirstDockToTheSecondAndTheFirstBronzeChest)
{
    Game& game = StartAndRun();
    Frames(10);
    // What the player is shown is read back to check the result; every action is a tap.
    ::SimPort& port = *game.ActiveTown()->SimPort();
    ASSERT_GE(port.Docks().size(), size_t(2));
    const ::SimDock& first = *port.Docks()[0];
    const ::SimDock& second = *port.Docks()[1];
    // The first objective stands in the status bar until the first dock works.
    const GuiObjective* objective = GuiGameMain::Instance()->Hud().StatusBar->GetParts().Objective;
    ASSERT_NE(objective, nullptr);
    EXPECT_TRUE(objective->IsObjectiveActive());
    EXPECT_EQ(objective->TextID(), FirstObjective::BUILD_FIRST_DOCK_TEXT);

    // At start only the first dock's build is offered: the farm has no send button.
    const Engine::PixelImage start = Milestone("tutorial-1-start", nullptr, {"Waiting For Build/Build"});
    EXPECT_FALSE(IsShown("Go Workers/Body")) << Describe();
    EXPECT_FALSE(IsShown("Production UI/Upgrade")) << Describe();
    ASSERT_TRUE(BuildTheFirstDock()) << Describe();
    EXPECT_EQ(first.Status(), DockStatus::ACTIVE);
    EXPECT_FALSE(objective->IsObjectiveActive()) << "the objective is done";
    EXPECT_FALSE(IsShown("Active/Upgrade")) << "the dock's upgrade opens later: " << Describe();

    // The farm's send button comes a few seconds after the ship.
    ASSERT_TRUE(WaitFor("Go Workers/Body", 30)) << Describe();
    const Engine::PixelImage farm = Milestone("tutorial-2-farm-start", &start, {"Go Workers/Body"});
    ASSERT_TRUE(PlayTheFarmAndTheQuay()) << "at step " << SavedStep() << ": " << Describe();

    // The dock's upgrade opens once the player holds a little more than its price.
    ASSERT_TRUE(PlayUntil([] { return IsShown("Active/Upgrade"); }, 600)) << Describe();
    EXPECT_EQ(SavedStep(), int32_t(Step::DOCK_UPGRADE));
    EXPECT_TRUE(GameServices::BlackBoard().DockUpgradeForFree());
    const Engine::PixelImage dock = Milestone("tutorial-3-dock-upgrade", &farm, {"Active/Upgrade"});
    ASSERT_TRUE(UpgradeTheDock(1)) << Describe();
    EXPECT_EQ(first.Level(), 2);
    EXPECT_FALSE(IsShown("Production UI/Upgrade")) << "the farm's upgrade opens after the captain";

    // Up to the captain's level, then the free captain from the dock's screen.
    ASSERT_TRUE(PlayUntil(
        [&, round = 0]() mutable
        {
            if (++round % 5 == 0)
                UpgradeTheDock(10);
            return first.Level() >= first.CaptainUnlockLevel();
        },
        1200))
        << "the first dock at level " << first.Level();
    EXPECT_EQ(SavedStep(), int32_t(Step::CAPTAIN_ASSIGN));
    ASSERT_TRUE(HireTheFreeCaptain()) << Describe();
    Frames(10);
    EXPECT_GT(SavedStep(), int32_t(Step::STABLE_UPGRADE_UNLOCK)) << "the three unlocks after the captain";
    ASSERT_TRUE(ScrollTo("Production UI/Upgrade", 6)) << Describe();
    Frames(30);
    Milestone("tutorial-4-captain", &dock, {"Production UI/Upgrade", "Stable UI/Upgrade"});

    // The second dock: offered by the first dock's levels, cleared and built by taps down the quay.
    ASSERT_TRUE(PlayUntil(
        [&, round = 0]() mutable
        {
            if (++round % 10 == 0)
                UpgradeAll(10);
            return second.Status() >= DockStatus::WAIT_FOR_CLEAR_DEBRIS_START;
        },
        1800))
        << "the first dock at level " << first.Level() << " of " << first.LevelToUnlockNextDock();
    ASSERT_TRUE(PlayUntil([&] { return GameServices::User()->HasEnough(second.DebrisClearPrice()); }, 1800))
        << Describe();
    ASSERT_TRUE(ScrollTo("Waiting For Clear Debris/Clear Debris")) << Describe();
    ASSERT_TRUE(TapShown("Waiting For Clear Debris/Clear Debris")) << Describe();
    // Back up the quay to the farm, whose workers bring the building's price.
    ASSERT_TRUE(ScrollTo("Production UI/Boost", 6)) << Describe();
    ASSERT_TRUE(PlayUntil([&] { return second.Status() == DockStatus::WAIT_FOR_BUILD_START; }, 300))
        << Describe();
    ASSERT_TRUE(PlayUntil([&] { return GameServices::User()->HasEnough(second.DockBuildPrice()); }, 1800))
        << Describe();
    ASSERT_TRUE(ScrollTo("Waiting For Build/Build")) << Describe();
    ASSERT_TRUE(TapShown("Waiting For Build/Build")) << Describe();
    ASSERT_TRUE(WaitFor("In Building/Building/Button", 5)) << Describe();
    for (int32_t taps = 0; taps < 100 && TapShown("In Building/Building/Button"); ++taps)
        Frames(3);
    ASSERT_TRUE(ChooseShip()) << "the second ship choice: " << Describe();
    ASSERT_TRUE(PlayUntil([&] { return second.IsActiveOrRebuilding(); }, 300)) << Describe();

    // The bronze chest opens with the player's prestige, which the upgrades raise; the first one
    // is tapped and claimed.
    ASSERT_TRUE(ScrollTo("Production UI/Boost", 6)) << Describe();
    ASSERT_TRUE(PlayUntil(
        [&, round = 0]() mutable
        {
            if (++round % 10 == 0)
                UpgradeAll(10);
            return SavedStep() == int32_t(Step::BRONZE_CHEST_TUTORIAL);
        },
        1800))
        << "at step " << SavedStep() << " with prestige " << GameServices::User()->PlayerPrestige();
    ASSERT_TRUE(OpenTheFirstChest(game)) << Describe();
    ASSERT_TRUE(PlayUntil([] { return SavedStep() != int32_t(Step::BRONZE_CHEST_TUTORIAL); }, 30));
    // A clean play: the game warned of nothing and reported no error.
    EXPECT_THAT(Problems, testing::IsEmpty());
}

} // namespace GameTests
