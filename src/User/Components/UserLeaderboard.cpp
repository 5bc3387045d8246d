/*
 * Runs a league that ranks the player's prestige gain against generated opponents. Loading
 * restores the rows, then GameInit links settings, host and player data and subscribes to prestige
 * changes. From there both a prestige change and the timer in GameUpdate lead to Update, which
 * derives opponent scores from the elapsed days, sorts the table and sets the places. StartLeague
 * builds a fresh table; a finished league has to pass through OnRewardsClaimed before StartLeague
 * acts again. The player's row is owned by the row list and also reached through the raw pointer
 * m_UserRecord, so code that replaces rows must set that pointer again.
 */
#include "User/Components/UserLeaderboard.h"

#include "Shared/DateTimeUtils.h"
#include "Shared/Json/TypeBuilder.h"
#include "Shared/Log.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "User/Components/LeaderboardHost.h"
#include "User/Components/UserData.h"
#include "User/Components/UserStatistics.h"
#include "User/Save/UserComponentIO.h"
#include "User/User.h"
#include "Utils/TextDatabase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Ostrel::Game
{
namespace
{
using Shared::DateTime;

constexpr double SECONDS_PER_DAY = 86400.0;

// Clamping b first keeps the 64-bit sum itself from overflowing; ToScore then clamps the sum. With
// a at 2147483647 and b at 10 the result stays 2147483647 instead of wrapping to a negative
// number.
int32_t SaturatingAdd(int32_t a, int64_t b)
{
    return UserLeaderboard::ToScore(static_cast<int64_t>(a) + std::clamp<int64_t>(b, INT32_MIN, INT32_MAX));
}

bool SameDay(DateTime a, DateTime b)
{
    // The day of the year alone would match 1 March of one ordinary year with 1 March of the next,
    // so the year is compared too.
    return a.DayOfYear() == b.DayOfYear() && a.Year() == b.Year();
}
} // namespace

UserLeaderboard::UserLeaderboard()
{
    // One more than the days kept, because OnUserPrestigeChange inserts the new day before it cuts
    // the oldest one off.
    m_PrestigePerDay.reserve(DAYS_KEPT + 1);
}

// The player's data may have gone first (the save root destroys its components in order): the
// component leaves it alone here. GameDone has taken the subscription off while both lived.
UserLeaderboard::~UserLeaderboard() = default;

int32_t UserLeaderboard::ToScore(int64_t prestige)
{
    return static_cast<int32_t>(std::clamp<int64_t>(prestige, INT32_MIN, INT32_MAX));
}

// ---- the document ----------------------------------------------------------------------------

void UserLeaderboard::Load(const Shared::IStorage& storage)
{
    const std::optional<std::string> json = UserComponentIO::Read(storage, FILE_NAME);
    if (!json)
        return;
    // The mapper fills the row list but not m_UserRecord, which is not part of the saved fields,
    // so RepairRows must follow before the rows are used.
    Shared::Json::Mapper::ApplyOnObject(*this, *json);
    RepairRows();
}

// Restores what the rest of the class relies on: no null rows, m_UserRecord pointing into
// m_Records, and a multiplier for each planned day. Null rows go first because the loop
// dereferences what is left.
void UserLeaderboard::RepairRows()
{
    std::erase_if(m_Records, [](const std::unique_ptr<Record>& record) { return record == nullptr; });
    m_UserRecord = nullptr;
    for (const std::unique_ptr<Record>& record : m_Records)
    {
        // If several rows carry the flag, the first becomes the player's row; UpdatePlayer
        // compares addresses, so it scores the others like opponents.
        if (record->LocalPlayer && m_UserRecord == nullptr)
            m_UserRecord = record.get();
        if (record->Multipliers.size() != record->PlaytimePerDay.size())
            record->Multipliers.assign(record->PlaytimePerDay.size(), 1.0f);
    }
    m_Records.reserve(std::max<size_t>(m_Records.size(), 20));
    // Newest first, at most a week; room for the one inserted before the oldest goes.
    if (m_PrestigePerDay.size() > size_t(DAYS_KEPT))
        m_PrestigePerDay.resize(DAYS_KEPT);
    m_PrestigePerDay.reserve(DAYS_KEPT + 1);
}

void UserLeaderboard::Save(Shared::IStorage& storage)
{
    UserComponentIO::Write(storage, FILE_NAME, *this);
}

// ---- the lifecycle ---------------------------------------------------------------------------

std::string UserLeaderboard::CheckSettings(const GenericSettings::LeaguesSetup& settings)
{
    const int64_t tiers = static_cast<int64_t>(settings.LeaguesSetups.size());
    if (tiers == 0)
        return "the league settings hold no tier";
    // Computed in 64 bits so that extreme settings cannot overflow. GeneratePlayers divides this
    // count by the tiers and takes a remainder by the result, which must therefore be at least 1:
    // names 100 to 103 with 4 tiers give 3 and are refused, 100 to 104 give one name per tier and
    // pass.
    const int64_t names = int64_t(settings.FakePlayerNameLast) - int64_t(settings.FakePlayerNameFirst);
    if (names < tiers)
        return "the opponent names " + std::to_string(settings.FakePlayerNameFirst) + " to " +
               std::to_string(settings.FakePlayerNameLast) + " are fewer than the " + std::to_string(tiers) +
               " tiers";
    return {};
}

void UserLeaderboard::GameInit(User& user, ILeaderboardHost& host)
{
    // Drops the links of an earlier call first; otherwise its prestige handler would stay
    // subscribed beside the new one, with its handle overwritten.
    GameDone();
    m_User = &user;
    m_Host = &host;
    m_Data = user.Get<UserData>();
    m_Statistics = user.Get<UserStatistics>();
    m_Settings = nullptr;
    const GameSettings* settings = GameSettings::Instance();
    const GenericSettings* generic = settings != nullptr ? settings->Generic.get() : nullptr;
    if (generic != nullptr && generic->Leagues)
    {
        const std::string problem = CheckSettings(*generic->Leagues);
        if (problem.empty())
            m_Settings = &*generic->Leagues;
        else
            Shared::Log::ErrorAlways("UserLeaderboard: " + problem + "; the league is off");
    }
    else
        Shared::Log::ErrorAlways(std::string_view("UserLeaderboard: no league settings; the league is off"));

    // A loaded table already has its player's row from RepairRows. After this block m_UserRecord
    // is set, which the prestige handler and GameUpdate rely on without checking.
    if (m_UserRecord == nullptr)
    {
        auto record = std::make_unique<Record>();
        record->LocalPlayer = true;
        record->UpdateAt = 0.5f;
        m_UserRecord = record.get();
        m_Records.push_back(std::move(record));
    }
    if (m_Data != nullptr)
    {
        m_UserRecord->Nickname = m_Data->Nickname();
        // The handler captures only the component (copied at every change without an
        // allocation); GameDone takes it off again.
        m_PrestigeHandle =
            m_Data->OnPrestigeChange.Subscribe([this](int64_t prestige) { OnUserPrestigeChange(prestige); });
    }
    // The baseline for the daily gains: OnUserPrestigeChange adds the difference from this value,
    // so prestige owned before this point is not booked as gained today.
    m_UserCurrValue = CurrentPrestige();
}

void UserLeaderboard::GameDone()
{
    // Unsubscribing needs m_Data, so it comes before the pointers are cleared. A handle of 0
    // stands for no subscription, which makes a repeated call harmless. The rows stay and can
    // still be saved afterwards.
    if (m_Data != nullptr && m_PrestigeHandle != 0)
        m_Data->OnPrestigeChange.Unsubscribe(m_PrestigeHandle);
    m_PrestigeHandle = 0;
    m_Settings = nullptr;
    m_User = nullptr;
    m_Data = nullptr;
    m_Statistics = nullptr;
    m_Host = nullptr;
}

int64_t UserLeaderboard::CurrentPrestige() const
{
    return m_Data != nullptr ? m_Data->PlayerPrestige() : 0;
}

void UserLeaderboard::RequestSave()
{
    if (m_User != nullptr)
        m_User->RequestSave(false);
}

const UserLeaderboard::Record& UserLeaderboard::operator[](int32_t index) const
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("UserLeaderboard: no row " + std::to_string(index));
    return *m_Records[size_t(index)];
}

