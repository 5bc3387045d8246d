// A scripted player plays the shipped first town by taps and drags alone: it looks for the
// buttons the town's panels and the screens show and taps their centres on the screen, as a person
// would. It builds the first dock, takes its ship, sends the workers, upgrades the farm and the
// dock until the second dock is offered, and scrolls down the quay to that offer. The first
// objective stands in the status bar until the first dock works, and nothing is warned of.
#include "ScriptedPlayer.h"

#include "Features/Tutorial/TutorialFirstObjective.h"
#include "Port/Port.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Port/SimPort.h"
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

class ScriptedPlayerTest : public ScriptedPlayerFixture
{
};

TEST_F(ScriptedPlayerTest, BuildsTheFirstDockSendsWorkersUpgradesTheFarmAndOpensTheSecondDock)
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

    ASSERT_TRUE(TapShown("Waiting For Build/Build")) << Describe();
    ASSERT_TRUE(WaitFor("In Building/Building/Button", 2)) << Describe();
    for (int32_t taps = 0; taps < 100 && TapShown("In Building/Building/Button"); ++taps)
        Frames(3);
    ASSERT_TRUE(ChooseShip()) << "the ship choice: " << Describe();
    ASSERT_TRUE(WaitFor("Active/Upgrade", 120)) << "the ship comes in: " << Describe();
    EXPECT_EQ(first.Status(), DockStatus::ACTIVE);
    EXPECT_FALSE(objective->IsObjectiveActive()) << "the objective is done";

    // The workers: the send buttons when the workers stand idle, else the boost that sends them.
    const bool sent = TapShown("Go Workers/Body") || TapShown("Production UI/Boost");
    EXPECT_TRUE(sent) << Describe();
    if (!TapShown("Send Workers/Body"))
        TapShown("Active/Boost");

    // The farm's upgrade screen: buy a level and close it.
    const int32_t farmLevel = port.Production().Level();
    Frames(60, 1.0);
    ASSERT_TRUE(TapShown("Production UI/Upgrade")) << Describe();
    Frames(30);
    ASSERT_TRUE(TapShown("GuiUpgradeScreenProduction/Panel/Upgrade Button/Buy")) << Describe();
    Frames(30);
    EXPECT_GT(port.Production().Level(), farmLevel);
    ASSERT_TRUE(TapShown("GuiUpgradeScreenProduction/Panel/Close")) << Describe();
    Frames(30);

    // The first dock's upgrades until the second dock is offered.
    for (int32_t round = 0; round < 200 && second.Status() < DockStatus::WAIT_FOR_CLEAR_DEBRIS_START; ++round)
    {
        Frames(30, 1.0);
        TapShown("Production UI/Boost");
        TapShown("Stable UI/Boost"); // sends the waggons while the stable has no captain
        TapShown("Active/Boost");
        if (!TapShown("Active/Upgrade"))
            continue;
        Frames(20);
        for (int32_t buys = 0; buys < 50 && TapShown("GuiUpgradeScreenDock/Panel/Upgrade Button/Buy"); ++buys)
            Frames(5);
        TapShown("GuiUpgradeScreenDock/Panel/Close");
        Frames(20);
    }
    ASSERT_EQ(second.Status(), DockStatus::WAIT_FOR_CLEAR_DEBRIS_START)
        << "the first dock at level " << first.Level() << " of " << first.LevelToUnlockNextDock();

    // The clearing is earned by sending the waggons and boosting the farm and the quay, as a player
    // at the top of the port does.
    const Ostrel::Game::Currency price = second.DebrisClearPrice();
    const auto& user = Ostrel::Game::GameServices::User();
    for (int32_t round = 0; round < 600 && !user->HasEnough(price); ++round)
    {
        TapShown("Stable UI/Boost");
        TapShown("Production UI/Boost");
        TapShown("Active/Boost");
        Frames(10, 1.0);
    }
    ASSERT_TRUE(user->HasEnough(price)) << "the waggons never brought the clearing price";

    // The second dock: the player scrolls down the quay to its clearing offer and takes it.
    ASSERT_TRUE(ScrollTo("Waiting For Clear Debris/Clear Debris")) << Describe();
    ASSERT_TRUE(TapShown("Waiting For Clear Debris/Clear Debris")) << Describe();
    Frames(30);
    EXPECT_GT(second.Status(), DockStatus::WAIT_FOR_CLEAR_DEBRIS_START) << Describe();
    // A clean play: the game warned of nothing and reported no error.
    EXPECT_THAT(Problems, testing::IsEmpty());
}

} // namespace GameTests
