// The expeditions in the running game, played by taps through the real input over the world map: a
// first town of one ship gets a locked (the supply run made to need two ships) and an available
// expedition; the player sends the available
// one (its prestige once), lets its time pass on the game's clock, claims, picks, watches a local ad
// for more picks and claims: the picks are paid and counted. The detail screen of each state, the
// bonus popup and the reward grid are drawn headless through the window's drawing path on a
// 540 x 960 screen and written to <build>/screens/ (and, with MARIGOLD_WRITE_SCREENS set, there).
// A restart in the middle of the picks shows the same cards, picks and artifacts.
#include "ScriptedPlayer.h"

#include "Features/Expeditions/ExpeditionsPart.h"
#include "Features/Expeditions/GuiExpeditionReward.h"
#include "Features/Expeditions/GuiExpeditionRewardScreen.h"
#include "Features/Expeditions/GuiExpeditionScreen.h"
#include "FirstTownSave.h"
#include "Game/Game.h"
#include "Plugins/Ads/AdsManager.h"
#include "Port/WorldMap/WorldMap.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/IExpeditions.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Hud/HudServices.h"
#include "UI/GuiGame/IScreenHost.h"
#include "User/Components/UserData.h"
#include "User/Components/UserStatistics.h"
#include "User/Components/UserWorld.h"
#include "Utils/CachedDateTime.h"
#include "Utils/LocalizedText.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Platform/AdsService.h"
#include "engine/Platform/LocalAds.h"
#include "support/WatchedAds.h"

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;
using State = E_ExpeditionState;

constexpr uint32_t GREEN_BUTTON = 0x7cc26b;
constexpr uint32_t CARD_BACK = 0x3fa7c9;
constexpr uint32_t CARD_FACE = 0xfff4dc;

class ExpeditionGameTest : public ScriptedPlayerFixture
{
protected:
    void SetUp() override
    {
        ScriptedPlayerFixture::SetUp();
        PlayWithShippedScreens({true, false, true, true, true});
        InstallAds();
    }
    void TearDown() override
    {
        AdsManager::Reset();
        Engine::AdsService::Reset();
        ScriptedPlayerFixture::TearDown();
    }
    // The local ads, watched to the end by a scripted viewer (the root starts the ads manager on them).
    static void InstallAds() { TestSupport::InstallWatchedLocalAds(); }

    // The first town with one ship in service, then the game on the world map with expeditions
    // open, until the town's expeditions came.
    Game& StartOnTheMap()
    {
        WriteFirstTown(Now,
                       [](DataTown& town, User&)
                       {
                           town.Production.Level = 20;
                           town.Stable.Level = 20;
                           town.Port.m_Docks[0]->Level = 10;
                           town.Port.m_Docks[0]->Status = DockStatus::ACTIVE;
                       });
        Game& game = StartAndRun();
        // The supply run asks for two ships here, so that the town of one ship is offered it locked.
        GameSettings::Instance()
            ->Expeditions->Get(Ostrel::Shared::SettingsID("Expedition.Supply"))
            ->Levels[0]
            .ShipsInPort = 2;
        GameServices::Unlocks().SetExpeditionUnlocked(true);
        Frames(20);
        EXPECT_TRUE(TapShown("Map")) << Describe();
        Frames(80);
        EXPECT_EQ(game.ActiveRegion(), static_cast<IGameRegion*>(game.WorldMap()));
        return game;
    }
    static IExpeditions& Manager()
    {
        const auto* part = Game::Instance()->Part<ExpeditionsPart>();
        IExpeditions* expeditions = part != nullptr ? part->Manager() : nullptr;
        EXPECT_NE(expeditions, nullptr);
        return *expeditions;
    }
    static I_Expedition* Find(State state)
    {
        for (int32_t i = 0; i < Manager().Count(); ++i)
        {
            if (Manager().At(i).State() == state)
                return &Manager().At(i);
        }
        return nullptr;
    }
    // The detail screen of the expedition over the map, as its marker opens it.
    static GuiExpeditionScreen& OpenDetail(I_Expedition& expedition)
    {
        auto* screen = GuiGameMain::Instance()->OpenScreen<GuiExpeditionScreen>(true);
        EXPECT_NE(screen, nullptr);
        screen->SetData(expedition, {});
        return *screen;
    }
    static GuiExpeditionRewardScreen* Grid()
    {
        return dynamic_cast<GuiExpeditionRewardScreen*>(GuiGameMain::Instance()->Top());
    }
    // The card's pixels near rgb: the card at index of the 4 x 4 grid.
    static int32_t CardPixels(const Engine::PixelImage& image, const GuiExpeditionRewardScreen& grid,
                              int32_t index, uint32_t rgb)
    {
        const auto* rect =
            grid.GetParts().Cards[size_t(index)]->GetGameObject().GetComponent<Engine::RectTransform>();
        const auto corners = rect->WorldCorners();
        const int32_t x0 = int32_t(corners[0].x) + 12;
        const int32_t x1 = int32_t(corners[2].x) - 12;
        const int32_t y0 = 960 - int32_t(corners[2].y) + 12;
        const int32_t y1 = 960 - int32_t(corners[0].y) - 12;
        return Count(image, x0, y0, x1, y1, rgb, 10);
    }
    static int64_t TownExpeditions()
    {
        return Game::User()
            ->Get<UserStatistics>()
            ->Get(GameSettings::Instance()->Generic->InitialPort)
            .Expeditions.Value();
    }
    static DataExpedition Saved()
    {
        const auto& list = Game::User()->Get<UserWorld>()->Data().Expeditions.Expeditions;
        EXPECT_EQ(list.size(), 1u);
        return list.empty() ? DataExpedition{} : list.front();
    }
    // Sends the available expedition from its screen, lets its time pass, opens the grid by the
    // claim button.
    GuiExpeditionRewardScreen* SendAndFinish()
    {
        I_Expedition* available = Find(State::Available);
        if (available == nullptr)
            return nullptr;
        OpenDetail(*available);
        Frames(10);
        EXPECT_TRUE(TapShown("Send"));
        Frames(10);
        Now = Now.AddSeconds(available->Settings().Duration + 1.0);
        CachedDateTime::Reset();
        Frames(30);
        EXPECT_EQ(available->State(), State::Finished);
        OpenDetail(*available);
        Frames(10);
        EXPECT_TRUE(TapShown("Claim"));
        Frames(20);
        return Grid();
    }
    // Taps the ad button and waits for the ad to be watched.
    void WatchAd()
    {
        EXPECT_TRUE(TapShown("Ad")) << Describe();
        for (int32_t i = 0; i < 150 && !IsShown("Card"); ++i)
            Frame();
        Frames(10);
    }
};

