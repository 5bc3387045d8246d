// The world map's overlays in the running game, played by taps through the real input: the
// destination markers around the first town follow its expeditions (a locked one with the fleet
// against the ships needed, an available one, one under way with its time), name them in the
// player's language (their time left too) and open their screens, the sent notice a quarter
// second after the detail screen closed; the day's pick-ups pop up on their spots, a tap while one
// pops up does nothing, a tap after claims it once, a run past midnight keeps them and its day's
// counts, and a bubble holding no currency is logged and still goes; the race's marker takes no
// tap while its lock opens, its unlocked screen leads to the start screen a quarter second later,
// and a chest left unclaimed shows at the next opening until taken; the foundry's marker shows a finished and
// a running merge of the foundry's own; an open town glows while its offline earnings wait. The map with
// every kind of marker at once is drawn headless and written to <build>/screens/world-map.png (and
// docs/screens with MARIGOLD_WRITE_SCREENS set).
#include "ScriptedPlayer.h"

#include "ArtifactMerges.h"
#include "Features/Chests/GuiChestOpenScreen.h"
#include "Features/Expeditions/ExpeditionsPart.h"
#include "Features/Expeditions/GuiExpeditionScreen.h"
#include "Features/Expeditions/GuiExpeditionStartedPopup.h"
#include "Features/MapRewards/MapRewardsManager.h"
#include "Features/MapRewards/MapRewardsUI.h"
#include "Features/Race/GuiRaceFinishScreen.h"
#include "Features/Race/GuiRaceStartScreen.h"
#include "Features/Race/GuiRaceUnlockScreens.h"
#include "FirstTownSave.h"
#include "Game/Game.h"
#include "Port/Town.h"
#include "Port/WorldMap/WorldMap.h"
#include "Port/WorldMap/WorldMapScene.h"
#include "SceneUI/Flyovers/FlyoverManagerUI.h"
#include "SceneUI/WorldMap/ExpeditionUI.h"
#include "SceneUI/WorldMap/FoundryUI.h"
#include "SceneUI/WorldMap/RaceUI.h"
#include "SceneUI/WorldMap/TownUI.h"
#include "SceneUI/WorldMap/WorldMapUI.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Data/DataRace.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/IExpeditions.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"
#include "Utils/CachedDateTime.h"
#include "Utils/TextDatabase.h"
#include "engine/Anim/ParticleSystem.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/ShownObjects.h"
#include "support/LogRecorder.h"

#include <set>

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;
using Ostrel::Shared::SettingsID;
using SceneUI::ExpeditionUI;
using State = E_ExpeditionState;

class WorldMapOverlaysTest : public ScriptedPlayerFixture
{
protected:
    void SetUp() override
    {
        ScriptedPlayerFixture::SetUp();
        PlayWithShippedScreens({true, false, true, true, false});
    }

