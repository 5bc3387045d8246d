/*
 * Turns game counters into medals that can be earned repeatedly, tracks the copies whose reward is
 * still unclaimed and announces new ones. GameInit builds the medals from the settings and merges
 * in the saved progress, so Load has to come before it. GameUpdate then runs a timed refresh in
 * which UpdateMedal compares a counter with its target and fills two lists, one of unclaimed
 * medals and one of pending notices. Both hold raw pointers into m_Medals, which therefore must
 * not be reordered or resized after GameInit. Claiming clears the unclaimed copies and refreshes
 * that medal at once.
 */
#include "User/Components/UserMedals.h"

#include "Shared/Json/TypeBuilder.h"
#include "Shared/Log.h"
#include "Simulation/Numbers/LargeNumberDisplay.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "User/Components/UserData.h"
#include "User/Components/UserStatistics.h"
#include "User/Save/UserComponentIO.h"
#include "User/User.h"
#include "Utils/TextDatabase.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Ostrel::Game
{
namespace
{
constexpr std::string_view PLACEHOLDER = "{0}";
// Index of the tens digit in a medal ID; the ones digit follows it.
constexpr size_t NUMBER_AT = 6;

// Removes the medal from the list by moving the last entry into its place.
void RemoveWithSwap(std::vector<UserMedals::Medal*>& list, const UserMedals::Medal* medal)
{
    // A medal that is not listed leaves the list unchanged. The order of the remaining entries is
    // not kept.
    const auto at = std::find(list.begin(), list.end(), medal);
    if (at == list.end())
        return;
    *at = list.back();
    list.pop_back();
}
} // namespace

Currency UserMedals::Medal::Reward() const
{
    const Currency& reward = m_Settings->Reward;
    // A soft-currency reward is stated in seconds of production: a setting of 600 at 50 per second
    // pays 30000. Without a host, as after GameDone, the bare setting is returned.
    if (reward.Type() == E_Currency::Soft && m_Host != nullptr)
        return reward * m_Host->TotalProductionPerSec();
    return reward;
}

UserMedals::UserMedals()
{
    m_UnclaimedList.reserve(2);
    m_NotificationList.reserve(2);
}

UserMedals::~UserMedals()
{
    // The language handler captures this object, so it must be removed before the object goes.
    GameDone();
}

// ---- the document ----------------------------------------------------------------------------

void UserMedals::Load(const Shared::IStorage& storage)
{
    const std::optional<std::string> json = UserComponentIO::Read(storage, FILE_NAME, false);
    if (json)
        Shared::Json::Mapper::ApplyOnObject(*this, *json);
}

void UserMedals::Save(Shared::IStorage& storage)
{
    // Before the medals are built the document goes back as it was loaded.
    if (m_Built)
        RebuildSaveData();
    UserComponentIO::Write(storage, FILE_NAME, *this);
}

// Replaces the loaded entries with the state of the built medals. Medals without progress or
// unclaimed copies are left out, and so are saved entries that have no medal in the settings.
void UserMedals::RebuildSaveData()
{
    m_SaveData.clear();
    for (const Medal& medal : m_Medals)
    {
        if (medal.m_Finished > 0.0f || medal.m_Unclaimed >= 1)
            m_SaveData.push_back({medal.m_Settings->ID.ToString(), medal.m_Finished, medal.m_Unclaimed});
    }
}

// ---- the lifecycle ---------------------------------------------------------------------------

std::optional<int32_t> UserMedals::MedalNumber(std::string_view id)
{
    // The ID needs at least 8 characters with digits at indices 6 and 7; what follows them is
    // ignored. "abcdef07" gives 7, "abcdef7" is too short and gives no number.
    if (id.size() < NUMBER_AT + 2)
        return std::nullopt;
    const char tens = id[NUMBER_AT];
    const char ones = id[NUMBER_AT + 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9')
        return std::nullopt;
    return (tens - '0') * 10 + (ones - '0');
}

void UserMedals::GameInit(User& user, IMedalsHost& host)
{
    // A second game-init keeps what this run earned.
    if (m_Built)
        RebuildSaveData();
    // Removes the earlier language handler and empties the pointer lists before the medals they
    // point to are cleared.
    GameDone();
    m_User = &user;
    m_Host = &host;
    m_Data = user.Get<UserData>();
    m_Statistics = user.Get<UserStatistics>();
    m_Medals.clear();
    m_UnclaimedList.clear();
    m_NotificationList.clear();
    const GameSettings* settings = GameSettings::Instance();
    if (settings != nullptr && settings->Medals)
    {
        for (const MedalSettings* medalSettings : settings->Medals->GetAllOf(true))
        {
            const std::string id = medalSettings->ID.ToString();
            const std::optional<int32_t> number = MedalNumber(id);
            // The number selects the counter, and UpdateMedal divides by the target, so a medal
            // lacking either is skipped and the others go on.
            if (!number || medalSettings->TargetValue <= 0)
            {
                Shared::Log::ErrorAlways(
                    "UserMedals: the medal " + id +
                    (number ? " has a target of 0 or less" : " has no two-digit number") +
                    "; it is left out");
                continue;
            }
            Medal& medal = m_Medals.emplace_back(*medalSettings, *number);
            medal.m_Host = m_Host;
            const auto saved = std::find_if(m_SaveData.begin(), m_SaveData.end(),
                                            [&id](const MedalSaveData& data) { return data.ID == id; });
            if (saved != m_SaveData.end())
            {
                // A damaged save must not spread: a non-finite or negative progress becomes 0, as
                // does a negative count. The owned count is not restored here; the forced first
                // refresh derives it from m_Finished.
                medal.m_Finished = std::isfinite(saved->Finished) ? std::max(0.0f, saved->Finished) : 0.0f;
                medal.m_Unclaimed = std::max(0, saved->Unclaimed);
            }
        }
    }
    // Medal 22 counts the copies of the medals refreshed before it, so the order by number affects
    // its result. Sorting also has to finish before the refresh takes pointers to the medals.
    std::stable_sort(m_Medals.begin(), m_Medals.end(),
                     [](const Medal& a, const Medal& b) { return a.m_Index < b.m_Index; });
    m_UnclaimedList.reserve(m_Medals.size());
    m_NotificationList.reserve(m_Medals.size());
    m_Built = true;
    m_LanguageHandle = Shared::TextDatabase::AddLanguageChanged([this] { OnLanguageChanged(); });
    OnLanguageChanged();
    // The first refresh is forced, so medals whose counter has not risen since the save still get
    // their owned count, progress text and place in the unclaimed list.
    m_1stUpdate = true;
    m_Time2Update = -1.0f;
    m_Time2Notify = OFF;
}

void UserMedals::GameDone()
{
    if (m_LanguageHandle != 0)
        Shared::TextDatabase::RemoveLanguageChanged(m_LanguageHandle);
    m_LanguageHandle = 0;
    m_User = nullptr;
    m_Host = nullptr;
    m_Data = nullptr;
    m_Statistics = nullptr;
    // The medals outlive this call, so Save can still write them, but they must not keep a pointer
    // to the host.
    for (Medal& medal : m_Medals)
        medal.m_Host = nullptr;
    m_UnclaimedList.clear();
    m_NotificationList.clear();
}

void UserMedals::OnLanguageChanged()
{
    for (Medal& medal : m_Medals)
    {
        std::string text = Shared::TextDatabase::Localize(medal.m_Settings->Description);
        // Replaces the first placeholder with the formatted target; a text without one stays as it
        // is.
        if (const size_t at = text.find(PLACEHOLDER); at != std::string::npos)
            text.replace(at, PLACEHOLDER.size(), LargeNumberDisplay::Text(medal.m_Settings->TargetValue));
        medal.m_Description = std::move(text);
    }
}

const UserMedals::Medal& UserMedals::operator[](int32_t index) const
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("UserMedals: no medal " + std::to_string(index));
    return m_Medals[size_t(index)];
}

UserMedals::Medal* UserMedals::Find(const IMedal& medal)
{
    // Matches by address, not by content: the caller has to pass one of the medals owned here.
    // This gives the claim a writable medal from a read-only reference.
    for (Medal& own : m_Medals)
    {
        if (&own == &medal)
            return &own;
    }
    return nullptr;
}

// ---- the refresh pass ------------------------------------------------------------------------

void UserMedals::GameUpdate(float deltaTime)
{
    if (!m_Built || m_Host == nullptr)
        return;
    m_Time2Update -= deltaTime;
    m_Time2Notify -= deltaTime;
    if (m_Time2Update <= 0.0f)
    {
        RefreshAll(m_1stUpdate);
        // Starts the notice timer when something is unclaimed and no notice is scheduled. The
        // first refresh waits FIRST_NOTICE_DELAY, while a later one sets -1 and so shows the
        // notice in the same frame.
        if (!m_UnclaimedList.empty() && m_Time2Notify == OFF)
            m_Time2Notify = m_1stUpdate ? FIRST_NOTICE_DELAY : -1.0f;
        m_Time2Update = UPDATE_INTERVAL;
        m_1stUpdate = false;
    }
    // When ShowNotification holds back, for example because a screen is open, the timer stays
    // expired and the attempt repeats in the next frame.
    if (m_Time2Notify <= 0.0f)
        ShowNotification();
}

void UserMedals::RefreshAll(bool forced)
{
    // Must be reset before the loop, as it grows from medal to medal and Counter reads the partial
    // sum. If the medals before number 22 own 1, 2 and 0 copies, that medal sees 3.
    m_TotalOwnedCount = 0;
    for (Medal& medal : m_Medals)
    {
        UpdateMedal(medal, forced);
        m_TotalOwnedCount += medal.m_OwnedCount;
    }
}

int64_t UserMedals::Counter(int32_t number) const
{
    const ::Statistics* global = m_Statistics != nullptr ? &m_Statistics->Global() : nullptr;
    using Stats = ::Statistics;
    using Field = Stats::SValue_Long Stats::*;
    auto statistic = [global](Field counter) -> int64_t
    { return global != nullptr ? (global->*counter).Value() : 0; };
    switch (number)
    {
    case 1:
        return m_TutorialFinished ? 1 : 0;
    case 2:
        return statistic(&::Statistics::ChestRewardMupliplied);
    case 3:
        return statistic(&::Statistics::AnimalsCashOut);
    case 4:
        return statistic(&::Statistics::WorkersHelpOut);
    case 5:
        return statistic(&::Statistics::ArtifactsActivated);
    case 6:
        return statistic(&::Statistics::DocksEnhanced);
    case 7:
        return statistic(&::Statistics::ShipsRepainted);
    case 8:
        return statistic(&::Statistics::Expeditions);
    case 9:
        return statistic(&::Statistics::ArtifactsCrafted);
    case 10:
    case 18:
    case 23:
        return m_Data != nullptr ? m_Data->PlayDays() : 0;
    case 13:
        // The first town does not count: 3 available towns give 2.
        return m_Host != nullptr ? int64_t(m_Host->AvailableTowns()) - 1 : 0;
    case 14:
        return statistic(&::Statistics::LeagueWins);
    case 15:
        return m_Data != nullptr ? m_Data->TodaysPrestige() : 0;
    case 16:
        return statistic(&::Statistics::Adds) + statistic(&::Statistics::NoAds);
    case 17:
        return statistic(&::Statistics::ChestOpenedOnSea);
    case 21:
        return statistic(&::Statistics::DiamondLeagueWins);
    // The copies of the medals refreshed before this one in the current pass.
    case 22:
        return m_TotalOwnedCount;
    default:
        // A number without a counter gives a negative ratio, which cannot exceed the saved
        // progress, so such a medal earns nothing new.
        return -1;
    }
}

std::string UserMedals::ProgressText(float progressValue, int64_t target)
{
    // Rounds because the float share can lie just below the true one: 0.29 of 100 comes out
    // slightly under 29 and would be cut to 28.
    const int64_t done = static_cast<int64_t>(std::round(double(progressValue) * double(target)));
    return LargeNumberDisplay::Text(done) + " / " + LargeNumberDisplay::Text(target);
}

// The whole part of counter divided by target is the number of copies, the rest is the progress to
// the next. With a target of 100, a counter of 250 and a previous 0.9, the ratio is 2.5: two
// copies are owned, two are added to the unclaimed ones and the progress is 0.5. Unless forced, a
// ratio that has not risen ends the call early.
void UserMedals::UpdateMedal(Medal& medal, bool forced)
{
    const MedalSettings& settings = *medal.m_Settings;
    medal.m_CurrentValue = Counter(medal.m_Index);
    const float ratio = float(medal.m_CurrentValue) / float(settings.TargetValue);
    if (medal.m_Finished >= ratio && !forced)
        return;
    // Copies once earned stay earned when a counter falls back (days played after a reset).
    const float finished = std::max(ratio, medal.m_Finished);
    // The limit of 2.0e9 keeps the cast within the 32-bit range.
    int32_t copies = static_cast<int32_t>(std::min(finished, 2.0e9f));
    if (settings.OnlyOnce)
        copies = std::min(copies, 1);
    // Taken from the old m_Finished before it is overwritten. That value is not capped for
    // OnlyOnce medals, so once it has reached 1 their single copy cannot be earned again.
    const int32_t before = static_cast<int32_t>(std::min(medal.m_Finished, 2.0e9f));
    medal.m_Finished = finished;
    medal.m_OwnedCount = copies;
    if (copies > before)
        medal.m_Unclaimed += copies - before;
    medal.m_ProgressValue = finished - std::floor(finished);
    // An exact multiple, such as a ratio of 2.0, leaves a rest of 0; the bar shows full until the
    // reward is claimed. A OnlyOnce medal stays full for good.
    if ((medal.m_ProgressValue == 0.0f && copies > 0 && medal.m_Unclaimed > 0) ||
        (settings.OnlyOnce && copies == 1))
        medal.m_ProgressValue = 1.0f;
    if (settings.ShowProgressbar)
        medal.m_Progress = ProgressText(medal.m_ProgressValue, settings.TargetValue);
    // Listed at most once, because RemoveWithSwap takes out a single entry when the reward is
    // claimed.
    if (medal.m_Unclaimed > 0 &&
        std::find(m_UnclaimedList.begin(), m_UnclaimedList.end(), &medal) == m_UnclaimedList.end())
        m_UnclaimedList.push_back(&medal);
    if (copies > before)
        m_NotificationList.push_back(&medal);
}

void UserMedals::ShowNotification()
{
    if (m_Host->MiniGameRunning() || m_Host->ScreenOpen() || m_UnclaimedList.empty() ||
        m_NotificationList.empty())
        return;
    const Medal* medal = m_NotificationList.front();
    // Fills the front with the last entry, which avoids shifting the list but does not keep the
    // notices in order.
    m_NotificationList.front() = m_NotificationList.back();
    m_NotificationList.pop_back();
    m_Host->ShowAcquired(*medal);
    m_Time2Notify = m_UnclaimedList.empty() ? OFF : NEXT_NOTICE_DELAY;
}

void UserMedals::OnMedalRewardClaimed(const IMedal& claimed)
{
    Medal* medal = Find(claimed);
    if (medal == nullptr || medal->m_Unclaimed <= 0)
        return;
    // One claim covers the unclaimed copies together; the reward itself is not paid here. The
    // medal leaves the list before the forced update, which resets a full bar and, if the counter
    // has risen in the meantime, can add new copies and list the medal again.
    medal->m_Unclaimed = 0;
    RemoveWithSwap(m_UnclaimedList, medal);
    UpdateMedal(*medal, true);
    if (m_User != nullptr)
        m_User->RequestSave(false);
}

// ---- type descriptions -----------------------------------------------------------------------

void UserMedals::MedalSaveData::DescribeType(Shared::Json::TypeBuilder<MedalSaveData>& t)
{
    t.Name("Ostrel.Game.UserMedals+MedalSaveData")
        .ValueType()
        .Field("ID", &MedalSaveData::ID)
        .Field("Finished", &MedalSaveData::Finished)
        .Field("Unclaimed", &MedalSaveData::Unclaimed);
}

void UserMedals::DescribeType(Shared::Json::TypeBuilder<UserMedals>& t)
{
    // The save entries are the one field described; the medals are rebuilt from the settings and
    // these entries in GameInit.
    t.Name("Ostrel.Game.UserMedals").Field("m_SaveData", &UserMedals::m_SaveData).Private().SerializeField();
}

} // namespace Ostrel::Game
