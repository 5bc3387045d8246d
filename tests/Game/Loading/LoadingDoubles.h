#pragma once

// Test doubles shared by the loading scene's tests: a database that cannot be reached, and a look
// for a logged line.
#include "engine/Platform/CloudDatabaseService.h"
#include "support/LogRecorder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace GameTests
{

// A database that cannot be reached: every request fails.
class FailingCloud final : public Engine::ICloudDatabase
{
public:
    std::shared_ptr<Engine::DatabaseReadTask> GetValueAsync(std::string_view) override
    {
        return Engine::DatabaseReadTask::Failed("The database is unreachable.");
    }
    std::shared_ptr<Engine::DatabaseWriteTask> SetValueAsync(std::string_view, Engine::Json::Data) override
    {
        return Engine::DatabaseWriteTask::Failed("The database is unreachable.");
    }
    std::shared_ptr<Engine::DatabaseWriteTask> RemoveValueAsync(std::string_view) override
    {
        return Engine::DatabaseWriteTask::Failed("The database is unreachable.");
    }
    std::shared_ptr<Engine::AsyncTask<std::string>> PushAsync(std::string_view, Engine::Json::Data) override
    {
        return Engine::AsyncTask<std::string>::Failed("The database is unreachable.");
    }
    std::string DatabaseUrl() const override { return {}; }
};

// Whether a recorded line contains the text.
inline bool HasLine(const TestSupport::LogRecorder& log, std::string_view text)
{
    const std::vector<std::string> lines = log.Texts();
    return std::any_of(lines.begin(), lines.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace GameTests
