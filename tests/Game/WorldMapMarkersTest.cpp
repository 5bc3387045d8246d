// The town markers on the world map as a player sees them: the star bar of a town short of stars,
// its count-up and the price once the stars are earned, the badge while the player can pay, the
// tier of an open town.
#include "GameFixture.h"

#include "Port/Town.h"
#include "Port/WorldMap/WorldMap.h"
#include "Port/WorldMap/WorldMapScene.h"
#include "SceneUI/WorldMap/TownUI.h"
#include "SceneUI/WorldMap/WorldMapUI.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "engine/Core/GameObject.h"

#include <string>

namespace GameTests
{

using namespace Ostrel::Game;
using Ostrel::Shared::SettingsID;
using SceneUI::TownUIState;

class WorldMapMarkersTest : public GameFixture
{
protected:
    const SettingsID FIRST_TOWN{"Port.01_Meadowbay"};
    const SettingsID SECOND_TOWN{"Port.02_Seabrook"};
    const SettingsID THIRD_TOWN{"Port.03_Kabana"};

    void SetUp() override
    {
        GameFixture::SetUp();
        PlayWithShippedScreens();
    }

    static UserData& Player() { return PlayerComponents::Parts(*Game::User())->Data; }
    static SceneUI::TownUI& Marker(Game& game, const SettingsID& port)
    {
        for (WorldMapPin* pin : game.WorldMap()->GetGameObject().GetComponentsInChildren<WorldMapPin>(true))
            if (pin->Port == port && pin->GetGameObject().GetComponent<SceneUI::TownUI>() != nullptr)
                return *pin->GetGameObject().GetComponent<SceneUI::TownUI>();
        ADD_FAILURE() << "no marker for " << port.ToString();
        static SceneUI::TownUI none;
        return none;
    }
    // A map-local point in the picture of the map as it opens (centred on its first view; y down).
    static Engine::Vector2 OnScreen(Engine::Vector2 at)
    {
        const Engine::Vector2 view = WorldMapScene::FIRST_VIEW;
        return {270.0f + (at.x - view.x) * 0.5f, 480.0f - (at.y - view.y) * 0.5f};
    }
    // The second town's stars and price earned, and the prestige that opens the map.
    void EarnTheSecondTown(Game& game)
    {
        const PortSettings& second = *game.FindTown(SECOND_TOWN)->Settings();
        Player().AddStars(second.UnlockStars - Player().Stars());
        GameServices::User()->AddCurrency(second.UnlockCost, "Test");
        GameServices::User()->AddPrestige(GameSettings::Instance()->Generic->FameToUnlockMap, "Test");
    }
};

TEST_F(WorldMapMarkersTest, StarsEarnedInATownCountUpOnTheMapAndShowThePriceWithItsBadge)
{
    Game& game = StartAndRun();
    Frames(10);
    const int32_t needed = game.FindTown(SECOND_TOWN)->Settings()->UnlockStars;
    ASSERT_GT(needed, Player().Stars()) << "the second town starts short of stars";
    ASSERT_TRUE(game.ShowMap());
    Frames(5);
    EXPECT_TRUE(SceneUI::WorldMapUI::IsActive());
    EXPECT_EQ(Marker(game, FIRST_TOWN).State(), TownUIState::Unlocked);
    SceneUI::TownUI& second = Marker(game, SECOND_TOWN);
    EXPECT_EQ(second.State(), TownUIState::StarLocked);
    const int32_t before = second.ShownStars();

    ASSERT_TRUE(game.ShowPort(FIRST_TOWN));
    Frames(5);
    EXPECT_FALSE(SceneUI::WorldMapUI::IsActive());
    EarnTheSecondTown(game);
    Frames(40);
    EXPECT_EQ(second.ShownStars(), before) << "only map time moves the markers";
    ASSERT_TRUE(game.ShowMap());
    Frames(30); // 1 s: the particles and the gain, the count under way
    EXPECT_EQ(second.State(), TownUIState::StarLocked);
    Frames(60); // the count ends, the lock animates and the price shows
    EXPECT_EQ(second.ShownStars(), needed);
    EXPECT_EQ(second.State(), TownUIState::Locked);
    ASSERT_NE(game.FindTown(SECOND_TOWN)->SaveLoadData(), nullptr);
    EXPECT_TRUE(game.FindTown(SECOND_TOWN)->SaveLoadData()->CanBeUnlocked()) << "the stars made it buyable";
    Frames(31);
    EXPECT_TRUE(second.BadgeShown()) << "the player can pay";
    GameServices::User()->RemoveCurrency(second.UnlockCost(), "Test");
    Frames(31);
    EXPECT_FALSE(second.BadgeShown()) << "gone within a second of spending";
    EXPECT_EQ(Marker(game, THIRD_TOWN).State(), TownUIState::StarLocked);
}

TEST_F(WorldMapMarkersTest, Screenshot)
{
    Game& game = StartAndRun();
    Frames(10);
    EarnTheSecondTown(game);
    Frames(40);
    ASSERT_TRUE(game.ShowMap());
    Frames(150);
    ASSERT_EQ(Marker(game, SECOND_TOWN).State(), TownUIState::Locked);
    // The whole map with every kind of marker is WorldMapOverlaysTest's picture.
    const Engine::PixelImage shot = Draw();
    // The badge's red beside the price of the town the player can pay for, on the right of its pin.
    const Engine::Vector2 badge = OnScreen(WorldMapScene::PIN_POSITIONS[1] + SceneUI::TownUI::PART_OFFSET +
                                           Engine::Vector2{100.0f, 28.0f});
    const int32_t x = int32_t(badge.x);
    const int32_t y = int32_t(badge.y);
    EXPECT_GT(TestSupport::CountNear(shot, x - 8, y - 8, x + 8, y + 8, 0xe05a47, 24), 60);
    // No badge beside a star-locked town.
    const Engine::Vector2 none = OnScreen(WorldMapScene::PIN_POSITIONS[2] + SceneUI::TownUI::PART_OFFSET +
                                          Engine::Vector2{100.0f, 28.0f});
    EXPECT_EQ(TestSupport::CountNear(shot, int32_t(none.x) - 8, int32_t(none.y) - 8, int32_t(none.x) + 8,
                                     int32_t(none.y) + 8, 0xe05a47, 24),
              0);
}

} // namespace GameTests
