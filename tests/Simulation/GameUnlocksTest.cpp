/*
 * Checks the starting values of the unlock flags and the black board, and the rules by which they
 * change. Most tests work on a GameUnlocks or GameBlackBoard of their own, so that no state passes
 * between them; the first and the last go through GameServices, which hands out the shared
 * instances. The prestige test also depends on the fixture's user, whose value the unlocks read.
 */
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/GameBlackBoard.h"

#include "SimFixture.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Ostrel::Game;

namespace
{

using GameUnlocksTest = SimTests::SimFixture;

TEST_F(GameUnlocksTest, AFreshGameHasEverythingLocked)
{
    const IGameUnlocks& unlocks = GameServices::Unlocks();
    // SpecialAdSlotUnlocked is left out of this list because it depends on the player's prestige
    // and has a test further down.
    const bool flags[] = {unlocks.OfflineRewardUnlocked(),
                          unlocks.ChestsUnlocked(),
                          unlocks.BronzeChestsUnlocked(),
                          unlocks.GoldenChestsUnlocked(),
                          unlocks.ExclusiveShipsUnlocked(),
                          unlocks.SendFarmWorkerUnlocked(),
                          unlocks.BoostFarmWorkerUnlocked(),
                          unlocks.SendDockWorkerUnlocked(),
                          unlocks.WaggonUnlocked(),
                          unlocks.ProductionUpgradeUnlocked(),
                          unlocks.DockUpgradeUnlocked(),
                          unlocks.ShipRepaintUnlocked(),
                          unlocks.ShipChangeUnlocked(),
                          unlocks.StableUpgradeUnlocked(),
                          unlocks.MapUnlocked(),
                          unlocks.ExpeditionUnlocked(),
                          unlocks.PiggyUnlocked(),
                          unlocks.ShopUnlocked(),
                          unlocks.BirdUnlocked(),
                          unlocks.SeaAnimalUnlocked(),
                          unlocks.LeaderboardUnlocked()};
    for (bool flag : flags)
        EXPECT_FALSE(flag);
    EXPECT_EQ(unlocks.MaxUnlockedShip(), ShipSettings::ECategory::Tiny);
}

TEST_F(GameUnlocksTest, EitherChestKindUnlocksChests)
{
    GameUnlocks unlocks;
    unlocks.SetGoldenChestsUnlocked(true);
    EXPECT_TRUE(unlocks.ChestsUnlocked());
    // Golden is taken back first, so that the second check rests on the bronze flag alone.
    unlocks.SetGoldenChestsUnlocked(false);
    unlocks.SetBronzeChestsUnlocked(true);
    EXPECT_TRUE(unlocks.ChestsUnlocked());
}

TEST_F(GameUnlocksTest, TheLargestUnlockedShipNeverGoesDown)
{
    GameUnlocks unlocks;
    unlocks.ShipUnlocked(ShipSettings::ECategory::Medium);
    // The smaller category comes second on purpose: a plain assignment would end at Small, while
    // keeping the maximum stays at Medium.
    unlocks.ShipUnlocked(ShipSettings::ECategory::Small);
    EXPECT_EQ(unlocks.MaxUnlockedShip(), ShipSettings::ECategory::Medium);
}

TEST_F(GameUnlocksTest, BirdAndSeaAnimalFollowTheirArgument)
{
    GameUnlocks unlocks;
    unlocks.UnlockBird(true);
    unlocks.UnlockSeaAnimal(true);
    EXPECT_TRUE(unlocks.BirdUnlocked());
    EXPECT_TRUE(unlocks.SeaAnimalUnlocked());
    unlocks.UnlockBird(false);
    EXPECT_FALSE(unlocks.BirdUnlocked());
}

TEST_F(GameUnlocksTest, TheSpecialAdSlotOpensWhenThePrestigeReachesTheSetting)
{
    // Prestige is a whole number but the setting may be a fraction, so it is rounded up. A setting
    // of 4.5 gives 5: 4 stays locked and 5 opens the slot, whereas truncating would test 3 and 4.
    const double needed = std::ceil(GenericSettingsAccess::Current().AdSpecialUnlockFame);
    GameUnlocks unlocks;
    m_User->SetPlayerPrestige(int64_t(needed) - 1);
    EXPECT_FALSE(unlocks.SpecialAdSlotUnlocked());
    m_User->SetPlayerPrestige(int64_t(needed));
    EXPECT_TRUE(unlocks.SpecialAdSlotUnlocked());
}

TEST_F(GameUnlocksTest, TheBlackBoardStartsWithItsHandshakeValues)
{
    const GameBlackBoard board;
    EXPECT_FALSE(board.DockBuildForFree());
    EXPECT_FALSE(board.CaptainBuyForFree());
    EXPECT_TRUE(board.MapTutorialWasUsed());
    EXPECT_TRUE(board.OfflineMoneyPresented());
    EXPECT_TRUE(board.ChangeShipUnlockSeen());
    // The count starts at -1 rather than 0, which keeps the starting state distinct from a port
    // with no active docks.
    EXPECT_EQ(board.ActiveDocksCount(), -1);
    EXPECT_EQ(board.DocksVisibility(), std::vector<bool>(60, false));
}

TEST_F(GameUnlocksTest, APortWithMoreDocksEnlargesTheVisibility)
{
    GameBlackBoard board;
    board.DocksVisibility()[3] = true;
    // Clearing for 70 docks grows the list from 60 and also wipes the mark at index 3. Clearing
    // for 10 leaves the size at 70, so the list does not shrink with a smaller port.
    board.ClearDocksVisibility(70);
    EXPECT_EQ(board.DocksVisibility(), std::vector<bool>(70, false));
    board.ClearDocksVisibility(10);
    EXPECT_EQ(board.DocksVisibility().size(), 70u);
}

TEST_F(GameUnlocksTest, ResetGivesFreshFlags)
{
    GameServices::Unlocks().SetMapUnlocked(true);
    GameServices::BlackBoard().SetActiveDocksCount(4);
    GameServices::Reset();
    // Both services are asked for again after Reset instead of being held in references from
    // before it.
    EXPECT_FALSE(GameServices::Unlocks().MapUnlocked());
    EXPECT_EQ(GameServices::BlackBoard().ActiveDocksCount(), -1);
}

} // namespace
