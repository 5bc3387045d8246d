/*
 * Runs a listening socket on one background thread, which takes a connection, reads one request,
 * asks the handler and sends one reply before closing. The port is known before that thread
 * starts, so Url() can be used as soon as the object exists. Tests read the recorded requests and
 * swap the handler from their own thread, and both are shared under one mutex. The waits for input
 * and the reply delay are cut into short slices so that the stop flag is soon seen.
 */
#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace TestSupport
{

// A small HTTP/1.1 server on 127.0.0.1 (a free port), for tests of the code that talks to web
// services. It answers one connection at a time with what the handler says and records every
// request. An answer may be held back for a while (a slow server) and the server stops at once
// when it goes away.
class LoopbackHttpServer
{
public:
    struct Request
    {
        std::string Method;
        // The request target: path and query ("/users/a.json?auth=x").
        std::string Target;
        std::string Body;

        // Without a '?' find gives npos and the whole target is the path. "/users/a.json?auth=x"
        // gives "/users/a.json" here and "auth=x" from Query().
        std::string Path() const { return Target.substr(0, Target.find('?')); }
        std::string Query() const
        {
            const size_t mark = Target.find('?');
            return mark == std::string::npos ? std::string() : Target.substr(mark + 1);
        }
    };

    struct Response
    {
        int32_t Status = 200;
        std::string Body;
        // Held back this long before it is sent.
        int32_t DelayMs = 0;
    };

    using Handler = std::function<Response(const Request&)>;

    explicit LoopbackHttpServer(Handler handler) : m_Handler(std::move(handler))
    {
        m_Listener = socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        setsockopt(m_Listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port; getsockname below reads back which one.
        address.sin_port = 0;
        bind(m_Listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_Listener, 8);
        socklen_t length = sizeof address;
        getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        m_Thread = std::thread([this] { Serve(); });
    }

    ~LoopbackHttpServer()
    {
        // The flag comes first, then the join, then the close, because the thread goes on polling
        // the listener until it has ended.
        m_Stopping.store(true);
        m_Thread.join();
        close(m_Listener);
    }

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    uint16_t Port() const { return m_Port; }
    // "http://127.0.0.1:<port>/".
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/"; }

    std::vector<Request> Requests() const
    {
        std::lock_guard lock(m_Mutex);
        return m_Requests;
    }

    void SetHandler(Handler handler)
    {
        std::lock_guard lock(m_Mutex);
        m_Handler = std::move(handler);
    }

private:
    void Serve()
    {
        while (!m_Stopping.load())
        {
            pollfd waiting{m_Listener, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0)
                continue;
            const int connection = accept(m_Listener, nullptr, nullptr);
            if (connection < 0)
                continue;
            Answer(connection);
            close(connection);
        }
    }

    // Reads until the request is whole (or the peer or the server gives up).
    bool Receive(int connection, std::string& data, size_t wanted)
    {
        char buffer[16384];
        // SIZE_MAX stands for a length not yet known: the loop then ends at the blank line after
        // the head. Otherwise wanted is the total size of data, bytes already read included, so
        // nothing more is read when the body came along with the head.
        while (data.size() < wanted && !m_Stopping.load())
        {
            pollfd readable{connection, POLLIN, 0};
            if (poll(&readable, 1, 20) <= 0)
                continue;
            const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                return false;
            data.append(buffer, size_t(got));
            if (wanted == SIZE_MAX && data.find("\r\n\r\n") != std::string::npos)
                return true;
        }
        return data.size() >= wanted;
    }

    void Answer(int connection)
    {
        std::string data;
        if (!Receive(connection, data, SIZE_MAX))
            return;
        const size_t headEnd = data.find("\r\n\r\n");
        const std::string head = data.substr(0, headEnd);
        Request request;
        const size_t space = head.find(' ');
        const size_t secondSpace = head.find(' ', space + 1);
        request.Method = head.substr(0, space);
        // For "GET /a?b HTTP/1.1" the blanks are at 3 and 8, so the target is the 4 characters
        // from 4: "/a?b".
        request.Target = head.substr(space + 1, secondSpace - space - 1);
        size_t contentLength = 0;
        for (size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2))
        {
            // The head was cut before its blank line, so the last header has no line end: the
            // inner find gives npos, the length becomes huge and substr stops at the end of the
            // head.
            const std::string line = head.substr(at + 2, head.find("\r\n", at + 2) - at - 2);
            const std::string name = "content-length:";
            std::string lower = line.substr(0, name.size());
            for (char& c : lower)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            // Only the name was lowered, as header names ignore case. stoul skips the blank before
            // the number.
            if (lower == name)
                contentLength = std::stoul(line.substr(name.size()));
        }
        // A head of 100 bytes with a content length of 20 needs 124 bytes in all, the 4 being the
        // blank line's.
        if (!Receive(connection, data, headEnd + 4 + contentLength))
            return;
        request.Body = data.substr(headEnd + 4, contentLength);
        Handler handler;
        {
            std::lock_guard lock(m_Mutex);
            m_Requests.push_back(request);
            // The handler is copied and then called without the lock, so it may itself call
            // Requests() or SetHandler(). A swap during a call counts from the next request on.
            handler = m_Handler;
        }
        const Response response = handler ? handler(request) : Response{404, "", 0};
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(response.DelayMs);
        // Stopping cuts the delay short, and the answer is then sent at once.
        while (std::chrono::steady_clock::now() < until && !m_Stopping.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::string text = "HTTP/1.1 " + std::to_string(response.Status) +
                                 " Answer\r\nContent-Type: application/json\r\nContent-Length: " +
                                 std::to_string(response.Body.size()) + "\r\nConnection: close\r\n\r\n" +
                                 response.Body;
        size_t sent = 0;
        while (sent < text.size())
        {
            // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a client
            // that has gone into an error return instead of a SIGPIPE that would end the test
            // program.
            const ssize_t wrote = send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0)
                return;
            sent += size_t(wrote);
        }
    }

    Handler m_Handler;
    int m_Listener = -1;
    uint16_t m_Port = 0;
    std::atomic<bool> m_Stopping{false};
    mutable std::mutex m_Mutex;
    std::vector<Request> m_Requests;
    std::thread m_Thread;
};

} // namespace TestSupport
