/*
 * Turns mail settings and a message into one blocking SMTP upload. Send first refuses settings
 * that are incomplete, malformed or would put the login on a network without TLS, and only then
 * touches libcurl. Compose builds the complete text, with normalized line ends and a Base64 body,
 * before the transfer starts, and ReadUpload feeds it to libcurl from memory. The one state shared
 * between calls is libcurl's global setup, done once; handle, text and recipient list belong to a
 * single Send.
 */
#include "engine/Platform/SmtpMail.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <curl/curl.h>
#include <mutex>

namespace Engine
{
namespace
{

// libcurl needs its global setup before the first handle is made. With call_once, threads that
// send at the same moment wait until that setup has finished.
void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Environment(const char* name)
{
    // getenv gives null for an unset name, and a std::string must not be built from null. Unset
    // and empty therefore look alike, and IsComplete refuses both.
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

bool IsIpv6Text(std::string_view host)
{
    return host.find(':') != std::string_view::npos &&
           std::all_of(host.begin(), host.end(),
                       [](char c)
                       { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; });
}

// The message handed to libcurl piece by piece.
struct Upload
{
    // Borrowed, not owned: the string must stay alive and unchanged until the transfer ends.
    const std::string* text;
    size_t offset = 0;
};

// Called by libcurl whenever it has room for more. A 100-byte text and a 64-byte buffer give 64,
// then 36; a further call gives 0, which libcurl reads as the end of the data.
size_t ReadUpload(char* buffer, size_t size, size_t count, void* user)
{
    auto* upload = static_cast<Upload*>(user);
    const size_t room = size * count;
    const size_t left = upload->text->size() - upload->offset;
    const size_t taken = std::min(room, left);
    std::memcpy(buffer, upload->text->data() + upload->offset, taken);
    upload->offset += taken;
    return taken;
}

// Keeps what libcurl writes (server answers to commands) away from standard output.
size_t DiscardOutput(char*, size_t size, size_t count, void*)
{
    // Everything must be reported as consumed: libcurl takes a smaller count for a write error and
    // aborts the transfer.
    return size * count;
}

SmtpResult Failure(std::string error)
{
    return {false, std::move(error)};
}

} // namespace

// Tests presence and the port range only; the form of host and addresses is checked separately in
// Send.
bool SmtpSettings::IsComplete() const
{
    return !Host.empty() && !Account.empty() && !Password.empty() && !From.empty() && !To.empty() &&
           Port > 0 && Port <= 65535;
}

SmtpSettings SmtpSettings::FromEnvironment()
{
    SmtpSettings settings;
    settings.Host = Environment("MARIGOLD_SMTP_HOST");
    settings.Account = Environment("MARIGOLD_SMTP_ACCOUNT");
    settings.Password = Environment("MARIGOLD_SMTP_PASSWORD");
    settings.From = Environment("MARIGOLD_FEEDBACK_FROM");
    settings.To = Environment("MARIGOLD_FEEDBACK_TO");
    return settings;
}

bool SmtpMailer::IsPlainAddress(std::string_view address)
{
    if (address.empty() || address.size() > 254)
        return false;
    const size_t at = address.find('@');
    // Refuses "@host", "name@", text without "@" and text with two of them.
    if (at == 0 || at == std::string_view::npos || at + 1 == address.size() ||
        address.find('@', at + 1) != std::string_view::npos)
        return false;
    return std::none_of(address.begin(), address.end(),
                        [](char c)
                        {
                            // Without the cast, bytes from 0x80 up could be negative where char is
                            // signed and would count as control characters. CR and LF fall under
                            // the 0x20 limit, so an address cannot begin a new header line in
                            // Compose.
                            const auto u = static_cast<unsigned char>(c);
                            return u <= 0x20 || u == 0x7f || c == '<' || c == '>' || c == ',' || c == '"' ||
                                   c == '\\' || c == ';' || c == '(' || c == ')';
                        });
}

bool SmtpMailer::IsPlainHost(std::string_view host)
{
    if (host.empty() || host.size() > 253)
        return false;
    // Must come before the name test, which has no place for colons. "host:25" fails both: it has
    // letters that are not hex digits, and a colon.
    if (IsIpv6Text(host))
        return true;
    return host.front() != '-' && host.front() != '.' &&
           std::all_of(host.begin(), host.end(),
                       [](char c)
                       { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; });
}

// Compares text only and looks no name up, so another name that resolves to this machine is not
// accepted.
bool SmtpMailer::IsLoopbackHost(std::string_view host)
{
    if (host == "localhost" || host == "::1")
        return true;
    // The prefix alone is not enough: "127.0.0.1.example.com" has it too, and is refused below at
    // the part "example".
    if (!host.starts_with("127."))
        return false;
    // Four parts of one to three digits.
    int32_t parts = 0;
    size_t at = 0;
    while (at <= host.size())
    {
        const size_t dot = std::min(host.find('.', at), host.size());
        const std::string_view part = host.substr(at, dot - at);
        if (part.empty() || part.size() > 3 ||
            !std::all_of(part.begin(), part.end(),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            return false;
        ++parts;
        at = dot + 1;
    }
    return parts == 4;
}

std::string SmtpMailer::NormalizeLineEnds(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '\r')
        {
            // A CR always writes the full pair and swallows an LF right after it, so "a\r\nb"
            // keeps one break instead of gaining a second.
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        }
        else if (c == '\n')
            out += "\r\n";
        else
            out += c;
    }
    return out;
}

// Encodes everything first and then cuts it into lines, each ended by CRLF, the last one too. With
// the default length, 100 encoded characters become lines of 76 and 24; empty data gives empty
// text. lineLength must be at least 1, since the second loop advances by it.
std::string SmtpMailer::Base64Lines(std::string_view data, size_t lineLength)
{
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    encoded.reserve((data.size() + 2) / 3 * 4);
    for (size_t i = 0; i < data.size(); i += 3)
    {
        const uint32_t b0 = static_cast<unsigned char>(data[i]);
        const uint32_t b1 = i + 1 < data.size() ? static_cast<unsigned char>(data[i + 1]) : 0u;
        const uint32_t b2 = i + 2 < data.size() ? static_cast<unsigned char>(data[i + 2]) : 0u;
        // Three bytes form 24 bits, read as four 6-bit indexes. "Ma" gives 0x4D6100, so 19, 22, 4
        // and padding: "TWE=". Bytes past the end count as zero here and show up as "=" below.
        const uint32_t triple = (b0 << 16) | (b1 << 8) | b2;
        encoded += Alphabet[(triple >> 18) & 63];
        encoded += Alphabet[(triple >> 12) & 63];
        encoded += i + 1 < data.size() ? Alphabet[(triple >> 6) & 63] : '=';
        encoded += i + 2 < data.size() ? Alphabet[triple & 63] : '=';
    }
    std::string lines;
    lines.reserve(encoded.size() + encoded.size() / std::max<size_t>(lineLength, 1) * 2 + 2);
    for (size_t i = 0; i < encoded.size(); i += lineLength)
    {
        lines.append(encoded, i, lineLength);
        lines += "\r\n";
    }
    return lines;
}

std::string SmtpMailer::DateHeaderNow()
{
    // Mail headers need English names whatever the locale, which strftime would follow.
    static constexpr const char* Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // The reentrant form fills a local struct, so threads sending at once do not share a buffer.
    // UTC matches the fixed "+0000".
    gmtime_r(&now, &utc);
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", Days[utc.tm_wday % 7],
                  utc.tm_mday, Months[utc.tm_mon % 12], utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                  utc.tm_sec);
    return text;
}

// Puts the addresses in as they are; Send has checked them by then, and any other caller has to do
// the same.
std::string SmtpMailer::Compose(const SmtpSettings& settings, const MailMessage& message,
                                std::string_view dateHeader)
{
    // The subject goes into a header: a line break in it would start a header of its own.
    std::string subject = message.Subject;
    std::replace_if(
        subject.begin(), subject.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    std::string text;
    text += "Date: ";
    text += dateHeader;
    text += "\r\nFrom: <" + settings.From + ">\r\n";
    text += "To: <" + settings.To + ">\r\n";
    text += "Subject: " + subject + "\r\n";
    text += "MIME-Version: 1.0\r\n";
    text += "Content-Type: text/plain; charset=UTF-8\r\n";
    text += "Content-Transfer-Encoding: base64\r\n";
    // The empty line ends the headers; whatever follows is body.
    text += "\r\n";
    // Line ends must be normalized before encoding, because afterwards they are hidden inside the
    // Base64 text.
    text += Base64Lines(NormalizeLineEnds(message.Body));
    return text;
}

// The refusals come before any libcurl resource exists, so those returns have nothing to release.
SmtpResult SmtpMailer::Send(const SmtpSettings& settings, const MailMessage& message)
{
    if (!settings.IsComplete())
        return Failure("Mail is not configured");
    if (!IsPlainHost(settings.Host))
        return Failure("The mail server's host name is not valid");
    if (!IsPlainAddress(settings.From) || !IsPlainAddress(settings.To))
        return Failure("A mail address is not valid");
    if (!settings.RequireTls && !IsLoopbackHost(settings.Host))
        return Failure("A mail server on another machine must be reached with TLS");

    InitCurlOnce();
    CURL* curl = curl_easy_init();
    if (curl == nullptr)
        return Failure("The mail library could not start");

    const std::string host = IsIpv6Text(settings.Host) ? "[" + settings.Host + "]" : settings.Host;
    const std::string url = "smtp://" + host + ":" + std::to_string(settings.Port);
    const std::string from = "<" + settings.From + ">";
    const std::string to = "<" + settings.To + ">";
    const std::string text = Compose(settings, message, DateHeaderNow());
    Upload upload{&text};
    curl_slist* recipients = curl_slist_append(nullptr, to.c_str());

    // Keeps libcurl from using signals for timeouts, which would be unsound in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // CURLUSESSL_ALL fails the transfer when TLS cannot be had; CURLUSESSL_TRY carries on without
    // it, and the check above lets only loopback hosts get that far.
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     static_cast<long>(settings.RequireTls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_USERNAME, settings.Account.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.Password.c_str());
    // libcurl copies the string options, but not the recipient list or the upload object, so those
    // two must outlive the perform call.
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &ReadUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(text.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DiscardOutput);
    // Zero would not mean "at once": libcurl takes it as its default connect timeout, and for the
    // total time as no limit. Hence at least one second for both.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT,
                     static_cast<long>(std::max(settings.ConnectTimeoutSeconds, 1)));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(std::max(settings.TimeoutSeconds, 1)));
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);

    const CURLcode code = curl_easy_perform(curl);
    // The list may be freed only now that the transfer is over. Both releases come before the
    // result is looked at, so success and failure share them.
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK)
        return Failure(std::string("The mail was not sent: ") + curl_easy_strerror(code));
    return {true, {}};
}

} // namespace Engine
