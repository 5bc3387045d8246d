#pragma once

#include "Shared/Json/Data.h"
#include "engine/Platform/AsyncTask.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// The documents of the cloud database are the foundation's JSON values.
namespace Json = Ostrel::Shared::Json;

// A node of the cloud database as one read found it: its key and its value, or none when the node
// does not exist. Copies share the value, which no one changes.
class DataSnapshot
{
public:
    DataSnapshot() = default;
    // A null value (or none) is a node that does not exist.
    DataSnapshot(std::string key, std::unique_ptr<Json::Data> value);

    const std::string& Key() const { return m_Key; }
    bool Exists() const { return m_Value != nullptr; }
    // nullptr when the node does not exist.
    const Json::Data* Value() const { return m_Value.get(); }
    bool HasChildren() const { return ChildrenCount() > 0; }
    size_t ChildrenCount() const;
    // The members of an object node, in their order (the elements of an array node, keyed by
    // their index).
    std::vector<DataSnapshot> Children() const;
    DataSnapshot Child(std::string_view key) const;

private:
    // A snapshot of a part of a value, sharing the whole value with the snapshot it came from.
    struct PartOf
    {
    };
    DataSnapshot(PartOf, std::string key, std::shared_ptr<const Json::Data> value);
    // The snapshot of part (nullptr: none) of this snapshot's value.
    DataSnapshot Part(std::string key, const Json::Data* part) const;

    std::string m_Key;
    std::shared_ptr<const Json::Data> m_Value;
};

using DatabaseReadTask = AsyncTask<DataSnapshot>;
using DatabaseWriteTask = AsyncTask<bool>;

// The cloud realtime JSON database. A path is keys joined by '/' from the root ("users/abc";
// "" is the root). A key is 1 to 768 bytes of UTF-8 without '.', '$', '#', '[', ']', '/' or
// control characters; a request with a bad path or a written value with a bad key fails. Writing
// null or an empty object removes the node; the server-timestamp placeholder anywhere in a written
// value becomes the time of the write in milliseconds since 1970-01-01 UTC. Empty objects are
// never stored. Tasks end on a worker thread of the database.
class ICloudDatabase
{
public:
    static constexpr size_t MaxKeyBytes = 768;
    static constexpr int32_t MaxDepth = 32;

    virtual ~ICloudDatabase() = default;

    virtual std::shared_ptr<DatabaseReadTask> GetValueAsync(std::string_view path) = 0;
    virtual std::shared_ptr<DatabaseWriteTask> SetValueAsync(std::string_view path, Json::Data value) = 0;
    virtual std::shared_ptr<DatabaseWriteTask> RemoveValueAsync(std::string_view path) = 0;
    // Adds a child with a new time-ordered key; the task answers the key.
    virtual std::shared_ptr<AsyncTask<std::string>> PushAsync(std::string_view path, Json::Data value) = 0;
    // The database's address ending with '/', "" for a database that has none (the local one).
    virtual std::string DatabaseUrl() const = 0;

    // Sets the value of a JSON text; a malformed text fails the task.
    std::shared_ptr<DatabaseWriteTask> SetRawJsonValueAsync(std::string_view path, std::string_view json);

    // A new child key: 8 characters of the time in milliseconds, then 12 random ones, from an
    // alphabet in ASCII order, so keys sort by time; keys made within one millisecond still sort in
    // the order made. Any thread.
    static std::string NewPushKey();
    // {".sv": "timestamp"}.
    static Json::Data ServerTimestamp();
    static bool IsServerTimestamp(const Json::Data& value);

    static bool IsValidKey(std::string_view key);
    // "" or valid keys joined by single '/'.
    static bool IsValidPath(std::string_view path);
    // The keys of a valid path.
    static std::vector<std::string_view> SplitPath(std::string_view path);
    // Why a value may not be written ("" when it may): a bad key, or nesting deeper than MaxDepth.
    static std::string CheckValue(const Json::Data& value);
};

// A place in a database, as the database SDK hands them out: the root reference, and children of
// it.
class DatabaseReference
{
public:
    DatabaseReference() = default;
    DatabaseReference(std::shared_ptr<ICloudDatabase> database, std::string path);

    const std::string& Path() const { return m_Path; }
    // The last key of the path ("" for the root).
    std::string Key() const;
    DatabaseReference Child(std::string_view path) const;
    // A child with a new push key (nothing is written yet).
    DatabaseReference Push() const;

    // A reference without a database fails each request.
    std::shared_ptr<DatabaseReadTask> GetValueAsync() const;
    std::shared_ptr<DatabaseWriteTask> SetValueAsync(Json::Data value) const;
    std::shared_ptr<DatabaseWriteTask> SetRawJsonValueAsync(std::string_view json) const;
    std::shared_ptr<DatabaseWriteTask> RemoveValueAsync() const;
    std::shared_ptr<AsyncTask<std::string>> PushAsync(Json::Data value) const;

private:
    std::shared_ptr<ICloudDatabase> m_Database;
    std::string m_Path;
};

// The installed cloud database; without one, the one the deployment settings choose, made on
// first use: the REST database at the settings' database address when it is set and acceptable,
// else the local document tree in the persistent data folder. Safe to read from any thread.
class CloudDatabaseService
{
public:
    static std::shared_ptr<ICloudDatabase> Instance();
    static void Install(std::shared_ptr<ICloudDatabase> database);
    static void Reset();
    // The database the deployment settings choose.
    static std::shared_ptr<ICloudDatabase> MakeDefault();
};

} // namespace Engine