    // The first town with one ship in service and the supply run asking two (editTown may change
    // the town's records before the save), then the map open with the expeditions.
    Game& StartOnTheMap(const std::function<void(Game&)>& beforeTheMap = {},
                        const std::function<void(DataTown&)>& editTown = {})
    {
        WriteFirstTown(Now,
                       [&editTown](DataTown& town, User&)
                       {
                           town.Production.Level = 20;
                           town.Stable.Level = 20;
                           town.Port.m_Docks[0]->Level = 10;
                           town.Port.m_Docks[0]->Status = DockStatus::ACTIVE;
                           if (editTown)
                               editTown(town);
                       });
        Game& game = StartAndRun();
        GameSettings::Instance()
            ->Expeditions->Get(Ostrel::Shared::SettingsID("Expedition.Supply"))
            ->Levels[0]
            .ShipsInPort = 2;
        GameServices::Unlocks().SetExpeditionUnlocked(true);
        if (beforeTheMap)
            beforeTheMap(game);
        Frames(20);
        EXPECT_TRUE(TapShown("Map")) << Describe();
        Frames(20);
        EXPECT_EQ(game.ActiveRegion(), static_cast<IGameRegion*>(game.WorldMap()));
        return game;
    }
    // Map time until the town's expeditions came.
    void WaitForExpeditions()
    {
        for (int32_t i = 0; i < 150 && (Find(State::Locked) == nullptr || Find(State::Available) == nullptr);
             ++i)
            Frame();
    }
    static SceneUI::WorldMapUI& Overlays()
    {
        return dynamic_cast<SceneUI::WorldMapUI&>(Game::Instance()->WorldMap()->WorldMapUI());
    }
    static IExpeditions& Manager()
    {
        const auto* part = Game::Instance()->Part<ExpeditionsPart>();
        EXPECT_NE(part, nullptr);
        return *part->Manager();
    }
    static I_Expedition* Find(State state)
    {
        for (int32_t i = 0; i < Manager().Count(); ++i)
            if (Manager().At(i).State() == state)
                return &Manager().At(i);
        return nullptr;
    }
    static MapRewardsManager& Pickups()
    {
        return *Game::Instance()->WorldMap()->GetGameObject().GetComponentInChildren<MapRewardsManager>(true);
    }
    // A tap on the world object shown on the screen at that marker.
    bool TapMarker(const Engine::Component& marker)
    {
        const std::string name = marker.GetGameObject().Name();
        for (const Shown& shown : Engine::ShownObjects::Colliders())
        {
            if (!EndsWith(shown.Path, name))
                continue;
            if (shown.Path.find(marker.GetGameObject().GetTransform().Parent()->GetGameObject().Name()) ==
                std::string::npos)
                continue;
            Tap(shown.At);
            return true;
        }
        return false;
    }
    static UserData& Player() { return PlayerComponents::Parts(*Game::User())->Data; }
    static SceneUI::TownUI* Marker(const SettingsID& town)
    {
        for (SceneUI::TownUI* marker : Overlays().Towns())
            if (marker->ID() == town)
                return marker;
        return nullptr;
    }
    // A map-local point in the picture of the map as it opens (centred on its first view; y down).
    static Engine::Vector2 OnScreen(Engine::Vector2 at)
    {
        const Engine::Vector2 view = WorldMapScene::FIRST_VIEW;
        return {270.0f + (at.x - view.x) * 0.5f, 480.0f - (at.y - view.y) * 0.5f};
    }
    template <class Screen>
    static bool OnTop()
    {
        return dynamic_cast<Screen*>(GuiGameMain::Instance()->Top()) != nullptr;
    }
};

