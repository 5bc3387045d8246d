#pragma once

#include "engine/Platform/SmtpMail.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Ostrel::Plugin
{

// Mails the player's feedback, with the device model and the packed player data, to the makers.
// Each mail goes out on a thread of its own, so sending never blocks the frame loop; the caller
// polls the result it got at once. The server, the account, its password and both addresses are
// deployment settings (Configure; by default from the environment, see SmtpSettings): empty ones
// disable the mail, which then fails at once without a thread. The password is never logged.
class MailClient
{
public:
    // The fixed subject (it ends with a blank).
    static constexpr std::string_view SUBJECT = "Feedback from client ";

    // Shared by the main thread and the mail thread. Status is published before InProgress is
    // cleared, so a reader who sees InProgress false also sees the final Status.
    struct Result
    {
        std::atomic<bool> InProgress{true};
        // True once the server took the mail.
        std::atomic<bool> Status{false};
    };

    // Builds the mail's body and starts its thread; returns the result at once. The thread gets
    // its own copy of the body and of the settings, so a later send cannot change this one.
    static std::shared_ptr<Result> SendFeedback(std::string_view body, std::string_view userData);
    // The mail thread's work: sends the mail; any failure of any kind ends with Status false.
    static void SendFeedbackWithResult_Async(const std::shared_ptr<Result>& result,
                                             const Engine::SmtpSettings& settings,
                                             const std::string& mailBody);
    // Builds and sends the mail synchronously; true when the server took it.
    static bool SendFeedback_Async(const Engine::SmtpSettings& settings, const std::string& mailBody);

    // "UserID:      <id>\nDevice:      <model> \n\n\nFeedback:      <text>\n\n\nUserData:      <data>\n"
    static std::string BuildBody(std::string_view userID, std::string_view deviceModel,
                                 std::string_view feedback, std::string_view userData);

    // The deployment settings (read from the environment on first use unless configured).
    static void Configure(Engine::SmtpSettings settings);
    static Engine::SmtpSettings Settings();
    static bool IsConfigured() { return Settings().IsComplete(); }
    // The player's user id for the body (the save root's; "" without one). Main thread.
    static void SetUserIDProvider(std::function<std::string()> provider);

    // Mail threads still running.
    static int32_t RunningMails() { return m_Running.load(); }
    // Waits until no mail thread runs, at most timeout; false on time-out (tests and quit).
    static bool WaitForMails(std::chrono::milliseconds timeout);

    // The environment's settings again and no user id provider (between tests); running mail
    // threads are not stopped.
    static void Reset();

private:
    static inline std::atomic<int32_t> m_Running{0};
};

} // namespace Ostrel::Plugin
