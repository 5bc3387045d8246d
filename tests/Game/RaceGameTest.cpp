// The race in the running game, drawn headless through the window's drawing path on a 540 x 960
// screen: the start screen from the map's race pin (a ship ready, a ship resting, the recharge), a
// race with a contest open (five ships on five lines, the player's at the bottom, centred), the
// result with its chest, the claim and the way back to the town as it was, and a quit in mid-race.
// Each picture is written to <build>/screens/; with MARIGOLD_WRITE_SCREENS set, there too.
#include "GameFixture.h"

#include "Features/Chests/GuiChestOpenScreen.h"
#include "Features/Race/GuiMiniGameRace.h"
#include "Features/Race/GuiRaceFinishScreen.h"
#include "Features/Race/GuiRaceStartScreen.h"
#include "Features/Race/MiniGameBattle.h"
#include "Features/Race/MiniGames.h"
#include "Port/Docks/ShipVisual.h"
#include "Port/GameCamera.h"
#include "Port/Town.h"
#include "Port/WorldMap/WorldMap.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "Simulation/Units/ShipBattle.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiGenericPopupYesNo.h"
#include "UI/GuiGame/Hud/GuiActionBar.h"
#include "UI/GuiGame/Rewards/GuiRewardScreen.h"
#include "User/Components/UserData.h"
#include "User/Components/UserStatistics.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"
#include "Utils/FPSManager.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Render/Camera.h"

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

class RaceGameTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Engine::Screen::SetSize(540, 960);
        SkipIntro();
        MainScene::Register(
            [this]
            {
                GameSubsystems subsystems = LoggedSubsystems(Log);
                UseShipped(subsystems, {"GuiGameMain", "FlyoverManagerUI", "TutorialDirector", "MiniGames"});
                return subsystems;
            });
    }

    // A player with 5 stars and two Tiny ships in the first town, the race opened and its
    // tutorials seen; prepare edits the race record.
    void WriteRacer(const std::function<void(DataRace&)>& prepare = {}, int32_t ships = 2)
    {
        WriteFirstTownSave(
            [&](DataTown& town, UserData& data)
            {
                const char* kinds[] = {"Ship.101_Tiny_Sloop", "Ship.102_Tiny_Skiff"};
                for (int32_t i = 0; i < ships; ++i)
                {
                    DataDock& dock = *town.Port.m_Docks[size_t(i)];
                    dock.Status = DockStatus::ACTIVE;
                    dock.Level = 10;
                    dock.Ship.ID = Ostrel::Shared::SettingsID(kinds[i]);
                    dock.Ship.UID = uint32_t(101 + i);
                    dock.Ship.NameID = 10020001 + i;
                }
                data.AddStars(5);
            });
        User user(PlayerComponents::Set());
        user.Load();
        DataRace& race = user.Get<UserWorld>()->Data().Race;
        race.Unlocked = true;
        race.Tutorial = true;
        if (prepare)
            prepare(race);
        Engine::Time::BeginFrame();
        ASSERT_TRUE(user.Save());
    }

    MiniGames& Games(Game& game) { return *game.Part<MiniGames>(); }
    DataRace& Race() { return Game::User()->Get<UserWorld>()->Data().Race; }

    // The world map, its race pin tapped.
    GuiRaceStartScreen* OpenStart(Game& game)
    {
        if (game.ActiveRegion() != static_cast<IGameRegion*>(game.WorldMap()))
        {
            EXPECT_TRUE(game.SwitchGameRegions());
            Frames(10);
        }
        Games(game).OpenFromMap();
        Frames(20);
        return dynamic_cast<GuiRaceStartScreen*>(Main().Top());
    }

    // Frames until the condition holds (at most seconds of them); whether it did.
    bool FramesUntil(const std::function<bool()>& condition, double seconds)
    {
        for (int32_t i = 0; i < int32_t(seconds * 30.0) && !condition(); ++i)
            Frame();
        return condition();
    }

    // What a race takes from the game and gives back.
    struct Taken
    {
        Engine::Camera* Camera = nullptr;
        int32_t Fps = 0;
    };
    // The game started on the racer's save, a race started from the map's pin.
    MiniGameRace& StartRace(Game& game, Taken& taken)
    {
        taken = {game.Camera()->ActiveCamera(), Ostrel::FPSManager::Current()};
        GuiRaceStartScreen* start = OpenStart(game);
        EXPECT_NE(start, nullptr);
        if (start != nullptr)
            start->OnPlay();
        return *Games(game).Race();
    }
    // The camera, the frame rate, the HUD and the running flag as before the race.
    void ExpectGivenBack(Game& game, const Taken& taken)
    {
        EXPECT_FALSE(Games(game).Race()->Running());
        EXPECT_FALSE(game.Part<IMiniGames>()->Running());
        EXPECT_EQ(game.Camera()->ActiveCamera(), taken.Camera);
        EXPECT_TRUE(Main().Hud().ActionBar->GetGameObject().ActiveSelf());
        EXPECT_FALSE(Main().MiniGameRace()->ActiveSelf());
        EXPECT_EQ(Games(game).Race()->ShipOnLine(4), nullptr) << "the ships back in their pool";
        Frames(15);
        EXPECT_EQ(Ostrel::FPSManager::Current(), taken.Fps);
    }

    static constexpr uint32_t SEA = 0x1f6f8b;
};