TEST_F(WorldMapOverlaysTest, DestinationMarkersFollowTheExpeditionsAndOpenTheirScreens)
{
    StartOnTheMap();
    WaitForExpeditions();
    I_Expedition* locked = Find(State::Locked);
    I_Expedition* available = Find(State::Available);
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(available, nullptr);
    ExpeditionUI* lockedMarker = Overlays().FindExpeditionUI(*locked);
    ExpeditionUI* availableMarker = Overlays().FindExpeditionUI(*available);
    ASSERT_NE(lockedMarker, nullptr);
    ASSERT_NE(availableMarker, nullptr);
    EXPECT_EQ(lockedMarker->Shown(), ExpeditionUI::Part::Locked);
    EXPECT_EQ(lockedMarker->Label(), "1 / 2") << "one ship of the two needed";
    EXPECT_FALSE(lockedMarker->LabelInUnlockedColor());
    EXPECT_EQ(availableMarker->Shown(), ExpeditionUI::Part::Available);
    EXPECT_TRUE(availableMarker->GetGameObject().ActiveInHierarchy());
    // Each marker names its expedition, in the player's language.
    EXPECT_EQ(lockedMarker->ExpeditionName(), "Supply Run");
    EXPECT_EQ(availableMarker->ExpeditionName(),
              Ostrel::Shared::TextDatabase::Localize(available->Settings().Name));
    Ostrel::Shared::TextDatabase::SetLanguage(Ostrel::Shared::GameLanguage::German);
    EXPECT_EQ(lockedMarker->ExpeditionName(), "Versorgungsfahrt") << "rewritten at the language change";
    ASSERT_NE(Marker(GameSettings::Instance()->Generic->InitialPort), nullptr);
    EXPECT_EQ(Marker(GameSettings::Instance()->Generic->InitialPort)->TierLabel(), "Stufe 1");
    Ostrel::Shared::TextDatabase::SetLanguage(Ostrel::Shared::GameLanguage::English);
    EXPECT_EQ(lockedMarker->ExpeditionName(), "Supply Run");
    int32_t shownMarkers = 0;
    for (ExpeditionUI* marker : Overlays().Expeditions())
        shownMarkers += marker->Shown() != ExpeditionUI::Part::None ? 1 : 0;
    EXPECT_EQ(shownMarkers, Manager().Count()) << "every other slot is empty";

    // The locked one's screen opens and closes: nothing more.
    ASSERT_TRUE(TapMarker(*lockedMarker)) << Describe();
    Frames(10);
    EXPECT_TRUE(OnTop<GuiExpeditionScreen>());
    ASSERT_TRUE(TapShown("Close"));
    Frames(20);
    EXPECT_FALSE(OnTop<GuiExpeditionStartedPopup>());
    EXPECT_EQ(Game::Instance()->ActiveRegion(), static_cast<IGameRegion*>(Game::Instance()->WorldMap()));

    // Sending the available one: its marker shows the run, the notice comes 0.25 s after.
    ASSERT_TRUE(TapMarker(*availableMarker)) << Describe();
    Frames(10);
    ASSERT_TRUE(OnTop<GuiExpeditionScreen>()) << Describe();
    ASSERT_TRUE(TapShown("Send"));
    Frame();
    EXPECT_EQ(available->State(), State::InProgress);
    EXPECT_EQ(availableMarker->Shown(), ExpeditionUI::Part::InProgress);
    EXPECT_FALSE(OnTop<GuiExpeditionStartedPopup>()) << "not at once";
    Frames(12);
    EXPECT_TRUE(OnTop<GuiExpeditionStartedPopup>());
    const std::string english = availableMarker->Label();
    EXPECT_FALSE(english.empty()) << "the time left";
    // The time left is rewritten in the new language at once, like the name.
    Ostrel::Shared::TextDatabase::SetLanguage(Ostrel::Shared::GameLanguage::German);
    const std::string german = availableMarker->Label();
    EXPECT_TRUE(german.find("Std") != std::string::npos || german.find("Min") != std::string::npos ||
                german.find("Sek") != std::string::npos)
        << german;
    Ostrel::Shared::TextDatabase::SetLanguage(Ostrel::Shared::GameLanguage::English);
    EXPECT_EQ(availableMarker->Label(), english);
    ASSERT_TRUE(TapShown("Close") || TapShown("Ok") || TapShown("OK")) << Describe();
    Frames(10);

    // Opening the running one's screen and closing it shows no notice.
    ASSERT_TRUE(TapMarker(*availableMarker)) << Describe();
    Frames(10);
    ASSERT_TRUE(OnTop<GuiExpeditionScreen>());
    ASSERT_TRUE(TapShown("Close"));
    Frames(20);
    EXPECT_FALSE(OnTop<GuiExpeditionStartedPopup>());
}