const GenericSettings::LeagueSetup* UserLeaderboard::LeagueSetup() const
{
    if (m_Settings == nullptr || m_LeagueIndex < 0 ||
        m_LeagueIndex >= int32_t(m_Settings->LeaguesSetups.size()))
        return nullptr;
    return &m_Settings->LeaguesSetups[size_t(m_LeagueIndex)];
}

int32_t UserLeaderboard::SecondsLeft() const
{
    if (m_Host == nullptr)
        return 0;
    const double seconds = (m_LeagueEndDate - m_Host->Now()).TotalSeconds();
    // Clamped while still a double, since converting a double outside the int32_t range is
    // undefined. The result is negative once the end date has passed.
    return static_cast<int32_t>(std::clamp(seconds, double(INT32_MIN), double(INT32_MAX)));
}

// ---- prestige and the clock ------------------------------------------------------------------

void UserLeaderboard::OnUserPrestigeChange(int64_t prestige)
{
    // Receives the new total, not the gain. The difference from the last total goes to today's
    // entry and the difference from the league's start value becomes the score. Going from 100 to
    // 130 with a start value of 80 adds 30 to today and sets the score to 50.
    if (m_Host == nullptr)
        return;
    const DateTime now = m_Host->Now();
    if (m_PrestigePerDay.empty() || !SameDay(m_PrestigePerDay.front().Date, now))
    {
        // The newest day goes to the front, so the resize below cuts the oldest entry from the
        // back. StartLeague depends on this order.
        m_PrestigePerDay.insert(m_PrestigePerDay.begin(), PrestigePerDay{now, 0});
        if (m_PrestigePerDay.size() > size_t(DAYS_KEPT))
            m_PrestigePerDay.resize(DAYS_KEPT);
    }
    PrestigePerDay& today = m_PrestigePerDay.front();
    today.Value = SaturatingAdd(today.Value, prestige - m_UserCurrValue);
    m_UserCurrValue = prestige;
    if (m_LeagueState == E_LeagueState::InProgress && m_Settings != nullptr)
    {
        m_UserRecord->Value = ToScore(prestige - m_UserStartValue);
        // Passing true raises OnChange and requests a save even when no place has moved, because
        // the player's score itself has changed.
        Update(now, true);
    }
}

