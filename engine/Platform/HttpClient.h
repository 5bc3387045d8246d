#pragma once

#include "engine/Platform/AsyncTask.h"
#include "engine/Platform/BackgroundWorker.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine
{

// The answer of one HTTP request: a network error (no connection, a time-out, an oversize body)
// with its text, or the status and body the server sent.
struct HttpResponse
{
    bool NetworkError = false;
    std::string ErrorText;
    int64_t Status = 0;
    std::string Body;

    // A status of 400 or above.
    bool HttpError() const { return !NetworkError && Status >= 400; }
    bool Succeeded() const { return !NetworkError && Status >= 200 && Status < 300; }
};

// HTTP and HTTPS requests through libcurl, run one at a time on a background thread of the
// client. Each is bounded by its time-out and ends early when the client goes away; redirects
// are not followed. Every answer completes its task on that thread. Texts the client makes (the
// error texts) never carry the value of an "auth" query parameter.
class HttpClient
{
public:
    struct Request
    {
        // "GET", "PUT", "POST" or "DELETE".
        std::string Method = "GET";
        std::string Url;
        std::string Body;
        std::string ContentType = "application/json";
        int32_t TimeoutSeconds = 5;
        // Longer answers end as a network error.
        size_t MaxBodyBytes = size_t(64) << 20;
    };

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::shared_ptr<AsyncTask<HttpResponse>> Send(Request request);

    // A text percent-encoded for a path segment or a query value (letters, digits and "-._~"
    // stay).
    static std::string Encode(std::string_view text);
    // The text with the value of every "auth=" parameter replaced by "***".
    static std::string Redacted(std::string_view text);

    // libcurl's global set-up, once per process.
    static void InitCurlOnce();

private:
    static HttpResponse Perform(const BackgroundWorker& worker, const Request& request);

    std::unique_ptr<BackgroundWorker> m_Worker;
};

} // namespace Engine
