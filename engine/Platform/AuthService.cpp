#include "engine/Platform/AuthService.h"

#include "Shared/Json/Document.h"
#include "engine/Core/AtomicFile.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Paths.h"
#include "engine/Platform/GamesClient.h"
#include "engine/Platform/RandomText.h"
#include "engine/Platform/ServiceSlot.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Engine
{
namespace
{

namespace Json = Ostrel::Shared::Json;

constexpr size_t MaxAccountFileBytes = size_t(4) << 20;

ServiceSlot<IAuthService>& TheSlot()
{
    static auto* slot = new ServiceSlot<IAuthService>(
        [] { return std::make_shared<LocalAuthService>(LocalAuthService::DefaultOptions()); });
    return *slot;
}

std::unique_ptr<Json::Data> Text(const std::string& text)
{
    return std::make_unique<Json::Data>(text);
}

std::unique_ptr<Json::Data> ProvidersToJson(const std::vector<AuthProviderEntry>& providers)
{
    auto list = std::make_unique<Json::Data>(Json::Data::Array());
    for (const AuthProviderEntry& entry : providers)
    {
        auto item = std::make_unique<Json::Data>(Json::Data::Object());
        item->Set("ProviderId", Text(entry.ProviderId));
        item->Set("UserId", Text(entry.UserId));
        list->EnsureArray().push_back(std::move(item));
    }
    return list;
}

// An element of an array as a value (an absent one as null).
const Json::Data& OrNull(const std::unique_ptr<Json::Data>& element)
{
    static const Json::Data null;
    return element ? *element : null;
}

// The text of a member ("" when it is missing or no text).
std::string TextOf(const Json::Data& object, std::string_view key)
{
    const Json::Data* value = object.Find(key);
    return value != nullptr ? value->AsString() : std::string();
}

} // namespace

// ---- AuthUser ----------------------------------------------------------------------------------

AuthUser::AuthUser(std::string userId, bool anonymous, std::vector<AuthProviderEntry> providers)
    : m_UserId(std::move(userId)), m_Anonymous(anonymous), m_Providers(std::move(providers))
{
}

bool AuthUser::IsAnonymous() const
{
    std::lock_guard lock(m_Mutex);
    return m_Anonymous;
}

std::vector<AuthProviderEntry> AuthUser::ProviderData() const
{
    std::lock_guard lock(m_Mutex);
    return m_Providers;
}

void AuthUser::SetAnonymous(bool anonymous)
{
    std::lock_guard lock(m_Mutex);
    m_Anonymous = anonymous;
}

void AuthUser::SetProviderData(std::vector<AuthProviderEntry> providers)
{
    std::lock_guard lock(m_Mutex);
    m_Providers = std::move(providers);
}

// ---- LocalAuthService --------------------------------------------------------------------------

LocalAuthService::LocalAuthService(Options options) : m_Options(std::move(options))
{
    Load();
}

LocalAuthService::Options LocalAuthService::DefaultOptions()
{
    return Options{Paths::PersistentDataPath() / "Account.json"};
}

bool LocalAuthService::IsValidUserId(std::string_view id)
{
    return !id.empty() && id.size() <= 128 &&
           std::all_of(id.begin(), id.end(),
                       [](char c)
                       { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; });
}

template <class T>
std::shared_ptr<AsyncTask<T>> LocalAuthService::Answer(T result)
{
    auto task = AsyncTask<T>::Make();
    MainThreadQueue::Post([task, result = std::move(result)]() mutable
                          { task->Complete(std::move(result)); });
    return task;
}

template <class T>
std::shared_ptr<AsyncTask<T>> LocalAuthService::Refuse(std::string error)
{
    auto task = AsyncTask<T>::Make();
    MainThreadQueue::Post([task, error = std::move(error)]() mutable { task->Fail(std::move(error)); });
    return task;
}

void LocalAuthService::Load()
{
    const std::optional<std::string> text = AtomicFile::ReadAll(m_Options.AccountFile);
    if (!text)
        return;
    std::string error;
    Json::Document::Limits limits;
    limits.MaxBytes = MaxAccountFileBytes;
    limits.MaxDepth = 8;
    const std::unique_ptr<Json::Data> document = Json::Document::Parse(*text, error, limits);
    if (!document || document->JsonType() != Json::EType::Object)
    {
        const std::optional<std::filesystem::path> kept = AtomicFile::KeepDamagedCopy(m_Options.AccountFile);
        Debug::LogError("The account file '" + m_Options.AccountFile.string() + "' is damaged (" +
                        (document ? std::string("not an object") : error) + "); it is kept as '" +
                        (kept ? kept->string() : std::string("?")) + "' and nobody is signed in");
        return;
    }
    size_t skipped = 0;
    if (const Json::Data* accounts = document->Find("Accounts"))
    {
        for (const std::unique_ptr<Json::Data>& element : accounts->ArrayElements())
        {
            const Json::Data& item = OrNull(element);
            Account account;
            account.UserId = TextOf(item, "UserId");
            const Json::Data* anonymous = item.Find("Anonymous");
            account.Anonymous = anonymous == nullptr || anonymous->AsBool();
            if (const Json::Data* providers = item.Find("Providers"))
            {
                for (const std::unique_ptr<Json::Data>& entry : providers->ArrayElements())
                {
                    const std::string provider = TextOf(OrNull(entry), "ProviderId");
                    const std::string user = TextOf(OrNull(entry), "UserId");
                    if (!provider.empty() && !user.empty())
                        account.Providers.push_back({provider, user});
                }
            }
            if (!IsValidUserId(account.UserId) || FindAccount(account.UserId) != nullptr)
            {
                ++skipped;
                continue;
            }
            m_Accounts.push_back(std::move(account));
        }
    }
    if (skipped > 0)
        Debug::LogError("The account file '" + m_Options.AccountFile.string() + "' holds " +
                        std::to_string(skipped) + " account(s) without a valid id; they are left out");
    const Json::Data* current = document->Find("CurrentUser");
    if (current != nullptr)
    {
        if (const Account* account = FindAccount(current->AsString()))
        {
            m_Current = std::make_shared<AuthUser>(account->UserId, account->Anonymous, account->Providers);
            m_Token = RandomText::Make(TokenLength);
        }
    }
}

void LocalAuthService::Store() const
{
    Json::Data document = Json::Data::Object();
    document.Set("CurrentUser", Text(m_Current ? m_Current->UserId() : std::string()));
    auto accounts = std::make_unique<Json::Data>(Json::Data::Array());
    for (const Account& account : m_Accounts)
    {
        auto item = std::make_unique<Json::Data>(Json::Data::Object());
        item->Set("UserId", Text(account.UserId));
        item->Set("Anonymous", std::make_unique<Json::Data>(account.Anonymous));
        item->Set("Providers", ProvidersToJson(account.Providers));
        accounts->EnsureArray().push_back(std::move(item));
    }
    document.Set("Accounts", std::move(accounts));
    const std::string fault =
        AtomicFile::Write(m_Options.AccountFile, Json::Document::ToJson(&document) + "\n");
    if (!fault.empty())
        Debug::LogError("The account file could not be written: " + fault);
}

LocalAuthService::Account* LocalAuthService::FindAccount(std::string_view userId)
{
    const auto found = std::find_if(m_Accounts.begin(), m_Accounts.end(),
                                    [&](const Account& account) { return account.UserId == userId; });
    return found == m_Accounts.end() ? nullptr : &*found;
}

LocalAuthService::Account* LocalAuthService::FindByProvider(std::string_view providerId,
                                                            std::string_view providerUserId)
{
    for (Account& account : m_Accounts)
    {
        for (const AuthProviderEntry& entry : account.Providers)
        {
            if (entry.ProviderId == providerId && entry.UserId == providerUserId)
                return &account;
        }
    }
    return nullptr;
}

bool LocalAuthService::IsCurrent(const std::shared_ptr<AuthUser>& user) const
{
    std::lock_guard lock(m_Mutex);
    return user != nullptr && user == m_Current;
}

std::shared_ptr<AuthUser> LocalAuthService::CurrentUser() const
{
    std::lock_guard lock(m_Mutex);
    return m_Current;
}

std::string LocalAuthService::CurrentIdToken() const
{
    std::lock_guard lock(m_Mutex);
    return m_Token;
}

int32_t LocalAuthService::SubscribeStateChanged(std::function<void()> handler)
{
    const std::shared_ptr<StateHandlers> handlers = m_StateHandlers;
    int32_t handle = 0;
    {
        std::lock_guard lock(handlers->Mutex);
        handle = handlers->Next++;
        handlers->ByHandle[handle] = std::move(handler);
    }
    // The first report tells the new subscriber the state it starts from.
    MainThreadQueue::Post([handlers, handle] { handlers->Call(&handle); });
    return handle;
}

void LocalAuthService::UnsubscribeStateChanged(int32_t handle)
{
    std::lock_guard lock(m_StateHandlers->Mutex);
    m_StateHandlers->ByHandle.erase(handle);
}

void LocalAuthService::NotifyStateChanged()
{
    MainThreadQueue::Post([handlers = m_StateHandlers] { handlers->Call(nullptr); });
}

void LocalAuthService::StateHandlers::Call(const int32_t* only)
{
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(Mutex);
        for (const auto& [handle, handler] : ByHandle)
        {
            if (handler && (only == nullptr || *only == handle))
                calls.push_back(handler);
        }
    }
    for (const std::function<void()>& call : calls)
        call();
}