TEST_F(ExpeditionGameTest, SentPickedAndClaimedByTapsOverTheMap)
{
    StartOnTheMap();
    I_Expedition* locked = Find(State::Locked);
    I_Expedition* available = Find(State::Available);
    ASSERT_NE(locked, nullptr) << "the town is one ship short of the supply run";
    ASSERT_NE(available, nullptr);

    GuiExpeditionScreen& lockedScreen = OpenDetail(*locked);
    Frames(20);
    const Engine::PixelImage lockedImage = Draw("expedition-locked");
    EXPECT_EQ(lockedScreen.GetParts().Requirement->Text(), "Needs 2 ships in the port");
    EXPECT_GT(Count(lockedImage, 60, 760, 480, 860, 0xe05a47, 12), 150) << "the requirement in red";
    EXPECT_LT(Count(lockedImage, 140, 780, 400, 880, GREEN_BUTTON), 100) << "no send button";
    ASSERT_TRUE(TapShown("Close"));

    OpenDetail(*available);
    Frames(20);
    const Engine::PixelImage availableImage = Draw("expedition-available");
    EXPECT_GT(Count(availableImage, 140, 760, 400, 880, GREEN_BUTTON), 2500) << "the green send button";

    const int64_t prestige = GameServices::User()->PlayerPrestige();
    ASSERT_TRUE(TapShown("Send"));
    Frames(10);
    EXPECT_EQ(GameServices::User()->PlayerPrestige() - prestige,
              GameSettings::Instance()->Generic->PrestigeSetup->SendExpeditionPrestige.Prestige);
    EXPECT_EQ(available->State(), State::InProgress);
    EXPECT_EQ(Manager().Count(), 1) << "the town's other expedition left";

    GuiExpeditionScreen& running = OpenDetail(*available);
    Frames(20);
    const Engine::PixelImage runningImage = Draw("expedition-running");
    EXPECT_FALSE(running.GetParts().Countdown->Text().empty());
    EXPECT_LT(Count(runningImage, 140, 760, 400, 880, GREEN_BUTTON), 100);
    ASSERT_TRUE(TapShown("Info"));
    Frames(20);
    const Engine::PixelImage info = Draw("expedition-info");
    EXPECT_GT(Count(info, 60, 150, 480, 520, 0xf7c948, 16), 800) << "the reached tier's gold mark";
    GuiGameMain::Instance()->CloseAll();

    Now = Now.AddSeconds(available->Settings().Duration + 1.0);
    CachedDateTime::Reset();
    Frames(30);
    ASSERT_EQ(available->State(), State::Finished);
    OpenDetail(*available);
    Frames(10);
    ASSERT_TRUE(TapShown("Claim"));
    Frames(20);
    GuiExpeditionRewardScreen* grid = Grid();
    ASSERT_NE(grid, nullptr);
    // One normal pick, the sure card's: the claim, and the ad while its picks remain.
    const Engine::PixelImage offer = Draw("expedition-grid-ad");
    EXPECT_TRUE(IsShown("Ad"));
    EXPECT_TRUE(IsShown("Claim"));
    EXPECT_GT(CardPixels(offer, *grid, 0, CARD_FACE), 1500) << "the sure card's face";
    EXPECT_GT(CardPixels(offer, *grid, 1, CARD_BACK), 1500) << "an unpicked card's back";

    const LargeNumber coins = Game::User()->Get<UserData>()->SoftCurrency().Amount();
    const int64_t expeditions = TownExpeditions();
    WatchAd();
    ASSERT_EQ(grid->Picks().Remaining(), 2);
    ASSERT_TRUE(TapShown("Card"));
    Frames(20);
    const Engine::PixelImage picked = Draw("expedition-grid");
    EXPECT_FALSE(IsShown("Ad")) << "no ad picks remain";
    EXPECT_FALSE(IsShown("Claim"));
    int32_t faces = 0;
    for (int32_t i = 0; i < 16; ++i)
    {
        const bool face = CardPixels(picked, *grid, i, CARD_FACE) > 1500;
        faces += face ? 1 : 0;
        EXPECT_EQ(face, CardPixels(picked, *grid, i, CARD_BACK) < 100) << "card " << i;
    }
    EXPECT_EQ(faces, 2);
    ASSERT_TRUE(TapShown("Card"));
    Frames(10);
    ASSERT_TRUE(TapShown("Claim"));
    Frames(25);
    Draw("expedition-claim");
    for (int32_t i = 0; i < 600 && Grid() != nullptr; ++i)
        Frame();
    EXPECT_EQ(Grid(), nullptr) << "the grid closes after the end sequence";
    EXPECT_EQ(Manager().Count(), 0);
    EXPECT_EQ(TownExpeditions(), expeditions + 1);
    EXPECT_GT(Game::User()->Get<UserData>()->SoftCurrency().Amount(), coins) << "the sure card's coins";
}

