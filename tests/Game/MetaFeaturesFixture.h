#pragma once

#include "GameFixture.h"

#include "Features/Leagues/GuiLeaderboardFinishedScreen.h"
#include "Features/Leagues/GuiLeaderboardInfo.h"
#include "Features/Leagues/GuiLeaderboardScreen.h"
#include "Features/Leagues/GuiLeaderboardStartScreen.h"
#include "Shared/Storage/MemoryStorage.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "UI/GuiGame/Hud/GuiStatusBar.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserLeaderboard.h"
#include "User/Components/UserMedals.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Network.h"

#include <memory>
#include <string>

namespace GameTests
{

// The running game with the shipped screens on a phone's screen, online, its clock at a local time
// of May 2024 (6 May is a Monday) and the league unlocked once the root runs.
class MetaFeaturesFixture : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Prepare();
        SetLocalNow(5, 6, 10);
    }

    // The shipped screens and an answering network (again after each restart).
    void Prepare()
    {
        PlayWithShippedScreens({true, false, false});
        Engine::Network::Install(std::make_shared<Engine::DesktopNetwork>(
            Engine::DesktopNetwork::Options{Engine::ConnectivityMode::Online}));
    }

    // The game's clock at that local time of 2024.
    void SetLocalNow(int32_t month, int32_t day, int32_t hour, int32_t minute = 0)
    {
        Now = Ostrel::Shared::DateTime(2024, month, day, hour, minute, 0, Ostrel::Shared::DateTimeKind::Local)
                  .ToUniversalTime();
        CachedDateTime::Reset();
    }
    static Ostrel::Shared::DateTime LocalMidnight(int32_t month, int32_t day)
    {
        return {2024, month, day, 0, 0, 0, Ostrel::Shared::DateTimeKind::Local};
    }

    // The root running, the league unlocked.
    Ostrel::Game::Game& StartLeagueGame()
    {
        Ostrel::Game::Game& game = StartAndRun();
        Ostrel::Game::GameServices::Unlocks().SetLeaderboardUnlocked(true);
        return game;
    }

    // Writes a saved player whose league document is json, as the game would have saved it.
    void WritePlayerWithLeague(const std::string& json, int64_t prestige) const
    {
        Ostrel::Game::User user(Ostrel::Game::PlayerComponents::Set());
        Ostrel::Shared::MemoryStorage store;
        store.Write(Ostrel::Game::UserLeaderboard::FILE_NAME, json);
        user.Get<Ostrel::Game::UserLeaderboard>()->Load(store);
        user.Get<Ostrel::Game::UserData>()->AddPrestige(prestige, "Test");
        Engine::Time::BeginFrame();
        ASSERT_TRUE(user.Save());
    }

    template <class Screen>
    static Screen* Top()
    {
        return dynamic_cast<Screen*>(Main().Top());
    }
    // Frames until a screen of the class is on top (at most seconds of them); the screen.
    template <class Screen>
    Screen* FramesUntil(double seconds)
    {
        for (int32_t i = 0; i < int32_t(seconds * 30.0) && Top<Screen>() == nullptr; ++i)
            Frame();
        return Top<Screen>();
    }

    static Ostrel::Game::GuiLeaderboardInfo& Info()
    {
        return *dynamic_cast<Ostrel::Game::GuiLeaderboardInfo*>(
            Main().Hud().StatusBar->GetParts().Leaderboard);
    }
    static Ostrel::Game::UserLeaderboard& Board()
    {
        return *Ostrel::Game::Game::User()->Get<Ostrel::Game::UserLeaderboard>();
    }
    static Ostrel::Game::UserMedals& Medals()
    {
        return *Ostrel::Game::Game::User()->Get<Ostrel::Game::UserMedals>();
    }
    static Ostrel::Game::UserData& Data()
    {
        return *Ostrel::Game::Game::User()->Get<Ostrel::Game::UserData>();
    }

    static constexpr uint32_t GREEN_BUTTON = 0x7cc26b;
    static constexpr uint32_t ROW_PROMOTED = 0xd4eecb;
    static constexpr uint32_t ROW_DEMOTED = 0xf6d3cc;
    static constexpr uint32_t PLAYER_FRAME = 0xf39c40;
};

} // namespace GameTests