TEST_F(WorldMapOverlaysTest, PickupsPopUpOnTheirSpotsAndATapClaimsOnce)
{
    StartOnTheMap();
    MapRewardsManager& pickups = Pickups();
    ASSERT_TRUE(pickups.Spawned());
    const DataMapRewards& data = Game::User()->Get<UserWorld>()->Data().MapRewards;
    ASSERT_GE(pickups.Bubbles().size(), 2u);
    EXPECT_LE(pickups.Bubbles().size(), std::size(MapRewardsManager::ANCHORS));
    MapRewardUI* first = pickups.Bubbles().front();
    // 2 s of map time before the first: still hidden 0.7 s in.
    EXPECT_EQ(first->Current(), MapRewardUI::State::Hidden);
    for (int32_t i = 0; i < 60 && first->Current() != MapRewardUI::State::Spawning; ++i)
        Frame();
    ASSERT_EQ(first->Current(), MapRewardUI::State::Spawning);
    EXPECT_FALSE(first->Tap()) << "a tap while it pops up is ignored";
    Frames(30);
    ASSERT_EQ(first->Current(), MapRewardUI::State::Spawned);
    const LargeNumber coins = Player().SoftCurrency().Amount();
    const int32_t claimed = data.ClaimedRewards;
    ASSERT_TRUE(TapMarker(*first)) << Describe();
    EXPECT_EQ(data.ClaimedRewards, claimed + 1);
    EXPECT_FALSE(first->Tap()) << "a second tap claims nothing";
    EXPECT_EQ(data.ClaimedRewards, claimed + 1);
    if (first->ShowsCoins())
    {
        EXPECT_GT(Player().SoftCurrency().Amount(), coins) << "the best town's income";
    }
    const size_t before = pickups.Bubbles().size();
    Frames(200); // the claim clip, then 5 s
    EXPECT_EQ(pickups.Bubbles().size(), before - 1) << "the claimed bubble is gone";
}

