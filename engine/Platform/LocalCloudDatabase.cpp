/*
 * Keeps a tree of JSON values in memory and mirrors it to one file, answering reads and writes
 * through tasks. Public calls check their arguments on the caller's thread and then post a job to
 * the worker. The jobs alone touch m_Root and m_Loaded, which is why neither has a lock. The first
 * job loads the file; a write job then normalizes its value, changes the tree and saves it whole.
 * Removing and pushing are both built on SetValueAsync, so they share its checks and its place in
 * the queue.
 */
#include "engine/Platform/LocalCloudDatabase.h"

#include "Shared/Json/Document.h"
#include "engine/Core/AtomicFile.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Paths.h"

#include <chrono>
#include <utility>

namespace Engine
{
namespace
{

// Accepts a null pointer, so the result of Find can be passed in directly.
bool IsObject(const Json::Data* value)
{
    return value != nullptr && value->JsonType() == Json::EType::Object;
}

bool IsNull(const Json::Data& value)
{
    return value.JsonType() == Json::EType::None;
}

// The value as stored: placeholders replaced by the time, null members and empty objects left
// out; null when nothing of it remains.
Json::Data Normalized(Json::Data value, int64_t now)
{
    // Tested first, so a placeholder is replaced as a whole before its contents are looked at. The
    // same time is handed down the recursion, so all placeholders in one write get an equal value.
    if (ICloudDatabase::IsServerTimestamp(value))
        return Json::Data(now);
    if (value.JsonType() == Json::EType::Array)
    {
        // Elements that come out null stay in the array, unlike object members, so the indexes of
        // the others do not shift.
        for (std::unique_ptr<Json::Data>& element : value.EnsureArray())
            element =
                std::make_unique<Json::Data>(Normalized(element ? std::move(*element) : Json::Data(), now));
        return value;
    }
    if (!IsObject(&value))
        return value;
    Json::Data kept = Json::Data::Object();
    for (Json::Data::Pair& member : value)
    {
        // Children are normalized before the test, so emptiness moves upwards: in
        // {"a":{"b":null},"c":1} the member b is dropped, a becomes null and is dropped too, and
        // {"c":1} remains.
        Json::Data child = Normalized(member.Value ? std::move(*member.Value) : Json::Data(), now);
        if (!IsNull(child))
            kept.Set(std::move(member.Key), std::make_unique<Json::Data>(std::move(child)));
    }
    return kept.Count() == 0 ? Json::Data() : std::move(kept);
}

const Json::Data* Resolve(const Json::Data& root, const std::vector<std::string_view>& keys)
{
    // An empty key list gives the root itself.
    const Json::Data* node = &root;
    for (const std::string_view key : keys)
    {
        node = node->Find(key);
        if (node == nullptr)
            return nullptr;
    }
    return node;
}

// Removes the node and then every ancestor left empty.
void RemoveAt(Json::Data& node, const std::vector<std::string_view>& keys, size_t depth)
{
    // The keys must not be empty, or keys[depth] below would read past the end; Write handles the
    // root path before it calls this.
    if (depth + 1 == keys.size())
    {
        node.Remove(keys[depth]);
        return;
    }
    Json::Data* child = node.Find(keys[depth]);
    if (child == nullptr)
        return;
    RemoveAt(*child, keys, depth + 1);
    // Runs on the way back up. Removing a/b/c from {"a":{"b":{"c":1}}} empties b, then a, and
    // leaves the root as an empty object. Only objects are pruned this way, not arrays.
    if (IsObject(child) && child->Count() == 0)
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
    // Called from Write, so a Clock given in the options runs on the worker thread.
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
    // Set before the read, so a missing or damaged file is not tried again by each later request;
    // from then on the tree in memory is what counts.
    m_Loaded = true;
    const std::optional<std::string> text = AtomicFile::ReadAll(m_Options.File);
    if (!text)
        return;
    std::string error;
    Json::Document::Limits limits;
    limits.MaxBytes = size_t(256) << 20;
    limits.MaxDepth = MaxDepth + 8;
    std::unique_ptr<Json::Data> tree = Json::Document::Parse(*text, error, limits);
    // A file holding just null counts as an empty database, while an array or a plain number is
    // treated as damage.
    if (tree && (IsObject(tree.get()) || IsNull(*tree)))
    {
        m_Root = IsObject(tree.get()) ? std::move(*tree) : Json::Data::Object();
        return;
    }
    // The copy has to be made now, because the next write replaces the file with the new tree.
    const std::optional<std::filesystem::path> kept = AtomicFile::KeepDamagedCopy(m_Options.File);
    Debug::LogError("The local cloud database '" + m_Options.File.string() + "' is damaged (" +
                    (tree ? std::string("not an object") : error) + "); it is kept as '" +
                    (kept ? kept->string() : std::string("?")) + "' and the database starts empty");
}

std::string LocalCloudDatabase::Write(std::string_view path, Json::Data value)
{
    EnsureLoaded();
    // The keys are views into path, so its text must outlive them.
    const std::vector<std::string_view> keys = SplitPath(path);
    Json::Data stored = Normalized(std::move(value), Now());
    if (keys.empty())
    {
        // The root has to stay an object for the key walks: null or a plain value written there
        // leaves an empty tree.
        m_Root = IsObject(&stored) ? std::move(stored) : Json::Data::Object();
    }
    else if (IsNull(stored))
    {
        RemoveAt(m_Root, keys, 0);
    }
    else
    {
        Json::Data* node = &m_Root;
        for (size_t i = 0; i + 1 < keys.size(); ++i)
        {
            Json::Data* child = node->Find(keys[i]);
            // A missing or non-object value on the way is replaced by an object. Writing 7 to a/b
            // when a holds 5 discards the 5 and gives {"a":{"b":7}}.
            if (!IsObject(child))
            {
                const std::string key(keys[i]);
                node->Set(key, std::make_unique<Json::Data>(Json::Data::Object()));
                // Set takes ownership of the new object, so the node is looked up again to go on
                // from the stored one.
                child = node->Find(key);
            }
            node = child;
        }
        node->Set(std::string(keys.back()), std::make_unique<Json::Data>(std::move(stored)));
    }
    // Saves the whole tree even when a removal found nothing, so the cost grows with the database
    // and not with the change. An empty string means success.
    return AtomicFile::Write(m_Options.File, Json::Document::ToJson(&m_Root));
}

std::shared_ptr<DatabaseReadTask> LocalCloudDatabase::GetValueAsync(std::string_view path)
{
    // The database's own ".info" node, read-only: this database is always connected and is its
    // own server clock.
    if (path == ".info" || path.starts_with(".info/"))
    {
        auto info = std::make_unique<Json::Data>(Json::Data::Object());
        info->Set("connected", std::make_unique<Json::Data>(true));
        info->Set("serverTimeOffset", std::make_unique<Json::Data>(int64_t{0}));
        if (path == ".info")
            return DatabaseReadTask::Completed(DataSnapshot(".info", std::move(info)));
        // The prefix ".info/" has 6 characters, so ".info/connected" gives "connected"; a name
        // that is not there gives a snapshot without a value.
        const std::string key(path.substr(6));
        const Json::Data* child = info->Find(key);
        return DatabaseReadTask::Completed(DataSnapshot(key, child != nullptr ? child->Clone() : nullptr));
    }
    if (!IsValidPath(path))
        return DatabaseReadTask::Failed("The path is not valid.");
    auto task = DatabaseReadTask::Make();
    m_Worker->Post(
        [this, task, path = std::string(path)]
        {
            EnsureLoaded();
            const std::vector<std::string_view> keys = SplitPath(path);
            const Json::Data* node = Resolve(m_Root, keys);
            const std::string key = keys.empty() ? std::string() : std::string(keys.back());
            // An empty object reads the same as a missing node, which matters for a root with
            // nothing in it. Otherwise the snapshot gets a clone, since later jobs go on changing
            // the tree.
            if (node == nullptr || (IsObject(node) && node->Count() == 0))
                task->Complete(DataSnapshot(key, nullptr));
            else
                task->Complete(DataSnapshot(key, node->Clone()));
        });
    return task;
}

std::shared_ptr<DatabaseWriteTask> LocalCloudDatabase::SetValueAsync(std::string_view path, Json::Data value)
{
    // Bad requests fail here, before anything is queued, so they never reach the tree or the file.
    if (!IsValidPath(path))
        return DatabaseWriteTask::Failed("The path is not valid.");
    if (std::string fault = CheckValue(value); !fault.empty())
        return DatabaseWriteTask::Failed(fault);
    auto task = DatabaseWriteTask::Make();
    m_Worker->Post(
        // A job is copyable, a value is not: the job holds it shared.
        [this, task, path = std::string(path), value = std::make_shared<Json::Data>(std::move(value))]
        {
            // The value is moved out of the shared holder, so the job is good for one run only.
            const std::string fault = Write(path, std::move(*value));
            if (fault.empty())
                task->Complete(true);
            else
                task->Fail(fault);
        });
    return task;
}

std::shared_ptr<DatabaseWriteTask> LocalCloudDatabase::RemoveValueAsync(std::string_view path)
{
    // A null value leads Write to its removal branch, where a path that holds nothing is not an
    // error.
    return SetValueAsync(path, Json::Data());
}

std::shared_ptr<AsyncTask<std::string>> LocalCloudDatabase::PushAsync(std::string_view path, Json::Data value)
{
    const std::string key = NewPushKey();
    // An empty path gives the key alone, without a leading slash; "scores" with key "k1" gives
    // "scores/k1".
    const std::string childPath = path.empty() ? key : std::string(path) + "/" + key;
    auto task = AsyncTask<std::string>::Make();
    // The key is made up front but handed out only once the write has succeeded; a rejected path
    // or value, or a failed save, passes its error on to this task.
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
