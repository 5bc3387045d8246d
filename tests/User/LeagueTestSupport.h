#pragma once

#include "Shared/DateTime.h"
#include "User/Components/LeaderboardHost.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserLeaderboard.h"
#include "User/User.h"
#include "UserTestSupport.h"
#include "Utils/TextDatabase.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace UserTest
{

// A league host of a test: a local clock the test sets, an online switch, the docks' fame boost and
// a seeded random source; the analytics events it was told.
class TestLeagueHost final : public Ostrel::Game::ILeaderboardHost
{
public:
    Ostrel::Shared::DateTime Now() const override { return Clock; }
    bool IsOnline() const override { return Online; }
    float AverageFameBoost() const override { return Boost; }
    float Range(float minInclusive, float maxInclusive) override
    {
        return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Random);
    }
    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override
    {
        return maxExclusive <= minInclusive
                   ? minInclusive
                   : std::uniform_int_distribution<int32_t>(minInclusive, maxExclusive - 1)(Random);
    }
    void LeagueStarted(int32_t league, double duration) override
    {
        Started.push_back(league);
        Durations.push_back(duration);
    }
    void LeagueFinished(int32_t league, int32_t position, int64_t) override
    {
        Finished.push_back(league * 100 + position);
    }

    Ostrel::Shared::DateTime Clock{2024, 5, 6, 10, 0, 0, Ostrel::Shared::DateTimeKind::Local};
    bool Online = true;
    float Boost = 0.0f;
    std::mt19937 Random{7};
    std::vector<int32_t> Started;
    std::vector<double> Durations;
    // League x 100 + place, per result taken.
    std::vector<int32_t> Finished;
};

// A local time of 2024.
inline Ostrel::Shared::DateTime LocalDay(int32_t month, int32_t day, int32_t hour = 10, int32_t minute = 0)
{
    return {2024, month, day, hour, minute, 0, Ostrel::Shared::DateTimeKind::Local};
}

// A player (the real components, not loaded) with its league linked to a test host over the shipped
// settings. 6 May 2024 is a Monday.
class LeagueFixture : public PlayerFixture
{
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        Ostrel::Shared::TextDatabase::Reset();
        Player = std::make_unique<Ostrel::Game::User>(Ostrel::Game::PlayerComponents::Set(), true);
    }
    void TearDown() override
    {
        Board().GameDone();
        Player.reset();
        Ostrel::Shared::TextDatabase::Reset();
        PlayerFixture::TearDown();
    }

    Ostrel::Game::UserLeaderboard& Board() const { return *Player->Get<Ostrel::Game::UserLeaderboard>(); }
    Ostrel::Game::UserData& Data() const { return *Player->Get<Ostrel::Game::UserData>(); }
    void Init() { Board().GameInit(*Player, Host); }
    static Ostrel::Shared::DateTime Local(int32_t month, int32_t day, int32_t hour = 10, int32_t minute = 0)
    {
        return LocalDay(month, day, hour, minute);
    }
    void At(int32_t month, int32_t day, int32_t hour = 10, int32_t minute = 0)
    {
        Host.Clock = Local(month, day, hour, minute);
    }
    void Prestige(int64_t gained) { Data().AddPrestige(gained, "Test"); }
    // Frames of the league clock (30 a second) for the seconds given.
    void Play(double seconds)
    {
        for (int32_t i = 0; i < int32_t(seconds * 30.0); ++i)
            Board().GameUpdate(1.0f / 30.0f);
    }
    // Loads a league document as a save would hold it.
    void LoadDocument(const std::string& json)
    {
        Ostrel::Shared::MemoryStorage store;
        store.Write(Ostrel::Game::UserLeaderboard::FILE_NAME, json);
        Board().Load(store);
    }
    const Ostrel::Game::UserLeaderboard::Record& Opponent(int32_t skip = 0) const
    {
        for (int32_t i = 0; i < Board().Count(); ++i)
        {
            if (!Board()[i].LocalPlayer && skip-- == 0)
                return Board()[i];
        }
        throw std::out_of_range("no opponent");
    }

    TestLeagueHost Host;
    std::unique_ptr<Ostrel::Game::User> Player;
};

// A league row in the document's form.
struct RowJson
{
    std::string Nickname = "Opponent";
    int32_t Value = 0;
    bool LocalPlayer = false;
    int32_t Position = 0;
    std::vector<float> Playtime;
    std::vector<float> Multipliers;
    float UpdateAt = 0.5f;

    std::string Text() const
    {
        auto list = [](const std::vector<float>& values)
        {
            std::string text = "[";
            for (size_t i = 0; i < values.size(); ++i)
                text += (i > 0 ? "," : "") + std::to_string(values[i]);
            return text + "]";
        };
        return "{\"Nickname\":\"" + Nickname + "\",\"Value\":" + std::to_string(Value) +
               ",\"LocalPlayer\":" + (LocalPlayer ? "true" : "false") +
               ",\"PayingPlayer\":false,\"Position\":" + std::to_string(Position) +
               ",\"PositionDiff\":0,\"Multipliers\":" + list(Multipliers) +
               ",\"PlaytimePerDay\":" + list(Playtime) + ",\"UpdateAt\":" + std::to_string(UpdateAt) +
               ",\"LastSeenPosition\":" + std::to_string(Position) + "}";
    }
};

// A league document: rows, tier, state and the week from start to end (texts "MM/dd/yyyy HH:mm:ss"),
// the last league day stepped and whether the player has looked at the table.
inline std::string LeagueJson(const std::vector<RowJson>& rows, int32_t index, int32_t state,
                              const std::string& start, const std::string& end, int32_t day = -1,
                              bool seen = false)
{
    std::string records = "[";
    for (size_t i = 0; i < rows.size(); ++i)
        records += (i > 0 ? "," : "") + rows[i].Text();
    records += "]";
    return "{\"m_Records\":" + records + ",\"m_LeagueIndex\":" + std::to_string(index) +
           ",\"m_LeagueState\":" + std::to_string(state) + ",\"m_LeagueStartDate\":\"" + start +
           "\",\"m_LeagueEndDate\":\"" + end + "\",\"m_LeagueDay\":" + std::to_string(day) +
           ",\"m_UserStartValue\":0,\"m_UpdateLastSeenPosition\":" + (seen ? "true" : "false") +
           ",\"m_PrestigePerDay\":[]}";
}

// A full table of 20 rows: the player at place, every opponent planned for 7 days of 1800 s.
inline std::vector<RowJson> Table(int32_t place)
{
    std::vector<RowJson> rows;
    for (int32_t i = 0; i < 20; ++i)
    {
        RowJson row;
        row.Position = i;
        row.LocalPlayer = i == place;
        row.Nickname = row.LocalPlayer ? "Seaman" : "Opponent " + std::to_string(i);
        if (!row.LocalPlayer)
        {
            row.Playtime.assign(7, 1800.0f);
            row.Multipliers.assign(7, 1.0f);
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace UserTest