void UserLeaderboard::GameUpdate(float deltaTime)
{
    if (m_LeagueState != E_LeagueState::InProgress || m_Settings == nullptr || m_Host == nullptr)
        return;
    // Refreshed ahead of the timer check, so a new nickname or a first purchase reaches the row
    // without waiting for the next table update. OnNewLeagueDay reads PayingPlayer to choose its
    // compensation.
    if (m_Data != nullptr)
    {
        if (m_UserRecord->Nickname != m_Data->Nickname())
            m_UserRecord->Nickname = m_Data->Nickname();
        m_UserRecord->PayingPlayer = m_Data->Shop().RealMoneyPurchases() > 0;
    }
    m_Time2Update -= deltaTime;
    if (m_Time2Update > 0.0f)
        return;
    const DateTime now = m_Host->Now();
    const double secondsLeft = (m_LeagueEndDate - now).TotalSeconds();
    bool changed = false;
    if (secondsLeft <= 0.0)
    {
        // Set before Update runs, because a finished league brings the opponents to their final
        // scores even while offline.
        m_LeagueState = E_LeagueState::Finished;
        changed = true;
    }
    Update(now, changed);
    // Shortens the last wait so that the end is noticed on time: with 2.3 seconds left the next
    // check comes after 2.3 seconds instead of 5.
    m_Time2Update = static_cast<float>(std::min(double(UPDATE_INTERVAL), secondsLeft));
}

