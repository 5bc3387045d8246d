// A new player with the tutorial's steps plays the shipped first town by taps alone up to the dock's
// upgrade step; a restart there resumes at that step with the earlier controls open.
#include "ScriptedPlayer.h"

#include "Features/Tutorial/TutorialStepValue.h"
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
};

TEST_F(TutorialWalkTest, ARestartInTheMiddleOfTheDockUpgradeResumesThereWithTheEarlierControlsOpen)
{
    StartAndRun();
    Frames(10);
    EXPECT_TRUE(IsShown("Waiting For Build/Build")) << Describe();
    EXPECT_FALSE(IsShown("Go Workers/Body")) << Describe();
    EXPECT_EQ(SavedStep(), 0);
    EXPECT_TRUE(GameServices::BlackBoard().DockBuildForFree());
    ASSERT_TRUE(BuildTheFirstDock()) << Describe();
    EXPECT_TRUE(GameServices::Unlocks().ExclusiveShipsUnlocked());
    ASSERT_TRUE(WaitFor("Go Workers/Body", 30)) << Describe();
    ASSERT_TRUE(PlayTheFarmAndTheQuay()) << "at step " << SavedStep() << ": " << Describe();
    ASSERT_TRUE(PlayUntil([] { return IsShown("Active/Upgrade"); }, 600)) << Describe();
    EXPECT_EQ(SavedStep(), int32_t(TutorialStepValue::DOCK_UPGRADE));
    Frames(60); // the save

    // A restart before the upgrade is bought: the dock's upgrade step again, the earlier controls
    // open, the later ones closed.
    Quit();
    Restart();
    Ostrel::Shared::Json::AnimationData::Install();
    PlayWithShippedScreens(Parts);
    StartAndRun();
    Frames(10);
    EXPECT_EQ(SavedStep(), int32_t(TutorialStepValue::DOCK_UPGRADE));
    const GameUnlocks& unlocks = GameServices::Unlocks();
    EXPECT_TRUE(unlocks.ExclusiveShipsUnlocked());
    EXPECT_TRUE(unlocks.SendFarmWorkerUnlocked());
    EXPECT_TRUE(unlocks.BoostFarmWorkerUnlocked());
    EXPECT_TRUE(unlocks.WaggonUnlocked());
    EXPECT_TRUE(unlocks.SendDockWorkerUnlocked());
    EXPECT_FALSE(unlocks.ProductionUpgradeUnlocked());
    EXPECT_FALSE(GameServices::BlackBoard().DockBuildForFree());
    ASSERT_TRUE(PlayUntil([] { return IsShown("Active/Upgrade"); }, 60)) << Describe();
    ASSERT_TRUE(UpgradeTheDock(1)) << Describe();
    Frames(10);
    EXPECT_EQ(SavedStep(), int32_t(TutorialStepValue::CAPTAIN_ASSIGN));
    EXPECT_THAT(Problems, testing::IsEmpty());
}

} // namespace GameTests
