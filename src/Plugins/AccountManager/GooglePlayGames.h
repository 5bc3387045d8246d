#pragma once

#include "engine/Core/Routine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillon::Plugins
{

// The games platform's sign-in client, as the start-up and the account manager use it: its
// configuration, silent or prompted sign-in, the server auth code the account manager turns into
// a credential, and a limit on how often the start-up prompts a player who keeps cancelling.
// Main thread only; the client answers on the main thread. The auth code is never logged.
class GooglePlayGames
{
public:
    // Device preference: the prompted sign-ins the player has cancelled.
    static constexpr std::string_view FREE_ATTEMPTS_KEY = "GooglePlayGames.SignInAtStart.FreeAttempts";
    static constexpr int32_t MAX_FREE_ATTEMPTS = 3;
    static constexpr float SIGN_IN_TIMEOUT = 200.0f;
    static constexpr float AUTH_CODE_TIMEOUT = 5.0f;
    static constexpr float POLL_STEP = 0.1f;

    // A server auth code obtained by RefreshServerAuthCode; none when that request gave none.
    static inline std::optional<std::string> AuthCode;

    // Fewer than MAX_FREE_ATTEMPTS cancelled prompts on this device.
    static bool CanSignInAtStart();
    // AuthCode when held, else the client's current code.
    static std::string GetServerAuthCode();
    // The player's id while the client is signed in, else "".
    static std::string GetUserID();
    // The client's own log lines are on in debug builds only.
    static bool DebugLogEnabled();

    static Engine::Routine Initialize();
    static Engine::Routine SignIn(bool silent);
    static Engine::Routine RefreshServerAuthCode();
    static Engine::Routine SignOut();

    // No code held (between tests); answers still on their way are ignored.
    static void Reset();

private:
    static inline uint64_t m_Generation = 0;
};

} // namespace Quillon::Plugins
