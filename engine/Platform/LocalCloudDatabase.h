#pragma once

#include "engine/Platform/BackgroundWorker.h"
#include "engine/Platform/CloudDatabaseService.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace Engine
{

// The cloud database of a machine without one: the whole document tree in one JSON file in the
// persistent data folder ("CloudDatabase.json"), read on first use and replaced atomically after
// every change. Requests run in order on a background thread, where their tasks end. A damaged
// file is kept aside as "CloudDatabase.json.damaged" and the tree starts empty; a change that
// cannot be written fails its task (the tree in memory keeps it). The read-only ".info" node says
// that the database is connected ("connected" true, "serverTimeOffset" 0).
class LocalCloudDatabase final : public ICloudDatabase
{
public:
    struct Options
    {
        std::filesystem::path File;
        // Milliseconds since 1970-01-01 UTC for the server-timestamp placeholder; the system clock
        // when empty.
        std::function<int64_t()> Clock;
    };

    explicit LocalCloudDatabase(Options options);
    ~LocalCloudDatabase() override;

    std::shared_ptr<DatabaseReadTask> GetValueAsync(std::string_view path) override;
    std::shared_ptr<DatabaseWriteTask> SetValueAsync(std::string_view path, Json::Data value) override;
    std::shared_ptr<DatabaseWriteTask> RemoveValueAsync(std::string_view path) override;
    std::shared_ptr<AsyncTask<std::string>> PushAsync(std::string_view path, Json::Data value) override;
    std::string DatabaseUrl() const override { return {}; }

    // Waits until the requests made so far have run (tests).
    bool Flush() { return m_Worker->Flush(); }

    // "<persistent data folder>/CloudDatabase.json".
    static Options DefaultOptions();

private:
    // Background thread only.
    void EnsureLoaded();
    std::string Write(std::string_view path, Json::Data value);
    int64_t Now() const;

    const Options m_Options;
    bool m_Loaded = false;
    Json::Data m_Root = Json::Data::Object();
    std::unique_ptr<BackgroundWorker> m_Worker;
};

} // namespace Engine