TEST_F(WorldMapOverlaysTest, Screenshot)
{
    const SettingsID second("Port.02_Seabrook");
    AdjustParts = [](GameSubsystems& subsystems) { UseShipped(subsystems, {"MiniGames"}); };
    StartOnTheMap(
        [&](Game& game)
        {
            const PortSettings& town = *game.FindTown(second)->Settings();
            Player().AddStars(town.UnlockStars - Player().Stars());
            GameServices::User()->AddCurrency(town.UnlockCost, "Test");
            // Today's races of the charge run: a recharge waits.
            DataRace& race = Game::User()->Get<UserWorld>()->Data().Race;
            race.Unlocked = true;
            race.Date = CachedDateTime::Now();
            race.Races = GameSettings::Instance()->Generic->Race.RacesPerCharge;
            race.Charges = 0;
            GameServices::Unlocks().SetOfflineRewardUnlocked(true);
            // The foundry (open with the second town's stars) with a merge finished and one running.
            GameServices::User()->AddCurrency(Currency::Coal(LargeNumber(50000.0)), "Test");
            IArtifactManager& artifacts = *game.ArtifactManager();
            ASSERT_TRUE(StartArtifactMerge(artifacts, "Artifact.Compass"));
            artifacts.FinishAnyMergeInProgress();
            ASSERT_TRUE(StartArtifactMerge(artifacts, "Artifact.Compass"));
        });
    ASSERT_NE(Overlays().Race(), nullptr);
    // The first town's offline earnings have waited past the ads' minimum: the big glow.
    const SettingsID first = GameSettings::Instance()->Generic->InitialPort;
    Game::Instance()->FindTown(first)->SaveLoadData()->DeactivationTime = Now.AddSeconds(-2400.0);
    WaitForExpeditions();
    I_Expedition* available = Find(State::Available);
    ASSERT_NE(available, nullptr);
    ASSERT_TRUE(TapMarker(*Overlays().FindExpeditionUI(*available)));
    Frames(10);
    ASSERT_TRUE(TapShown("Send"));
    Frames(20);
    ASSERT_TRUE(TapShown("Close") || TapShown("Ok") || TapShown("OK")) << Describe();
    // The second pick-up pops up 15 to 30 s after the first.
    ASSERT_GE(Pickups().Bubbles().size(), 2u);
    MapRewardUI& later = *Pickups().Bubbles()[1];
    for (int32_t i = 0; i < 40 && later.Current() != MapRewardUI::State::Spawned; ++i)
        Frames(30);
    ASSERT_EQ(later.Current(), MapRewardUI::State::Spawned);
    Frames(10);
    EXPECT_EQ(Overlays().Race()->State(), SceneUI::RaceUIState::Charge);
    ASSERT_NE(Overlays().Foundry(), nullptr);
    EXPECT_EQ(Overlays().Foundry()->State(), SceneUI::FoundryUIState::Unlocked);
    EXPECT_TRUE(Overlays().Foundry()->RunningShown()) << "the running merge";
    EXPECT_TRUE(Overlays().Foundry()->BadgeShown()) << "the finished merge";
    ASSERT_NE(Marker(first), nullptr);
    EXPECT_EQ(Marker(first)->GlowShown(), SceneUI::TownGlow::Big);
    EXPECT_NE(Find(State::InProgress), nullptr);
    const Engine::PixelImage shot = Draw("world-map");
    // The foundry's running sign (an orange cog) and its badge, both on its pin.
    const Engine::Vector2 running =
        OnScreen(WorldMapScene::FOUNDRY_POSITION + SceneUI::FoundryUI::RUNNING_AT);
    EXPECT_GT(Count(shot, int32_t(running.x) - 8, int32_t(running.y) - 8, int32_t(running.x) + 8,
                    int32_t(running.y) + 8, 0xf39c40, 24),
              40);
    const Engine::Vector2 finished = OnScreen(WorldMapScene::FOUNDRY_POSITION + SceneUI::FoundryUI::BADGE_AT);
    EXPECT_GT(Count(shot, int32_t(finished.x) - 8, int32_t(finished.y) - 8, int32_t(finished.x) + 8,
                    int32_t(finished.y) + 8, 0xe05a47, 24),
              60);
    // The badge beside the price of the town the player can pay for.
    const Engine::Vector2 badge = OnScreen(WorldMapScene::PIN_POSITIONS[1] + SceneUI::TownUI::PART_OFFSET +
                                           Engine::Vector2{100.0f, 28.0f});
    EXPECT_GT(Count(shot, int32_t(badge.x) - 8, int32_t(badge.y) - 8, int32_t(badge.x) + 8,
                    int32_t(badge.y) + 8, 0xe05a47, 24),
              60);
    // The first town's tier part with its cargo, corn, on its left.
    EXPECT_EQ(Marker(first)->CargoPicture(), "Art/Commodities/Corn_Small");
    const Engine::Vector2 cargo = OnScreen(WorldMapScene::PIN_POSITIONS[0] + SceneUI::TownUI::PART_OFFSET +
                                           Engine::Vector2{-80.0f, 0.0f});
    EXPECT_GT(Count(shot, int32_t(cargo.x) - 10, int32_t(cargo.y) - 12, int32_t(cargo.x) + 10,
                    int32_t(cargo.y) + 12, 0xf7c948, 24),
              30);
    // The glow's orange rays beside the first town's pin head.
    const Engine::Vector2 head = OnScreen(WorldMapScene::PIN_POSITIONS[0] + Engine::Vector2{0.0f, 112.0f});
    EXPECT_GT(Count(shot, int32_t(head.x) + 36, int32_t(head.y) - 10, int32_t(head.x) + 62,
                    int32_t(head.y) + 10, 0xf39c40, 60),
              20);
    // Each popped-up bubble's foam ring on its spot.
    for (MapRewardUI* bubble : Pickups().Bubbles())
    {
        if (bubble->Current() != MapRewardUI::State::Spawned)
            continue;
        const Engine::Vector2 spot =
            OnScreen(Engine::Vector2{bubble->GetTransform().Parent()->LocalPosition().x,
                                     bubble->GetTransform().Parent()->LocalPosition().y});
        EXPECT_GT(Count(shot, int32_t(spot.x) - 30, int32_t(spot.y) - 30, int32_t(spot.x) + 30,
                        int32_t(spot.y) + 30, 0xe8f6fa, 16),
                  150)
            << "a bubble at " << spot.x << ", " << spot.y;
    }
}

