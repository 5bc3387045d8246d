#pragma once

#include "engine/Platform/AsyncTask.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// One sign-in method attached to an account: the provider and the account's id there.
struct AuthProviderEntry
{
    std::string ProviderId;
    std::string UserId;

    friend bool operator==(const AuthProviderEntry&, const AuthProviderEntry&) = default;
};

// An account of the authentication service. One object stands for the signed-in account for as
// long as it stays signed in; linking and unlinking change its entries in place. Safe to read from
// any thread.
class AuthUser
{
public:
    static constexpr std::string_view ServiceProviderId = "firebase";

    AuthUser(std::string userId, bool anonymous, std::vector<AuthProviderEntry> providers);

    const std::string& UserId() const { return m_UserId; }
    bool IsAnonymous() const;
    // The authentication service's own provider id.
    std::string ProviderId() const { return std::string(ServiceProviderId); }
    std::vector<AuthProviderEntry> ProviderData() const;

    // The service's side.
    void SetAnonymous(bool anonymous);
    void SetProviderData(std::vector<AuthProviderEntry> providers);

private:
    const std::string m_UserId;
    mutable std::mutex m_Mutex;
    bool m_Anonymous;
    std::vector<AuthProviderEntry> m_Providers;
};

// A proof of identity at another provider, handed to sign-in or link. The secret (a server auth
// code) is never written to a log.
struct AuthCredential
{
    std::string ProviderId;
    std::string Secret;
};

// The games platform as a sign-in provider.
struct PlayGamesAuthProvider
{
    static constexpr std::string_view ProviderId = "playgames.google.com";
    static AuthCredential GetCredential(std::string serverAuthCode)
    {
        return AuthCredential{std::string(ProviderId), std::move(serverAuthCode)};
    }
};

using AuthUserTask = AsyncTask<std::shared_ptr<AuthUser>>;

// The cloud authentication service. Its answers (tasks and state reports) come on the main
// thread, in a later frame than the request.
class IAuthService
{
public:
    virtual ~IAuthService() = default;

    // The signed-in account, or nullptr. Any thread.
    virtual std::shared_ptr<AuthUser> CurrentUser() const = 0;

    // The handler runs on the main thread after every change of the signed-in account, and once
    // soon after subscribing, with the state then. Returns a handle for Unsubscribe.
    virtual int32_t SubscribeStateChanged(std::function<void()> handler) = 0;
    virtual void UnsubscribeStateChanged(int32_t handle) = 0;

    virtual std::shared_ptr<AuthUserTask> SignInAnonymouslyAsync() = 0;
    virtual std::shared_ptr<AuthUserTask> SignInWithCredentialAsync(const AuthCredential& credential) = 0;
    virtual std::shared_ptr<AuthUserTask> LinkWithCredentialAsync(const std::shared_ptr<AuthUser>& user,
                                                                  const AuthCredential& credential) = 0;
    virtual std::shared_ptr<AuthUserTask> UnlinkAsync(const std::shared_ptr<AuthUser>& user,
                                                      std::string_view providerId) = 0;
    virtual std::shared_ptr<AsyncTask<bool>> ReloadAsync(const std::shared_ptr<AuthUser>& user) = 0;
    // An id token of the account; forceRefresh makes a new one.
    virtual std::shared_ptr<AsyncTask<std::string>> TokenAsync(const std::shared_ptr<AuthUser>& user,
                                                               bool forceRefresh) = 0;
    virtual void SignOut() = 0;

    // The newest id token of the signed-in account, "" for none: what the database requests send.
    // Any thread.
    virtual std::string CurrentIdToken() const = 0;
};

// The desktop's authentication service: the accounts live in one file ("Account.json" in the
// persistent data folder), replaced atomically on every change, with the signed-in account, so a
// sign-in is remembered between runs. An anonymous sign-in makes an account with a random id; a
// games-platform credential (a server auth code issued by the desktop games client) signs in to
// the account holding that player, or makes one; linking adds the provider entry to the
// signed-in account. Id tokens are opaque random texts, kept in memory only. A damaged file is
// kept aside as "Account.json.damaged" and the service starts without accounts. Main thread only,
// apart from the reads marked "any thread".
class LocalAuthService final : public IAuthService
{
public:
    struct Options
    {
        std::filesystem::path AccountFile;
    };

    // User ids are 28 letters and digits.
    static constexpr size_t UserIdLength = 28;
    static constexpr size_t TokenLength = 48;

    explicit LocalAuthService(Options options);

    std::shared_ptr<AuthUser> CurrentUser() const override;
    int32_t SubscribeStateChanged(std::function<void()> handler) override;
    void UnsubscribeStateChanged(int32_t handle) override;
    std::shared_ptr<AuthUserTask> SignInAnonymouslyAsync() override;
    std::shared_ptr<AuthUserTask> SignInWithCredentialAsync(const AuthCredential& credential) override;
    std::shared_ptr<AuthUserTask> LinkWithCredentialAsync(const std::shared_ptr<AuthUser>& user,
                                                          const AuthCredential& credential) override;
    std::shared_ptr<AuthUserTask> UnlinkAsync(const std::shared_ptr<AuthUser>& user,
                                              std::string_view providerId) override;
    std::shared_ptr<AsyncTask<bool>> ReloadAsync(const std::shared_ptr<AuthUser>& user) override;
    std::shared_ptr<AsyncTask<std::string>> TokenAsync(const std::shared_ptr<AuthUser>& user,
                                                       bool forceRefresh) override;
    void SignOut() override;
    std::string CurrentIdToken() const override;

    // "<persistent data folder>/Account.json".
    static Options DefaultOptions();
    // Whether a text may be a user id here: 1 to 128 letters, digits, '-' or '_'.
    static bool IsValidUserId(std::string_view id);

private:
    struct Account
    {
        std::string UserId;
        bool Anonymous = true;
        std::vector<AuthProviderEntry> Providers;
    };

    void Load();
    void Store() const;
    Account* FindAccount(std::string_view userId);
    Account* FindByProvider(std::string_view providerId, std::string_view providerUserId);
    // Makes the account the signed-in one (or nobody for nullptr) and reports the change.
    void SignInAs(const Account* account);
    void NotifyStateChanged();
    bool IsCurrent(const std::shared_ptr<AuthUser>& user) const;
    // The player a games-platform credential stands for, or "" with the failure in error.
    static std::string PlayerOf(const AuthCredential& credential, std::string& error);
    template <class T>
    static std::shared_ptr<AsyncTask<T>> Answer(T result);
    template <class T>
    static std::shared_ptr<AsyncTask<T>> Refuse(std::string error);

    const Options m_Options;
    mutable std::mutex m_Mutex;
    std::vector<Account> m_Accounts;
    std::shared_ptr<AuthUser> m_Current;
    std::string m_Token;
    // Shared with the reports queued for the main thread, which may run after the service is gone.
    struct StateHandlers
    {
        std::mutex Mutex;
        std::map<int32_t, std::function<void()>> ByHandle;
        int32_t Next = 1;
        // Every handler, or only the one of that handle.
        void Call(const int32_t* only);
    };
    std::shared_ptr<StateHandlers> m_StateHandlers = std::make_shared<StateHandlers>();
};

// The installed authentication service; without one, a LocalAuthService with its default options,
// made on first use. Safe to read from any thread.
class AuthService
{
public:
    static std::shared_ptr<IAuthService> Instance();
    static void Install(std::shared_ptr<IAuthService> service);
    static void Reset();
};

} // namespace Engine