void LocalAuthService::SignInAs(const Account* account)
{
    {
        std::lock_guard lock(m_Mutex);
        if (account == nullptr)
        {
            m_Current.reset();
            m_Token.clear();
        }
        else
        {
            m_Current = std::make_shared<AuthUser>(account->UserId, account->Anonymous, account->Providers);
            m_Token = RandomText::Make(TokenLength);
        }
    }
    Store();
    NotifyStateChanged();
}

std::string LocalAuthService::PlayerOf(const AuthCredential& credential, std::string& error)
{
    if (credential.ProviderId != PlayGamesAuthProvider::ProviderId)
    {
        error = "The credential's provider is not supported.";
        return {};
    }
    std::optional<std::string> player = ServerAuthCodes::Redeem(credential.Secret);
    if (!player || player->empty())
    {
        error = "The supplied auth credential is malformed or has expired.";
        return {};
    }
    return *player;
}

std::shared_ptr<AuthUserTask> LocalAuthService::SignInAnonymouslyAsync()
{
    if (std::shared_ptr<AuthUser> current = CurrentUser())
        return Answer(std::move(current));
    Account account;
    do
        account.UserId = RandomText::Make(UserIdLength);
    while (FindAccount(account.UserId) != nullptr);
    m_Accounts.push_back(std::move(account));
    SignInAs(&m_Accounts.back());
    return Answer(CurrentUser());
}

