/*
 * Reads a player's record, rewards and configuration from the cloud, and writes saves back behind
 * a counter check. FetchUserData tries a web request first and falls back to a database read; both
 * publish the record under a mutex and report to NoteRead. SaveUserData keeps one pending save,
 * PumpSaves reads the stored counter, and SaveChecked writes only when that counter is lower.
 * Continuations on the database's thread touch just the published state, their own PolledRead and
 * the generation number; the other static state is used without a lock and belongs to the main
 * thread.
 */
#include "Plugins/CloudDatabase/CloudDatabase.h"

#include "Plugins/AccountManager/AccountManager3.h"

#include "Shared/DateTime.h"
#include "Shared/Json/Document.h"
#include "Shared/Log.h"
#include "Shared/StringFormat.h"
#include "User/Save/CloudStaleMark.h"
#include "Utils/BuildInfo.h"
#include "Utils/WaitFor.h"

#include "engine/Core/Debug.h"
#include "engine/Core/Time.h"
#include "engine/Platform/DeploymentSettings.h"
#include "engine/Platform/HttpClient.h"
#include "engine/Platform/RestCloudDatabase.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <system_error>
#include <type_traits>

namespace Ostrel::Game
{
namespace
{

namespace Document = Shared::Json::Document;
using Document::Kind;
using Shared::Format;
using Shared::Log;
using Shared::WaitFor;
using Shared::Json::Data;

// Member names inside a user's record, shared by the writer SaveUserData and by the readers. If
// one changed, records already stored would look as if they lacked that member.
constexpr std::string_view SaveDataKey = "SaveData";
constexpr std::string_view SaveCounterKey = "SaveCounter";
constexpr std::string_view SaveServerTimeKey = "SaveServerTime";
// Outside answers are logged only this long.
constexpr size_t MaxLoggedAnswer = 256;

// Grows with every reset, so an answer of an earlier run changes nothing.
std::atomic<uint64_t> g_Generation{0};

// What a database thread publishes: the fetched record, and a start-up read of it that succeeded
// after its wait had ended.
struct Published
{
    // Guards both members below.
    std::mutex Mutex;
    // Const and shared: a reader copies the pointer under the lock and can go on reading the
    // record after another one has replaced it.
    std::shared_ptr<const Data> UserData;
    // Set by the continuation in FetchUserData_Old, taken and cleared by TakeLateRead.
    std::optional<std::string> LateReadUser;
};

Published& Publication()
{
    // Allocated once and not deleted, so a continuation still running on the database's thread
    // while the process exits finds a live mutex.
    static auto* published = new Published;
    return *published;
}

// A read whose answer comes on the database's thread while the main thread polls InProgress. The
// answer is stored before InProgress is cleared; once the wait has ended it is no longer taken.
struct PolledRead
{
    std::atomic<bool> InProgress{true};
    std::mutex Mutex;
    // Guarded by Mutex, like the members after it. It settles the race between an answer and the
    // time-out: whichever side takes the lock second sees what the other has done.
    bool WaitEnded = false;
    bool Succeeded = false;
    std::string AppVersion;
    std::string Update;
};

Kind KindOf(const Data& value)
{
    return Document::KindOf(&value);
}

bool IsString(const Data& value)
{
    return KindOf(value) == Kind::String;
}

// Takes null, so the result of a failed parse or the value of an empty snapshot can be passed
// directly.
bool IsObject(const Data* value)
{
    return value != nullptr && KindOf(*value) == Kind::Object;
}

// A copy to hand on: the values have one owner each.
Data Copy(const Data& value)
{
    // Clone builds a new tree, and its root is moved out of the temporary pointer.
    return std::move(*value.Clone());
}

// Words for log messages. Integer and Double share one word, and the return after the switch
// serves a value outside the enumeration.
const char* KindName(Kind kind)
{
    switch (kind)
    {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return "boolean";
    case Kind::Integer:
    case Kind::Double:
        return "number";
    case Kind::String:
        return "text";
    case Kind::Object:
        return "object";
    case Kind::Array:
        return "array";
    }
    return "value";
}

template <class T>
const char* TypeName()
{
    if constexpr (std::is_same_v<T, std::string>)
        return "text";
    else if constexpr (std::is_same_v<T, bool>)
        return "boolean";
    else if constexpr (std::is_floating_point_v<T>)
        return "double";
    else
        return "whole number";
}

// A whole number in T's range from an integer, an integral double or a text of digits.
template <class T>
bool ToWhole(const Data& value, T& out, std::string& error)
{
    int64_t whole = 0;
    if (KindOf(value) == Kind::Integer)
    {
        whole = Document::AsInteger(value);
    }
    else if (KindOf(value) == Kind::Double)
    {
        const double number = Document::AsNumber(value);
        // The cast below is undefined outside int64_t's range, so the bounds are checked first:
        // -2^63 is allowed, 2^63 is not, since it is one more than the largest int64_t. 3.0 gives
        // 3 and 3.5 is refused; NaN fails the first comparison and the infinities fail a bound.
        if (!(number == std::floor(number) && number >= -9.2233720368547758e18 &&
              number < 9.2233720368547758e18))
        {
            error = "the number is not a whole number in range";
            return false;
        }
        whole = static_cast<int64_t>(number);
    }
    else if (KindOf(value) == Kind::Bool)
    {
        whole = value.AsBool() ? 1 : 0;
    }
    else if (IsString(value))
    {
        const std::string& text = value.AsString();
        // The whole text must be used up: "42" and "-7" pass, while "12x", " 42" and "+5" are
        // refused, as is a number too large for int64_t.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), whole);
        if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        {
            error = "the text is not a whole number";
            return false;
        }
    }
    else
    {
        error = std::string("a ") + KindName(KindOf(value)) + " does not convert to a whole number";
        return false;
    }
    // uint64_t has its own branch because comparing a signed number with its limits would turn -1
    // into a huge positive one. As every input passes through int64_t, the largest result is 2^63
    // - 1.
    if constexpr (std::is_same_v<T, uint64_t>)
    {
        if (whole < 0)
        {
            error = "the number is negative";
            return false;
        }
        out = static_cast<uint64_t>(whole);
    }
    else
    {
        // Matters for the narrower types: 3000000000 fits int64_t but is refused for int32_t. For
        // int64_t itself neither comparison can be true.
        if (whole < std::numeric_limits<T>::min() || whole > std::numeric_limits<T>::max())
        {
            error = "the number is out of range";
            return false;
        }
        out = static_cast<T>(whole);
    }
    return true;
}

// The value as T: taken when it has T's kind, else converted like the standard conversions.
template <class T>
bool Convert(const Data& value, T& out, std::string& error)
{
    if constexpr (std::is_same_v<T, std::string>)
    {
        // Numbers become their JSON spelling. Null, objects and arrays are refused.
        switch (KindOf(value))
        {
        case Kind::String:
            out = value.AsString();
            return true;
        case Kind::Integer:
        case Kind::Double:
            out = Document::ToJson(&value);
            return true;
        case Kind::Bool:
            // Capitalised, and accepted again by the boolean branch below.
            out = value.AsBool() ? "True" : "False";
            return true;
        default:
            error = std::string("a ") + KindName(KindOf(value)) + " does not convert to a text";
            return false;
        }
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        // A number is true unless it is zero. Of the texts only these four spellings count, so the
        // text "1" is refused although the number 1 is true.
        if (KindOf(value) == Kind::Bool)
            out = value.AsBool();
        else if (Document::IsNumber(value))
            out = Document::AsNumber(value) != 0.0;
        else if (IsString(value) && (value.AsString() == "True" || value.AsString() == "true"))
            out = true;
        else if (IsString(value) && (value.AsString() == "False" || value.AsString() == "false"))
            out = false;
        else
        {
            error = std::string("a ") + KindName(KindOf(value)) + " does not convert to a boolean";
            return false;
        }
        return true;
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        if (Document::IsNumber(value))
        {
            out = Document::AsNumber(value);
            return true;
        }
        if (IsString(value))
        {
            const std::string& text = value.AsString();
            // Writes straight into out: for "1.5x" out already holds 1.5 when the call fails.
            // Callers must not use out after a false answer.
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
            if (ec == std::errc() && end == text.data() + text.size() && !text.empty())
                return true;
        }
        error = std::string("a ") + KindName(KindOf(value)) + " does not convert to a double";
        return false;
    }
    else
    {
        return ToWhole(value, out, error);
    }
}

bool HasKind(const Data& value, Kind kind)
{
    return KindOf(value) == kind;
}

// Stricter than Convert: the stored kind must match T exactly. The integer 5 is not a double here,
// and the text "5" is not a whole number.
template <class T>
bool HasTypeOf(const Data& value)
{
    if constexpr (std::is_same_v<T, std::string>)
        return HasKind(value, Kind::String);
    else if constexpr (std::is_same_v<T, bool>)
        return HasKind(value, Kind::Bool);
    else if constexpr (std::is_floating_point_v<T>)
        return HasKind(value, Kind::Double);
    else
        return HasKind(value, Kind::Integer);
}

// The counter a record holds; 0 when it holds none.
uint64_t StoredCounter(const Data& record)
{
    // A counter that is present but does not convert also counts as 0, after TryGetValue has
    // logged it.
    int64_t counter = 0;
    return CloudDatabase::TryGetValue(record, SaveCounterKey, counter) ? static_cast<uint64_t>(counter) : 0;
}

// A text of 300 bytes becomes its first 256 bytes followed by "... (300 bytes)". The cut counts
// bytes, not characters.
std::string Shortened(std::string_view text)
{
    if (text.size() <= MaxLoggedAnswer)
        return std::string(text);
    return std::string(text.substr(0, MaxLoggedAnswer)) + "... (" + std::to_string(text.size()) + " bytes)";
}

// Becomes part of the request address in FetchUserCountry, so a failure yields a placeholder
// version instead of an exception that would end the routine.
std::string VersionText()
{
    try
    {
        const Shared::VersionInfo version = Shared::BuildInfo::Version();
        return Format("{0}.{1}.{2}", version.Major, version.Minor, version.Patch);
    }
    catch (const std::exception&)
    {
        return "0.0.0";
    }
}

// Waits for a web request (bounded by its own time-out).
Engine::WaitUntil Completion(const std::shared_ptr<Engine::AsyncTask<Engine::HttpResponse>>& request)
{
    // The lambda holds its own reference, so the task stays alive as long as something waits for
    // it.
    return Engine::WaitUntil([request] { return request->IsCompleted(); });
}

} // namespace

// ---- reads of held values ----------------------------------------------------------------------

template <class T>
bool CloudDatabase::TryGetValue(const Data& map, std::string_view key, T& value)
{
    // A missing key is an ordinary case and answers false silently. A key that is present but does
    // not convert, null included, is logged as well.
    const Data* found = map.Find(key);
    if (found == nullptr)
        return false;
    std::string error;
    // Converted into a local first, so value keeps the caller's content whenever the answer is
    // false.
    T converted{};
    if (Convert(*found, converted, error))
    {
        value = std::move(converted);
        return true;
    }
    Engine::Debug::LogException(
        Format("TryGetValue: \"{0}\" holds a {1}, not a {2}", key, KindName(KindOf(*found)), TypeName<T>()));
    Engine::Debug::LogException("TryGetValue: " + error);
    return false;
}

// The template's body is visible only in this file, so other files can link just the types listed
// here. Use with a further type needs a further line.
template bool CloudDatabase::TryGetValue<std::string>(const Data&, std::string_view, std::string&);
template bool CloudDatabase::TryGetValue<bool>(const Data&, std::string_view, bool&);
template bool CloudDatabase::TryGetValue<double>(const Data&, std::string_view, double&);
template bool CloudDatabase::TryGetValue<int32_t>(const Data&, std::string_view, int32_t&);
template bool CloudDatabase::TryGetValue<int64_t>(const Data&, std::string_view, int64_t&);
template bool CloudDatabase::TryGetValue<uint64_t>(const Data&, std::string_view, uint64_t&);

// Unlike TryGetValue it neither converts between kinds nor logs: a missing child, a child of
// another kind or a snapshot that is no object all give the default.
template <class T>
T DataSnapshotExtension::GetOrDefault(const Engine::DataSnapshot& snapshot, std::string_view key,
                                      T defaultValue)
{
    const Data* value = snapshot.Value();
    if (!IsObject(value))
        return defaultValue;
    const Data* child = value->Find(key);
    if (child == nullptr || !HasTypeOf<T>(*child))
        return defaultValue;
    // HasTypeOf has already matched the kind, and for the types instantiated below such a
    // conversion cannot fail, so Convert's answer is not looked at.
    T out{};
    std::string error;
    Convert(*child, out, error);
    return out;
}

template std::string DataSnapshotExtension::GetOrDefault<std::string>(const Engine::DataSnapshot&,
                                                                      std::string_view, std::string);
template bool DataSnapshotExtension::GetOrDefault<bool>(const Engine::DataSnapshot&, std::string_view, bool);
template double DataSnapshotExtension::GetOrDefault<double>(const Engine::DataSnapshot&, std::string_view,
                                                            double);
template int64_t DataSnapshotExtension::GetOrDefault<int64_t>(const Engine::DataSnapshot&, std::string_view,
                                                              int64_t);

void DataSnapshotExtension::Print(const Engine::DataSnapshot& snapshot, int32_t depth)
{
    if (depth <= 0)
        return;
    for (const Engine::DataSnapshot& child : snapshot.Children())
        Print(child, depth - 1);
}

Engine::DatabaseReference CloudDatabase::CloudDB()
{
    return Engine::DatabaseReference(Engine::CloudDatabaseService::Instance(), "");
}

// The lock covers only the copy of the pointer. The caller's record stays valid and unchanged even
// if HoldUserData or Reset runs afterwards.
std::shared_ptr<const Data> CloudDatabase::FetchedUserData()
{
    Published& published = Publication();
    std::lock_guard lock(published.Mutex);
    return published.UserData;
}

void CloudDatabase::HoldUserData(std::shared_ptr<const Data> map)
{
    Published& published = Publication();
    std::lock_guard lock(published.Mutex);
    published.UserData = std::move(map);
}

// Fills the result in steps and stops at the first missing member. Without SaveData the result
// keeps its defaults, even if a counter is stored.
CloudDatabase::UserData CloudDatabase::GetUserData()
{
    UserData data;
    const std::shared_ptr<const Data> map = FetchedUserData();
    if (!map)
        return data;
    std::string saveData;
    if (!TryGetValue(*map, SaveDataKey, saveData))
        return data;
    data.SaveData = std::move(saveData);
    int64_t counter = 0;
    // Without a counter the save text is still returned, but the server time is not looked up.
    if (!TryGetValue(*map, SaveCounterKey, counter))
        return data;
    data.SaveCounter = static_cast<uint64_t>(counter);
    // Optional: a record without it still counts as complete.
    int64_t serverTime = 0;
    if (TryGetValue(*map, SaveServerTimeKey, serverTime))
        data.SaveServerTime = serverTime;
    return data;
}

// Calls back at once, for each reward whose value is a text, and skips other values. The loop
// walks the held object itself, so the callback must not call Reset.
void CloudDatabase::GetRewards(const std::function<void(const std::string&, const std::string&)>& callback)
{
    if (!m_FetchedRewards || !callback)
        return;
    for (const Data::Pair& reward : m_FetchedRewards->ObjectMembers())
    {
        if (reward.Value != nullptr && IsString(*reward.Value))
            callback(reward.Key, reward.Value->AsString());
    }
}

// On false, userID keeps what the caller had in it.
bool CloudDatabase::TryGetUserID(std::string& userID)
{
    const std::optional<std::string> current = Quillon::Plugins::AccountManager3::InternalUserId();
    if (!current || current->empty())
        return false;
    userID = *current;
    return true;
}

// ---- writes ------------------------------------------------------------------------------------

void CloudDatabase::RemoveReward(std::string_view userId, std::string_view rewardId)
{
    if (userId.empty() || rewardId.empty())
        return;
    // Both ids become path segments, so each must be a valid key before the path is built. The
    // removal concerns the cloud only: m_FetchedRewards still lists the reward afterwards.
    if (!Engine::ICloudDatabase::IsValidKey(userId) || !Engine::ICloudDatabase::IsValidKey(rewardId))
    {
        Log::ErrorAlways("RemoveReward: the user or reward id is not a valid database key");
        return;
    }
    CloudDB().Child("rewards").Child(userId).Child(rewardId).RemoveValueAsync();
}

// Feedback without a signed-in user is dropped silently, since the record names its sender.
void CloudDatabase::SendFeedback(std::string_view feedback, std::string_view jsonUserdata)
{
    std::string userID;
    if (!TryGetUserID(userID))
        return;
    // One reference serves all the writes below, so they land as members of the same new record.
    // The writes are separate and none waits for another.
    const Engine::DatabaseReference record = CloudDB().Child("feedback").Push();
    const Data timestamp = Engine::ICloudDatabase::ServerTimestamp();
    record.Child("timestamp").SetRawJsonValueAsync(Document::ToJson(&timestamp));
    // This time comes from the device's clock and can differ from the server timestamp beside it.
    record.Child("datetime").SetValueAsync(Data(Shared::DateTime::UtcNow().ToString()));
    record.Child("userid").SetValueAsync(Data(userID));
    record.Child("feedback").SetValueAsync(Data(std::string(feedback)));
    // The player's data maps document names ("User.Data.json") to their text, and the database
    // refuses keys with a '.': such data, or data that is no JSON, goes as its text instead of
    // being lost.
    std::string error;
    std::unique_ptr<Data> userdata = Document::Parse(jsonUserdata, error);
    // CheckValue answers with an empty text when the database accepts the value.
    if (userdata && Engine::ICloudDatabase::CheckValue(*userdata).empty())
        record.Child("userdata").SetValueAsync(std::move(*userdata));
    else
        record.Child("userdata").SetValueAsync(Data(std::string(jsonUserdata)));
}

// Queues a save instead of writing it: PumpSaves first asks the cloud for its counter, and
// SaveChecked decides. A save held back by one of the stale checks is logged and not queued.
void CloudDatabase::SaveUserData(std::string_view userID, uint64_t saveCounter, std::string_view data,
                                 bool makeSnapshot)
{
    if (userID.empty())
        return;
    // Rebuilt before the checks below, so m_CloudSave holds the newest save even when it stays on
    // this device.
    m_CloudSave = Data::Object();
    m_CloudSave.Set(std::string(SaveDataKey), std::make_unique<Data>(std::string(data)));
    // Stored as a signed integer, the type StoredCounter and GetUserData read it back as.
    m_CloudSave.Set(std::string(SaveCounterKey), std::make_unique<Data>(static_cast<int64_t>(saveCounter)));
    m_CloudSave.Set(std::string(SaveServerTimeKey),
                    std::make_unique<Data>(Engine::ICloudDatabase::ServerTimestamp()));
    // m_Stale covers the rest of this run; the mark checked after it was left by SaveChecked,
    // possibly in an earlier run.
    if (m_Stale)
    {
        Log::InfoAlways(Format("SaveUserData: counter {0} ({1} bytes) stays on this device: the cloud holds "
                               "newer progress than this run",
                               saveCounter, data.size()));
        return;
    }
    if (const std::optional<CloudStaleMark> stale = CloudStaleMark::For(userID))
    {
        Log::InfoAlways(Format("SaveUserData: counter {0} ({1} bytes) stays on this device: its saves are "
                               "behind the cloud copy {2} until a start loads that copy",
                               saveCounter, data.size(), stale->Counter));
        return;
    }
    // The record is copied because m_CloudSave keeps its own.
    PendingSave save{std::string(userID), saveCounter, Copy(m_CloudSave), data.size(), makeSnapshot};
    // A snapshot asked for by a save that never went out goes with the one that replaces it.
    if (m_Pending && m_Pending->UserID == save.UserID)
        save.Snapshot = save.Snapshot || m_Pending->Snapshot;
    // Only one save waits, and a newer one replaces it. If counters 5, 6 and 7 arrive while the
    // check begun for 5 is still running, SaveChecked finds 7 and neither 5 nor 6 is written.
    m_Pending = std::move(save);
    PumpSaves();
}

// Keeps what is known about the cloud record of one user. PumpSaves uses it to choose between
// reading the whole record and reading only its counter, and SaveChecked to tell known copies from
// foreign progress.
void CloudDatabase::NoteRead(const std::string& userID, bool succeeded, std::optional<uint64_t> seenCounter)
{
    // Knowledge about one user's record says nothing about another's, so a change of user starts
    // from nothing, the stale flag included.
    if (userID != m_ReadUserID)
    {
        m_ReadUserID = userID;
        m_ReadState = ReadState::NotRead;
        m_LastWrittenCounter = 0;
        m_LoadedCounter.reset();
        m_Stale = false;
    }
    if (succeeded)
    {
        m_ReadState = ReadState::Succeeded;
        // Passed only by the start-up reads. The checks before a save and the late reads pass
        // none, so their counters do not count as loaded by this run.
        if (seenCounter)
            m_LoadedCounter = seenCounter;
    }
    else if (m_ReadState != ReadState::Succeeded)
    {
        // Success is kept: a later failed read of the same user does not turn it back into a
        // failure.
        m_ReadState = ReadState::Failed;
    }
}

// Moves a late success from the database's thread into the main thread's state. The name is taken
// out under the lock, so each late read is noted once, and NoteRead runs after the lock is
// released.
void CloudDatabase::TakeLateRead()
{
    std::optional<std::string> late;
    {
        Published& published = Publication();
        std::lock_guard lock(published.Mutex);
        late = std::exchange(published.LateReadUser, std::nullopt);
    }
    // No counter is passed: the start-up had already gone on without this record, so SaveChecked
    // must still treat its counter as progress this run never loaded.
    if (late)
        NoteRead(*late, true, std::nullopt);
}

// Starts the check for the pending save, at most one at a time. Calling it without need is
// harmless, as it returns when nothing is pending, a check is running or the retry delay has not
// passed.
void CloudDatabase::PumpSaves()
{
    if (m_SaveInFlight || !m_Pending)
        return;
    // Must come before the choice of what to read below, because a late success makes the short
    // read of the counter enough.
    TakeLateRead();
    const double now = Engine::Time::RealtimeSinceStartup();
    // The save stays pending; a call after the delay takes it up.
    if (m_RetryAfter && now < *m_RetryAfter)
        return;
    const std::string userID = m_Pending->UserID;
    // An invalid id would fail on each attempt, so the save is dropped instead of being kept for a
    // retry.
    if (!Engine::ICloudDatabase::IsValidKey(userID))
    {
        Log::ErrorAlways("SaveUserData: the user id is not a valid database key; nothing is written");
        m_Pending.reset();
        return;
    }
    // Until a read of the record has succeeded the whole record is read, else only its counter.
    const bool whole = m_ReadState != ReadState::Succeeded || m_ReadUserID != userID;
    Engine::DatabaseReference place = CloudDB().Child("users").Child(userID);
    if (!whole)
        place = place.Child(SaveCounterKey);
    // Set before the read is issued. Set afterwards, it could overwrite the false that SaveChecked
    // stores, and no further save would go out.
    m_SaveInFlight = true;
    const uint64_t generation = g_Generation.load();
    place.GetValueAsync()->ContinueOnMainThread(
        [generation, whole, userID](const Engine::DatabaseReadTask& read)
        {
            // After a Reset the answer belongs to an earlier run. Letting it through would clear
            // the flag of a newer check and judge a newer save by an old counter.
            if (generation == g_Generation.load())
                SaveChecked(read, whole, userID);
        });
}

// Decides on the save that is pending now, which may be newer than the one that started the check.
// The write goes out only if its counter is higher than the stored one.
void CloudDatabase::SaveChecked(const Engine::DatabaseReadTask& read, bool whole, const std::string& userID)
{
    // Cleared before anything else, because PumpSaves returns at once while it is set.
    m_SaveInFlight = false;
    if (!m_Pending)
        return;
    // The user changed while the read was under way. This answer says nothing about the other
    // record, so the pending save gets a check of its own.
    if (m_Pending->UserID != userID)
        return PumpSaves();
    // Without a known counter nothing may be overwritten. The save stays in m_Pending and the
    // retry delay starts.
    if (!read.IsCompletedSuccessfully())
    {
        if (whole)
            NoteRead(userID, false, std::nullopt);
        m_RetryAfter = Engine::Time::RealtimeSinceStartup() + SAVE_RETRY_SECONDS;
        Log::WarningAlways(Format("SaveUserData: the cloud copy could not be read ({0}); counter {1} waits",
                                  Engine::HttpClient::Redacted(read.Error()), m_Pending->Counter));
        return;
    }
    m_RetryAfter.reset();
    const Data* value = read.Result().Value();
    uint64_t stored = 0;
    if (whole)
    {
        // A missing record, or one that is no object, counts as an empty one with counter 0, so a
        // first save with counter 1 passes.
        auto record = std::make_shared<const Data>(IsObject(value) ? Copy(*value) : Data::Object());
        stored = StoredCounter(*record);
        // A record found after the start-up read had failed is held for whoever reads it later.
        if (!HasUserData())
            HoldUserData(record);
        NoteRead(userID, true, std::nullopt);
    }
    else if (value != nullptr)
    {
        // The short read gives the bare counter. Wrapped in an object, it goes through the same
        // conversion as a whole record. A null value leaves stored at 0.
        Data holder = Data::Object();
        holder.Set(std::string(SaveCounterKey), value->Clone());
        stored = StoredCounter(holder);
    }
    PendingSave save = std::move(*m_Pending);
    // Moving out of the optional leaves it engaged, so it needs the reset; otherwise PumpSaves
    // would take the emptied save for a new one.
    m_Pending.reset();
    // Equal counters are refused too. With 10 loaded and 12 last written, a save numbered 13
    // meeting a stored 12 is written; meeting a stored 15 it is dropped, and 15 is unknown, so the
    // run turns stale.
    if (stored >= save.Counter)
    {
        // The cloud holds this run's own write, or the copy the start-up read showed the save root
        // (which chose another): this save is dropped. Anything else is progress this run never
        // loaded, and no save of this run may replace it.
        const bool known = stored == m_LastWrittenCounter || (m_LoadedCounter && stored == *m_LoadedCounter);
        if (!known)
        {
            // Remembered beyond this run: a later start of this device may count higher and still
            // hold less.
            m_Stale = true;
            CloudStaleMark::Mark(userID, stored);
        }
        Log::WarningAlways(Format(
            "SaveUserData: the cloud copy has counter {0}; counter {1} ({2} bytes) is not "
            "written{3}",
            stored, save.Counter, save.DataBytes, known ? "" : ", and this run writes no more cloud saves"));
        return;
    }
    const Engine::DatabaseReference database = CloudDB();
    // Written as a copy, since the snapshot below needs the record again.
    database.Child("users").Child(userID).SetValueAsync(Copy(save.Record));
    // Snapshots are pushed under the user's id, so each one gets its own entry, while the write
    // above replaces the user's record.
    if (save.Snapshot)
        database.Child("snapshots").Child(userID).PushAsync(Copy(save.Record));
    // Noted as soon as the write is issued, so a later check that reads this counter back
    // recognises it as this run's own.
    m_LastWrittenCounter = save.Counter;
    Log::InfoAlways(Format("SaveUserData: counter {0} ({1} bytes){2} written", save.Counter, save.DataBytes,
                           save.Snapshot ? " with a snapshot" : ""));
    PumpSaves();
}

// ---- reads -------------------------------------------------------------------------------------

Engine::Routine CloudDatabase::FetchUserData()
{
    // FetchUserRewards uses the same flag, so neither fetch starts while the other is running.
    if (HasUserData() || m_FetchInProgress)
    {
        Log::ErrorAlways(
            "FetchUserData: Simultaneous cloud load called. for now we support/use only one load. "
            "At the start of game.");
        co_return;
    }
    // Set before the first co_yield: other code runs while this routine is suspended and must find
    // the flag.
    m_FetchInProgress = true;
    Engine::Routine rest = FetchUserData_WebRequest();
    co_yield std::move(rest);
    // The second read runs whenever the first held nothing. That includes the answer that the
    // cloud has no record, not only failures.
    if (!HasUserData())
    {
        Engine::Routine sdk = FetchUserData_Old();
        co_yield std::move(sdk);
    }
    m_FetchInProgress = false;
}

// The early exits before the request and those for a bad answer do not call NoteRead: they prove
// nothing about the record, and the fallback read reports instead.
Engine::Routine CloudDatabase::FetchUserData_WebRequest()
{
    struct Credentials
    {
        std::string UserID;
        std::string Token;
    };
    // Shared with the callback, which may be kept longer than this routine's own variables.
    auto credentials = std::make_shared<Credentials>();
    Engine::Routine token = Quillon::Plugins::AccountManager3::GetUserWithAuthToken(
        [credentials](const std::string& userID, const std::string& idToken)
        {
            credentials->UserID = userID;
            credentials->Token = idToken;
        });
    co_yield std::move(token);
    if (credentials->UserID.empty() || credentials->Token.empty())
        co_return;
    const std::string base = Engine::CloudDatabaseService::Instance()->DatabaseUrl();
    if (base.empty())
    {
        Log::InfoAlways("FetchUserData: the database has no web address; the REST read is skipped");
        co_return;
    }
    if (!Engine::ICloudDatabase::IsValidKey(credentials->UserID))
    {
        Log::ErrorAlways("FetchUserData: the user id is not a valid database key");
        co_return;
    }
    const std::string userID = credentials->UserID;
    Engine::HttpClient::Request get;
    // The base must end with a slash, since the path is appended directly. Id and token are
    // encoded so that no character in them can alter the address.
    get.Url = base + "users/" + Engine::HttpClient::Encode(userID) +
              ".json?auth=" + Engine::HttpClient::Encode(credentials->Token);
    get.TimeoutSeconds = WEB_TIMEOUT_SECONDS;
    // The id was copied and the token is in the request by now, so this routine gives up its hold
    // on them.
    credentials.reset();
    // The web request lives as long as this routine and is released with it in every case.
    auto client = std::make_unique<Engine::HttpClient>();
    const std::shared_ptr<Engine::AsyncTask<Engine::HttpResponse>> request = client->Send(std::move(get));
    Engine::WaitUntil answered = Completion(request);
    co_yield std::move(answered);
    const Engine::HttpResponse& response = request->Result();
    // The address carries the token and an error text may quote it, so the text is redacted before
    // it is logged.
    if (response.NetworkError || response.HttpError())
    {
        Log::WarningAlways("Something bad happened: " +
                           Engine::HttpClient::Redacted(response.NetworkError
                                                            ? response.ErrorText
                                                            : "HTTP " + std::to_string(response.Status)));
        co_return;
    }
    // The REST interface answers null for a place that holds nothing. That is a successful read
    // with counter 0, so the first save needs only the short check.
    if (response.Body == "null")
    {
        Log::WarningAlways("There aren't any data for user on cloud");
        NoteRead(userID, true, uint64_t(0));
        co_return;
    }
    // The answer holds the whole save: only its size is logged.
    Log::InfoAlways(Format("FetchUserData: the answer holds {0} bytes", response.Body.size()));
    std::string error;
    std::unique_ptr<Data> map = Document::Parse(response.Body, error);
    if (!IsObject(map.get()))
    {
        Engine::Debug::LogException("FetchUserData: the answer is not a JSON object" +
                                    (map ? std::string() : ": " + error));
        Log::ErrorAlways("FetchUserData: Exception during user data processing");
        co_return;
    }
    // A record without a counter cannot be compared with a save, so it is neither held nor noted
    // here, and FetchUserData goes on to its second read.
    if (map->Find(SaveCounterKey) == nullptr)
    {
        Log::ErrorAlways("FetchUserData: Something is wrong...");
        co_return;
    }
    // Const from here on, because other threads may share the pointer once it is published.
    auto held = std::shared_ptr<const Data>(std::move(map));
    const uint64_t counter = StoredCounter(*held);
    HoldUserData(held);
    NoteRead(userID, true, counter);
    Log::InfoAlways(Format("FetchUserData: UserDataFetched {0}", counter));
}

// Reads the record through the database interface and polls for the answer. An answer after the
// time-out is still published, and its success reaches the main thread through LateReadUser.
Engine::Routine CloudDatabase::FetchUserData_Old()
{
    std::string userID;
    if (!TryGetUserID(userID))
    {
        Log::ErrorAlways("FetchUserData: We can't fetch user data when user isn't specified");
        co_return;
    }
    auto read = std::make_shared<PolledRead>();
    const uint64_t generation = g_Generation.load();
    CloudDB().Child("users").Child(userID).GetValueAsync()->ContinueWith(
        [read, generation, userID](const Engine::DatabaseReadTask& task)
        {
            // The database's thread: publish first, then clear the flag the main thread polls.
            if (generation == g_Generation.load())
            {
                // A failure publishes nothing; Succeeded stays false, and the main thread notes
                // the failed read.
                if (!task.IsCompletedSuccessfully())
                {
                    Log::ErrorAlways("FetchUserData: Fetch failed, user " + userID);
                }
                else
                {
                    auto map = std::make_shared<Data>(Data::Object());
                    // Rebuilt child by child. A child without a value gets an empty Data, so no
                    // member is a null pointer.
                    for (const Engine::DataSnapshot& child : task.Result().Children())
                        map->Set(child.Key(),
                                 child.Value() ? child.Value()->Clone() : std::make_unique<Data>());
                    // This thread holds both locks, this one first. The main thread takes the same
                    // two one after the other and never together, so they cannot block each other
                    // for good.
                    Published& published = Publication();
                    std::lock_guard publishedLock(published.Mutex);
                    published.UserData = std::move(map);
                    std::lock_guard readLock(read->Mutex);
                    read->Succeeded = true;
                    // If the main thread has already ended its wait, it saw Succeeded as false,
                    // and the success must be passed on through LateReadUser. Otherwise it will
                    // see Succeeded itself. Exactly one of the two ways reports it.
                    if (read->WaitEnded)
                        published.LateReadUser = userID;
                }
            }
            // Cleared on failure and after a Reset too, so the wait does not run on to its
            // time-out.
            read->InProgress.store(false);
        });
    Engine::Routine wait =
        WaitFor::While([read] { return read->InProgress.load(); }, FETCH_TIMEOUT, POLL_STEP);
    co_yield std::move(wait);
    bool succeeded = false;
    {
        std::lock_guard lock(read->Mutex);
        // Set under the same lock that reads Succeeded, so the answer falls clearly before or
        // after the end of the wait.
        read->WaitEnded = true;
        succeeded = read->Succeeded;
    }
    const std::shared_ptr<const Data> held = FetchedUserData();
    // A counter is passed only with a success inside the wait; a record that slipped in just after
    // it does not count as loaded.
    NoteRead(userID, succeeded,
             succeeded && held ? std::optional<uint64_t>(StoredCounter(*held)) : std::nullopt);
    Log::InfoAlways(Format("FetchUserData: User {0} cloud data loaded: {1}", userID, held != nullptr));
}

// Here the continuation runs on the main thread, so a plain shared flag and m_FetchedRewards need
// no lock.
Engine::Routine CloudDatabase::FetchUserRewards()
{
    if (m_FetchedRewards || m_FetchInProgress)
    {
        Log::ErrorAlways(
            "FetchUserRewards: Simultaneous cloud load called. for now we support/use only one load. "
            "At the start of game.");
        co_return;
    }
    std::string userID;
    if (!TryGetUserID(userID))
    {
        Log::ErrorAlways("FetchUserRewards: We can't fetch user data when user isn't specified");
        co_return;
    }
    // Set only after the checks above, so their early exits cannot leave it set.
    m_FetchInProgress = true;
    auto inProgress = std::make_shared<bool>(true);
    const uint64_t generation = g_Generation.load();
    CloudDB().Child("rewards").Child(userID).GetValueAsync()->ContinueOnMainThread(
        [inProgress, generation, userID](const Engine::DatabaseReadTask& task)
        {
            *inProgress = false;
            // The polling flag is already cleared at this point, so even an outdated answer ends
            // the wait, but it must not fill in rewards after a Reset.
            if (generation != g_Generation.load())
                return;
            // An empty answer leaves m_FetchedRewards null, just as a failure does, so a later
            // fetch is allowed. An answer that comes after the time-out is still stored.
            if (!task.IsCompletedSuccessfully())
                Log::ErrorAlways("FetchUserRewards: Fetch failed, user " + userID);
            else if (task.Result().Exists() && task.Result().HasChildren() && IsObject(task.Result().Value()))
                m_FetchedRewards = task.Result().Value()->Clone();
        });
    Engine::Routine wait = WaitFor::While([inProgress] { return *inProgress; }, FETCH_TIMEOUT, POLL_STEP);
    co_yield std::move(wait);
    Log::InfoAlways(
        Format("FetchUserRewards: User {0} cloud rewards loaded: {1}", userID, m_FetchedRewards != nullptr));
    m_FetchInProgress = false;
}

// Calls back once when the wait is over, whether the read succeeded, failed or timed out; after
// the latter two it passes on the texts as PolledRead began with them. It needs no generation
// check, because the answer goes only into its own PolledRead.
Engine::Routine CloudDatabase::GetActiveVersion(std::function<void(Shared::VersionInfo, bool)> callback)
{
    auto read = std::make_shared<PolledRead>();
    CloudDB().Child("global").Child("config").GetValueAsync()->ContinueWith(
        [read](const Engine::DatabaseReadTask& task)
        {
            if (task.IsCompletedSuccessfully())
            {
                std::lock_guard lock(read->Mutex);
                // An answer after the wait has ended is not taken.
                if (!read->WaitEnded)
                {
                    read->AppVersion =
                        DataSnapshotExtension::GetOrDefault<std::string>(task.Result(), "app_version", "");
                    read->Update =
                        DataSnapshotExtension::GetOrDefault<std::string>(task.Result(), "update", "");
                }
            }
            read->InProgress.store(false);
        });
    Engine::Routine wait =
        WaitFor::While([read] { return read->InProgress.load(); }, FETCH_TIMEOUT, POLL_STEP);
    co_yield std::move(wait);
    std::string appVersion;
    std::string update;
    {
        // The texts are copied out under the lock, and the callback runs after it is released.
        std::lock_guard lock(read->Mutex);
        read->WaitEnded = true;
        appVersion = read->AppVersion;
        update = read->Update;
    }
    // Only the exact text "mandatory" makes the second argument true.
    if (callback)
        callback(Shared::VersionInfo::FromString(appVersion), update == "mandatory");
}

Engine::Routine CloudDatabase::FetchUserCountry()
{
    // Cleared first, so each early exit below leaves the country unknown instead of keeping an
    // older one.
    m_CountryCode.clear();
    const Engine::DeploymentSettings settings = Engine::DeploymentSettings::Current();
    if (settings.ConfigServiceUrl.empty())
    {
        Log::InfoAlways("FetchUserCountry: no configuration service is set; the country stays unknown");
        co_return;
    }
    std::string error;
    // The address comes from the settings, so it is checked before a request is built on it.
    const std::optional<std::string> base =
        Engine::RestCloudDatabase::CheckedUrl(settings.ConfigServiceUrl, error);
    if (!base)
    {
        Log::WarningAlways("Something bad happened: the configuration service address is not used: " + error);
        co_return;
    }
    Engine::HttpClient::Request get;
    // Product name and version become path segments and are encoded for that reason.
    get.Url = *base + "info/" + Engine::HttpClient::Encode(settings.ProductName) + "/" +
              Engine::HttpClient::Encode(VersionText());
    get.TimeoutSeconds = WEB_TIMEOUT_SECONDS;
    // 64 shifted left by 10 is 65536 bytes, enough for a small object and a bound on what is read
    // into memory.
    get.MaxBodyBytes = size_t(64) << 10;
    auto client = std::make_unique<Engine::HttpClient>();
    const std::shared_ptr<Engine::AsyncTask<Engine::HttpResponse>> request = client->Send(std::move(get));
    Engine::WaitUntil answered = Completion(request);
    co_yield std::move(answered);
    const Engine::HttpResponse& response = request->Result();
    if (response.NetworkError || response.HttpError())
    {
        Log::WarningAlways("Something bad happened: " + (response.NetworkError
                                                             ? response.ErrorText
                                                             : "HTTP " + std::to_string(response.Status)));
        co_return;
    }
    Log::InfoAlways(Shortened(response.Body));
    GameInstalationInfo info;
    // An empty body is no error: the country simply stays empty.
    if (!response.Body.empty())
    {
        const std::unique_ptr<Data> answer = Document::Parse(response.Body, error);
        if (!IsObject(answer.get()))
        {
            Log::ErrorAlways("FetchUserCountry: the answer is not a JSON object" +
                             (answer ? "" : ": " + error));
            co_return;
        }
        // A missing country or one that is no text is passed over, and a long one is cut to 64
        // bytes.
        if (const Data* country = answer->Find("Country"); country != nullptr && IsString(*country))
            info.Country = country->AsString().substr(0, 64);
    }
    Log::InfoAlways("Country: " + info.Country);
    m_CountryCode = info.Country;
}

// Returns the static state to that of a fresh run. A pending save is dropped, not written.
void CloudDatabase::Reset()
{
    // Raised before the state is cleared: a continuation of an earlier read that compares its
    // number from now on finds a mismatch and changes nothing.
    ++g_Generation;
    m_CountryCode.clear();
    m_CloudSave = Data::Object();
    m_FetchedRewards.reset();
    m_FetchInProgress = false;
    m_ReadState = ReadState::NotRead;
    m_ReadUserID.clear();
    m_LastWrittenCounter = 0;
    m_LoadedCounter.reset();
    m_Pending.reset();
    // Must be cleared here, because the continuation that would do it is now turned away. Left
    // set, it would stop PumpSaves for the whole next run.
    m_SaveInFlight = false;
    m_RetryAfter.reset();
    // Only this run's flag is forgotten. A mark left by CloudStaleMark is not touched here, and
    // SaveUserData still looks for it.
    m_Stale = false;
    Published& published = Publication();
    std::lock_guard lock(published.Mutex);
    // Code that already holds the record through FetchedUserData keeps its own reference.
    published.UserData.reset();
    published.LateReadUser.reset();
}

} // namespace Ostrel::Game