// The single place where scores, order and places are brought up to date. The elapsed days are
// held between 0 and the league's length, so a late call cannot score beyond the end. Two and a
// half days after the start, days is 2.5 and day is 2.
void UserLeaderboard::Update(DateTime now, bool changed)
{
    // A clock set back before the start counts as the start.
    const double days = std::max(0.0, std::min((now - m_LeagueStartDate).TotalDays(),
                                               (m_LeagueEndDate - m_LeagueStartDate).TotalDays()));
    const int32_t day = static_cast<int32_t>(days);
    bool newDay = false;
    // m_LeagueDay starts at -1, so the first update of a league also counts as a new day. After a
    // jump from day 1 to day 4 the hook runs for day 4 alone; days 2 and 3 keep the multipliers
    // they had. It runs before the scoring below, which uses the multiplier it sets.
    if (day > m_LeagueDay && m_LeagueState == E_LeagueState::InProgress)
    {
        m_LeagueDay = day;
        OnNewLeagueDay(day);
        newDay = true;
    }
    // While offline in a running league the opponents keep their last scores. Nothing is lost,
    // because UpdatePlayer computes a score from the start of the league and not from the previous
    // update.
    if (m_Host->IsOnline() || m_LeagueState == E_LeagueState::Finished)
    {
        for (auto record = m_Records.rbegin(); record != m_Records.rend(); ++record)
            UpdatePlayer(**record, days);
    }
    // Runs offline as well, since the player's own score may have moved. It can turn changed to
    // true, which decides the branch below.
    SortAndPlace(changed);
    if (changed && m_LeagueState == E_LeagueState::InProgress)
    {
        OnChange.Invoke();
        RequestSave();
    }
    else if (newDay)
        RequestSave();
}

// Adds the planned seconds of the completed days to the part of today already played, each times
// its multiplier, and turns the sum into prestige by the hour. With days 2.5, UpdateAt 0.25, 3600
// planned seconds a day and multipliers of 1, two days give 7200. Today 21600 seconds have passed
// since the start of play, capped at 3600. That makes 10800 seconds or 3 hours, so 300 at 100
// prestige per hour.
void UserLeaderboard::UpdatePlayer(Record& record, double days) const
{
    if (&record == m_UserRecord)
        return;
    const size_t length = std::min(record.PlaytimePerDay.size(), record.Multipliers.size());
    const int32_t whole = static_cast<int32_t>(days);
    float played = 0.0f;
    for (size_t i = 0; i < size_t(whole) && i < length; ++i)
        played += record.PlaytimePerDay[i] * record.Multipliers[i];
    const double fraction = days - whole;
    if (fraction > 0.0 && size_t(whole) < length)
    {
        const float today = static_cast<float>((fraction - double(record.UpdateAt)) * SECONDS_PER_DAY);
        // The lower bound covers the time before the opponent starts playing, the upper one the
        // time after the day's plan is used up.
        played +=
            std::clamp(today, 0.0f, record.PlaytimePerDay[size_t(whole)]) * record.Multipliers[size_t(whole)];
    }
    // A loaded plan can hold odd numbers: a non-finite result becomes 0. The limits of 3.0e9 lie
    // outside the 32-bit range, so ToScore still saturates properly, while the cast to int64_t
    // stays defined.
    const float value = played / 3600.0f * float(m_Settings->PrestigePerHour);
    record.Value =
        std::isfinite(value) ? ToScore(static_cast<int64_t>(std::clamp(double(value), -3.0e9, 3.0e9))) : 0;
}