TEST_F(WorldMapOverlaysTest, TheRaceMarkerShowsTheRacesLeftAndItsTapOpensTheRace)
{
    AdjustParts = [](GameSubsystems& subsystems) { UseShipped(subsystems, {"MiniGames"}); };
    StartOnTheMap([](Game&) { Player().AddStars(GameSettings::Instance()->Generic->Race.UnlockStars); });
    SceneUI::RaceUI* race = Overlays().Race();
    ASSERT_NE(race, nullptr);
    // The map opened 0.7 s ago with the race's stars new: its particles fly, its "+ 5" rises.
    const auto* particles =
        race->GetTransform().Find("New Stars")->GetGameObject().GetComponent<Engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_FALSE(particles->IsStopped());
    EXPECT_GE(SceneUI::FlyoverManagerUI::Instance()->ActiveCount(), 1u);
    Frames(90); // the count-up and the lock's animation
    EXPECT_EQ(race->State(), SceneUI::RaceUIState::Unlocked);
    const int32_t perCharge = GameSettings::Instance()->Generic->Race.RacesPerCharge;
    EXPECT_EQ(race->StatusText(), std::to_string(perCharge) + " / " + std::to_string(perCharge));
    ASSERT_TRUE(TapMarker(*race)) << Describe();
    Frames(10);
    EXPECT_TRUE(OnTop<GuiRaceUnlockedScreen>()) << "the first tap announces the opened race";
}

TEST_F(WorldMapOverlaysTest, ATapWhileTheRaceUnlocksDoesNothingAndTheStartScreenFollowsTheUnlockedOneLater)
{
    AdjustParts = [](GameSubsystems& subsystems) { UseShipped(subsystems, {"MiniGames"}); };
    // Two named ships: a town of one does not race.
    StartOnTheMap([](Game&) { Player().AddStars(GameSettings::Instance()->Generic->Race.UnlockStars); },
                  [](DataTown& town)
                  {
                      const char* kinds[] = {"Ship.101_Tiny_Sloop", "Ship.102_Tiny_Skiff"};
                      for (size_t i = 0; i < std::size(kinds); ++i)
                      {
                          DataDock& dock = *town.Port.m_Docks[i];
                          dock.Status = DockStatus::ACTIVE;
                          dock.Level = 10;
                          dock.Ship.ID = SettingsID(kinds[i]);
                          dock.Ship.UID = uint32_t(101 + i);
                          dock.Ship.NameID = 10020001 + int32_t(i);
                      }
                  });
    SceneUI::RaceUI* race = Overlays().Race();
    ASSERT_NE(race, nullptr);
    for (int32_t i = 0; i < 90 && race->State() != SceneUI::RaceUIState::Unlocking; ++i)
        Frame();
    ASSERT_EQ(race->State(), SceneUI::RaceUIState::Unlocking);
    ASSERT_TRUE(TapMarker(*race)) << Describe();
    Frames(5);
    EXPECT_EQ(GuiGameMain::Instance()->Top(), nullptr) << "no screen while the lock opens";
    EXPECT_FALSE(Game::User()->Get<UserWorld>()->Data().Race.Unlocked);
    for (int32_t i = 0; i < 90 && race->State() == SceneUI::RaceUIState::Unlocking; ++i)
        Frame();
    ASSERT_EQ(race->State(), SceneUI::RaceUIState::Unlocked);

    // The first tap announces the race; its button opens the start screen a quarter second later.
    ASSERT_TRUE(TapMarker(*race)) << Describe();
    Frames(10);
    ASSERT_TRUE(OnTop<GuiRaceUnlockedScreen>());
    ASSERT_TRUE(TapShown("Claim", 1.0 / 30.0, "GuiRaceUnlockedScreen")) << Describe();
    EXPECT_TRUE(Game::User()->Get<UserWorld>()->Data().Race.Unlocked);
    Frames(6); // 0.2 s
    EXPECT_FALSE(OnTop<GuiRaceStartScreen>()) << "not before a quarter second";
    Frames(3); // 0.3 s
    EXPECT_TRUE(OnTop<GuiRaceStartScreen>());
    ASSERT_TRUE(TapShown("Close")) << Describe();
    Frames(20);

    // Later taps open the start screen at once.
    ASSERT_TRUE(TapMarker(*race)) << Describe();
    EXPECT_TRUE(OnTop<GuiRaceStartScreen>());
}

