/*
 * Runs the desktop network layer in its three modes, offline, always online and really checking,
 * mostly against a small HTTP server on the loopback interface. The first two modes must answer
 * before the call returns, so their tests look at the result at once. Real checks finish on their
 * own time and are polled until done. The mode and probe address can come from environment
 * variables, which belong to the whole process, so the tests that set them also unset them.
 */
#include "engine/Platform/Network.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{

using Engine::ConnectivityMode;
using Engine::DesktopNetwork;
using Engine::NetworkReachability;

// A tiny HTTP server on this machine: answers every request with the given status, or holds the
// connection open without answering.
class LocalServer
{
public:
    // Port 0 lets the system pick a free port, which is read back with getsockname. The socket is
    // already listening when the thread starts, so a client may connect as soon as the constructor
    // returns.
    explicit LocalServer(int32_t status, bool answer = true) : m_Status(status), m_Answer(answer)
    {
        m_Socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_Socket, 8);
        socklen_t length = sizeof address;
        ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        m_Thread = std::thread([this] { Serve(); });
    }
    // On Linux, shutting down the listening socket wakes a blocked accept, which then fails and
    // lets Serve return. The join comes last because the thread uses the members; it also waits
    // for a client that is still being held open.
    ~LocalServer()
    {
        m_Stop.store(true);
        ::shutdown(m_Socket, SHUT_RDWR);
        ::close(m_Socket);
        m_Thread.join();
    }

    int32_t Port() const { return m_Port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/probe"; }

private:
    // Serves one client at a time, so a connection held open keeps the next one waiting.
    void Serve()
    {
        while (!m_Stop.load())
        {
            const int client = ::accept(m_Socket, nullptr, nullptr);
            if (client < 0)
                return;
            std::string request;
            char buffer[512];
            // A request may arrive in pieces, so reading goes on until the blank line that ends
            // the headers, or until the peer closes.
            while (request.find("\r\n\r\n") == std::string::npos)
            {
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0)
                    break;
                request.append(buffer, static_cast<size_t>(got));
            }
            // A client that connects and closes without sending anything gets no reply, and the
            // loop moves on to the next one.
            if (m_Answer && !request.empty())
            {
                // The length of 2 matches the body "ok". MSG_NOSIGNAL keeps a client that has
                // already left from ending the test process with SIGPIPE.
                const std::string reply = "HTTP/1.0 " + std::to_string(m_Status) +
                                          " Status\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
                ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            else if (!m_Answer)
            {
                // Held open until the client gives up.
                while (::recv(client, buffer, sizeof buffer, 0) > 0)
                {
                }
            }
            ::close(client);
        }
    }

    int32_t m_Status;
    bool m_Answer;
    int m_Socket = -1;
    int32_t m_Port = 0;
    std::atomic<bool> m_Stop{false};
    std::thread m_Thread;
};

