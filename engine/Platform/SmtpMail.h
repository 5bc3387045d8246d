#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{

// Where mail goes out and as whom. These are deployment settings: none of them is built in, and
// without a host, an account, a password and both addresses no mail is sent at all.
struct SmtpSettings
{
    static constexpr int32_t DefaultPort = 587;

    std::string Host;
    int32_t Port = DefaultPort;
    std::string Account;
    // Never logged, never shown, never part of an error text.
    std::string Password;
    std::string From;
    std::string To;
    // STARTTLS is required before the login. Only a server on this machine (a loopback address or
    // "localhost") may be used without it, so the password never crosses a network in the clear.
    bool RequireTls = true;
    int32_t ConnectTimeoutSeconds = 15;
    int32_t TimeoutSeconds = 60;

    // Every value needed for a mail is set.
    bool IsComplete() const;

    // From the environment: MARIGOLD_SMTP_HOST, MARIGOLD_SMTP_ACCOUNT, MARIGOLD_SMTP_PASSWORD,
    // MARIGOLD_FEEDBACK_FROM and MARIGOLD_FEEDBACK_TO (unset ones stay empty); port 587, TLS
    // required.
    static SmtpSettings FromEnvironment();
};

// One plain-text mail.
struct MailMessage
{
    std::string Subject;
    // Lines separated by "\n" (or "\r\n"); sent as UTF-8, Base64 transfer-encoded, so that any
    // text (long lines, lines of a single dot) arrives unchanged.
    std::string Body;
};

struct SmtpResult
{
    bool Sent = false;
    // Why it was not sent; never holds the password.
    std::string Error;
};

// Sends mail over SMTP through libcurl: STARTTLS (required unless the server is on this machine),
// login with the account, one sender, one recipient. Blocks until the server took the mail or the
// attempt failed, so callers run it on a thread of their own. Safe from any thread.
class SmtpMailer
{
public:
    static SmtpResult Send(const SmtpSettings& settings, const MailMessage& message);

    // The message as handed to the server: headers, a blank line and the Base64 body, with CRLF
    // line ends. dateHeader is the value of the Date header.
    static std::string Compose(const SmtpSettings& settings, const MailMessage& message,
                               std::string_view dateHeader);
    // "Tue, 07 May 2024 19:19:19 +0000" for the current time.
    static std::string DateHeaderNow();
    // The body with every line end made CRLF.
    static std::string NormalizeLineEnds(std::string_view text);
    static std::string Base64Lines(std::string_view data, size_t lineLength = 76);

    // A mail address as this mailer accepts it: one "@", no blanks, control characters, angle
    // brackets, commas or quotes (nothing that could change the envelope or the headers).
    static bool IsPlainAddress(std::string_view address);
    // A host name or IP address that cannot change the URL built around it.
    static bool IsPlainHost(std::string_view host);
    // "localhost", 127.x.x.x or ::1.
    static bool IsLoopbackHost(std::string_view host);
};

} // namespace Engine