TEST_F(WorldMapOverlaysTest, ATapWhileTheRaceStarsCountUpOpensTheLockedScreenAndAfterTheLockTheUnlockedOne)
{
    AdjustParts = [](GameSubsystems& subsystems) { UseShipped(subsystems, {"MiniGames"}); };
    // The stars arrived while the map was closed: the marker counts them up before its lock opens,
    // and the player's total already reaches the unlock meanwhile.
    StartOnTheMap([](Game&) { Player().AddStars(GameSettings::Instance()->Generic->Race.UnlockStars); });
    SceneUI::RaceUI* race = Overlays().Race();
    ASSERT_NE(race, nullptr);
    Frames(10);
    ASSERT_EQ(race->State(), SceneUI::RaceUIState::Locked);
    ASSERT_TRUE(TapMarker(*race)) << Describe();
    Frames(5);
    EXPECT_TRUE(OnTop<GuiRaceUnlockScreen>()) << "the marker is still locked";
    EXPECT_FALSE(Game::User()->Get<UserWorld>()->Data().Race.Unlocked);
    ASSERT_TRUE(TapShown("Close", 1.0 / 30.0, "GuiRaceUnlockScreen")) << Describe();
    Frames(10);
    EXPECT_EQ(GuiGameMain::Instance()->Top(), nullptr);

    for (int32_t i = 0; i < 150 && race->State() != SceneUI::RaceUIState::Unlocked; ++i)
        Frame();
    ASSERT_EQ(race->State(), SceneUI::RaceUIState::Unlocked);
    ASSERT_TRUE(TapMarker(*race)) << Describe();
    Frames(10);
    EXPECT_TRUE(OnTop<GuiRaceUnlockedScreen>());
}

TEST_F(WorldMapOverlaysTest, AStoredRaceChestPutsTheMarkerInClaimAtTheNextOpeningUntilItIsTaken)
{
    AdjustParts = [](GameSubsystems& subsystems) { UseShipped(subsystems, {"MiniGames"}); };
    StartOnTheMap(
        [](Game&)
        {
            Player().AddStars(GameSettings::Instance()->Generic->Race.UnlockStars);
            Game::User()->Get<UserWorld>()->Data().Race.Unlocked = true;
        });
    SceneUI::RaceUI* race = Overlays().Race();
    ASSERT_NE(race, nullptr);
    Frames(90);
    ASSERT_EQ(race->State(), SceneUI::RaceUIState::Unlocked);
    // A result screen left before its chest was claimed keeps the place.
    Game::User()->Get<UserWorld>()->Data().Race.Reward = 1;
    Game::User()->Get<UserWorld>()->Data().Race.Town = 0;
    Frames(10);
    EXPECT_EQ(race->State(), SceneUI::RaceUIState::Unlocked) << "seen at the next opening only";
    ASSERT_TRUE(Game::Instance()->SwitchGameRegions());
    Frames(10);
    ASSERT_TRUE(Game::Instance()->SwitchGameRegions());
    Frames(10);
    ASSERT_EQ(race->State(), SceneUI::RaceUIState::Claim);
    ASSERT_TRUE(TapMarker(*race)) << Describe();
    Frames(10);
    auto* finish = dynamic_cast<GuiRaceFinishScreen*>(GuiGameMain::Instance()->Top());
    ASSERT_NE(finish, nullptr) << "the chest's screen";
    finish->OnClaimButton();
    Frames(10);
    auto* chest = dynamic_cast<GuiChestOpenScreen*>(GuiGameMain::Instance()->Top());
    ASSERT_NE(chest, nullptr);
    chest->OnOpen();
    Frames(100);
    chest->OnClaim();
    Frames(30);
    EXPECT_EQ(Game::User()->Get<UserWorld>()->Data().Race.Reward, -1);
    EXPECT_EQ(race->State(), SceneUI::RaceUIState::Unlocked) << "back to the races left";
}

