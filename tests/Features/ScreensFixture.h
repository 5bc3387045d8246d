#pragma once

#include "UI/UiFixture.h"
#include "User/LeagueTestSupport.h"

#include "Features/Leagues/LeaguesPart.h"
#include "Features/Medals/MedalsPart.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/RecordingAnalytics.h"
#include "Simulation/Settings/GameSettings.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "User/Components/MedalsHost.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserLeaderboard.h"
#include "User/Components/UserMedals.h"
#include "User/Components/UserStatistics.h"
#include "User/RewardService.h"
#include "User/User.h"
#include "Utils/TextDatabase.h"

#include <memory>
#include <string>
#include <vector>

namespace FeaturesTests
{

// A medals host of a test: the main GUI's stack as the root reads it, an income and the banner.
class TestMedalsHost final : public Ostrel::Game::IMedalsHost
{
public:
    bool ScreenOpen() const override
    {
        const Ostrel::Game::GuiGameMain* main = Ostrel::Game::GuiGameMain::Instance();
        return main != nullptr && main->Top() != nullptr;
    }
    bool MiniGameRunning() const override { return false; }
    int32_t AvailableTowns() const override { return 1; }
    LargeNumber TotalProductionPerSec() const override { return LargeNumber(5.0); }
    void ShowAcquired(const Ostrel::Game::IMedal& medal) override
    {
        Shown.push_back(&medal);
        Ostrel::Game::MedalsPart::ShowAcquired(medal);
    }
    std::vector<const Ostrel::Game::IMedal*> Shown;
};

// Runs the root's league and medals steps in the engine's frame, before the main GUI's.
class RootSteps final : public Engine::Component
{
public:
    explicit RootSteps(Ostrel::Game::User& user) : m_User(&user) {}
    RootSteps(const RootSteps&) = delete;
    void Stop() { m_User = nullptr; }

protected:
    void Update() override
    {
        if (m_User == nullptr)
            return;
        m_User->Get<Ostrel::Game::UserLeaderboard>()->GameUpdate(Engine::Time::DeltaTime());
        m_User->Get<Ostrel::Game::UserMedals>()->GameUpdate(Engine::Time::DeltaTime());
    }

private:
    Ostrel::Game::User* m_User;
};

// The main GUI as the game builds it, with the league's and the medals' parts installed for a
// player (the real components, not loaded) over a test clock, driven frame by frame; the economy
// sees the player's data; analytics of the economy are recorded. 6 May 2024 is a Monday.
class FeaturesFixture : public UiTests::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Ostrel::Shared::TextDatabase::Reset();
        Ostrel::Game::GameServices::SetAnalytics(Recorded);
        Ostrel::Game::RewardService::Reset();
        Player = std::make_unique<Ostrel::Game::User>(Ostrel::Game::PlayerComponents::Set(), true);
        Ostrel::Game::PlayerComponents::Install(*Player);
        Ostrel::Game::GameServices::Unlocks().SetLeaderboardUnlocked(true);
        Main = Ostrel::Game::GuiScreenBuilders::BuildMainGui({});
        Ostrel::Game::LeaguesPart::Install(*Main, *Player);
        Ostrel::Game::MedalsPart::Install(*Main, *Player);
        Steps = Engine::GameObject::Create("Root Steps")->AddComponent<RootSteps>(*Player);
        Engine::GameObject::Create("Driver")->AddComponent<UiTests::ManagerDriver>(Main);
    }
    void TearDown() override
    {
        Steps->Stop();
        if (Main != nullptr)
        {
            Ostrel::Game::LeaguesPart::Uninstall(*Main);
            Ostrel::Game::MedalsPart::Uninstall(*Main);
        }
        Board().GameDone();
        Medals().GameDone();
        Ostrel::Game::PlayerComponents::Uninstall();
        Player.reset();
        Ostrel::Game::GameServices::Reset();
        Ostrel::Game::RewardService::Reset();
        Ostrel::Game::GameSettings::Reset();
        Ostrel::Shared::TextDatabase::Reset();
        UiFixture::TearDown();
    }

    // The player's league and medals linked to the test hosts, then the main GUI's game-init,
    // start and a region's activation, as the root runs them.
    void StartGame()
    {
        Main->GameInit();
        Board().GameInit(*Player, LeagueHost);
        Medals().GameInit(*Player, MedalHost);
        Main->GameStart();
        Main->OnActivate();
        Frame();
    }

    Ostrel::Game::UserLeaderboard& Board() const { return *Player->Get<Ostrel::Game::UserLeaderboard>(); }
    Ostrel::Game::UserMedals& Medals() const { return *Player->Get<Ostrel::Game::UserMedals>(); }
    Ostrel::Game::UserData& Data() const { return *Player->Get<Ostrel::Game::UserData>(); }
    Statistics& Global() const { return Player->Get<Ostrel::Game::UserStatistics>()->Global(); }
    static Ostrel::Game::GenericSettings::LeaguesSetup& LeagueSettings()
    {
        return *Ostrel::Game::GameSettings::Instance()->Generic->Leagues;
    }

    void LoadLeague(const std::string& json)
    {
        Ostrel::Shared::MemoryStorage store;
        store.Write(Ostrel::Game::UserLeaderboard::FILE_NAME, json);
        Board().Load(store);
    }
    // Frames of the engine for the seconds given, the league's clock moving along.
    void Run(double seconds)
    {
        const int32_t frames = static_cast<int32_t>(seconds * 30.0 + 0.5);
        for (int32_t i = 0; i < frames; ++i)
        {
            LeagueHost.Clock = LeagueHost.Clock.AddSeconds(1.0 / 30.0);
            Frame(1.0 / 30.0);
        }
    }

    std::shared_ptr<Ostrel::Game::RecordingAnalytics> Recorded =
        std::make_shared<Ostrel::Game::RecordingAnalytics>();
    UserTest::TestLeagueHost LeagueHost;
    TestMedalsHost MedalHost;
    std::unique_ptr<Ostrel::Game::User> Player;
    Ostrel::Game::GuiGameMain* Main = nullptr;
    RootSteps* Steps = nullptr;
};

} // namespace FeaturesTests