void UserLeaderboard::SortAndPlace(bool& changed)
{
    // The rows stay sorted by place, so a stable sort keeps equal values in their previous order.
    // An insertion sort: stable, and no buffer is allocated for the few rows of a league.
    for (size_t i = 1; i < m_Records.size(); ++i)
    {
        std::unique_ptr<Record> moving = std::move(m_Records[i]);
        size_t j = i;
        // The strict comparison is what keeps ties stable: a row stops behind one of equal value.
        // Only the owning pointers move, so m_UserRecord remains valid.
        for (; j > 0 && m_Records[j - 1]->Value < moving->Value; --j)
            m_Records[j] = std::move(m_Records[j - 1]);
        m_Records[j] = std::move(moving);
    }
    for (size_t i = 0; i < m_Records.size(); ++i)
    {
        Record& record = *m_Records[i];
        const int32_t position = static_cast<int32_t>(i);
        if (record.Position != position)
            changed = true;
        record.Position = position;
        // A row last seen at place 5 and now at place 2 gets 3. Until UpdateLastSeenPositions has
        // been called in this league the difference stays at the 0 set by GeneratePlayers.
        if (m_UpdateLastSeenPosition)
            record.PositionDiff = record.LastSeenPosition - record.Position;
    }
}

void UserLeaderboard::OnNewLeagueDay(int32_t day)
{
    const float boost = m_Host->AverageFameBoost();
    // Without a boost the day keeps the multiplier of 1 it was planned with.
    if (boost == 0.0f)
        return;
    // Two choices are nested here: the player's paying flag selects the setup, and the opponent's
    // flag selects the multiplier within it. A boost of 0.5 with a multiplier of 0.8 gives 1.4 for
    // the day.
    const GenericSettings::FameBoostCompensation& compensation =
        m_UserRecord->PayingPlayer ? m_Settings->FameBoostCompensationPayingUser
                                   : m_Settings->FameBoostCompensationNonpayingUser;
    for (const std::unique_ptr<Record>& record : m_Records)
    {
        if (day < 0 || size_t(day) >= record->Multipliers.size())
            continue;
        const float multiplier = record->PayingPlayer ? compensation.FakePayingPlayerMultiplier
                                                      : compensation.FakeNonpayingPlayerMultiplier;
        record->Multipliers[size_t(day)] = 1.0f + boost * multiplier;
    }
}

// ---- starting a league -----------------------------------------------------------------------

int32_t UserLeaderboard::NextLeagueIndex(const GenericSettings::LeaguesSetup& settings, int32_t index,
                                         int32_t place)
{
    const int32_t last = static_cast<int32_t>(settings.LeaguesSetups.size()) - 1;
    // The inner max keeps the bounds in order when there are no tiers. With 20 players, 3 top and
    // 5 bottom places, places 0 to 2 move up, 15 to 19 move down and 3 to 14 stay. The top zone is
    // tested first and wins if the two overlap.
    index = std::clamp(index, 0, std::max(last, 0));
    if (place < settings.TopPlayersCount)
        return std::min(index + 1, std::max(last, 0));
    if (place >= settings.PlayersPerLeague - settings.BottomPlayersCount)
        return std::max(index - 1, 0);
    return index;
}

void UserLeaderboard::StartLeague()
{
    if (m_Settings == nullptr || m_Host == nullptr || m_LeagueState == E_LeagueState::InProgress ||
        m_LeagueState == E_LeagueState::Finished)
        return;
    // The place must be read here, before the inner StartLeague builds the new table and
    // overwrites it.
    StartLeague(m_LeagueIndex >= 0 ? NextLeagueIndex(*m_Settings, m_LeagueIndex, m_UserRecord->Position) : 0);
    Update(m_Host->Now(), true);
}

