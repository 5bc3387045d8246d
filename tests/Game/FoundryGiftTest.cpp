// The foundry's opening gift, by taps through the real input as a player would: with the stars
// the foundry asks for, the HUD's map button, the foundry's marker on the map, the gift screen's
// claim. The gift's three artifacts join the player's inventory and are still there after a
// restart; nothing is warned of or reported as an error on the way.
#include "ScriptedPlayer.h"

#include "Features/Artifacts/GuiItemMergeScreen.h"
#include "Port/WorldMap/WorldMapScene.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Rewards/GuiUnlockScreens.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"

#include <gmock/gmock.h>
#include <set>
#include <string>

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

class FoundryGiftTest : public ScriptedPlayerFixture
{
protected:
    // A player of the first town with the foundry's stars and the fame that opens the map.
    void WritePlayer(int32_t stars)
    {
        WriteFirstTownSave(
            [stars](DataTown&, UserData& data)
            {
                data.AddStars(stars);
                data.AddPrestige(GameSettings::Instance()->Generic->FameToUnlockMap, "Test");
            });
    }

    // The free artifacts as (type, rank, count).
    static std::multiset<std::string> Inventory()
    {
        std::multiset<std::string> kinds;
        for (const IArtifact* artifact : Game::Instance()->ArtifactManager()->AvailableArtifacts())
            kinds.insert(artifact->SettingsID().ToString() + " rank " + std::to_string(artifact->Rank()) +
                         " x" + std::to_string(artifact->Count()));
        return kinds;
    }
};

TEST_F(FoundryGiftTest, TheGiftsThreeArtifactsAreKeptAndStayAfterARestart)
{
    WritePlayer(50);
    StartAndRun();
    Frames(40); // the action bar looks at its unlocks now and then
    ASSERT_TRUE(TapShown("Map")) << Describe();
    Frames(5);
    const Engine::Vector2 foundry = WorldMapScene::FOUNDRY_POSITION;
    Tap({270.0f + foundry.x * 0.5f, 480.0f + foundry.y * 0.5f});
    Frames(5);
    ASSERT_NE(dynamic_cast<GuiFoundryUnlockedScreen*>(Main().Top()), nullptr) << "the foundry's gift";
    ASSERT_TRUE(TapShown("Claim", 1.0 / 30.0, "GuiFoundryUnlockedScreen")) << Describe();
    Frames(10);
    ASSERT_NE(dynamic_cast<GuiItemMergeScreen*>(Main().Top()), nullptr) << "the foundry opens after its gift";
    Main().Top()->Close();
    EXPECT_EQ(Main().Top(), nullptr);

    const std::multiset<std::string> gift = Inventory();
    ASSERT_EQ(gift.size(), 3u);
    std::set<std::string> types;
    for (const IArtifact* artifact : Game::Instance()->ArtifactManager()->AvailableArtifacts())
    {
        types.insert(artifact->SettingsID().ToString());
        EXPECT_EQ(artifact->Rank(), 0);
        EXPECT_EQ(artifact->Count(), 1);
    }
    EXPECT_EQ(types.size(), 3u) << "three different artifacts";
    Frames(60); // the save of the claim
    Quit();

    Restart();
    StartAndRun();
    Frames(5);
    EXPECT_EQ(Inventory(), gift);
    EXPECT_TRUE(Game::User()->Get<UserWorld>()->Data().FoundryRewardClaimed);
    EXPECT_THAT(Problems, testing::IsEmpty());
}

} // namespace
} // namespace GameTests