TEST_F(ExpeditionGameTest, ARestartInTheMiddleOfThePicksShowsTheSameCardsAndPicks)
{
    StartOnTheMap();
    GuiExpeditionRewardScreen* grid = SendAndFinish();
    ASSERT_NE(grid, nullptr);
    WatchAd();
    ASSERT_TRUE(TapShown("Card"));
    Frames(10);
    const DataExpedition before = Saved();
    ASSERT_EQ(before.RewardsSelected.size(), 2u);
    Quit();
    Restart();
    PlayWithShippedScreens({true, false, true, true, true});
    InstallAds();
    StartAndRun();
    GameServices::Unlocks().SetExpeditionUnlocked(true);
    Frames(20);
    const DataExpedition after = Saved();
    EXPECT_EQ(after.RewardsGenerated, before.RewardsGenerated);
    EXPECT_EQ(after.RewardsSelected, before.RewardsSelected);
    EXPECT_EQ(after.Artifacts, before.Artifacts);
    I_Expedition* finished = Find(State::Finished);
    ASSERT_NE(finished, nullptr);
    auto* again = GuiGameMain::Instance()->OpenScreen<GuiExpeditionRewardScreen>(true);
    ASSERT_NE(again, nullptr);
    again->SetData(*finished);
    // The normal picks are spent; the ad's one pick left is offered again.
    EXPECT_EQ(again->Picks().Remaining(), 0);
    EXPECT_EQ(again->Picks().RemainingAds(), 1);
    int32_t turned = 0;
    for (const GuiExpeditionReward* card : again->GetParts().Cards)
        turned += card->Selected() ? 1 : 0;
    EXPECT_EQ(turned, 2);
}

} // namespace
} // namespace GameTests

namespace GameTests
{
namespace
{

// The world map button's marker stays while an expedition waits for the player (available or
// finished), and goes while every expedition is under way.
TEST_F(ExpeditionGameTest, AWaitingExpeditionKeepsTheMapButtonsMarker)
{
    StartOnTheMap();
    IHudGame& hud = *GuiGameMain::Instance()->Host().Hud();
    // The news of the start (the opened expeditions) is given once, and read.
    Frames(70);
    hud.MapMarkerWanted();
    hud.OnMapActivated();
    Frames(70);
    ASSERT_NE(Find(State::Available), nullptr);
    EXPECT_TRUE(hud.MapMarkerWanted()) << "an available expedition";
    std::vector<I_Expedition*> sent;
    while (I_Expedition* available = Find(State::Available))
    {
        ASSERT_TRUE(Manager().StartExpedition(*available));
        sent.push_back(available);
    }
    Frames(70);
    EXPECT_FALSE(hud.MapMarkerWanted()) << "every expedition under way";
    double longest = 0.0;
    for (const I_Expedition* expedition : sent)
        longest = std::max(longest, double(expedition->Settings().Duration));
    Now = Now.AddSeconds(longest + 1.0);
    CachedDateTime::Reset();
    Frames(70);
    EXPECT_EQ(sent.front()->State(), State::Finished);
    EXPECT_TRUE(hud.MapMarkerWanted()) << "a finished expedition";
}

} // namespace
} // namespace GameTests