TEST_F(WorldMapOverlaysTest, ARunPastMidnightKeepsItsPickupsAndItsDaysCounts)
{
    StartOnTheMap();
    MapRewardsManager& pickups = Pickups();
    const DataMapRewards& data = Game::User()->Get<UserWorld>()->Data().MapRewards;
    ASSERT_GE(pickups.Bubbles().size(), 2u);
    MapRewardUI* first = pickups.Bubbles().front();
    for (int32_t i = 0; i < 120 && first->Current() != MapRewardUI::State::Spawned; ++i)
        Frame();
    ASSERT_TRUE(first->Tap());
    ASSERT_EQ(data.ClaimedRewards, 1);
    const Ostrel::Shared::DateTime day = data.Date;
    // The bubbles still waiting, in any order (a claimed one leaves its place to the last).
    const auto waiting = [&pickups]
    { return std::set<MapRewardUI*>(pickups.Bubbles().begin(), pickups.Bubbles().end()); };
    std::set<MapRewardUI*> left = waiting();
    left.erase(first);

    // The clock passes midnight; the player visits the town and comes back.
    Now = Now.AddDays(1.0);
    Frames(200);
    ASSERT_TRUE(Game::Instance()->SwitchGameRegions());
    Frames(10);
    ASSERT_TRUE(Game::Instance()->SwitchGameRegions());
    Frames(10);
    EXPECT_EQ(waiting(), left) << "no new bubbles, none taken away";
    EXPECT_EQ(data.Date, day) << "nothing reset";
    EXPECT_EQ(data.ClaimedRewards, 1);
    MapRewardUI* next = nullptr;
    for (int32_t i = 0; i < 1200 && next == nullptr; ++i)
    {
        Frame();
        for (MapRewardUI* bubble : pickups.Bubbles())
            next = bubble->Current() == MapRewardUI::State::Spawned ? bubble : next;
    }
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(next->Tap());
    EXPECT_EQ(data.ClaimedRewards, 2) << "counted with the run's day";
}

TEST_F(WorldMapOverlaysTest, ABubbleWhoseRewardIsNoCurrencyIsLoggedAndStillGoes)
{
    StartOnTheMap();
    MapRewardsManager& pickups = Pickups();
    const DataMapRewards& data = Game::User()->Get<UserWorld>()->Data().MapRewards;
    const struct
    {
        const char* name;
        std::function<std::unique_ptr<GeneralReward>()> reward;
    } cases[] = {{"a multiplier", [] { return RewardMultiplier::Create(2); }},
                 {"no reward", [] { return std::unique_ptr<GeneralReward>(); }}};
    for (const auto& test : cases)
    {
        ASSERT_FALSE(pickups.Bubbles().empty()) << test.name;
        MapRewardUI& bubble = *pickups.Bubbles().front();
        bubble.Spawn(test.reward(), 0.1f, [&pickups](MapRewardUI& tapped) { pickups.OnButton(tapped); });
        for (int32_t i = 0; i < 60 && bubble.Current() != MapRewardUI::State::Spawned; ++i)
            Frame();
        ASSERT_EQ(bubble.Current(), MapRewardUI::State::Spawned) << test.name;
        const size_t before = pickups.Bubbles().size();
        const int32_t claimed = data.ClaimedRewards;
        const LargeNumber coins = Player().SoftCurrency().Amount();
        const LargeNumber gems = Player().HardCurrency().Amount();
        TestSupport::LogRecorder log;
        EXPECT_TRUE(bubble.Tap()) << test.name;
        int32_t errors = 0;
        for (const TestSupport::LogRecorder::Line& line : log.Lines())
            errors +=
                line.Type == Engine::LogType::Error && line.Text.find("not a currency") != std::string::npos;
        EXPECT_EQ(errors, 1) << test.name;
        EXPECT_EQ(data.ClaimedRewards, claimed) << test.name << ": nothing granted counts";
        EXPECT_EQ(Player().SoftCurrency().Amount(), coins) << test.name;
        EXPECT_EQ(Player().HardCurrency().Amount(), gems) << test.name;
        Frames(200); // the claim clip, then 5 s
        EXPECT_EQ(pickups.Bubbles().size(), before - 1) << test.name << ": the bubble is gone";
    }
}

} // namespace
} // namespace GameTests
