#pragma once

#include "engine/Platform/BackgroundWorker.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

// How the device reaches the internet.
enum class NetworkReachability
{
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// A ping of an address. Done once it has an answer or gave up; Time is the reply time in
// milliseconds, -1 without a reply. Read from the main thread while a background thread answers.
class PingRequest
{
public:
    bool IsDone() const { return m_Done.load(); }
    int32_t Time() const { return m_Time.load(); }
    // Sets the answer (the network side).
    void Finish(int32_t time)
    {
        m_Time.store(time);
        m_Done.store(true);
    }

private:
    std::atomic<bool> m_Done{false};
    std::atomic<int32_t> m_Time{-1};
};

// An HTTP GET. Done once it has an answer or failed: a network error (no connection, time-out)
// or an HTTP error (a status of 400 or above).
class HttpGetRequest
{
public:
    bool IsDone() const { return m_Done.load(); }
    bool NetworkError() const { return m_NetworkError.load(); }
    bool HttpError() const { return m_HttpError.load(); }
    int64_t ResponseCode() const { return m_ResponseCode.load(); }
    void Finish(bool networkError, int64_t responseCode)
    {
        m_NetworkError.store(networkError);
        m_ResponseCode.store(responseCode);
        m_HttpError.store(!networkError && responseCode >= 400);
        m_Done.store(true);
    }

private:
    std::atomic<bool> m_Done{false};
    std::atomic<bool> m_NetworkError{false};
    std::atomic<bool> m_HttpError{false};
    std::atomic<int64_t> m_ResponseCode{0};
};

// The network services the game uses: the reachability state, ping and HTTP GET. Requests answer
// in the background; the caller polls them.
class INetworkService
{
public:
    virtual ~INetworkService() = default;

    virtual NetworkReachability InternetReachability() = 0;
    virtual std::shared_ptr<PingRequest> Ping(std::string_view address) = 0;
    virtual std::shared_ptr<HttpGetRequest> Get(std::string_view url, int32_t timeoutSeconds) = 0;
};

// How the desktop answers for connectivity.
enum class ConnectivityMode
{
    // Not reachable: every check ends at once with offline, nothing is sent (the default).
    Offline,
    // Reachable; a ping replies at once (1 ms) and a GET succeeds, without any traffic.
    Online,
    // Reachable through the local network; the checks are real, through libcurl: a ping is a TCP
    // connection to the address (port PingPort) timed by libcurl, a GET is a real HTTP GET.
    Check,
};

// The desktop's network. Real checks run one at a time on a background thread; each is bounded
// by its own limit (the ping by PingTimeoutSeconds, a GET by its time-out) and ends early when the
// network object goes away.
class DesktopNetwork final : public INetworkService
{
public:
    struct Options
    {
        ConnectivityMode Mode = ConnectivityMode::Offline;
        int32_t PingPort = 443;
        int32_t PingTimeoutSeconds = 5;
    };

    explicit DesktopNetwork(Options options);
    ~DesktopNetwork() override;

    NetworkReachability InternetReachability() override;
    std::shared_ptr<PingRequest> Ping(std::string_view address) override;
    std::shared_ptr<HttpGetRequest> Get(std::string_view url, int32_t timeoutSeconds) override;

    const Options& GetOptions() const { return m_Options; }

    // The mode named by the environment variable MARIGOLD_CONNECTIVITY ("offline", "online",
    // "check"); Offline when it is unset or names no mode.
    static ConnectivityMode ModeFromEnvironment();
    // The probe address named by MARIGOLD_CONNECTIVITY_URL, if any.
    static std::optional<std::string> ProbeUrlFromEnvironment();

private:
    const Options m_Options;
    // Made only for real checks.
    std::unique_ptr<BackgroundWorker> m_Worker;
};

// The installed network; without one, a DesktopNetwork in the environment's mode.
class Network
{
public:
    static std::shared_ptr<INetworkService> Instance();
    static void Install(std::shared_ptr<INetworkService> network);
    static void Reset();
};

} // namespace Engine
