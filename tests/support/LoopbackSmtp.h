/*
 * An acceptor thread takes connections and starts a session thread for each, which reads lines,
 * answers them and gathers a mail piece by piece. A finished mail is copied into a list that tests
 * read as a snapshot. One mutex guards the lists shared by the sessions, the acceptor and the
 * test, and also the release flag that a held mail waits for. Destruction has to wake and join
 * these threads in a fixed order: held session, acceptor, then the remaining sessions.
 */
#pragma once

// A small SMTP server for tests, on 127.0.0.1 only: it speaks enough of the protocol for one
// client to log in (AUTH PLAIN) and hand over mails, without TLS, and keeps what it received.
// Each connection is served on a thread of its own, so that a held mail does not stop the next.

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace TestSupport
{

class LoopbackSmtp
{
public:
    struct Mail
    {
        std::string MailFrom;            // the envelope sender, as in "MAIL FROM:<...>"
        std::vector<std::string> RcptTo; // the envelope recipients
        std::string AuthAccount;         // what the client logged in with
        std::string AuthPassword;
        std::string Data; // the message after the dot escapes were undone (CRLF)

        // The value of a header ("" when missing), without the blank after the colon.
        std::string Header(std::string_view name) const
        {
            // Walks the lines up to the first empty one, so text in the body is never taken for a
            // header. The first match wins, and the name is compared with its case.
            size_t at = 0;
            while (at < Data.size())
            {
                const size_t end = Data.find("\r\n", at);
                const std::string_view line(Data.data() + at,
                                            (end == std::string::npos ? Data.size() : end) - at);
                if (line.empty())
                    break;
                // The size test keeps line[name.size()] in range, and the colon stops "Content"
                // from matching "Content-Type:".
                if (line.size() > name.size() && line.substr(0, name.size()) == name &&
                    line[name.size()] == ':')
                {
                    std::string_view value = line.substr(name.size() + 1);
                    if (!value.empty() && value.front() == ' ')
                        value.remove_prefix(1);
                    return std::string(value);
                }
                at = end == std::string::npos ? Data.size() : end + 2;
            }
            return {};
        }

        // The body after the blank line, Base64-decoded when the mail says it is.
        std::string Body() const
        {
            // The search takes the first blank line, so later ones stay part of the body. A
            // message without one has an empty body.
            const size_t blank = Data.find("\r\n\r\n");
            const std::string raw = blank == std::string::npos ? std::string() : Data.substr(blank + 4);
            if (Header("Content-Transfer-Encoding") != "base64")
                return raw;
            return DecodeBase64(raw);
        }
    };

    struct Options
    {
        std::string Account = "feedback@example.org";
        std::string Password = "abcdefghijklmnop";
        // Offer STARTTLS in the greeting (and refuse it when asked, as there is no TLS here).
        bool OfferStartTls = false;
        // Holds the answer to the end of the data of the first mail until Release.
        bool HoldFirstMail = false;
    };

    LoopbackSmtp() : LoopbackSmtp(Options{}) {}
    explicit LoopbackSmtp(Options options) : m_Options(std::move(options))
    {
        m_Socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(m_Socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_Socket, 8);
        socklen_t length = sizeof address;
        ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        // Started last, once the socket listens and the port is known.
        m_Acceptor = std::thread([this] { Accept(); });
    }

    ~LoopbackSmtp()
    {
        // Frees a session waiting in Hold(), which could otherwise never be joined. The release is
        // permanent, so a mail that arrives later is not held either.
        Release();
        m_Stopping = true;
        ::shutdown(m_Socket, SHUT_RDWR);
        ::close(m_Socket);
        // Shutting the listener down makes the blocked accept fail, which ends the acceptor. After
        // this join no client or session can be added, so the lists below are complete.
        m_Acceptor.join();
        std::vector<std::thread> sessions;
        {
            std::lock_guard lock(m_Mutex);
            // Shutting a client down ends its blocking recv, so ReadLine returns nothing and Serve
            // leaves its loop.
            for (int client : m_Clients)
                ::shutdown(client, SHUT_RDWR);
            // The threads are moved out and joined without the lock, because each session takes
            // the mutex once more before it ends. Joining under the lock would deadlock.
            sessions.swap(m_Sessions);
        }
        for (std::thread& session : sessions)
            session.join();
    }

    LoopbackSmtp(const LoopbackSmtp&) = delete;
    LoopbackSmtp& operator=(const LoopbackSmtp&) = delete;

    int32_t Port() const { return m_Port; }

    // Lets a held mail be answered.
    void Release()
    {
        std::lock_guard lock(m_Mutex);
        // Never set back, so calling this before the first mail arrives means that mail does not
        // wait at all.
        m_Released = true;
        m_Changed.notify_all();
    }

    // Whether the first mail's data has arrived and is being held.
    bool Holding() const { return m_Holding.load(); }

    std::vector<Mail> Mails() const
    {
        // A held mail is not in this list yet: Serve adds it only after Hold() returns.
        std::lock_guard lock(m_Mutex);
        return m_Mails;
    }
    // Counts accepted connections, those already closed included.
    size_t Connections() const { return m_ConnectionCount.load(); }
    // Every line the clients sent, in order of arrival (the AUTH lines included).
    std::vector<std::string> Commands() const
    {
        std::lock_guard lock(m_Mutex);
        return m_Commands;
    }

    static std::string DecodeBase64(std::string_view text)
    {
        auto value = [](char c) -> int
        {
            if (c >= 'A' && c <= 'Z')
                return c - 'A';
            if (c >= 'a' && c <= 'z')
                return c - 'a' + 26;
            if (c >= '0' && c <= '9')
                return c - '0' + 52;
            if (c == '+')
                return 62;
            if (c == '/')
                return 63;
            return -1;
        };
        // Each character adds 6 bits and a byte is taken out as soon as 8 are there. "TWE=" brings
        // 19, 22 and 4: after 12 bits 77 ('M') comes out, then 97 ('a'), and the 2 bits left over
        // are dropped.
        std::string out;
        uint32_t buffer = 0;
        int bits = 0;
        for (char c : text)
        {
            const int v = value(c);
            // Line breaks and the '=' padding have no value and are skipped, so wrapped mail
            // bodies decode without being joined first.
            if (v < 0)
                continue;
            // Old bits run off the top of the buffer without harm, as at most the low 12 are still
            // needed.
            buffer = (buffer << 6) | static_cast<uint32_t>(v);
            bits += 6;
            if (bits >= 8)
            {
                bits -= 8;
                out += static_cast<char>((buffer >> bits) & 0xff);
            }
        }
        return out;
    }

private:
    void Accept()
    {
        while (!m_Stopping)
        {
            const int client = ::accept(m_Socket, nullptr, nullptr);
            if (client < 0)
                return;
            ++m_ConnectionCount;
            std::lock_guard lock(m_Mutex);
            m_Clients.push_back(client);
            // The descriptor is listed before its thread starts, and the lock is held over both
            // steps, so the session cannot remove its entry too early. Ended threads stay in the
            // list until the destructor joins them.
            m_Sessions.emplace_back([this, client] { Serve(client); });
        }
    }

    // The result is dropped on purpose: a client that has gone is noticed by the next ReadLine.
    // MSG_NOSIGNAL keeps such a send from raising SIGPIPE.
    static void Send(int client, std::string_view text)
    {
        (void)!::send(client, text.data(), text.size(), MSG_NOSIGNAL);
    }

    // The next line without its CRLF; nothing once the client is gone.
    static std::optional<std::string> ReadLine(int client, std::string& pending)
    {
        for (;;)
        {
            // One recv may bring several lines or part of one. What follows the first CRLF stays
            // in pending, so the caller must pass the same string for the whole connection:
            // "a\r\nb" returns "a" and keeps "b".
            const size_t end = pending.find("\r\n");
            if (end != std::string::npos)
            {
                std::string line = pending.substr(0, end);
                pending.erase(0, end + 2);
                return line;
            }
            char buffer[4096];
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                return std::nullopt;
            pending.append(buffer, static_cast<size_t>(got));
        }
    }

    static bool StartsWithCommand(const std::string& line, std::string_view command)
    {
        if (line.size() < command.size())
            return false;
        for (size_t i = 0; i < command.size(); ++i)
        {
            // Only the line is put in upper case, so the command must be given in upper case.
            // "mail from:<x>" then matches "MAIL FROM:".
            if (std::toupper(static_cast<unsigned char>(line[i])) != command[i])
                return false;
        }
        return true;
    }

    static std::string Between(const std::string& line, char open, char close)
    {
        // "MAIL FROM:<a@b>" has the marks at 10 and 14, which gives the 3 characters "a@b". The
        // closing mark is sought after the opening one, and if either is missing the result is
        // empty.
        const size_t a = line.find(open);
        const size_t b = line.find(close, a == std::string::npos ? 0 : a + 1);
        return a == std::string::npos || b == std::string::npos ? std::string()
                                                                : line.substr(a + 1, b - a - 1);
    }

    void Note(const std::string& line)
    {
        std::lock_guard lock(m_Mutex);
        m_Commands.push_back(line);
    }

    void Serve(int client)
    {
        std::string pending;
        // Lives as long as the connection, so one login serves several mails.
        Mail mail;
        bool loggedIn = false;
        Send(client, "220 127.0.0.1 ESMTP test responder\r\n");
        while (std::optional<std::string> line = ReadLine(client, pending))
        {
            Note(*line);
            if (StartsWithCommand(*line, "EHLO"))
            {
                // A dash after the code says that more lines follow; the last line of the reply
                // has a blank there.
                Send(client, "250-127.0.0.1\r\n");
                if (m_Options.OfferStartTls)
                    Send(client, "250-STARTTLS\r\n");
                Send(client, "250-AUTH PLAIN\r\n250 8BITMIME\r\n");
            }
            else if (StartsWithCommand(*line, "HELO"))
                Send(client, "250 127.0.0.1\r\n");
            else if (StartsWithCommand(*line, "STARTTLS"))
                Send(client, "454 4.7.0 TLS not available\r\n");
            else if (StartsWithCommand(*line, "AUTH PLAIN"))
            {
                // "AUTH PLAIN" and its blank take 11 characters. Credentials may follow on the
                // same line, or the client waits for the 334 and sends them on the next one.
                std::string credentials = line->size() > 11 ? line->substr(11) : std::string();
                if (credentials.empty())
                {
                    Send(client, "334 \r\n");
                    const std::optional<std::string> answer = ReadLine(client, pending);
                    if (!answer)
                        break;
                    Note(*answer);
                    credentials = *answer;
                }
                const std::string decoded = DecodeBase64(credentials);
                const size_t first = decoded.find('\0');
                // The decoded text is an identity, the account and the password, split by NULs.
                // With an empty identity, account "user" and password "pw", the NULs are at 0 and
                // 5. A missing first NUL is passed on as npos, since npos + 1 would wrap round to
                // 0.
                const size_t second = first == std::string::npos ? first : decoded.find('\0', first + 1);
                if (second != std::string::npos)
                {
                    mail.AuthAccount = decoded.substr(first + 1, second - first - 1);
                    mail.AuthPassword = decoded.substr(second + 1);
                }
                loggedIn = mail.AuthAccount == m_Options.Account && mail.AuthPassword == m_Options.Password;
                Send(client, loggedIn ? "235 2.7.0 Authentication successful\r\n"
                                      : "535 5.7.8 Authentication credentials invalid\r\n");
            }
            else if (StartsWithCommand(*line, "MAIL FROM:"))
            {
                if (!loggedIn)
                {
                    Send(client, "530 5.7.0 Authentication required\r\n");
                    // The connection stays open, so the client can still log in and try again.
                    continue;
                }
                mail.MailFrom = Between(*line, '<', '>');
                Send(client, "250 2.1.0 Ok\r\n");
            }
            else if (StartsWithCommand(*line, "RCPT TO:"))
            {
                mail.RcptTo.push_back(Between(*line, '<', '>'));
                Send(client, "250 2.1.5 Ok\r\n");
            }
            else if (StartsWithCommand(*line, "DATA"))
            {
                Send(client, "354 End data with <CR><LF>.<CR><LF>\r\n");
                std::string data;
                bool ended = false;
                while (std::optional<std::string> dataLine = ReadLine(client, pending))
                {
                    if (*dataLine == ".")
                    {
                        ended = true;
                        break;
                    }
                    // A client doubles a dot that starts a line, so that no text line looks like
                    // the end mark: "..x" becomes ".x" again.
                    data += dataLine->starts_with(".") ? dataLine->substr(1) : *dataLine;
                    // ReadLine took the CRLF off; Header() and Body() rely on finding it.
                    data += "\r\n";
                }
                // The client left before the end mark, so the unfinished mail is not recorded.
                if (!ended)
                    break;
                mail.Data = std::move(data);
                // Called without the mutex, which Hold() takes itself. The mail is then stored
                // before the 250 goes out, so a client that has seen the answer finds its mail in
                // Mails().
                Hold();
                {
                    std::lock_guard lock(m_Mutex);
                    m_Mails.push_back(mail);
                }
                Send(client, "250 2.0.0 Ok: queued\r\n");
                // Clears recipients and data for the next mail but keeps the login. The values
                // follow the order of Mail's fields.
                mail = Mail{mail.MailFrom, {}, mail.AuthAccount, mail.AuthPassword, {}};
            }
            else if (StartsWithCommand(*line, "RSET") || StartsWithCommand(*line, "NOOP"))
                Send(client, "250 2.0.0 Ok\r\n");
            else if (StartsWithCommand(*line, "QUIT"))
            {
                Send(client, "221 2.0.0 Bye\r\n");
                break;
            }
            else
                Send(client, "502 5.5.2 Command not recognized\r\n");
        }
        {
            std::lock_guard lock(m_Mutex);
            // Removed before the close: afterwards the system may reuse the number, and the
            // destructor would shut down a stranger's descriptor.
            std::erase(m_Clients, client);
        }
        ::close(client);
    }

    // The first mail waits here while the options hold it.
    void Hold()
    {
        // The exchange lets just one mail through to the wait, whichever connection brings it
        // first.
        if (!m_Options.HoldFirstMail || m_HeldOnce.exchange(true))
            return;
        m_Holding = true;
        std::unique_lock lock(m_Mutex);
        // Waiting gives the mutex up, so other sessions and the test's queries go on meanwhile.
        m_Changed.wait(lock, [this] { return m_Released || m_Stopping.load(); });
        m_Holding = false;
    }

    // Constant after construction, so the sessions read it without the lock.
    const Options m_Options;
    int m_Socket = -1;
    int32_t m_Port = 0;
    std::atomic<bool> m_Stopping{false};
    std::atomic<bool> m_HeldOnce{false};
    std::atomic<bool> m_Holding{false};
    std::atomic<size_t> m_ConnectionCount{0};
    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_Released = false;
    std::vector<int> m_Clients;
    std::vector<std::thread> m_Sessions;
    std::vector<Mail> m_Mails;
    std::vector<std::string> m_Commands;
    std::thread m_Acceptor;
};

} // namespace TestSupport