std::shared_ptr<AuthUserTask> LocalAuthService::SignInWithCredentialAsync(const AuthCredential& credential)
{
    std::string error;
    const std::string player = PlayerOf(credential, error);
    if (player.empty())
        return Refuse<std::shared_ptr<AuthUser>>(std::move(error));
    Account* account = FindByProvider(credential.ProviderId, player);
    if (account == nullptr)
    {
        Account made;
        do
            made.UserId = RandomText::Make(UserIdLength);
        while (FindAccount(made.UserId) != nullptr);
        made.Anonymous = false;
        made.Providers.push_back({credential.ProviderId, player});
        m_Accounts.push_back(std::move(made));
        account = &m_Accounts.back();
    }
    const std::shared_ptr<AuthUser> current = CurrentUser();
    if (current == nullptr || current->UserId() != account->UserId)
        SignInAs(account);
    return Answer(CurrentUser());
}

std::shared_ptr<AuthUserTask> LocalAuthService::LinkWithCredentialAsync(const std::shared_ptr<AuthUser>& user,
                                                                        const AuthCredential& credential)
{
    if (!IsCurrent(user))
        return Refuse<std::shared_ptr<AuthUser>>("The user is not signed in.");
    Account* account = FindAccount(user->UserId());
    for (const AuthProviderEntry& entry : account->Providers)
    {
        if (entry.ProviderId == credential.ProviderId)
            return Refuse<std::shared_ptr<AuthUser>>("User has already been linked to the given provider.");
    }
    std::string error;
    const std::string player = PlayerOf(credential, error);
    if (player.empty())
        return Refuse<std::shared_ptr<AuthUser>>(std::move(error));
    if (FindByProvider(credential.ProviderId, player) != nullptr)
        return Refuse<std::shared_ptr<AuthUser>>(
            "This credential is already associated with a different user account.");
    account->Providers.push_back({credential.ProviderId, player});
    account->Anonymous = false;
    user->SetProviderData(account->Providers);
    user->SetAnonymous(false);
    Store();
    return Answer(user);
}

std::shared_ptr<AuthUserTask> LocalAuthService::UnlinkAsync(const std::shared_ptr<AuthUser>& user,
                                                            std::string_view providerId)
{
    if (!IsCurrent(user))
        return Refuse<std::shared_ptr<AuthUser>>("The user is not signed in.");
    Account* account = FindAccount(user->UserId());
    if (std::erase_if(account->Providers,
                      [&](const AuthProviderEntry& entry) { return entry.ProviderId == providerId; }) == 0)
        return Refuse<std::shared_ptr<AuthUser>>(
            "User was not linked to an account with the given provider.");
    user->SetProviderData(account->Providers);
    Store();
    return Answer(user);
}

std::shared_ptr<AsyncTask<bool>> LocalAuthService::ReloadAsync(const std::shared_ptr<AuthUser>& user)
{
    if (!IsCurrent(user))
        return Refuse<bool>("The user is not signed in.");
    return Answer(true);
}

std::shared_ptr<AsyncTask<std::string>> LocalAuthService::TokenAsync(const std::shared_ptr<AuthUser>& user,
                                                                     bool forceRefresh)
{
    if (!IsCurrent(user))
        return Refuse<std::string>("The user is not signed in.");
    std::string token;
    {
        std::lock_guard lock(m_Mutex);
        if (forceRefresh || m_Token.empty())
            m_Token = RandomText::Make(TokenLength);
        token = m_Token;
    }
    return Answer(std::move(token));
}

void LocalAuthService::SignOut()
{
    if (CurrentUser() != nullptr)
        SignInAs(nullptr);
}

std::shared_ptr<IAuthService> AuthService::Instance()
{
    return TheSlot().Get();
}

void AuthService::Install(std::shared_ptr<IAuthService> service)
{
    TheSlot().Install(std::move(service));
}

void AuthService::Reset()
{
    TheSlot().Reset();
}

} // namespace Engine
