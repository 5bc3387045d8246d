// A new player with the tutorial's steps plays the shipped first town by taps alone: each control
// appears once its step has opened it, and a restart resumes at the saved step with the earlier
// controls open.
#include "ScriptedPlayer.h"

#include "Simulation/Data/DataWorld.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Units/SimDock.h"
#include "User/Components/UserWorld.h"

#include <gmock/gmock.h>

namespace GameTests
{

using namespace Ostrel::Game;

class TutorialWalkTest : public ScriptedPlayerFixture
{
protected:
    TutorialWalkTest() { Parts.Tutorial = true; }

    static int32_t SavedStep() { return Game::User()->Get<UserWorld>()->Data().TutorialSetup.CurrentStep; }

    // Plays on until the first dock works: built by taps, its ship taken.
    bool FirstDockWorks(Game& game)
    {
        if (!TapShown("Waiting For Build/Build") || !WaitFor("In Building/Building/Button", 2))
            return false;
        for (int32_t taps = 0; taps < 100 && TapShown("In Building/Building/Button"); ++taps)
            Frames(3);
        if (!ChooseShip())
            return false;
        const ::SimDock& first = *game.ActiveTown()->SimPort()->Docks()[0];
        for (int32_t seconds = 0; seconds < 120 && !first.IsActiveOrRebuilding(); ++seconds)
            Frame(1.0);
        return first.IsActiveOrRebuilding();
    }
};

TEST_F(TutorialWalkTest, TheFarmsSendButtonComesOnlyAfterTheShipAndAResumeKeepsItOpen)
{
    Game& game = StartAndRun();
    Frames(10);
    EXPECT_TRUE(IsShown("Waiting For Build/Build")) << Describe();
    EXPECT_FALSE(IsShown("Go Workers/Body")) << Describe();
    EXPECT_EQ(SavedStep(), 0);
    EXPECT_TRUE(GameServices::BlackBoard().DockBuildForFree());

    ASSERT_TRUE(FirstDockWorks(game)) << Describe();
    EXPECT_FALSE(IsShown("Active/Upgrade")) << "the dock's upgrade opens later: " << Describe();
    EXPECT_TRUE(GameServices::Unlocks().ExclusiveShipsUnlocked());
    // The send button waits four seconds after the ship came in.
    ASSERT_TRUE(WaitFor("Go Workers/Body", 30)) << Describe();
    EXPECT_EQ(SavedStep(), 3); // FARM_START
    ASSERT_TRUE(TapShown("Go Workers/Body"));
    Frames(5);
    EXPECT_EQ(SavedStep(), 4); // FARM_HELP

    // A restart in the middle of the farm's help step: the send button is open again.
    Quit();
    Restart();
    Ostrel::Shared::Json::AnimationData::Install();
    PlayWithShippedScreens(Parts);
    StartAndRun();
    Frames(10);
    EXPECT_EQ(SavedStep(), 4);
    EXPECT_TRUE(GameServices::Unlocks().SendFarmWorkerUnlocked());
    EXPECT_TRUE(GameServices::Unlocks().ExclusiveShipsUnlocked());
    EXPECT_FALSE(GameServices::Unlocks().DockUpgradeUnlocked());
    EXPECT_THAT(Problems, testing::IsEmpty());
}

} // namespace GameTests
