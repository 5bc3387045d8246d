/*
 * Gathers the copies of a save and works out, in the constructor, the order in which Next hands
 * them out. Prepare reads the cloud and preference copies and lists the local names, Plan turns
 * their counters into m_Offers, and Next walks that list, with Take loading or releasing one copy
 * per step. Problems on the way are logged and the search goes on; the first failure not due to
 * damage is kept in m_OtherFailure.
 */
#include "User/Save/SaveCandidates.h"

#include "Shared/Log.h"
#include "Shared/Storage/FileStorage.h"
#include "Shared/StringFormat.h"
#include "User/Save/CloudStaleMark.h"
#include "User/Save/SaveMessages.h"
#include "User/UserServices.h"

namespace Ostrel::Game
{
namespace
{

// A missing copy counts as 0, so it loses to any counter above 0. Call this before Take, which
// moves the file out and leaves null behind.
uint64_t CounterOf(const std::unique_ptr<SaveFile>& file)
{
    return file ? file->SaveCounter() : 0;
}

void LogError(std::string_view message)
{
    Shared::Log::ErrorAlways(message);
}

} // namespace

SaveCandidates::SaveCandidates(const Shared::FileStorage& store, std::string userId)
    : m_Store(store), m_UserId(std::move(userId))
{
    Prepare();
    // When Prepare finds no copy at all it sets m_Ended; Next then returns null at once without
    // logging NothingLoaded.
    if (!m_Ended)
        Plan();
}

void SaveCandidates::Note(const SaveCopies::Loaded& loaded)
{
    if (loaded.Failure == CopyFailure::Other && !m_OtherFailure)
        m_OtherFailure = loaded.Reason;
}

void SaveCandidates::Prepare()
{
    // Each step on its own: a failure of one leaves the others' copies to try.
    const auto guarded = [this](std::string_view what, auto&& step)
    {
        try
        {
            step();
        }
        catch (const std::exception& error)
        {
            UserServices::ReportException(SaveMessages::LoadException, error);
            if (!m_OtherFailure)
                m_OtherFailure = std::string(what) + ": " + error.what();
        }
    };
    guarded("the local save folder",
            [&] { m_Local = SaveCopies::GetLocalSaveFilenames(m_Store, m_LastGoodLoad); });
    guarded("the cloud copy",
            [&]
            {
                SaveCopies::Loaded cloud = SaveCopies::LoadFromCloud(m_UserId);
                Note(cloud);
                m_Cloud = std::move(cloud.File);
            });
    int64_t expected = 0;
    guarded("the preference copy",
            [&]
            {
                SaveCopies::PrefsCopy prefs = SaveCopies::LoadFromPlayerPrefs(m_UserId);
                // Taken over whatever became of the copy, as the mismatch check below needs it
                // even when the copy is unusable.
                expected = prefs.ExpectedCounter;
                Note(prefs.Copy);
                m_Prefs = std::move(prefs.Copy.File);
            });

    const uint64_t top = m_Local.empty() ? 0 : m_Local.front().Counter;
    const uint64_t cloud = CounterOf(m_Cloud);
    const uint64_t prefs = CounterOf(m_Prefs);
    m_Report.ExpectedSC = expected;
    m_Report.CloudSC = int64_t(cloud);
    m_Report.LocalSC = int64_t(top);
    m_Report.PPrefSC = int64_t(prefs);
    m_Report.LastGoodLoadExist = m_LastGoodLoad;

    // A step that threw leaves its counter at 0, so this can also be reached after failures;
    // m_OtherFailure then tells the caller that a player may still exist.
    if (top == 0 && cloud == 0 && prefs == 0 && !m_LastGoodLoad)
    {
        m_Ended = true;
        return;
    }
    // Offline there is no cloud copy to miss: a game that never reached the cloud is not broken.
    if (cloud == 0 && SaveCopies::UseCloudSave && UserServices::Get().CloudReady())
        LogError(SaveMessages::CloudSaveEmpty);
    if (prefs == 0 && SaveCopies::UsePlayerPrefsSave)
        LogError(SaveMessages::PrefsSaveFileMissing);
    // These checks only write diagnostics and do not affect the order. A top file 15 against an
    // expected 14 is logged and still offered.
    if (top != 0 && int64_t(top) != expected)
        LogError(Shared::Format(SaveMessages::TopCounterMismatch, top, expected));
    if (top == 0)
        LogError(SaveMessages::LastSaveFileMissing);
    if (!m_LastGoodLoad)
        LogError(SaveMessages::LastGoodLoadMissing);
}

void SaveCandidates::Plan()
{
    const uint64_t top = m_Local.empty() ? 0 : m_Local.front().Counter;
    const uint64_t cloud = CounterOf(m_Cloud);
    const uint64_t prefs = CounterOf(m_Prefs);
    bool cloudOffered = false;
    bool prefsOffered = false;
    // This device's own line may count higher than the cloud's and still be behind it.
    if (const std::optional<CloudStaleMark> stale = CloudStaleMark::For(m_UserId);
        stale && m_Cloud && cloud >= stale->Counter)
    {
        Shared::Log::WarningAlways(Shared::Format(
            "SaveCandidates: this device's saves are behind the cloud copy {0}; it is offered first", cloud));
        m_Offers.push_back({Kind::Cloud});
        cloudOffered = true;
    }
    // Both comparisons are strict, so a tie does not put the preference copy first. Without local
    // files top is 0.
    if (m_Prefs && prefs > cloud && prefs > top)
    {
        Shared::Log::WarningAlways(SaveMessages::PrefsSaveYounger);
        m_Offers.push_back({Kind::Prefs});
        prefsOffered = true;
    }
    if (m_Local.empty() && m_Cloud)
    {
        m_Offers.push_back({Kind::Cloud});
        cloudOffered = true;
    }
    // The cloud copy wins a tie with a local file, the preference copy does not. For local 9, 8,
    // 7, cloud 9 and preferences 8 the order is cloud, 9, 8, preferences, 7, then the
    // last-good-load copy if there is one.
    for (size_t i = 0; i < m_Local.size(); ++i)
    {
        const uint64_t counter = m_Local[i].Counter;
        if (!cloudOffered && m_Cloud && cloud >= counter)
        {
            m_Offers.push_back({Kind::Cloud});
            cloudOffered = true;
        }
        if (!prefsOffered && m_Prefs && prefs > counter)
        {
            m_Offers.push_back({Kind::Prefs});
            prefsOffered = true;
        }
        m_Offers.push_back({Kind::Local, i});
    }
    if (m_LastGoodLoad)
        m_Offers.push_back({Kind::LastGoodLoad});
}

std::unique_ptr<SaveFile> SaveCandidates::Take(const Offer& offer)
{
    m_OfferedName.clear();
    switch (offer.What)
    {
    case Kind::Cloud:
        // Moving the file out means that a second offer of the same kind yields null, which Next
        // passes over.
        return std::move(m_Cloud);
    case Kind::Prefs:
        return std::move(m_Prefs);
    case Kind::Local:
    case Kind::LastGoodLoad:
    {
        const bool local = offer.What == Kind::Local;
        m_OfferedName = local ? m_Local[offer.Local].StoredName : std::string(SaveCopies::LastLoadFileName);
        SaveCopies::Loaded loaded = SaveCopies::LoadSaveFileFromStorage(
            m_Store, m_OfferedName, local ? "local save" : "last good load", m_UserId);
        Note(loaded);
        return std::move(loaded.File);
    }
    }
    return nullptr;
}

std::unique_ptr<SaveFile> SaveCandidates::Next()
{
    while (m_Next < m_Offers.size())
    {
        // The index advances before the attempt, so a copy that throws is not tried again.
        const Offer offer = m_Offers[m_Next++];
        try
        {
            if (std::unique_ptr<SaveFile> file = Take(offer))
                return file;
        }
        catch (const std::exception& error)
        {
            UserServices::ReportException(SaveMessages::LoadException, error);
            if (!m_OtherFailure)
                m_OtherFailure = error.what();
        }
    }
    if (!m_Ended)
    {
        m_Ended = true;
        LogError(SaveMessages::NothingLoaded);
    }
    return nullptr;
}

} // namespace Ostrel::Game