void UserLeaderboard::StartLeague(int32_t leagueIndex)
{
    const DateTime now = m_Host->Now();
    DateTime start = Shared::DateTimeUtils::LastMonday(now);
    DateTime end = start.AddDays(7.0);
    // The first league begins at today's midnight instead of the past Monday, so it can be shorter
    // than the seven days of later ones. This test needs the old state and so comes before
    // m_LeagueState is set.
    if (m_LeagueState == E_LeagueState::None)
    {
        start = DateTime::SpecifyKind(now.Date(), Shared::DateTimeKind::Local);
        end = Shared::DateTimeUtils::NextMonday(now);
    }
    GeneratePlayers(leagueIndex, start, end);
    m_LeagueIndex = leagueIndex;
    m_LeagueState = E_LeagueState::InProgress;
    m_LeagueStartDate = start;
    m_LeagueEndDate = end;
    m_LeagueDay = -1;
    m_UpdateLastSeenPosition = false;
    // Prestige gained since the start date counts for a league started late in its week.
    const int64_t prestige = CurrentPrestige();
    m_UserStartValue = prestige;
    // Goes back from the newest day and stops at the first one before the start. With a total of
    // 1000 and gains of 40 today and 60 yesterday, both since the start, the start value is 900
    // and the player opens with a score of 100.
    for (const PrestigePerDay& day : m_PrestigePerDay)
    {
        if (day.Date < start)
            break;
        m_UserStartValue -= day.Value;
    }
    m_UserRecord->Value = ToScore(prestige - m_UserStartValue);
    // Already expired, so the next GameUpdate refreshes the table at once.
    m_Time2Update = -1.0f;
    m_Host->LeagueStarted(leagueIndex, (end - start).TotalSeconds());
}

void UserLeaderboard::GeneratePlayers(int32_t leagueIndex, DateTime start, DateTime end)
{
    std::unique_ptr<Record> player;
    // The player's row is moved out before the list is cleared, which would otherwise destroy it
    // and leave m_UserRecord dangling.
    for (std::unique_ptr<Record>& record : m_Records)
    {
        if (record.get() == m_UserRecord)
            player = std::move(record);
    }
    m_Records.clear();
    m_Records.reserve(size_t(std::max(m_Settings->PlayersPerLeague, 1)));
    const int32_t days = std::max(1, static_cast<int32_t>((end - start).TotalDays()));
    const GenericSettings::LeagueSetup& tier = m_Settings->LeaguesSetups[size_t(leagueIndex)];

    // Three groups are appended from the least to the most play time, an order the paying flags
    // below depend on. The middle group takes what is left after the player's own place: 20
    // players with 6 bad and 5 good ones leave 8.
    AddGroup(tier.BadPlayersCount, tier.BadPlayTimeLimit * std::max(0.0f, 1.0f - tier.BadPlayTimeRange),
             tier.BadPlayTimeLimit, days);
    AddGroup(m_Settings->PlayersPerLeague - 1 - tier.BadPlayersCount - tier.GoodPlayersCount,
             tier.BadPlayTimeLimit, tier.GoodPlayTimeLimit, days);
    AddGroup(tier.GoodPlayersCount, tier.GoodPlayTimeLimit,
             tier.GoodPlayTimeLimit * (1.0f + tier.GoodPlayTimeRange), days);

    // Each tier draws from its own block of names; the choice shifts with the start date.
    const int32_t tiers = static_cast<int32_t>(m_Settings->LeaguesSetups.size());
    const int32_t per = (m_Settings->FakePlayerNameLast - m_Settings->FakePlayerNameFirst) / tiers;
    const int32_t shift = 5 * start.DayOfYear();
    for (size_t i = 0; i < m_Records.size(); ++i)
    {
        // With names 1000 to 1100 and 5 tiers, per is 20 and tier 2 draws from 1040 to 1059. A
        // start on day 10 of the year shifts by 50, so row 3 gets (50 + 3) % 20 = 13 and name
        // 1053. If a league has more opponents than per, names repeat.
        const int32_t name =
            m_Settings->FakePlayerNameFirst + leagueIndex * per + (shift + static_cast<int32_t>(i)) % per;
        m_Records[i]->Nickname = Shared::TextDatabase::Localize(name);
    }
    // The strongest good players are the paying ones.
    int32_t paying = m_Settings->FakePayingPlayersCount;
    // Walks from the back, where the longest play times are, and runs before the player's row is
    // added, so the player's own flag is not touched.
    for (auto record = m_Records.rbegin(); record != m_Records.rend(); ++record)
        (*record)->PayingPlayer = paying-- > 0;

    if (!player)
    {
        player = std::make_unique<Record>();
        player->LocalPlayer = true;
    }
    m_UserRecord = player.get();
    m_Records.push_back(std::move(player));
    // SortAndPlace keeps the previous order of equal scores, so without the shuffle opponents with
    // equal scores would stand in order of their planned play time.
    Shuffle();
    for (size_t i = 0; i < m_Records.size(); ++i)
    {
        m_Records[i]->Position = static_cast<int32_t>(i);
        m_Records[i]->LastSeenPosition = static_cast<int32_t>(i);
        m_Records[i]->PositionDiff = 0;
    }
}

