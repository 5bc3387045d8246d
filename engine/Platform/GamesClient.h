#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

// How a sign-in of the games platform ended: success, the player cancelled the prompt, or any
// other failure (no network, an internal or developer error, not available on this device).
enum class SignInStatus
{
    Success,
    Canceled,
    Failed,
};

const char* ToString(SignInStatus status);

// What the game asks of the games client when it initialises it.
struct GamesClientConfig
{
    bool RequestIdToken = false;
    bool RequestEmail = false;
    bool RequestServerAuthCode = false;
    bool ForceRefreshServerAuthCode = false;
    // The client's own log lines; they never carry a token or a code.
    bool EnableDebugLog = false;
};

// The games platform's sign-in client. Answers come on the main thread, in a later frame.
class IGamesClient
{
public:
    virtual ~IGamesClient() = default;

    virtual void Initialize(const GamesClientConfig& config) = 0;
    // Signs the player in: silent never shows a prompt.
    virtual void Authenticate(bool silent, std::function<void(SignInStatus)> onAnswer) = 0;
    virtual bool IsAuthenticated() const = 0;
    // The player's id, name and e-mail address, "" while not authenticated.
    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;
    virtual std::string Email() const = 0;
    virtual std::string IdToken() const = 0;
    // The current server auth code ("" for none).
    virtual std::string ServerAuthCode() const = 0;
    // Asks for another server auth code; the answer is "" when none can be had.
    virtual void RequestServerAuthCode(bool forceRefresh, std::function<void(std::string)> onCode) = 0;
    virtual void SignOut() = 0;
};

// The server side of server auth codes on this desktop: the desktop client issues a code for its
// player, and the authentication service redeems it once for the player's id.
class ServerAuthCodes
{
public:
    static std::string Issue(std::string_view playerId);
    // The player of a code issued and not redeemed yet.
    static std::optional<std::string> Redeem(std::string_view code);
    static void Reset();
};

// The desktop has no games platform: a silent sign-in fails as not available, and the prompt
// answers as configured, by default also as not available, so the game goes on without it. A
// configured success signs in the configured player and issues a server auth code for it.
class DesktopGamesClient final : public IGamesClient
{
public:
    enum class PromptAnswer
    {
        NotAvailable,
        Canceled,
        Success,
    };

    struct Options
    {
        PromptAnswer Answer = PromptAnswer::NotAvailable;
        std::string PlayerId = "g0000000000000000001";
        std::string PlayerName = "Desktop Player";
    };

    explicit DesktopGamesClient(Options options);

    void Initialize(const GamesClientConfig& config) override;
    void Authenticate(bool silent, std::function<void(SignInStatus)> onAnswer) override;
    bool IsAuthenticated() const override { return m_Authenticated; }
    std::string UserId() const override { return m_Authenticated ? m_Options.PlayerId : std::string(); }
    std::string UserName() const override { return m_Authenticated ? m_Options.PlayerName : std::string(); }
    std::string Email() const override;
    std::string IdToken() const override { return m_IdToken; }
    std::string ServerAuthCode() const override { return m_ServerAuthCode; }
    void RequestServerAuthCode(bool forceRefresh, std::function<void(std::string)> onCode) override;
    void SignOut() override;

    // The prompt's answer named by the environment variable MARIGOLD_PLAY_GAMES ("cancel",
    // "success"; anything else: not available) and the player named by MARIGOLD_PLAY_GAMES_PLAYER
    // (letters, digits, '-' and '_', at most 64; else the default).
    static Options OptionsFromEnvironment();

private:
    void DebugLog(std::string_view line) const;

    Options m_Options;
    GamesClientConfig m_Config;
    bool m_Initialized = false;
    bool m_Authenticated = false;
    std::string m_IdToken;
    std::string m_ServerAuthCode;
};

// The installed games client; without one, a DesktopGamesClient with the environment's options.
// Main thread.
class GamesClient
{
public:
    static std::shared_ptr<IGamesClient> Instance();
    static void Install(std::shared_ptr<IGamesClient> client);
    // Also forgets the issued codes.
    static void Reset();
};

} // namespace Engine
