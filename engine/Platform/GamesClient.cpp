#include "engine/Platform/GamesClient.h"

#include "engine/Core/Debug.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Platform/RandomText.h"
#include "engine/Platform/ServiceSlot.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>
#include <utility>

namespace Engine
{
namespace
{

struct CodeBook
{
    std::mutex Mutex;
    std::map<std::string, std::string, std::less<>> PlayerByCode;
};

CodeBook& Codes()
{
    static auto* book = new CodeBook;
    return *book;
}

bool IsPlainId(std::string_view id)
{
    return !id.empty() && id.size() <= 64 &&
           std::all_of(id.begin(), id.end(),
                       [](char c)
                       { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; });
}

ServiceSlot<IGamesClient>& TheSlot()
{
    static auto* slot = new ServiceSlot<IGamesClient>(
        [] { return std::make_shared<DesktopGamesClient>(DesktopGamesClient::OptionsFromEnvironment()); });
    return *slot;
}

template <class Handler, class Value>
void AnswerNextFrame(Handler handler, Value value)
{
    MainThreadQueue::Post(
        [handler = std::move(handler), value = std::move(value)]
        {
            if (handler)
                handler(value);
        });
}

} // namespace

const char* ToString(SignInStatus status)
{
    switch (status)
    {
    case SignInStatus::Success:
        return "Success";
    case SignInStatus::Canceled:
        return "Canceled";
    case SignInStatus::Failed:
        return "Failed";
    }
    return "Unknown";
}

std::string ServerAuthCodes::Issue(std::string_view playerId)
{
    std::string code = "4/" + RandomText::Make(40);
    CodeBook& book = Codes();
    std::lock_guard lock(book.Mutex);
    book.PlayerByCode[code] = std::string(playerId);
    return code;
}

std::optional<std::string> ServerAuthCodes::Redeem(std::string_view code)
{
    CodeBook& book = Codes();
    std::lock_guard lock(book.Mutex);
    const auto found = book.PlayerByCode.find(code);
    if (found == book.PlayerByCode.end())
        return std::nullopt;
    std::string player = std::move(found->second);
    book.PlayerByCode.erase(found);
    return player;
}

void ServerAuthCodes::Reset()
{
    CodeBook& book = Codes();
    std::lock_guard lock(book.Mutex);
    book.PlayerByCode.clear();
}

DesktopGamesClient::DesktopGamesClient(Options options) : m_Options(std::move(options)) {}

void DesktopGamesClient::Initialize(const GamesClientConfig& config)
{
    m_Config = config;
    m_Initialized = true;
    DebugLog("GamesClient: initialized; the games platform is not available on this desktop");
}

void DesktopGamesClient::Authenticate(bool silent, std::function<void(SignInStatus)> onAnswer)
{
    SignInStatus status = SignInStatus::Failed;
    if (!silent && m_Options.Answer == PromptAnswer::Canceled)
        status = SignInStatus::Canceled;
    else if (!silent && m_Options.Answer == PromptAnswer::Success)
        status = SignInStatus::Success;
    if (status == SignInStatus::Success)
    {
        m_Authenticated = true;
        m_IdToken = m_Config.RequestIdToken ? RandomText::Make(48) : std::string();
        m_ServerAuthCode = m_Config.RequestServerAuthCode ? ServerAuthCodes::Issue(m_Options.PlayerId) : "";
    }
    DebugLog(std::string("GamesClient: ") + (silent ? "silent" : "prompted") + " sign-in answered " +
             ToString(status));
    AnswerNextFrame(std::move(onAnswer), status);
}

std::string DesktopGamesClient::Email() const
{
    return m_Authenticated && m_Config.RequestEmail ? m_Options.PlayerId + "@players.invalid" : std::string();
}

void DesktopGamesClient::RequestServerAuthCode(bool, std::function<void(std::string)> onCode)
{
    std::string code;
    if (m_Authenticated)
    {
        code = ServerAuthCodes::Issue(m_Options.PlayerId);
        m_ServerAuthCode = code;
    }
    DebugLog(code.empty() ? "GamesClient: no server auth code while not signed in"
                          : "GamesClient: a new server auth code was issued");
    AnswerNextFrame(std::move(onCode), std::move(code));
}

void DesktopGamesClient::SignOut()
{
    m_Authenticated = false;
    m_IdToken.clear();
    m_ServerAuthCode.clear();
    DebugLog("GamesClient: signed out");
}

void DesktopGamesClient::DebugLog(std::string_view line) const
{
    if (m_Config.EnableDebugLog)
        Debug::Log(line);
}

DesktopGamesClient::Options DesktopGamesClient::OptionsFromEnvironment()
{
    Options options;
    const char* answer = std::getenv("MARIGOLD_PLAY_GAMES");
    const std::string_view text = answer != nullptr ? answer : "";
    if (text == "cancel")
        options.Answer = PromptAnswer::Canceled;
    else if (text == "success")
        options.Answer = PromptAnswer::Success;
    const char* player = std::getenv("MARIGOLD_PLAY_GAMES_PLAYER");
    if (player != nullptr && IsPlainId(player))
        options.PlayerId = player;
    return options;
}

std::shared_ptr<IGamesClient> GamesClient::Instance()
{
    return TheSlot().Get();
}

void GamesClient::Install(std::shared_ptr<IGamesClient> client)
{
    TheSlot().Install(std::move(client));
}

void GamesClient::Reset()
{
    TheSlot().Reset();
    ServerAuthCodes::Reset();
}

} // namespace Engine
