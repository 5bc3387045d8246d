#pragma once

#include "engine/Platform/CloudDatabaseService.h"
#include "engine/Platform/HttpClient.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine
{

// The cloud database of a real deployment, through the realtime database's REST protocol over
// HTTPS: a read is GET, a write PUT, a push POST and a removal DELETE of
// "<address><path>.json?auth=<id token>", each bounded by the time-out. Requests run in order on a
// background thread, where their tasks end. An answer that is not JSON, or an HTTP error, fails
// its task with a text that never holds the token; a read answered "null" finds no node.
class RestCloudDatabase final : public ICloudDatabase
{
public:
    struct Options
    {
        // An address CheckedUrl accepted.
        std::string Url;
        int32_t TimeoutSeconds = 5;
        // The id token each request sends (asked for when the request is made; any thread);
        // without one, or when it answers "", requests go without "auth".
        std::function<std::string()> Token;
    };

    explicit RestCloudDatabase(Options options);

    std::shared_ptr<DatabaseReadTask> GetValueAsync(std::string_view path) override;
    std::shared_ptr<DatabaseWriteTask> SetValueAsync(std::string_view path, Json::Data value) override;
    std::shared_ptr<DatabaseWriteTask> RemoveValueAsync(std::string_view path) override;
    std::shared_ptr<AsyncTask<std::string>> PushAsync(std::string_view path, Json::Data value) override;
    std::string DatabaseUrl() const override { return m_Options.Url; }

    // The address with a '/' at its end, when it is an https address, or an http one of this
    // machine (127.0.0.1, localhost, [::1]), without user, query or fragment; else nullopt with
    // the reason in error.
    static std::optional<std::string> CheckedUrl(std::string_view url, std::string& error);

private:
    // The request's address (the token only inside it, never in a text the database makes).
    std::string Address(std::string_view path, bool silent) const;
    // Runs the request; the continuation gets the answer on the background thread.
    void Send(std::string method, std::string_view path, std::string body, bool silent,
              std::function<void(const HttpResponse&)> answered);
    static std::string Failure(const HttpResponse& response);

    const Options m_Options;
    HttpClient m_Client;
};

} // namespace Engine