void UserLeaderboard::AddGroup(int32_t count, float low, float high, int32_t days)
{
    if (count <= 0)
        return;
    // Cuts the range into equal slices and draws one average from each, which spreads the
    // opponents evenly and in rising order. From 1000 to 2000 with 4 opponents the first falls
    // between 1000 and 1250, the last between 1750 and 2000. The check above also prevents a
    // division by zero.
    const float slice = (high - low) / float(count);
    for (int32_t i = 0; i < count; ++i)
    {
        auto record = std::make_unique<Record>();
        const float average = m_Host->Range(low + slice * float(i), low + slice * float(i + 1));
        PlanPlaytime(*record, average, days);
        m_Records.push_back(std::move(record));
    }
}

void UserLeaderboard::PlanPlaytime(Record& record, float average, int32_t days)
{
    record.LocalPlayer = false;
    record.PlaytimePerDay.assign(size_t(days), average);
    record.Multipliers.assign(size_t(days), 1.0f);
    // Each pair of days keeps the average; an odd last day plays the average.
    for (int32_t day = 0; day + 1 < days; day += 2)
    {
        // An average of 1000 and a factor of 1.3 give 700 on the first day and 1300 on the second.
        // A factor of at most 1.5 leaves the first day no less than half the average, so no plan
        // turns negative.
        const float second = average * m_Host->Range(0.5f, 1.5f);
        record.PlaytimePerDay[size_t(day + 1)] = second;
        record.PlaytimePerDay[size_t(day)] = 2.0f * average - second;
    }
    record.UpdateAt = m_Host->Range(0.2f, 0.9f);
}

void UserLeaderboard::Shuffle()
{
    // A Fisher-Yates shuffle from the back. The integer Range has to exclude its upper bound,
    // because n equals the list size in the first round and would index past the end.
    for (int32_t n = static_cast<int32_t>(m_Records.size()); n >= 2; --n)
        std::swap(m_Records[size_t(m_Host->Range(0, n))], m_Records[size_t(n - 1)]);
}

// ---- the result ------------------------------------------------------------------------------

void UserLeaderboard::BeforeRewardsClaim()
{
    // A league can finish while offline, so the table is computed once more when online. Repeating
    // this adds nothing twice, because the elapsed days stop at the league's length.
    if (m_LeagueState == E_LeagueState::Finished && m_Host != nullptr && m_Settings != nullptr &&
        m_Host->IsOnline())
        Update(m_Host->Now(), false);
}

void UserLeaderboard::OnRewardsClaimed()
{
    // The state check makes a second call do nothing, so a win is counted once per league. The
    // host hears of the result while the row still holds the final place and score.
    if (m_LeagueState != E_LeagueState::Finished || m_UserRecord == nullptr)
        return;
    if (m_Host != nullptr)
        m_Host->LeagueFinished(m_LeagueIndex, m_UserRecord->Position, m_UserRecord->Value);
    if (m_UserRecord->Position == 0 && m_Statistics != nullptr)
    {
        // UserMedals reads these two counters for its medals 14 and 21.
        m_Statistics->Global().LeagueWins.Inc();
        if (m_Settings != nullptr && m_LeagueIndex == int32_t(m_Settings->LeaguesSetups.size()) - 1)
            m_Statistics->Global().DiamondLeagueWins.Inc();
    }
    m_LeagueState = E_LeagueState::Claimed;
    OnChange.Invoke();
    RequestSave();
}

