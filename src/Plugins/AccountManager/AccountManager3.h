#pragma once

#include "engine/Core/Routine.h"
#include "engine/Platform/AuthService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quillon::Plugins
{

// The player's account in the cloud authentication service, and every account operation. The
// signed-in account's id is the player's user id everywhere (cloud records, the save header,
// analytics). Operations are routines that end after the service's answer or a bounded wait and
// yield no result: callers read the properties afterwards. The held account changes only through
// the service's state reports, never by the operations themselves. Main thread only.
class AccountManager3
{
public:
    // How long each operation waits for its answer, and how often it looks.
    static constexpr float OPERATION_TIMEOUT = 5.0f;
    static constexpr float POLL_STEP = 0.1f;

    static bool IsInitialized() { return m_Initialized; }
    static bool IsUserSigned() { return m_AuthUser != nullptr; }
    // True while nobody is signed in.
    static bool IsUserAnonymous();
    static std::string GooglePlayUserID();
    static bool IsUserGooglePlay() { return !GooglePlayUserID().empty(); }
    static const std::string& UserID() { return m_AuthUserID; }
    // "none" while nobody is signed in.
    static std::string ProviderID();
    // The service's current account, read live; none without a service or an account.
    static std::optional<std::string> InternalUserId();
    // The id at that provider of the held account; "" without an account, provider or entry.
    static std::string GetProviderUserId(std::string_view providerId);
    // One sign-in, link or unlink request waits for its answer.
    static bool IsAuthOpInProgress() { return ms_AuthOpInProgress != 0; }

    static Engine::Routine Initialize(float maxWaitTime);
    static Engine::Routine SignIn_Anonymous();
    static Engine::Routine SignIn_GooglePlayGames();
    static Engine::Routine Link_GooglePlayGames();
    static Engine::Routine Unlink_GooglePlayGames();
    static Engine::Routine SignOut();
    // Calls back with the user id and a fresh id token, or not at all.
    using TokenCallback = std::function<void(const std::string& userId, const std::string& token)>;
    static Engine::Routine GetUserWithAuthToken(TokenCallback callback);
    // At application quit.
    static void OnDestroy();

    // The result test of the sign-in, link and unlink answers; a request that returns a user
    // fails without one.
    static bool IsResultSuccesfull(const Engine::AuthUserTask* task, std::string_view operation);

    // Not initialised, no service (between tests); answers still on their way are ignored.
    static void Reset();

private:
    static void AuthStateChanged();
    // The shared body of the sign-in, link and unlink routines after their preconditions: the
    // request, the wait for its answer, and for a sign-in the wait for the state report.
    static Engine::Routine AwaitUserRequest(std::string operation,
                                            std::function<std::shared_ptr<Engine::AuthUserTask>()> request,
                                            bool signIn);
    static void LogDone(std::string_view operation, bool value);

    static inline std::shared_ptr<Engine::IAuthService> m_Auth;
    static inline std::shared_ptr<Engine::AuthUser> m_AuthUser;
    static inline bool m_Initialized = false;
    static inline std::string m_AuthUserID;
    // The number of the request waiting for its answer, 0 for none: an answer clears it only while
    // it is still its own.
    static inline uint64_t ms_AuthOpInProgress = 0;
    static inline uint64_t m_LastOperation = 0;
    static inline int32_t m_StateHandle = 0;
    static inline uint64_t m_Generation = 0;
};

} // namespace Quillon::Plugins
