/*
 * Builds a feedback mail on the calling thread and sends it on a detached one, while the caller
 * polls a shared Result. SendFeedback gathers the user id, device model and settings, then hands
 * copies to the thread, which sends through SendFeedback_Async and publishes the outcome. The
 * settings and the user id provider sit in one mutex-guarded Config. An atomic count of running
 * threads lets WaitForMails wait for them, since detached threads cannot be joined.
 */
#include "Plugins/Mail/MailClient.h"

#include "engine/Core/Debug.h"
#include "engine/Core/Device.h"

#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace Ostrel::Plugin
{
namespace
{
struct Config
{
    std::mutex Mutex;
    std::optional<Engine::SmtpSettings> Settings;
    std::function<std::string()> UserID;
};

Config& TheConfig()
{
    // Allocated once and never deleted, so the mutex stays valid even for calls made while static
    // objects are being destroyed at exit.
    static auto* config = new Config();
    return *config;
}
} // namespace

std::string MailClient::BuildBody(std::string_view userID, std::string_view deviceModel,
                                  std::string_view feedback, std::string_view userData)
{
    std::string body;
    body.reserve(64 + userID.size() + deviceModel.size() + feedback.size() + userData.size());
    body += "UserID:      ";
    body += userID;
    body += "\nDevice:      ";
    body += deviceModel;
    body += " \n\n\nFeedback:      ";
    body += feedback;
    body += "\n\n\nUserData:      ";
    body += userData;
    body += "\n";
    return body;
}

void MailClient::Configure(Engine::SmtpSettings settings)
{
    Config& config = TheConfig();
    std::lock_guard lock(config.Mutex);
    config.Settings = std::move(settings);
}

Engine::SmtpSettings MailClient::Settings()
{
    Config& config = TheConfig();
    std::lock_guard lock(config.Mutex);
    // The environment is read once and kept, so a later change to it shows only after Reset. The
    // caller gets a copy and can use it without the lock.
    if (!config.Settings)
        config.Settings = Engine::SmtpSettings::FromEnvironment();
    return *config.Settings;
}

void MailClient::SetUserIDProvider(std::function<std::string()> provider)
{
    Config& config = TheConfig();
    std::lock_guard lock(config.Mutex);
    config.UserID = std::move(provider);
}

std::shared_ptr<MailClient::Result> MailClient::SendFeedback(std::string_view body, std::string_view userData)
{
    std::function<std::string()> userID;
    {
        Config& config = TheConfig();
        std::lock_guard lock(config.Mutex);
        // Copied under the lock but called after its release: the mutex is not recursive, so a
        // provider that called back into MailClient would otherwise deadlock.
        userID = config.UserID;
    }
    std::string mailBody =
        BuildBody(userID ? userID() : std::string(), Engine::Device::Model(), body, userData);
    auto result = std::make_shared<Result>();
    Engine::SmtpSettings settings = Settings();
    if (!settings.IsComplete())
    {
        Engine::Debug::LogWarning("Feedback mail is not configured: nothing was sent");
        // A new Result starts with InProgress true, so this early exit has to clear it or a
        // polling caller would wait forever.
        result->Status.store(false);
        result->InProgress.store(false);
        return result;
    }
    // Counted before the thread exists, so a WaitForMails called right after this method cannot
    // miss the mail. The thread takes the count back when it ends, the catch below when it never
    // started.
    ++m_Running;
    try
    {
        std::thread(
            [result, settings = std::move(settings), mailBody = std::move(mailBody)]
            {
                SendFeedbackWithResult_Async(result, settings, mailBody);
                --m_Running;
            })
            .detach();
    }
    catch (const std::exception& exception)
    {
        --m_Running;
        Engine::Debug::LogError(std::string("Feedback mail thread could not start: ") + exception.what());
        result->Status.store(false);
        result->InProgress.store(false);
    }
    return result;
}

// Catches everything because an exception that leaves a thread's function ends the whole program.
void MailClient::SendFeedbackWithResult_Async(const std::shared_ptr<Result>& result,
                                              const Engine::SmtpSettings& settings,
                                              const std::string& mailBody)
{
    result->InProgress.store(true);
    bool sent = false;
    try
    {
        sent = SendFeedback_Async(settings, mailBody);
    }
    catch (const std::exception& exception)
    {
        Engine::Debug::LogWarning(std::string("Feedback mail failed: ") + exception.what());
    }
    catch (...)
    {
        Engine::Debug::LogWarning("Feedback mail failed");
    }
    // With these two stores swapped, a poller could see InProgress false and still read the
    // initial false Status of a mail that was sent.
    result->Status.store(sent);
    result->InProgress.store(false);
}

bool MailClient::SendFeedback_Async(const Engine::SmtpSettings& settings, const std::string& mailBody)
{
    const Engine::SmtpResult sent = Engine::SmtpMailer::Send(settings, {std::string(SUBJECT), mailBody});
    if (!sent.Sent)
        Engine::Debug::LogWarning("Feedback mail failed: " + sent.Error);
    return sent.Sent;
}

bool MailClient::WaitForMails(std::chrono::milliseconds timeout)
{
    // Uses the steady clock, so a change of the system time neither shortens nor stretches the
    // wait. The count is tested before the deadline: a timeout of 0 gives true when nothing runs
    // and false otherwise.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (m_Running.load() > 0)
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void MailClient::Reset()
{
    Config& config = TheConfig();
    std::lock_guard lock(config.Mutex);
    config.Settings.reset();
    config.UserID = nullptr;
}

} // namespace Ostrel::Plugin