void UserLeaderboard::UpdateLastSeenPositions()
{
    if (m_LeagueState != E_LeagueState::InProgress)
        return;
    // The index serves as the place because the rows are kept sorted. The differences themselves
    // change at the next SortAndPlace.
    for (size_t i = 0; i < m_Records.size(); ++i)
        m_Records[i]->LastSeenPosition = static_cast<int32_t>(i);
    m_UpdateLastSeenPosition = true;
}

// ---- type descriptions -----------------------------------------------------------------------

void DescribeType(Shared::Json::TypeBuilder<E_LeagueState>& t)
{
    t.Name("Ostrel.Game.E_LeagueState")
        .Value("None", E_LeagueState::None)
        .Value("InProgress", E_LeagueState::InProgress)
        .Value("Finished", E_LeagueState::Finished)
        .Value("Claimed", E_LeagueState::Claimed);
}

// The play-time plan is drawn at random, so it has to be stored with the row; a reloaded league
// could not derive the same scores without it.
void UserLeaderboard::Record::DescribeType(Shared::Json::TypeBuilder<Record>& t)
{
    t.Name("Ostrel.Game.UserLeaderboard+Record")
        .Field("Nickname", &Record::Nickname)
        .Field("Value", &Record::Value)
        .Field("LocalPlayer", &Record::LocalPlayer)
        .Field("PayingPlayer", &Record::PayingPlayer)
        .Field("Position", &Record::Position)
        .Field("PositionDiff", &Record::PositionDiff)
        .Field("Multipliers", &Record::Multipliers)
        .Field("PlaytimePerDay", &Record::PlaytimePerDay)
        .Field("UpdateAt", &Record::UpdateAt)
        .Field("LastSeenPosition", &Record::LastSeenPosition);
}

void UserLeaderboard::PrestigePerDay::DescribeType(Shared::Json::TypeBuilder<PrestigePerDay>& t)
{
    t.Name("Ostrel.Game.UserLeaderboard+PrestigePerDay")
        .Field("Date", &PrestigePerDay::Date)
        .Field("Value", &PrestigePerDay::Value);
}

void UserLeaderboard::DescribeType(Shared::Json::TypeBuilder<UserLeaderboard>& t)
{
    // m_UserRecord and m_UserCurrValue are left out on purpose of being derived: RepairRows finds
    // the row by its LocalPlayer flag and GameInit takes the current prestige.
    t.Name("Ostrel.Game.UserLeaderboard")
        .Field("m_Records", &UserLeaderboard::m_Records)
        .Private()
        .SerializeField()
        .Field("m_LeagueIndex", &UserLeaderboard::m_LeagueIndex)
        .Private()
        .SerializeField()
        .Field("m_LeagueState", &UserLeaderboard::m_LeagueState)
        .Private()
        .SerializeField()
        .Field("m_LeagueStartDate", &UserLeaderboard::m_LeagueStartDate)
        .Private()
        .SerializeField()
        .Field("m_LeagueEndDate", &UserLeaderboard::m_LeagueEndDate)
        .Private()
        .SerializeField()
        .Field("m_LeagueDay", &UserLeaderboard::m_LeagueDay)
        .Private()
        .SerializeField()
        .Field("m_UserStartValue", &UserLeaderboard::m_UserStartValue)
        .Private()
        .SerializeField()
        .Field("m_UpdateLastSeenPosition", &UserLeaderboard::m_UpdateLastSeenPosition)
        .Private()
        .SerializeField()
        .Field("m_PrestigePerDay", &UserLeaderboard::m_PrestigePerDay)
        .Private()
        .SerializeField();
}

} // namespace Ostrel::Game
