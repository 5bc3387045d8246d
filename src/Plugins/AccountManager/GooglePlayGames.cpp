/*
 * Wraps the Play Games client for sign-in and for the server auth code that the cloud account's
 * credential is built from. SignIn and RefreshServerAuthCode start a request, then wait a limited
 * time on a flag shared with its callback. Canceled sign-ins are counted in the preferences, and
 * that count decides whether a sign-in at start is allowed.
 */
#include "Plugins/AccountManager/GooglePlayGames.h"

#include "Utils/WaitFor.h"

#include "engine/Core/Prefs.h"
#include "engine/Platform/GamesClient.h"

#include <memory>
#include <utility>

namespace Quillon::Plugins
{

// A missing key reads as 0, so a new player may sign in. Each cancel adds one, a success removes
// the key, and other results leave the count alone.
bool GooglePlayGames::CanSignInAtStart()
{
    return Engine::Prefs::GetInt(FREE_ATTEMPTS_KEY, 0) < MAX_FREE_ATTEMPTS;
}

// A code from the last successful refresh wins over the client's own. Reading does not consume it;
// it stays until another refresh or Reset.
std::string GooglePlayGames::GetServerAuthCode()
{
    if (AuthCode)
        return *AuthCode;
    return Engine::GamesClient::Instance()->ServerAuthCode();
}

std::string GooglePlayGames::GetUserID()
{
    const std::shared_ptr<Engine::IGamesClient> client = Engine::GamesClient::Instance();
    return client->IsAuthenticated() ? client->UserId() : std::string();
}

bool GooglePlayGames::DebugLogEnabled()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

Engine::Routine GooglePlayGames::Initialize()
{
    Engine::GamesClientConfig config;
    config.RequestIdToken = true;
    config.RequestEmail = true;
    config.RequestServerAuthCode = true;
    config.ForceRefreshServerAuthCode = false;
    config.EnableDebugLog = DebugLogEnabled();
    Engine::GamesClient::Instance()->Initialize(config);
    co_return;
}

Engine::Routine GooglePlayGames::SignIn(bool silent)
{
    // Shared because the callback may come after the timeout, when this routine no longer exists.
    auto inProgress = std::make_shared<bool>(true);
    const uint64_t generation = m_Generation;
    Engine::GamesClient::Instance()->Authenticate(
        silent,
        [inProgress, generation](Engine::SignInStatus status)
        {
            *inProgress = false;
            // The flag is cleared before this check, so a waiting routine ends even after a Reset,
            // while the stored count stays unchanged.
            if (generation != m_Generation)
                return;
            if (status == Engine::SignInStatus::Canceled)
            {
                Engine::Prefs::SetInt(FREE_ATTEMPTS_KEY, Engine::Prefs::GetInt(FREE_ATTEMPTS_KEY, 0) + 1);
                Engine::Prefs::Save();
            }
            else if (status == Engine::SignInStatus::Success)
            {
                Engine::Prefs::DeleteKey(FREE_ATTEMPTS_KEY);
                Engine::Prefs::Save();
            }
        });
    Engine::Routine wait =
        Ostrel::Shared::WaitFor::While([inProgress] { return *inProgress; }, SIGN_IN_TIMEOUT, POLL_STEP);
    co_yield std::move(wait);
}

Engine::Routine GooglePlayGames::RefreshServerAuthCode()
{
    auto inProgress = std::make_shared<bool>(true);
    const uint64_t generation = m_Generation;
    Engine::GamesClient::Instance()->RequestServerAuthCode(false,
                                                           [inProgress, generation](std::string code)
                                                           {
                                                               *inProgress = false;
                                                               if (generation != m_Generation)
                                                                   return;
                                                               // An empty answer drops the older code, so
                                                               // GetServerAuthCode goes back to asking the client.
                                                               if (code.empty())
                                                                   AuthCode.reset();
                                                               else
                                                                   AuthCode = std::move(code);
                                                           });
    Engine::Routine wait =
        Ostrel::Shared::WaitFor::While([inProgress] { return *inProgress; }, AUTH_CODE_TIMEOUT, POLL_STEP);
    co_yield std::move(wait);
}

Engine::Routine GooglePlayGames::SignOut()
{
    Engine::GamesClient::Instance()->SignOut();
    co_return;
}

void GooglePlayGames::Reset()
{
    AuthCode.reset();
    // Callbacks still on their way now touch neither the code nor the preferences.
    ++m_Generation;
}

} // namespace Quillon::Plugins
