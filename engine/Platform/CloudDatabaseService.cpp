/*
 * Holds the parts of the cloud database that do not depend on where the data lives: snapshots of
 * read values, the rules for keys, paths and written values, push keys, and references that
 * forward to a database. A reference only joins path text and passes requests on to its database.
 * CloudDatabaseService hands out one shared database from a slot and, when it has to make one
 * itself, chooses between the REST and the local one by the deployment settings.
 */
#include "engine/Platform/CloudDatabaseService.h"

#include "Shared/Json/Document.h"
#include "Shared/Utf8.h"
#include "engine/Core/Debug.h"
#include "engine/Platform/AuthService.h"
#include "engine/Platform/DeploymentSettings.h"
#include "engine/Platform/LocalCloudDatabase.h"
#include "engine/Platform/RandomText.h"
#include "engine/Platform/RestCloudDatabase.h"
#include "engine/Platform/ServiceSlot.h"

#include <array>
#include <chrono>
#include <mutex>

namespace Engine
{
namespace
{

// The 64 characters stand in ascending ASCII order, so comparing two keys as text gives the same
// result as comparing the numbers they encode. Reordering them would break the sorting of push
// keys.
constexpr std::string_view PushAlphabet = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

ServiceSlot<ICloudDatabase>& TheSlot()
{
    // Allocated once and never deleted, so the slot stays usable for code that still runs while
    // static objects are being destroyed at exit.
    static auto* slot = new ServiceSlot<ICloudDatabase>([] { return CloudDatabaseService::MakeDefault(); });
    return *slot;
}

// Walks the value depth first and returns the first fault found, or "" for none. Only arrays and
// objects count as levels, the outermost being level 1: a number inside 32 nested arrays passes,
// while a 33rd array fails even if it is empty.
std::string CheckValueAt(const Json::Data* value, int32_t depth)
{
    const Json::Document::Kind kind = Json::Document::KindOf(value);
    if (kind == Json::Document::Kind::Array)
    {
        if (depth > ICloudDatabase::MaxDepth)
            return "the value is nested deeper than " + std::to_string(ICloudDatabase::MaxDepth) + " levels";
        for (const std::unique_ptr<Json::Data>& element : value->ArrayElements())
        {
            if (std::string fault = CheckValueAt(element.get(), depth + 1); !fault.empty())
                return fault;
        }
        return {};
    }
    // The timestamp placeholder has to be let through before the key check, because its key ".sv"
    // contains a '.', which IsValidKey refuses.
    if (kind != Json::Document::Kind::Object || ICloudDatabase::IsServerTimestamp(*value))
        return {};
    if (depth > ICloudDatabase::MaxDepth)
        return "the value is nested deeper than " + std::to_string(ICloudDatabase::MaxDepth) + " levels";
    for (const Json::Data::Pair& member : value->ObjectMembers())
    {
        if (!ICloudDatabase::IsValidKey(member.Key))
            return "the value holds a key that is not allowed";
        if (std::string fault = CheckValueAt(member.Value.get(), depth + 1); !fault.empty())
            return fault;
    }
    return {};
}

} // namespace

// ---- DataSnapshot ------------------------------------------------------------------------------

DataSnapshot::DataSnapshot(std::string key, std::unique_ptr<Json::Data> value)
    : DataSnapshot(PartOf{}, std::move(key), std::shared_ptr<const Json::Data>(std::move(value)))
{
}

DataSnapshot::DataSnapshot(PartOf, std::string key, std::shared_ptr<const Json::Data> value)
    : m_Key(std::move(key)), m_Value(std::move(value))
{
    // A JSON null is dropped here, so Exists() needs only a pointer test and a null node looks the
    // same as a missing one.
    if (m_Value && m_Value->JsonType() == Json::EType::None)
        m_Value.reset();
}

size_t DataSnapshot::ChildrenCount() const
{
    return m_Value ? m_Value->Count() : 0;
}

std::vector<DataSnapshot> DataSnapshot::Children() const
{
    std::vector<DataSnapshot> children;
    if (!m_Value)
        return children;
    // Each child shares the whole value and points at its own part of it.
    for (const Json::Data::Pair& member : m_Value->ObjectMembers())
        children.push_back(Part(member.Key, member.Value.get()));
    const Json::Data::Elements& elements = m_Value->ArrayElements();
    for (size_t i = 0; i < elements.size(); ++i)
        children.push_back(Part(std::to_string(i), elements[i].get()));
    return children;
}

DataSnapshot DataSnapshot::Child(std::string_view key) const
{
    // A missing key, or a snapshot without a value, gives a snapshot that keeps the asked key but
    // does not exist, so calls to Child can be chained without checking each step.
    return Part(std::string(key), m_Value ? m_Value->Find(key) : nullptr);
}

DataSnapshot DataSnapshot::Part(std::string key, const Json::Data* part) const
{
    // The pointer shares ownership of the whole value but points at the part. Nothing is copied,
    // and a small child snapshot keeps the entire tree it came from alive.
    return DataSnapshot(PartOf{}, std::move(key),
                        part != nullptr ? std::shared_ptr<const Json::Data>(m_Value, part) : nullptr);
}

// ---- ICloudDatabase ----------------------------------------------------------------------------

std::shared_ptr<DatabaseWriteTask> ICloudDatabase::SetRawJsonValueAsync(std::string_view path,
                                                                        std::string_view json)
{
    std::string error;
    std::unique_ptr<Json::Data> value = Json::Document::Parse(json, error);
    if (!value)
        return DatabaseWriteTask::Failed("The raw JSON value is malformed: " + error);
    return SetValueAsync(path, std::move(*value));
}

std::string ICloudDatabase::NewPushKey()
{
    // This state is shared by every database in the process, and the mutex guards it, so two calls
    // within one millisecond cannot return the same random part.
    static std::mutex mutex;
    static int64_t lastTime = -1;
    static std::array<uint8_t, 12> lastRandom{};
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    std::lock_guard lock(mutex);
    if (now == lastTime)
    {
        // The same millisecond: the random part counts up, so the keys still sort in order made.
        for (size_t i = lastRandom.size(); i-- > 0;)
        {
            // Adds one to a 12-digit number in base 64, last digit first. A digit of 63 becomes 0
            // and carries to the left: an ending of 5, 63 turns into 6, 0.
            if (lastRandom[i] < 63)
            {
                ++lastRandom[i];
                break;
            }
            lastRandom[i] = 0;
        }
    }
    else
    {
        lastTime = now;
        const std::string random = RandomText::Make(lastRandom.size(), PushAlphabet);
        // Stores each random character as its index from 0 to 63 in the alphabet, the form that
        // the counting above needs.
        for (size_t i = 0; i < lastRandom.size(); ++i)
            lastRandom[i] = static_cast<uint8_t>(PushAlphabet.find(random[i]));
    }
    std::string key(8 + lastRandom.size(), '-');
    int64_t time = now;
    // Writes the time in base 64 from the last place to the first, so the most significant digit
    // leads and text order follows time. A time of 130 gives 130 % 64 = 2, then 2 again, and the
    // key starts with "------11". Eight digits hold 48 bits, enough for thousands of years of
    // milliseconds.
    for (size_t i = 8; i-- > 0;)
    {
        key[i] = PushAlphabet[static_cast<size_t>(time % 64)];
        time /= 64;
    }
    for (size_t i = 0; i < lastRandom.size(); ++i)
        key[8 + i] = PushAlphabet[lastRandom[i]];
    return key;
}

Json::Data ICloudDatabase::ServerTimestamp()
{
    Json::Data value = Json::Data::Object();
    value.Set(".sv", std::make_unique<Json::Data>("timestamp"));
    return value;
}

bool ICloudDatabase::IsServerTimestamp(const Json::Data& value)
{
    // An object with further members beside ".sv" is not a placeholder; CheckValue then treats it
    // as ordinary data and refuses it for that key.
    if (value.JsonType() != Json::EType::Object || value.Count() != 1)
        return false;
    const Json::Data* sv = value.Find(".sv");
    return sv != nullptr && sv->JsonType() == Json::EType::String && sv->AsString() == "timestamp";
}

bool ICloudDatabase::IsValidKey(std::string_view key)
{
    if (key.empty() || key.size() > MaxKeyBytes)
        return false;
    size_t i = 0;
    while (i < key.size())
    {
        // Plain char may be signed, which would make bytes from 0x80 up negative and defeat the
        // comparisons below.
        const auto c = static_cast<uint8_t>(key[i]);
        if (c >= 0x80)
        {
            const Ostrel::Shared::Utf8::Decoded decoded =
                Ostrel::Shared::Utf8::Decode(key.data() + i, key.data() + key.size(), false);
            if (!decoded.Valid)
                return false;
            // Skips the whole decoded character, so its continuation bytes are not examined on
            // their own.
            i += decoded.Length;
            continue;
        }
        if (c < 0x20 || c == 0x7F || c == '.' || c == '$' || c == '#' || c == '[' || c == ']' || c == '/')
            return false;
        ++i;
    }
    return true;
}

bool ICloudDatabase::IsValidPath(std::string_view path)
{
    if (path.empty())
        return true;
    size_t start = 0;
    while (true)
    {
        const size_t slash = path.find('/', start);
        const std::string_view key =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        // An empty key is invalid, which is what refuses a leading, trailing or doubled slash:
        // "/a", "a/" and "a//b" each produce one.
        if (!IsValidKey(key))
            return false;
        if (slash == std::string_view::npos)
            return true;
        start = slash + 1;
    }
}

// The returned views point into the caller's text, which must outlive them. "users/abc" gives
// "users" and "abc", and the root path "" gives an empty list. The path should have passed
// IsValidPath first, since a trailing slash is silently dropped here: "a/" gives just "a".
std::vector<std::string_view> ICloudDatabase::SplitPath(std::string_view path)
{
    std::vector<std::string_view> keys;
    size_t start = 0;
    while (start < path.size())
    {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string_view::npos ? path.size() : slash;
        keys.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return keys;
}

std::string ICloudDatabase::CheckValue(const Json::Data& value)
{
    return CheckValueAt(&value, 1);
}

// ---- DatabaseReference -------------------------------------------------------------------------

DatabaseReference::DatabaseReference(std::shared_ptr<ICloudDatabase> database, std::string path)
    : m_Database(std::move(database)), m_Path(std::move(path))
{
}

std::string DatabaseReference::Key() const
{
    const size_t slash = m_Path.rfind('/');
    // A path with a single key has no slash and is its own key; the same branch returns "" for the
    // root.
    return slash == std::string::npos ? m_Path : m_Path.substr(slash + 1);
}

DatabaseReference DatabaseReference::Child(std::string_view path) const
{
    // The root adds no slash, as a leading one would make the path invalid. The given path may
    // hold several keys and is joined without being checked.
    return DatabaseReference(m_Database,
                             m_Path.empty() ? std::string(path) : m_Path + "/" + std::string(path));
}

DatabaseReference DatabaseReference::Push() const
{
    // Each call makes a different key, so keep the returned reference to address the same child
    // again.
    return Child(ICloudDatabase::NewPushKey());
}

std::shared_ptr<DatabaseReadTask> DatabaseReference::GetValueAsync() const
{
    // A default-constructed reference has no database. It answers with a failed task instead of a
    // null pointer, so callers handle this like any other failed request; the write methods below
    // do the same.
    if (!m_Database)
        return DatabaseReadTask::Failed("There is no database.");
    return m_Database->GetValueAsync(m_Path);
}

std::shared_ptr<DatabaseWriteTask> DatabaseReference::SetValueAsync(Json::Data value) const
{
    if (!m_Database)
        return DatabaseWriteTask::Failed("There is no database.");
    return m_Database->SetValueAsync(m_Path, std::move(value));
}

std::shared_ptr<DatabaseWriteTask> DatabaseReference::SetRawJsonValueAsync(std::string_view json) const
{
    if (!m_Database)
        return DatabaseWriteTask::Failed("There is no database.");
    return m_Database->SetRawJsonValueAsync(m_Path, json);
}

std::shared_ptr<DatabaseWriteTask> DatabaseReference::RemoveValueAsync() const
{
    if (!m_Database)
        return DatabaseWriteTask::Failed("There is no database.");
    return m_Database->RemoveValueAsync(m_Path);
}

std::shared_ptr<AsyncTask<std::string>> DatabaseReference::PushAsync(Json::Data value) const
{
    if (!m_Database)
        return AsyncTask<std::string>::Failed("There is no database.");
    return m_Database->PushAsync(m_Path, std::move(value));
}

// ---- CloudDatabaseService ----------------------------------------------------------------------

std::shared_ptr<ICloudDatabase> CloudDatabaseService::Instance()
{
    return TheSlot().Get();
}

void CloudDatabaseService::Install(std::shared_ptr<ICloudDatabase> database)
{
    TheSlot().Install(std::move(database));
}

void CloudDatabaseService::Reset()
{
    TheSlot().Reset();
}

// Reads the settings on every call and builds a new database without installing it. An empty
// address leads to the local database silently, a refused one only after an error is logged.
std::shared_ptr<ICloudDatabase> CloudDatabaseService::MakeDefault()
{
    const DeploymentSettings settings = DeploymentSettings::Current();
    if (!settings.DatabaseUrl.empty())
    {
        std::string error;
        if (std::optional<std::string> url = RestCloudDatabase::CheckedUrl(settings.DatabaseUrl, error))
        {
            RestCloudDatabase::Options options;
            options.Url = std::move(*url);
            // The service and its token are looked up each time the function is called, not
            // captured once, so a later sign-in, sign-out or newly installed authentication
            // service takes effect without rebuilding the database.
            options.Token = [] { return AuthService::Instance()->CurrentIdToken(); };
            return std::make_shared<RestCloudDatabase>(std::move(options));
        }
        Debug::LogError("The cloud database address of the deployment settings is not used: " + error +
                        "; the local database stands in");
    }
    return std::make_shared<LocalCloudDatabase>(LocalCloudDatabase::DefaultOptions());
}

} // namespace Engine
