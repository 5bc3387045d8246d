// The town markers on the world map as a player sees them: the star bar of a town short of stars,
// its count-up with the new stars' particles and the gain's fly-over and the price once the stars
// are earned, the badge while the player can pay, the tier of an open town and the glows of its
// waiting offline earnings.
#include "GameFixture.h"

#include "Port/Town.h"
#include "Port/WorldMap/WorldMap.h"
#include "Port/WorldMap/WorldMapScene.h"
#include "SceneUI/Flyovers/FlyoverManagerUI.h"
#include "SceneUI/WorldMap/TownUI.h"
#include "SceneUI/WorldMap/WorldMapUI.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "engine/Anim/ParticleSystem.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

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
    static int32_t Gold(const Engine::PixelImage& shot, Engine::Vector2 at, int32_t half)
    {
        return TestSupport::CountNear(shot, int32_t(at.x) - half, int32_t(at.y) - half, int32_t(at.x) + half,
                                      int32_t(at.y) + half, 0xf7c948, 40);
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
    Frames(3);
    const auto* particles = second.GetGameObject()
                                .GetTransform()
                                .Find("New Stars")
                                ->GetGameObject()
                                .GetComponent<Engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_GT(particles->ParticleCount(), 0) << "the new stars' particles";
    EXPECT_EQ(SceneUI::FlyoverManagerUI::Instance()->ActiveCount(), 0u) << "the gain rises 0.5 s later";
    // The gain's "+ n" rises beside the marker, drawn over the map: more gold there than before.
    const Engine::Vector2 gain = OnScreen(WorldMapScene::PIN_POSITIONS[1] +
                                          Engine::Vector2{SceneUI::TownUIRules::FLYOVER_OFFSET_X,
                                                          SceneUI::TownUIRules::FLYOVER_OFFSET_Y + 60.0f});
    const int32_t goldBefore = Gold(Draw(), gain, 40);
    Frames(22);
    EXPECT_EQ(SceneUI::FlyoverManagerUI::Instance()->ActiveCount(), 4u)
        << "the gains of the three star-locked towns and of the foundry";
    EXPECT_GT(Gold(Draw("world-map-star-gain"), gain, 40), goldBefore + 40);
    Frames(5); // 1 s: the particles and the gain, the count under way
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

struct GlowCase
{
    std::string Name;
    double OfflineSeconds;
    SceneUI::TownGlow Glow;
};

class WorldMapGlowTest : public WorldMapMarkersTest, public testing::WithParamInterface<GlowCase>
{
};

// The first town left for the map that long ago: its marker's glow, drawn behind its pin.
TEST_P(WorldMapGlowTest, AnOpenTownGlowsByTheTimeItsOfflineEarningsWaited)
{
    Game& game = StartAndRun();
    GameServices::Unlocks().SetOfflineRewardUnlocked(true);
    Frames(10);
    ASSERT_TRUE(game.ShowMap());
    Frames(5);
    SceneUI::TownUI& first = Marker(game, FIRST_TOWN);
    ASSERT_EQ(first.State(), TownUIState::Unlocked);
    EXPECT_EQ(first.GlowShown(), SceneUI::TownGlow::None) << "just left";
    game.FindTown(FIRST_TOWN)->SaveLoadData()->DeactivationTime = Now.AddSeconds(-GetParam().OfflineSeconds);
    Frames(35);
    EXPECT_EQ(first.GlowShown(), GetParam().Glow);
    // The glow's shine beside the pin's head, where the bare map shows the island.
    const Engine::Vector2 head = OnScreen(WorldMapScene::PIN_POSITIONS[0] + Engine::Vector2{0.0f, 112.0f});
    const Engine::PixelImage shot =
        Draw(GetParam().Glow == SceneUI::TownGlow::SuperBig ? "world-map-glow" : "");
    const int32_t shine = TestSupport::CountNear(shot, int32_t(head.x) + 36, int32_t(head.y) - 10,
                                                 int32_t(head.x) + 62, int32_t(head.y) + 10, 0xf39c40, 60);
    if (GetParam().Glow == SceneUI::TownGlow::None)
        EXPECT_EQ(shine, 0);
    else
        EXPECT_GT(shine, 20);
}

// OfflineMoneyMinSeconds 60, OfflineMoneyMinAdsSeconds 1800, the cap 14400 of the shipped settings.
INSTANTIATE_TEST_SUITE_P(ShippedLimits, WorldMapGlowTest,
                         testing::Values(GlowCase{"NotYetAMinute", 30.0, SceneUI::TownGlow::None},
                                         GlowCase{"Minutes", 600.0, SceneUI::TownGlow::Glow},
                                         GlowCase{"PastTheAdsMinimum", 1810.0, SceneUI::TownGlow::Big},
                                         GlowCase{"JustBeforeTheCap", 14390.0, SceneUI::TownGlow::Big},
                                         GlowCase{"AtTheCap", 14400.0, SceneUI::TownGlow::SuperBig}),
                         [](const testing::TestParamInfo<GlowCase>& info) { return info.param.Name; });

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