TEST_F(RaceGameTest, TheStartScreenWithAShipReadyRestingAndTheRecharge)
{
    WriteRacer();
    Game& game = StartAndRun();
    GuiRaceStartScreen* start = OpenStart(game);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->CurrentMode(), RaceMode::Race);
    ASSERT_EQ(start->Ships().size(), 2u);
    EXPECT_EQ(start->Ships()[0].Ship.Settings->ShipSpeed, 18.0f) << "fastest first";
    EXPECT_EQ(Race().Town, 0);
    const Engine::PixelImage ready = Draw("race-start");
    EXPECT_GT(Count(ready, 140, 780, 400, 860, 0x7cc26b, 30), 2500) << "the green play button";
    EXPECT_TRUE(start->GetParts().PreviousButton->GetGameObject().ActiveSelf());

    // The first ship rests: the lock over it, play unusable.
    Main().CloseAll();
    Race().Cooldowns.push_back({101, Now.AddSeconds(-60.0)});
    Race().Cooldowns.push_back({102, Now.AddSeconds(-7200.0)});
    start = OpenStart(game);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->CurrentMode(), RaceMode::Charge) << "every ship rests";
    Race().Cooldowns.pop_back();
    Main().CloseAll();
    start = OpenStart(game);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->CurrentMode(), RaceMode::Race);
    start->OnNext();
    ASSERT_EQ(start->Ships()[size_t(start->Selected())].UID, 101u);
    EXPECT_TRUE(start->GetParts().LockGroup->ActiveSelf());
    const std::string lock = start->GetParts().LockTimer->Text();
    Frames(60);
    EXPECT_EQ(start->GetParts().LockTimer->Text(), lock) << "the lock text does not count down";
    Draw("race-start-resting");

    // The charge used up: the paid recharge.
    Main().CloseAll();
    Race().Races = 3;
    start = OpenStart(game);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->CurrentMode(), RaceMode::Charge);
    EXPECT_TRUE(start->GetParts().RechargeButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(start->GetParts().PlayButton->GetGameObject().ActiveSelf());
    Draw("race-start-charge");

    // Nothing left today: no ship, no stepping, the wait for the next day.
    Main().CloseAll();
    Race().Charges = 1;
    start = OpenStart(game);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->CurrentMode(), RaceMode::Waiting);
    EXPECT_FALSE(start->GetParts().Ship->ActiveSelf());
    EXPECT_FALSE(start->GetParts().NextButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(start->GetParts().NextRaceImage->ActiveSelf());
    EXPECT_FALSE(start->GetParts().NextRaceTimer->Text().empty());
}

TEST_F(RaceGameTest, ATownOfOneShipDoesNotRace)
{
    WriteRacer({}, 1);
    Game& game = StartAndRun();
    EXPECT_EQ(OpenStart(game), nullptr) << "the start screen closes at once";
    EXPECT_EQ(Race().Charges, -1);
}

