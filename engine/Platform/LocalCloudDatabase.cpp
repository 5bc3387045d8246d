#include "engine/Platform/LocalCloudDatabase.h"

#include "engine/Core/AtomicFile.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Paths.h"

#include <chrono>
#include <utility>

namespace Engine
{
namespace
{

// The value as stored: placeholders replaced by the time, null members and empty objects left
// out; null when nothing of it remains.
JsonValue Normalized(JsonValue value, int64_t now)
{
    if (ICloudDatabase::IsServerTimestamp(value))
        return JsonValue(now);
    if (value.IsArray())
    {
        for (JsonValue& element : value.Elements())
            element = Normalized(std::move(element), now);
        return value;
    }
    if (!value.IsObject())
        return value;
    JsonValue kept = JsonValue::Object();
    for (JsonValue::Member& member : value.Members())
    {
        JsonValue child = Normalized(std::move(member.Value), now);
        if (!child.IsNull())
            kept.Set(std::move(member.Key), std::move(child));
    }
    return kept.Size() == 0 ? JsonValue() : std::move(kept);
}

const JsonValue* Resolve(const JsonValue& root, const std::vector<std::string_view>& keys)
{
    const JsonValue* node = &root;
    for (const std::string_view key : keys)
    {
        node = node->Find(key);
        if (node == nullptr)
            return nullptr;
    }
    return node;
}

// Removes the node and then every ancestor left empty.
void RemoveAt(JsonValue& node, const std::vector<std::string_view>& keys, size_t depth)
{
    if (depth + 1 == keys.size())
    {
        node.Remove(keys[depth]);
        return;
    }
    JsonValue* child = node.Find(keys[depth]);
    if (child == nullptr)
        return;
    RemoveAt(*child, keys, depth + 1);
    if (child->IsObject() && child->Size() == 0)
        node.Remove(keys[depth]);
}

} // namespace

LocalCloudDatabase::LocalCloudDatabase(Options options)
    : m_Options(std::move(options)), m_Worker(std::make_unique<BackgroundWorker>())
{
}

// The worker goes first: queued requests still run (and write) while the tree exists.
LocalCloudDatabase::~LocalCloudDatabase()
{
    m_Worker.reset();
}

LocalCloudDatabase::Options LocalCloudDatabase::DefaultOptions()
{
    return Options{Paths::PersistentDataPath() / "CloudDatabase.json", {}};
}

int64_t LocalCloudDatabase::Now() const
{
    if (m_Options.Clock)
        return m_Options.Clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void LocalCloudDatabase::EnsureLoaded()
{
    if (m_Loaded)
        return;
    m_Loaded = true;
    const std::optional<std::string> text = AtomicFile::ReadAll(m_Options.File);
    if (!text)
        return;
    std::string error;
    JsonValue::Limits limits;
    limits.MaxBytes = size_t(256) << 20;
    limits.MaxDepth = MaxDepth + 8;
    std::optional<JsonValue> tree = JsonValue::Parse(*text, error, limits);
    if (tree && (tree->IsObject() || tree->IsNull()))
    {
        m_Root = tree->IsObject() ? std::move(*tree) : JsonValue::Object();
        return;
    }
    const std::optional<std::filesystem::path> kept = AtomicFile::KeepDamagedCopy(m_Options.File);
    Debug::LogError("The local cloud database '" + m_Options.File.string() + "' is damaged (" +
                    (tree ? std::string("not an object") : error) + "); it is kept as '" +
                    (kept ? kept->string() : std::string("?")) + "' and the database starts empty");
}

std::string LocalCloudDatabase::Write(std::string_view path, JsonValue value)
{
    EnsureLoaded();
    const std::vector<std::string_view> keys = SplitPath(path);
    JsonValue stored = Normalized(std::move(value), Now());
    if (keys.empty())
    {
        m_Root = stored.IsObject() ? std::move(stored) : JsonValue::Object();
    }
    else if (stored.IsNull())
    {
        RemoveAt(m_Root, keys, 0);
    }
    else
    {
        JsonValue* node = &m_Root;
        for (size_t i = 0; i + 1 < keys.size(); ++i)
        {
            JsonValue* child = node->Find(keys[i]);
            if (child == nullptr || !child->IsObject())
                child = &node->Set(std::string(keys[i]), JsonValue::Object());
            node = child;
        }
        node->Set(std::string(keys.back()), std::move(stored));
    }
    return AtomicFile::Write(m_Options.File, m_Root.ToJson());
}

std::shared_ptr<DatabaseReadTask> LocalCloudDatabase::GetValueAsync(std::string_view path)
{
    // The database's own ".info" node, read-only: this database is always connected and is its
    // own server clock.
    if (path == ".info" || path.starts_with(".info/"))
    {
        JsonValue info = JsonValue::Object();
        info.Set("connected", JsonValue(true));
        info.Set("serverTimeOffset", JsonValue(int64_t{0}));
        if (path == ".info")
            return DatabaseReadTask::Completed(DataSnapshot(".info", std::move(info)));
        const std::string key(path.substr(6));
        const JsonValue* child = info.Find(key);
        return DatabaseReadTask::Completed(
            DataSnapshot(key, child != nullptr ? std::optional(*child) : std::nullopt));
    }
    if (!IsValidPath(path))
        return DatabaseReadTask::Failed("The path is not valid.");
    auto task = DatabaseReadTask::Make();
    m_Worker->Post(
        [this, task, path = std::string(path)]
        {
            EnsureLoaded();
            const std::vector<std::string_view> keys = SplitPath(path);
            const JsonValue* node = Resolve(m_Root, keys);
            const std::string key = keys.empty() ? std::string() : std::string(keys.back());
            if (node == nullptr || (node->IsObject() && node->Size() == 0))
                task->Complete(DataSnapshot(key, std::nullopt));
            else
                task->Complete(DataSnapshot(key, *node));
        });
    return task;
}

std::shared_ptr<DatabaseWriteTask> LocalCloudDatabase::SetValueAsync(std::string_view path, JsonValue value)
{
    if (!IsValidPath(path))
        return DatabaseWriteTask::Failed("The path is not valid.");
    if (std::string fault = CheckValue(value); !fault.empty())
        return DatabaseWriteTask::Failed(fault);
    auto task = DatabaseWriteTask::Make();
    m_Worker->Post(
        [this, task, path = std::string(path), value = std::move(value)]() mutable
        {
            const std::string fault = Write(path, std::move(value));
            if (fault.empty())
                task->Complete(true);
            else
                task->Fail(fault);
        });
    return task;
}

std::shared_ptr<DatabaseWriteTask> LocalCloudDatabase::RemoveValueAsync(std::string_view path)
{
    return SetValueAsync(path, JsonValue());
}

std::shared_ptr<AsyncTask<std::string>> LocalCloudDatabase::PushAsync(std::string_view path, JsonValue value)
{
    const std::string key = NewPushKey();
    const std::string childPath = path.empty() ? key : std::string(path) + "/" + key;
    auto task = AsyncTask<std::string>::Make();
    SetValueAsync(childPath, std::move(value))
        ->ContinueWith(
            [task, key](const DatabaseWriteTask& written)
            {
                if (written.IsCompletedSuccessfully())
                    task->Complete(key);
                else
                    task->Fail(written.Error());
            });
    return task;
}

} // namespace Engine
