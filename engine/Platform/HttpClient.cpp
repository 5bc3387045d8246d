#include "engine/Platform/HttpClient.h"

#include <algorithm>
#include <curl/curl.h>
#include <mutex>

namespace Engine
{
namespace
{

struct BodySink
{
    std::string* Body;
    size_t Limit;
    bool Oversize = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* user)
{
    auto& sink = *static_cast<BodySink*>(user);
    const size_t bytes = size * count;
    if (sink.Body->size() + bytes > sink.Limit)
    {
        sink.Oversize = true;
        return 0;
    }
    sink.Body->append(data, bytes);
    return bytes;
}

// Aborts a transfer once the client is being destroyed.
int AbortWhenStopping(void* worker, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const BackgroundWorker*>(worker)->Stopping() ? 1 : 0;
}

} // namespace

void HttpClient::InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpClient::HttpClient()
{
    InitCurlOnce();
    m_Worker = std::make_unique<BackgroundWorker>();
}

HttpClient::~HttpClient() = default;

std::shared_ptr<AsyncTask<HttpResponse>> HttpClient::Send(Request request)
{
    auto task = AsyncTask<HttpResponse>::Make();
    const BackgroundWorker& worker = *m_Worker;
    m_Worker->Post([&worker, task, request = std::move(request)]
                   { task->Complete(Perform(worker, request)); });
    return task;
}

HttpResponse HttpClient::Perform(const BackgroundWorker& worker, const Request& request)
{
    HttpResponse response;
    if (worker.Stopping())
    {
        response.NetworkError = true;
        response.ErrorText = "the request was stopped";
        return response;
    }
    CURL* curl = curl_easy_init();
    if (curl == nullptr)
    {
        response.NetworkError = true;
        response.ErrorText = "the HTTP library could not start a request";
        return response;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    BodySink sink{&response.Body, request.MaxBodyBytes};
    const long timeoutMs = static_cast<long>(std::max(request.TimeoutSeconds, 1)) * 1000L;
    curl_easy_setopt(curl, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &AbortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &worker);
    curl_slist* headers = nullptr;
    const bool hasBody = request.Method == "PUT" || request.Method == "POST";
    if (hasBody)
    {
        headers = curl_slist_append(headers, ("Content-Type: " + request.ContentType).c_str());
        // No "100 continue" round trip before large bodies.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.Body.c_str());
    }
    if (request.Method != "GET" && request.Method != "POST")
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    const CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_OK)
    {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.Status = status;
    }
    else
    {
        response.NetworkError = true;
        response.Body.clear();
        if (sink.Oversize)
            response.ErrorText =
                "the answer is longer than " + std::to_string(request.MaxBodyBytes) + " bytes";
        else
            response.ErrorText = Redacted(std::string(curl_easy_strerror(result)) +
                                          (errorBuffer[0] != '\0' ? std::string(": ") + errorBuffer : ""));
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

std::string HttpClient::Encode(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved)
        {
            out.push_back(c);
            continue;
        }
        out.push_back('%');
        out.push_back(Hex[byte >> 4]);
        out.push_back(Hex[byte & 0xF]);
    }
    return out;
}

std::string HttpClient::Redacted(std::string_view text)
{
    static constexpr std::string_view Key = "auth=";
    std::string out;
    size_t at = 0;
    while (at < text.size())
    {
        const size_t found = text.find(Key, at);
        if (found == std::string_view::npos)
        {
            out.append(text.substr(at));
            break;
        }
        out.append(text.substr(at, found - at + Key.size()));
        out.append("***");
        size_t end = found + Key.size();
        while (end < text.size() && text[end] != '&' && text[end] != ' ' && text[end] != '#' &&
               text[end] != '\'' && text[end] != '"')
            ++end;
        at = end;
    }
    return out;
}

} // namespace Engine
