/*
 * Answers reachability, ping and HTTP GET requests in one of three modes. Offline and Online
 * finish each request at once with a fixed result, while Check hands it to a background worker
 * that runs a blocking curl transfer. The caller gets a shared request object straight away, and
 * the worker holds a second reference through which it delivers the result. Each path finishes its
 * request exactly once, also when curl cannot start or the transfer is aborted.
 */
#include "engine/Platform/Network.h"

#include "engine/Platform/HttpClient.h"
#include "engine/Platform/ServiceSlot.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <curl/curl.h>
#include <mutex>

namespace Engine
{
namespace
{

// An address to connect to: digits, hexadecimal letters, dots and colons only (an IPv4 or IPv6
// address), so nothing in it can change the URL built around it.
bool IsPlainAddress(std::string_view address)
{
    if (address.empty() || address.size() > 64)
        return false;
    // Only the characters are checked, not the form: "::1" passes and "localhost" does not. The
    // cast matters because isxdigit is undefined for negative char values.
    return std::all_of(address.begin(), address.end(),
                       [](char c)
                       { return std::isxdigit(static_cast<unsigned char>(c)) || c == '.' || c == ':'; });
}

// Aborts a transfer once the worker is being destroyed.
int AbortWhenStopping(void* worker, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A result other than zero makes curl end the transfer with an error, so the request finishes
    // as failed and the worker need not wait for the timeout.
    return static_cast<const BackgroundWorker*>(worker)->Stopping() ? 1 : 0;
}

size_t DiscardBody(char*, size_t size, size_t count, void*)
{
    // Claims every byte as handled, since curl treats any other count as a write error. Without
    // this callback curl would print the body to standard output.
    return size * count;
}

// The options every request shares.
void CommonOptions(CURL* curl, BackgroundWorker& worker)
{
    // Keeps curl from using signals for its timeouts, which do not mix with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The progress callback is called only while progress reporting is on, so without this line a
    // transfer could not be aborted.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &AbortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &worker);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
}

void RunPing(BackgroundWorker& worker, const std::string& address, int32_t port, int32_t timeoutSeconds,
             PingRequest& request)
{
    CURL* curl = curl_easy_init();
    if (curl == nullptr)
    {
        request.Finish(-1);
        return;
    }
    const std::string host = address.find(':') != std::string::npos ? "[" + address + "]" : address;
    const std::string url = "http://" + host + ":" + std::to_string(port) + "/";
    CommonOptions(curl, worker);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Stops once the connection stands and sends no HTTP request, so any server that accepts on
    // the port counts as a reply.
    curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
    // At least one second, because curl reads 0 as its own default timeout.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(std::max(timeoutSeconds, 1)));
    // Stays at -1 when the connection fails, the same value as for a curl handle that could not be
    // made.
    int32_t time = -1;
    if (curl_easy_perform(curl) == CURLE_OK)
    {
        curl_off_t micros = 0;
        // Microseconds are rounded up to milliseconds: 1500 gives 2, and 0 is raised to 1.
        curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &micros);
        // A reply always takes some time: a connection on this machine counts as 1 ms.
        time = static_cast<int32_t>(std::clamp<curl_off_t>((micros + 999) / 1000, 1, INT32_MAX));
    }
    curl_easy_cleanup(curl);
    request.Finish(time);
}

void RunGet(BackgroundWorker& worker, const std::string& url, int32_t timeoutSeconds, HttpGetRequest& request)
{
    CURL* curl = curl_easy_init();
    if (curl == nullptr)
    {
        request.Finish(true, 0);
        return;
    }
    CommonOptions(curl, worker);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Limits the whole transfer, not just the connecting. Zero would mean no limit to curl, hence
    // the minimum of one.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(std::max(timeoutSeconds, 1)));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DiscardBody);
    const CURLcode result = curl_easy_perform(curl);
    long code = 0;
    if (result == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_cleanup(curl);
    // Only a failed transfer counts as an error. A 404 answer finishes without one and with code
    // 404, and redirects are not followed, so a 302 is reported as it is.
    request.Finish(result != CURLE_OK, code);
}

ServiceSlot<INetworkService>& TheSlot()
{
    static auto* slot = new ServiceSlot<INetworkService>(
        [] {
            return std::make_shared<DesktopNetwork>(
                DesktopNetwork::Options{DesktopNetwork::ModeFromEnvironment()});
        });
    return *slot;
}

} // namespace

DesktopNetwork::DesktopNetwork(Options options) : m_Options(options)
{
    // Only this mode has a worker; Ping and Get must rule out the other modes before they
    // dereference m_Worker.
    if (m_Options.Mode == ConnectivityMode::Check)
    {
        HttpClient::InitCurlOnce();
        m_Worker = std::make_unique<BackgroundWorker>();
    }
}

DesktopNetwork::~DesktopNetwork() = default;

NetworkReachability DesktopNetwork::InternetReachability()
{
    // Check mode also reports the network as reachable without testing it; the real answer comes
    // from Ping or Get.
    return m_Options.Mode == ConnectivityMode::Offline ? NetworkReachability::NotReachable
                                                       : NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::shared_ptr<PingRequest> DesktopNetwork::Ping(std::string_view address)
{
    auto request = std::make_shared<PingRequest>();
    if (m_Options.Mode != ConnectivityMode::Check || !IsPlainAddress(address))
    {
        // Online answers 1 ms for any address, even a malformed one. Offline gives -1, and so does
        // Check for an address that is refused.
        request->Finish(m_Options.Mode == ConnectivityMode::Online ? 1 : -1);
        return request;
    }
    BackgroundWorker& worker = *m_Worker;
    // The address is copied because the view may not outlive this call, and the shared request
    // stays alive even if the caller drops it.
    worker.Post([&worker, request, address = std::string(address), port = m_Options.PingPort,
                 timeout = m_Options.PingTimeoutSeconds]
                { RunPing(worker, address, port, timeout, *request); });
    return request;
}

std::shared_ptr<HttpGetRequest> DesktopNetwork::Get(std::string_view url, int32_t timeoutSeconds)
{
    auto request = std::make_shared<HttpGetRequest>();
    if (m_Options.Mode != ConnectivityMode::Check)
    {
        const bool online = m_Options.Mode == ConnectivityMode::Online;
        // The first argument says whether the request failed, so Online gives no error with 200
        // and Offline an error with 0.
        request->Finish(!online, online ? 200 : 0);
        return request;
    }
    BackgroundWorker& worker = *m_Worker;
    worker.Post([&worker, request, url = std::string(url), timeoutSeconds]
                { RunGet(worker, url, timeoutSeconds, *request); });
    return request;
}

ConnectivityMode DesktopNetwork::ModeFromEnvironment()
{
    const char* value = std::getenv("MARIGOLD_CONNECTIVITY");
    const std::string_view mode = value != nullptr ? value : "";
    if (mode == "online")
        return ConnectivityMode::Online;
    if (mode == "check")
        return ConnectivityMode::Check;
    // An unset variable or any other word, including a different spelling such as "Online", means
    // offline.
    return ConnectivityMode::Offline;
}

std::optional<std::string> DesktopNetwork::ProbeUrlFromEnvironment()
{
    const char* value = std::getenv("MARIGOLD_CONNECTIVITY_URL");
    // A variable that is set but empty counts as not set.
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

std::shared_ptr<INetworkService> Network::Instance()
{
    return TheSlot().Get();
}

void Network::Install(std::shared_ptr<INetworkService> network)
{
    TheSlot().Install(std::move(network));
}

void Network::Reset()
{
    TheSlot().Reset();
}

} // namespace Engine
