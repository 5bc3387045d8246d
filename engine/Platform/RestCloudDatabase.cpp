/*
 * Turns database operations into HTTP requests and their answers into task results. Each operation
 * checks its path, and a write its value too, before anything is sent; a refused one returns a
 * task that has already failed. The others go through Send, which builds the address and passes
 * the response to a lambda that completes or fails the task. These lambdas share ownership of the
 * task and do not use the database object.
 */
#include "engine/Platform/RestCloudDatabase.h"

#include "Shared/Json/Document.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Engine
{
namespace
{

// The longest part, in bytes, of a server's error message that Failure passes on.
constexpr size_t MaxErrorText = 200;

bool StartsWith(std::string_view text, std::string_view prefix)
{
    // substr shortens the count to what is there, so a text shorter than the prefix simply
    // compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

RestCloudDatabase::RestCloudDatabase(Options options) : m_Options(std::move(options)) {}

std::optional<std::string> RestCloudDatabase::CheckedUrl(std::string_view url, std::string& error)
{
    const std::string lower = Lower(url);
    const bool https = StartsWith(lower, "https://");
    const bool http = StartsWith(lower, "http://");
    if (!https && !http)
    {
        error = "the address must start with https://";
        return std::nullopt;
    }
    const size_t hostStart = https ? 8 : 7;
    // Without a '/' after the host, find gives npos and the minimum becomes the end of the text.
    const size_t hostEnd = std::min(lower.find('/', hostStart), lower.size());
    const std::string_view host = std::string_view(lower).substr(hostStart, hostEnd - hostStart);
    // A query or fragment would swallow the path and ".json" that Address appends, and an '@'
    // would make the text before it a user name instead of the host.
    if (host.empty() || lower.find_first_of("?#@ \t\r\n") != std::string::npos)
    {
        error = "the address must name a host and hold no user, query or fragment";
        return std::nullopt;
    }
    if (http)
    {
        // Cuts the port off: "localhost:9000" gives "localhost" and "[::1]:9000" gives "[::1]". A
        // host ending in ']' has no port, and its last colon belongs to the IPv6 address, so it is
        // kept whole.
        const std::string_view name =
            host.substr(0, host.rfind(':') == std::string_view::npos || host.back() == ']' ? host.size()
                                                                                           : host.rfind(':'));
        if (name != "127.0.0.1" && name != "localhost" && name != "[::1]")
        {
            error = "only an address of this machine may go without https";
            return std::nullopt;
        }
    }
    std::string checked(url);
    // Address appends the first key directly, so it relies on this slash.
    if (checked.back() != '/')
        checked.push_back('/');
    return checked;
}

std::string RestCloudDatabase::Address(std::string_view path, bool silent) const
{
    std::string address = m_Options.Url;
    bool first = true;
    for (const std::string_view key : SplitPath(path))
    {
        if (!first)
            address.push_back('/');
        // Each key is encoded by itself and the '/' added outside, so the separators stay as they
        // are. The root path has no keys and leads to "<address>/.json".
        address.append(HttpClient::Encode(key));
        first = false;
    }
    address.append(".json");
    char separator = '?';
    if (m_Options.Token)
    {
        // The token is asked for once per request, on the thread that called the operation, before
        // the request is handed to the client.
        if (const std::string token = m_Options.Token(); !token.empty())
        {
            address.append("?auth=").append(HttpClient::Encode(token));
            separator = '&';
        }
    }
    // Asks the server to leave the written data out of its answer. For "users/u1" this gives
    // "users/u1.json?auth=T&print=silent" with a token T and "users/u1.json?print=silent" without.
    // Reads and pushes pass false because they need the body.
    if (silent)
    {
        address.push_back(separator);
        address.append("print=silent");
    }
    return address;
}

std::string RestCloudDatabase::Failure(const HttpResponse& response)
{
    if (response.NetworkError)
        return response.ErrorText;
    std::string text = "HTTP " + std::to_string(response.Status);
    std::string error;
    // A body of {"error": "Permission denied"} with status 401 gives "HTTP 401: Permission
    // denied"; one that is not JSON, or has no text under "error", leaves the status alone.
    if (const std::unique_ptr<Json::Data> body = Json::Document::Parse(response.Body, error))
    {
        if (const Json::Data* message = body->Find("error");
            message != nullptr && message->JsonType() == Json::EType::String)
            text.append(": ").append(message->AsString().substr(0, MaxErrorText));
    }
    return HttpClient::Redacted(text);
}

void RestCloudDatabase::Send(std::string method, std::string_view path, std::string body, bool silent,
                             std::function<void(const HttpResponse&)> answered)
{
    HttpClient::Request request;
    request.Method = std::move(method);
    request.Body = std::move(body);
    request.TimeoutSeconds = m_Options.TimeoutSeconds;
    request.Url = Address(path, silent);
    m_Client.Send(std::move(request))
        ->ContinueWith([answered = std::move(answered)](const AsyncTask<HttpResponse>& done)
                       { answered(done.Result()); });
}

std::shared_ptr<DatabaseReadTask> RestCloudDatabase::GetValueAsync(std::string_view path)
{
    if (!IsValidPath(path))
        return DatabaseReadTask::Failed("The path is not valid.");
    auto task = DatabaseReadTask::Make();
    const std::vector<std::string_view> keys = SplitPath(path);
    // The split keys are views into path, which may be gone when the answer arrives, so the last
    // one is copied for the snapshot. The root has an empty key.
    std::string key = keys.empty() ? std::string() : std::string(keys.back());
    Send("GET", path, {}, false,
         [task, key = std::move(key)](const HttpResponse& response)
         {
             if (!response.Succeeded())
                 return task->Fail(Failure(response));
             std::string error;
             std::unique_ptr<Json::Data> value = Json::Document::Parse(response.Body, error);
             if (!value)
                 return task->Fail("The database's answer is not JSON: " + error);
             task->Complete(DataSnapshot(key, std::move(value)));
         });
    return task;
}

std::shared_ptr<DatabaseWriteTask> RestCloudDatabase::SetValueAsync(std::string_view path, Json::Data value)
{
    if (!IsValidPath(path))
        return DatabaseWriteTask::Failed("The path is not valid.");
    if (std::string fault = CheckValue(value); !fault.empty())
        return DatabaseWriteTask::Failed(fault);
    auto task = DatabaseWriteTask::Make();
    // A value of type None is a removal, sent as DELETE with an empty body; RemoveValueAsync
    // relies on this.
    const bool remove = value.JsonType() == Json::EType::None;
    Send(remove ? "DELETE" : "PUT", path, remove ? std::string() : Json::Document::ToJson(&value), true,
         [task](const HttpResponse& response)
         {
             if (response.Succeeded())
                 task->Complete(true);
             else
                 task->Fail(Failure(response));
         });
    return task;
}

std::shared_ptr<DatabaseWriteTask> RestCloudDatabase::RemoveValueAsync(std::string_view path)
{
    return SetValueAsync(path, Json::Data());
}

std::shared_ptr<AsyncTask<std::string>> RestCloudDatabase::PushAsync(std::string_view path, Json::Data value)
{
    if (!IsValidPath(path))
        return AsyncTask<std::string>::Failed("The path is not valid.");
    if (std::string fault = CheckValue(value); !fault.empty())
        return AsyncTask<std::string>::Failed(fault);
    auto task = AsyncTask<std::string>::Make();
    Send("POST", path, Json::Document::ToJson(&value), false,
         [task](const HttpResponse& response)
         {
             if (!response.Succeeded())
                 return task->Fail(Failure(response));
             std::string error;
             const std::unique_ptr<Json::Data> body = Json::Document::Parse(response.Body, error);
             const Json::Data* name = body ? body->Find("name") : nullptr;
             // The server chooses the key of a pushed value and answers {"name": "<key>"}. It is
             // checked like any other key before the caller gets it, and an answer without a valid
             // one fails the task although the request succeeded.
             if (name == nullptr || name->JsonType() != Json::EType::String || !IsValidKey(name->AsString()))
                 return task->Fail("The database's answer to a push names no key.");
             task->Complete(name->AsString());
         });
    return task;
}

} // namespace Engine