TEST_F(RaceGameTest, ARaceFromTheMapToAPodiumChestAndBackToTheTown)
{
    WriteRacer();
    Game& game = StartAndRun();
    Taken taken;
    MiniGameRace& race = StartRace(game, taken);
    ASSERT_TRUE(race.Running());
    EXPECT_TRUE(game.Part<IMiniGames>()->Running());
    EXPECT_EQ(Race().Races, 1);
    EXPECT_EQ(Race().Cooldowns.size(), 1u);
    EXPECT_FALSE(race.Run({game.Towns()[0]->ID(), race.Race().Player().IsPlayer
                                                      ? ShipBuilder::ToShipVariant(*race.ShipOnLine(4))
                                                      : ShipBuilder::ShipVariant{}}))
        << "a second race is refused";
    EXPECT_NE(game.Camera()->ActiveCamera(), taken.Camera);
    EXPECT_EQ(Ostrel::FPSManager::Current(), MiniGameRace::FPS);

    ASSERT_TRUE(FramesUntil([&] { return race.Race().ContestOpen(); }, 10.0));
    Frames(12);
    const Engine::PixelImage image = Draw("race-contest");
    // Five ships on five lines, the player's at the bottom line and at the centre of the view.
    for (int32_t line = 0; line < 5; ++line)
    {
        Ostrel::Game::ShipVisual* ship = race.ShipOnLine(line);
        ASSERT_NE(ship, nullptr) << line;
        const Engine::Vector3 at =
            race.GetParts().Camera->WorldToScreenPoint(ship->GetTransform().Position());
        const int32_t y = 960 - int32_t(at.y);
        EXPECT_GT(y, 960 * 0.12) << line;
        EXPECT_LT(y, 960 * 0.72) << line;
        if (line > 0)
        {
            const Engine::Vector3 above = race.GetParts().Camera->WorldToScreenPoint(
                race.ShipOnLine(line - 1)->GetTransform().Position());
            EXPECT_LT(above.y - at.y, 200.0f);
            EXPECT_GT(above.y - at.y, 80.0f) << "one line below the other";
        }
        const int32_t x = int32_t(at.x);
        EXPECT_GT(Count(image, x - 60, y - 90, x + 60, y + 10, SEA, 10), 0) << "sea around line " << line;
        EXPECT_LT(Count(image, x - 40, y - 80, x + 40, y, SEA, 10), 6400) << "a ship on line " << line;
    }
    const Engine::Vector3 player =
        race.GetParts().Camera->WorldToScreenPoint(race.ShipOnLine(4)->GetTransform().Position());
    EXPECT_NEAR(player.x, 270.0f, 2.0f) << "the player's ship at the centre";
    EXPECT_GT(Count(image, 120, 690, 420, 790, 0x7cc26b, 20), 300) << "the contest's low zone";

    // A press; the race runs to its end and shows the place.
    race.OnContestButton();
    GuiRaceFinishScreen* finish = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&]
        {
            finish = dynamic_cast<GuiRaceFinishScreen*>(Main().Top());
            return finish != nullptr;
        },
        60.0));
    Frames(15);
    const int32_t place = race.Race().Player().Rank;
    EXPECT_EQ(finish->GetParts().Position->Text(), "# " + std::to_string(place + 1));
    if (place < 3)
    {
        EXPECT_EQ(Race().Reward, place);
        Draw("race-finish");
        finish->OnClaimButton();
        Frames(10);
        auto* chest = dynamic_cast<GuiChestOpenScreen*>(Main().Top());
        ASSERT_NE(chest, nullptr) << "the race chest on the chest screen";
        chest->OnOpen();
        Frames(100);
        chest->OnClaim();
        EXPECT_EQ(Race().Reward, -1);
    }
    else
    {
        finish->GetParts().OkButton->UniveralListener();
    }
    Frames(30);
    EXPECT_EQ(Main().Top(), nullptr);
    ExpectGivenBack(game, taken);
    EXPECT_EQ(game.ActiveRegion(), static_cast<IGameRegion*>(game.WorldMap())) << "the map as it was";
    ASSERT_TRUE(game.SwitchGameRegions());
    Frames(10);
    EXPECT_EQ(game.ActiveRegion(), static_cast<IGameRegion*>(game.Towns()[0])) << "back in the town";
    const Statistics* town = Game::User()->Get<UserWorld>()->Data().Find(game.Towns()[0]->ID())->Statistics;
    EXPECT_EQ(town->Races.Value(), 1);
    EXPECT_EQ(town->RacesWin.Value(), place == 0 ? 1 : 0);
}

TEST_F(RaceGameTest, AQuitInMidRaceGivesEverythingBackLikeANormalEnd)
{
    WriteRacer();
    Game& game = StartAndRun();
    Taken taken;
    MiniGameRace& race = StartRace(game, taken);
    ASSERT_TRUE(FramesUntil([&] { return race.Race().ContestOpen(); }, 10.0));
    race.OnPauseButton();
    Frames(5);
    ASSERT_NE(dynamic_cast<GuiGenericPopupYesNo*>(Main().Top()), nullptr);
    EXPECT_TRUE(race.Race().Paused());
    race.OnQuitAnswer(true);
    Main().CloseAll();
    ExpectGivenBack(game, taken);
    EXPECT_EQ(Race().Reward, -1);
    EXPECT_EQ(Race().Races, 1) << "the race still counts";
}

TEST_F(RaceGameTest, TheBattleNeverStarts)
{
    WriteRacer();
    Game& game = StartAndRun();
    MiniGameBattle* battle = Games(game).Battle();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(ShipBattle::Instance(), battle);
    BattleData data;
    EXPECT_FALSE(battle->StartBattle(&data, {}));
    EXPECT_FALSE(battle->StartBattle(nullptr, {}));
    EXPECT_FALSE(MiniGameBattle::IsFeautureUnlocked());
    // The ships sail and come home as always: none enters the battle.
    Frames(300);
    for (const auto& dock : game.Towns()[0]->SimPort()->Docks())
        EXPECT_NE(dock->ActiveShip().CurrentPhase(), SimWorkerPhase::BattleWithPirates);
    // During a race the battle's update runs and does nothing.
    Taken taken;
    ASSERT_TRUE(StartRace(game, taken).Running());
    Frames(30);
    EXPECT_LT(battle->Timer(), 0.0f);
}

} // namespace
} // namespace GameTests
