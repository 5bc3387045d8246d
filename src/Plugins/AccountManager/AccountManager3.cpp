/*
 * Keeps one cloud account in static state and runs sign-in, link, unlink, sign-out and token
 * requests as routines. Initialize must come first, since it fetches the service and subscribes
 * AuthStateChanged, which fills in the held account. The sign-in, link and unlink routines check
 * their preconditions and then share AwaitUserRequest, which numbers each request so that a late
 * answer cannot disturb a newer one. A generation counter, raised by Reset, cuts off callbacks
 * made before it.
 */
#include "Plugins/AccountManager/AccountManager3.h"

#include "Plugins/AccountManager/GooglePlayGames.h"

#include "Shared/Log.h"
#include "Shared/StringFormat.h"
#include "Utils/CloudServices.h"
#include "Utils/WaitFor.h"

#include <utility>

namespace Quillon::Plugins
{
namespace
{

using Ostrel::Shared::Log;
using Ostrel::Shared::WaitFor;

// Each name serves both the log lines and, for the requests, the operation passed to
// AwaitUserRequest.
constexpr std::string_view SignInAnonymous = "SignIn_Anonymous";
constexpr std::string_view SignInGooglePlayGames = "SignIn_GooglePlayGames";
constexpr std::string_view LinkGooglePlayGames = "Link_GooglePlayGames";
constexpr std::string_view UnlinkGooglePlayGames = "Unlink_GooglePlayGames";
constexpr std::string_view SignOutOperation = "SignOut";
constexpr std::string_view TokenOperation = "GetUserWithAuthToken";

// Written before the preconditions are checked, so a Start without a Done in the log points to a
// routine that left early or is still waiting.
void LogStart(std::string_view operation)
{
    Log::InfoAlways(std::string(operation) + " Start");
}

} // namespace

// No account also counts as anonymous; IsUserSigned tells the two cases apart.
bool AccountManager3::IsUserAnonymous()
{
    return m_AuthUser == nullptr || m_AuthUser->IsAnonymous();
}

std::string AccountManager3::GooglePlayUserID()
{
    return GetProviderUserId(Engine::PlayGamesAuthProvider::ProviderId);
}

std::string AccountManager3::ProviderID()
{
    return m_AuthUser ? m_AuthUser->ProviderId() : std::string("none");
}

// Asks the service instead of the held account, so it can differ from UserID() until the next
// state report arrives.
std::optional<std::string> AccountManager3::InternalUserId()
{
    if (!m_Auth)
        return std::nullopt;
    const std::shared_ptr<Engine::AuthUser> current = m_Auth->CurrentUser();
    if (!current)
        return std::nullopt;
    return current->UserId();
}

// Searches the held account's provider entries and returns the first match. IsUserGooglePlay
// relies on the empty string meaning that no such provider is linked.
std::string AccountManager3::GetProviderUserId(std::string_view providerId)
{
    if (!m_AuthUser || providerId.empty())
        return {};
    for (const Engine::AuthProviderEntry& entry : m_AuthUser->ProviderData())
    {
        if (entry.ProviderId == providerId)
            return entry.UserId;
    }
    return {};
}

void AccountManager3::AuthStateChanged()
{
    const std::shared_ptr<Engine::AuthUser> current = m_Auth ? m_Auth->CurrentUser() : nullptr;
    // A repeated report changes nothing but the initialized flag. The id is compared besides the
    // pointer, so the same user object with a new id is still taken as a change. A first report
    // with nobody signed in also ends here, which is how Initialize learns that the answer is "no
    // account".
    if (current == m_AuthUser && (current == nullptr || current->UserId() == m_AuthUserID))
    {
        m_Initialized = true;
        return;
    }
    // The old id is logged before it is overwritten; a direct switch between accounts therefore
    // logs a sign-out and then a sign-in.
    if (m_AuthUser)
        Log::InfoAlways("::: AuthStateChanged - Signed out " + m_AuthUserID);
    m_AuthUser = current;
    m_AuthUserID.clear();
    if (current)
    {
        m_AuthUserID = current->UserId();
        Log::InfoAlways("::: AuthStateChanged - Signed in " + m_AuthUserID);
    }
    m_Initialized = true;
}

// Has two waits, for the first state report and for the reload, each limited by maxWaitTime: with
// 3 seconds the routine can take about 6. Running out of time is not an error here, so callers
// check IsInitialized afterwards.
Engine::Routine AccountManager3::Initialize(float maxWaitTime)
{
    Log::InfoAlways("AccountManager3 - Start");
    if (!CloudServices::IsReady())
    {
        Log::ErrorAlways("AccountManager3 - cannot start: the cloud services are not ready");
        co_return;
    }
    // Subscribes only while no service is held, so a second call does not register a second
    // listener.
    if (!m_Auth)
    {
        // Set before subscribing because AuthStateChanged reads the current user through m_Auth.
        m_Auth = Engine::AuthService::Instance();
        const uint64_t generation = m_Generation;
        m_StateHandle = m_Auth->SubscribeStateChanged(
            [generation]
            {
                if (generation == m_Generation)
                    AuthStateChanged();
            });
    }
    Log::InfoAlways("AccountManager3 - 2");
    Engine::Routine waitForReport = WaitFor::While([] { return !m_Initialized; }, maxWaitTime, POLL_STEP);
    co_yield std::move(waitForReport);
    Log::InfoAlways("AccountManager3 - 3");
    if (m_AuthUser)
    {
        // Shared with the callback, which may run after the wait has given up and this routine is
        // gone. Only the end of the reload matters; its result is not examined.
        auto reloaded = std::make_shared<bool>(false);
        m_Auth->ReloadAsync(m_AuthUser)
            ->ContinueOnMainThread([reloaded](const Engine::AsyncTask<bool>&) { *reloaded = true; });
        Engine::Routine waitForReload =
            WaitFor::While([reloaded] { return !*reloaded; }, maxWaitTime, POLL_STEP);
        co_yield std::move(waitForReload);
    }
    Log::InfoAlways("AccountManager3 - 4");
}

// Tests run from no task to no user, and Result is read only once the task has completed without
// cancellation or error. An unfinished task fails without a log line.
bool AccountManager3::IsResultSuccesfull(const Engine::AuthUserTask* task, std::string_view operation)
{
    const std::string name(operation);
    if (task == nullptr)
    {
        Log::ErrorAlways(name + " task is null.");
        return false;
    }
    if (task->IsCanceled())
    {
        Log::ErrorAlways(name + " was canceled.");
        return false;
    }
    if (task->IsFaulted())
    {
        Log::ErrorAlways(name + " encountered an error: " + task->Error());
        return false;
    }
    if (!task->IsCompleted())
        return false;
    Log::InfoAlways(name + " was IsCompleted.");
    if (task->Result() == nullptr)
    {
        Log::ErrorAlways(name + " successfully but user is NULL");
        return false;
    }
    return true;
}

// The value is whichever state the caller chose: sign-ins and the token request pass
// IsUserAnonymous, link and unlink pass IsUserGooglePlay.
void AccountManager3::LogDone(std::string_view operation, bool value)
{
    Log::InfoAlways(Ostrel::Shared::Format("{0} Done: ({1}) - A: {2}", operation, m_AuthUserID, value));
}

// The operation name is taken by value, since a coroutine keeps its parameters across suspensions
// and a view could outlive its text. The answer's callback holds its own copy too.
Engine::Routine
AccountManager3::AwaitUserRequest(std::string operation,
                                  std::function<std::shared_ptr<Engine::AuthUserTask>()> request, bool signIn)
{
    struct Outcome
    {
        bool Success = false;
    };
    auto outcome = std::make_shared<Outcome>();
    // Numbers keep rising and are not reused. If request 1 times out and request 2 starts, a late
    // answer to 1 finds 2 in progress, returns, and leaves request 2 waiting.
    const uint64_t number = ++m_LastOperation;
    const uint64_t generation = m_Generation;
    // Must be set before the answer can arrive, because the callback accepts only the number in
    // progress.
    ms_AuthOpInProgress = number;
    const std::shared_ptr<Engine::AuthUserTask> task = request();
    const auto answered = [outcome, number, generation, operation](const Engine::AuthUserTask* done)
    {
        // An answer after a reset, or for a request no longer waited for, changes nothing here;
        // the service's state report still updates the held account.
        if (generation != m_Generation || ms_AuthOpInProgress != number)
            return;
        ms_AuthOpInProgress = 0;
        outcome->Success = IsResultSuccesfull(done, operation);
    };
    // A request that produced no task is answered at once with null, which logs the failure and
    // ends the wait below.
    if (task)
        task->ContinueOnMainThread([answered](const Engine::AuthUserTask& done) { answered(&done); });
    else
        answered(nullptr);
    Engine::Routine waitForAnswer =
        WaitFor::While([number] { return ms_AuthOpInProgress == number; }, OPERATION_TIMEOUT, POLL_STEP);
    co_yield std::move(waitForAnswer);
    // After a timeout the number is still ours and is released; if it differs, the answer or a
    // newer request has already changed it.
    if (ms_AuthOpInProgress == number)
        ms_AuthOpInProgress = 0;
    // The answer can come before the state report that fills m_AuthUser. A successful sign-in then
    // waits a second time, so it may last about 10 seconds in total; link and unlink start from a
    // held account and skip this.
    if (signIn && outcome->Success && !m_AuthUser)
    {
        Log::ErrorAlways(operation + " finished successfully without a valid user; waiting for the account");
        Engine::Routine waitForUser =
            WaitFor::While([] { return !m_AuthUser; }, OPERATION_TIMEOUT, POLL_STEP);
        co_yield std::move(waitForUser);
    }
}

Engine::Routine AccountManager3::SignIn_Anonymous()
{
    LogStart(SignInAnonymous);
    // Runs only when nobody is held, so an existing account is not replaced by a new anonymous
    // one.
    if (!m_Auth || m_AuthUser)
        co_return;
    co_yield nullptr;
    const std::shared_ptr<Engine::IAuthService> auth = m_Auth;
    Engine::Routine request = AwaitUserRequest(
        std::string(SignInAnonymous), [auth] { return auth->SignInAnonymouslyAsync(); }, true);
    co_yield std::move(request);
    LogDone(SignInAnonymous, IsUserAnonymous());
}

Engine::Routine AccountManager3::SignIn_GooglePlayGames()
{
    LogStart(SignInGooglePlayGames);
    if (!m_Auth || m_AuthUser)
        co_return;
    // Without a code there is no credential to build, so the routine ends before sending any
    // request.
    std::string code = GooglePlayGames::GetServerAuthCode();
    if (code.empty())
        co_return;
    co_yield nullptr;
    Log::InfoAlways(std::string(SignInGooglePlayGames) + ": " + GooglePlayGames::GetUserID());
    const std::shared_ptr<Engine::IAuthService> auth = m_Auth;
    const Engine::AuthCredential credential = Engine::PlayGamesAuthProvider::GetCredential(std::move(code));
    Engine::Routine request = AwaitUserRequest(
        std::string(SignInGooglePlayGames),
        [auth, credential] { return auth->SignInWithCredentialAsync(credential); }, true);
    co_yield std::move(request);
    LogDone(SignInGooglePlayGames, IsUserAnonymous());
}

Engine::Routine AccountManager3::Link_GooglePlayGames()
{
    LogStart(LinkGooglePlayGames);
    if (!m_Auth || !m_AuthUser)
        co_return;
    std::string code = GooglePlayGames::GetServerAuthCode();
    if (code.empty())
        co_return;
    co_yield nullptr;
    Log::InfoAlways(std::string(LinkGooglePlayGames) + ": " + GooglePlayGames::GetUserID());
    const std::shared_ptr<Engine::IAuthService> auth = m_Auth;
    // Taken after the yield, during which the account may have gone. A null user makes the request
    // return no task, which counts as a failure.
    const std::shared_ptr<Engine::AuthUser> user = m_AuthUser;
    const Engine::AuthCredential credential = Engine::PlayGamesAuthProvider::GetCredential(std::move(code));
    Engine::Routine request = AwaitUserRequest(
        std::string(LinkGooglePlayGames),
        [auth, user, credential] { return user ? auth->LinkWithCredentialAsync(user, credential) : nullptr; },
        false);
    co_yield std::move(request);
    LogDone(LinkGooglePlayGames, IsUserGooglePlay());
}

Engine::Routine AccountManager3::Unlink_GooglePlayGames()
{
    LogStart(UnlinkGooglePlayGames);
    if (!m_Auth || !m_AuthUser)
        co_return;
    co_yield nullptr;
    const std::shared_ptr<Engine::IAuthService> auth = m_Auth;
    const std::shared_ptr<Engine::AuthUser> user = m_AuthUser;
    Engine::Routine request = AwaitUserRequest(
        std::string(UnlinkGooglePlayGames),
        [auth, user]
        { return user ? auth->UnlinkAsync(user, Engine::PlayGamesAuthProvider::ProviderId) : nullptr; },
        false);
    co_yield std::move(request);
    LogDone(UnlinkGooglePlayGames, IsUserGooglePlay());
}

Engine::Routine AccountManager3::SignOut()
{
    LogStart(SignOutOperation);
    // The held account is not cleared here; that is left to the service's state report.
    if (m_Auth && m_AuthUser)
    {
        m_Auth->SignOut();
        Log::InfoAlways("SignOut Done: (" + m_AuthUserID + ")");
    }
    co_return;
}

Engine::Routine AccountManager3::GetUserWithAuthToken(TokenCallback callback)
{
    LogStart(TokenOperation);
    if (!m_Auth || !m_AuthUser)
        co_return;
    const std::shared_ptr<Engine::AsyncTask<std::string>> token = m_Auth->TokenAsync(m_AuthUser, true);
    // A missing task ends the wait immediately, and the check after it then leaves without calling
    // back.
    Engine::Routine waitForToken =
        WaitFor::While([token] { return token && !token->IsCompleted(); }, OPERATION_TIMEOUT, POLL_STEP);
    co_yield std::move(waitForToken);
    LogDone(TokenOperation, IsUserAnonymous());
    if (!token || !token->IsCompletedSuccessfully())
        co_return;
    if (callback)
        callback(m_AuthUserID, token->Result());
    Log::InfoAlways("GetUserWithAuthToken Done: (" + m_AuthUserID + ")");
}

void AccountManager3::OnDestroy()
{
    if (m_Auth)
    {
        // An exception while unsubscribing is swallowed and ends the shutdown with the held state
        // untouched.
        try
        {
            m_Auth->UnsubscribeStateChanged(m_StateHandle);
        }
        catch (...)
        {
            return;
        }
    }
    m_Auth.reset();
    m_AuthUser.reset();
    m_AuthUserID.clear();
    m_Initialized = false;
    m_StateHandle = 0;
}

void AccountManager3::Reset()
{
    if (m_Auth)
        m_Auth->UnsubscribeStateChanged(m_StateHandle);
    m_Auth.reset();
    m_AuthUser.reset();
    m_AuthUserID.clear();
    m_Initialized = false;
    m_StateHandle = 0;
    // Ends the wait of a request still running at its next poll.
    ms_AuthOpInProgress = 0;
    // Answers and state reports that captured the earlier generation are ignored from here on.
    ++m_Generation;
}

} // namespace Quillon::Plugins