// A port on this machine where nothing listens.
int32_t ClosedPort()
{
    // Binding makes the system choose a free port; the socket never listens and is closed, so a
    // connection to that port is refused.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

// Polls for up to 1000 * 10 ms, about ten seconds. A failed ASSERT leaves only this function, so
// the calling test carries on.
template <class Request>
void WaitUntilDone(const Request& request)
{
    for (int32_t i = 0; i < 1000 && !request->IsDone(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(request->IsDone());
}

TEST(DesktopNetwork, OfflineIsTheDefaultAndAnswersAtOnceWithoutTraffic)
{
    unsetenv("MARIGOLD_CONNECTIVITY");
    EXPECT_EQ(DesktopNetwork::ModeFromEnvironment(), ConnectivityMode::Offline);
    DesktopNetwork network({});
    EXPECT_EQ(network.InternetReachability(), NetworkReachability::NotReachable);
    const auto ping = network.Ping("1.1.1.1");
    EXPECT_TRUE(ping->IsDone());
    EXPECT_EQ(ping->Time(), -1);
    const auto get = network.Get("http://example.invalid/", 5);
    EXPECT_TRUE(get->IsDone());
    EXPECT_TRUE(get->NetworkError());
}

TEST(DesktopNetwork, TheModeComesFromTheEnvironment)
{
    setenv("MARIGOLD_CONNECTIVITY", "online", 1);
    EXPECT_EQ(DesktopNetwork::ModeFromEnvironment(), ConnectivityMode::Online);
    setenv("MARIGOLD_CONNECTIVITY", "check", 1);
    EXPECT_EQ(DesktopNetwork::ModeFromEnvironment(), ConnectivityMode::Check);
    // An unknown word falls back to Offline instead of being treated as an error.
    setenv("MARIGOLD_CONNECTIVITY", "sometimes", 1);
    EXPECT_EQ(DesktopNetwork::ModeFromEnvironment(), ConnectivityMode::Offline);
    unsetenv("MARIGOLD_CONNECTIVITY");
    setenv("MARIGOLD_CONNECTIVITY_URL", "http://127.0.0.1:1/probe", 1);
    EXPECT_EQ(DesktopNetwork::ProbeUrlFromEnvironment(), "http://127.0.0.1:1/probe");
    unsetenv("MARIGOLD_CONNECTIVITY_URL");
    EXPECT_FALSE(DesktopNetwork::ProbeUrlFromEnvironment().has_value());
}

TEST(DesktopNetwork, AlwaysOnlineRepliesAtOnce)
{
    DesktopNetwork network({ConnectivityMode::Online});
    EXPECT_EQ(network.InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(network.Ping("1.1.1.1")->Time(), 1);
    const auto get = network.Get("http://example.invalid/", 5);
    EXPECT_TRUE(get->IsDone());
    EXPECT_FALSE(get->NetworkError());
    EXPECT_FALSE(get->HttpError());
}

TEST(DesktopNetwork, ARealCheckPingsByConnectingAndGetsThroughHttp)
{
    LocalServer server(200);
    // The second value is the port a ping connects to, so here the ping reaches the local server.
    DesktopNetwork network({ConnectivityMode::Check, server.Port()});
    const auto ping = network.Ping("127.0.0.1");
    WaitUntilDone(ping);
    // Connecting over loopback often takes less than a millisecond, yet a success must report at
    // least 1, well apart from the -1 of a failure.
    EXPECT_GE(ping->Time(), 1);
    const auto get = network.Get(server.Url(), 5);
    WaitUntilDone(get);
    EXPECT_FALSE(get->NetworkError());
    EXPECT_FALSE(get->HttpError());
    EXPECT_EQ(get->ResponseCode(), 200);
}

TEST(DesktopNetwork, AnHttpErrorStatusAndAClosedPortAreFailures)
{
    LocalServer server(503);
    DesktopNetwork network({ConnectivityMode::Check, ClosedPort()});
    const auto get = network.Get(server.Url(), 5);
    WaitUntilDone(get);
    // A 503 is still an answer from a server, so it counts as an HTTP error and not as a network
    // error; the refused connection below is the reverse.
    EXPECT_FALSE(get->NetworkError());
    EXPECT_TRUE(get->HttpError());

    const auto ping = network.Ping("127.0.0.1");
    WaitUntilDone(ping);
    EXPECT_EQ(ping->Time(), -1);
    const auto refused = network.Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", 5);
    WaitUntilDone(refused);
    EXPECT_TRUE(refused->NetworkError());
}

TEST(DesktopNetwork, AnAddressThatIsNotPlainIsNeverContacted)
{
    DesktopNetwork network({ConnectivityMode::Check});
    // A path, a host name, an empty text and extra options are all turned down. There is no wait:
    // each ping must already be finished when it is returned.
    for (const char* address : {"1.1.1.1/x", "evil.example", "", "1.1.1.1 -o x"})
    {
        const auto ping = network.Ping(address);
        EXPECT_TRUE(ping->IsDone()) << address;
        EXPECT_EQ(ping->Time(), -1) << address;
    }
    const auto file = network.Get("file:///etc/passwd", 5);
    WaitUntilDone(file);
    EXPECT_TRUE(file->NetworkError());
}

TEST(DesktopNetwork, GoingAwayEndsARequestInFlight)
{
    // The server is declared outside the block so that it outlives the network. Once the request's
    // connection is closed, Serve stops reading and the server's destructor can join its thread.
    LocalServer silent(200, false);
    std::shared_ptr<Engine::HttpGetRequest> get;
    {
        DesktopNetwork network({ConnectivityMode::Check});
        get = network.Get(silent.Url(), 30);
        // Gives the request time to get under way. Its limit of 30 seconds is far off, so what
        // ends it is the network's destruction at the end of the block.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Checked without waiting: the request must be finished, as a network error, by the time the
    // destructor returns, and it stays readable through the pointer held here.
    EXPECT_TRUE(get->IsDone());
    EXPECT_TRUE(get->NetworkError());
}

} // namespace
