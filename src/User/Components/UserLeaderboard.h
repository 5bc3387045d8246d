#pragma once

#include "Shared/DateTime.h"
#include "Simulation/Settings/GenericSettings.h"
#include "User/Components/IUserComponent.h"
#include "engine/Core/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Game
{

class ILeaderboardHost;
class User;
class UserData;
class UserStatistics;

enum class E_LeagueState : int32_t
{
    // No league played yet.
    None = 0,
    InProgress = 1,
    // The end date passed; the result is not taken yet.
    Finished = 2,
    // The result is taken; the next league has not started.
    Claimed = 3,
};
void DescribeType(Shared::Json::TypeBuilder<E_LeagueState>& t);

// The weekly league, run entirely on the device: the player against generated opponents, ranked by
// the prestige gained since the league began. An opponent has a planned play time per league day
// from which its score follows at any moment, so it never accumulates frame by frame and an
// offline spell is caught up in one step. At the week's end the place decides a reward (paid by the
// result screen) and a move up or down the tiers. A user component of the save root, saved as
// "User.Leaderboard.2.json".
//
// GameInit links it to the player and the host (clock, online state, fame boost, random source),
// GameUpdate runs the league clock every frame, GameDone lets go. All dates are local time. Main
// thread only.
class UserLeaderboard final : public IUserComponent
{
public:
    static constexpr std::string_view FILE_NAME = "User.Leaderboard.2.json";
    static constexpr int32_t DAYS_KEPT = 7;
    static constexpr float UPDATE_INTERVAL = 5.0f;

    // One row of the table. The screens see rows as const Record (I_LeaderboardRecord).
    class Record
    {
    public:
        // The player's nickname for the local row; a localised name for an opponent.
        std::string Nickname;
        // League score: prestige gained since the start (player), or from the play time
        // (opponent).
        int32_t Value = 0;
        bool LocalPlayer = false;
        bool PayingPlayer = false;
        // 0-based place in the sorted table.
        int32_t Position = 0;
        // Places gained since the player last looked at the table (positive: moved up).
        int32_t PositionDiff = 0;
        // Per league day: the play-time multiplier and the planned seconds of play.
        std::vector<float> Multipliers;
        std::vector<float> PlaytimePerDay;
        // The fraction of each day at which the opponent starts playing.
        float UpdateAt = 0.5f;
        int32_t LastSeenPosition = 0;

        static void DescribeType(Shared::Json::TypeBuilder<Record>& t);
    };

    // Prestige gained on one calendar day.
    class PrestigePerDay
    {
    public:
        // The local time of the day's first prestige change.
        Shared::DateTime Date;
        int32_t Value = 0;

        static void DescribeType(Shared::Json::TypeBuilder<PrestigePerDay>& t);
    };

    UserLeaderboard();
    ~UserLeaderboard() override;
    UserLeaderboard(const UserLeaderboard&) = delete;
    UserLeaderboard& operator=(const UserLeaderboard&) = delete;

    std::string_view FileName() const override { return FILE_NAME; }
    // A missing document keeps the new-component state (reported when a save was expected); rows
    // whose multipliers do not match their play times get multipliers of 1.
    void Load(const Shared::IStorage& storage) override;
    void Save(Shared::IStorage& storage) override;

    // Takes the settings (a league whose settings fail CheckSettings stays off, logged), the
    // player's row (made when none was loaded) and the player's prestige, and follows its changes.
    void GameInit(User& user, ILeaderboardHost& host);
    // Stops following the player's prestige; before the player's data goes on without this.
    void GameDone();
    // The league clock: the end-of-league check at most every 5 s.
    void GameUpdate(float deltaTime);

    // Starts the next league in state None or Claimed: tier 0 for the first league, else the tier
    // moved by the last place.
    void StartLeague();
    // In state Finished and online: the final table before the result is shown.
    void BeforeRewardsClaim();
    // Takes the result of a finished league (nothing in any other state): league wins counted,
    // state Claimed.
    void OnRewardsClaimed();
    // During a league: every row's place is marked as seen.
    void UpdateLastSeenPositions();

    // Why the league settings cannot run a league ("" when they can): no tier, or fewer opponent
    // names than tiers.
    static std::string CheckSettings(const GenericSettings::LeaguesSetup& settings);
    // The tier the next league starts at after a league of that tier ended at that place (0-based):
    // one up from the promotion zone, one down from the relegation zone, never beyond the tiers.
    static int32_t NextLeagueIndex(const GenericSettings::LeaguesSetup& settings, int32_t index,
                                   int32_t place);
    // The settings were taken at game-init and passed the check.
    bool Enabled() const { return m_Settings != nullptr; }
    const GenericSettings::LeaguesSetup* Settings() const { return m_Settings; }

    // The player's row (nullptr before game-init on a new component).
    const Record* LocalPlayerRecord() const { return m_UserRecord; }
    // The row at a place; out of range throws std::out_of_range.
    const Record& operator[](int32_t index) const;
    int32_t Count() const { return static_cast<int32_t>(m_Records.size()); }
    int32_t LeagueIndex() const { return m_LeagueIndex; }
    E_LeagueState LeagueState() const { return m_LeagueState; }
    const Shared::DateTime& LeagueStartDate() const { return m_LeagueStartDate; }
    const Shared::DateTime& LeagueEndDate() const { return m_LeagueEndDate; }
    int32_t LeagueDay() const { return m_LeagueDay; }
    int64_t UserStartValue() const { return m_UserStartValue; }
    // The current tier; nullptr while the index is outside the tiers (-1 before the first league).
    const GenericSettings::LeagueSetup* LeagueSetup() const;
    const std::vector<PrestigePerDay>& PrestigeDays() const { return m_PrestigePerDay; }
    // Whole seconds from the host's now to the end date (0 without a host).
    int32_t SecondsLeft() const;

    // Raised when places change during a league and when a result is taken.
    Engine::Event<> OnChange;

    // The total prestige as a league score: saturated to the 32-bit range.
    static int32_t ToScore(int64_t prestige);

    static void DescribeType(Shared::Json::TypeBuilder<UserLeaderboard>& t);

private:
    void OnUserPrestigeChange(int64_t prestige);
    void Update(Shared::DateTime now, bool changed);
    void UpdatePlayer(Record& record, double days) const;
    void SortAndPlace(bool& changed);
    void OnNewLeagueDay(int32_t day);
    void StartLeague(int32_t leagueIndex);
    void GeneratePlayers(int32_t leagueIndex, Shared::DateTime start, Shared::DateTime end);
    void PlanPlaytime(Record& record, float average, int32_t days);
    void AddGroup(int32_t count, float low, float high, int32_t days);
    void Shuffle();
    void RepairRows();
    void RequestSave();
    int64_t CurrentPrestige() const;

    const GenericSettings::LeaguesSetup* m_Settings = nullptr;
    User* m_User = nullptr;
    UserData* m_Data = nullptr;
    UserStatistics* m_Statistics = nullptr;
    ILeaderboardHost* m_Host = nullptr;
    Record* m_UserRecord = nullptr;
    float m_Time2Update = 0.0f;
    std::vector<std::unique_ptr<Record>> m_Records;
    int32_t m_LeagueIndex = -1;
    E_LeagueState m_LeagueState = E_LeagueState::None;
    Shared::DateTime m_LeagueStartDate;
    Shared::DateTime m_LeagueEndDate;
    int32_t m_LeagueDay = -1;
    int64_t m_UserStartValue = 0;
    bool m_UpdateLastSeenPosition = false;
    std::vector<PrestigePerDay> m_PrestigePerDay;
    int64_t m_UserCurrValue = 0;
    int32_t m_PrestigeHandle = 0;
};

// The screens' read-only view of one league row.
using I_LeaderboardRecord = const UserLeaderboard::Record;

} // namespace Ostrel::Game
