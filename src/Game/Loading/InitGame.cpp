/*
 * Runs the game's start as one chain of coroutines: StartUp yields each step's routine and goes on
 * when that routine ends. Steps return no results; they leave their outcome in shared state that
 * later steps ask for, such as the state of CloudServices, the user in AccountManager3 and the
 * m_Exiting flag. The order matters, because sign-in needs the cloud state settled and the
 * analytics user id needs the sign-in settled. The screen manager is held weakly and looked up at
 * each use, so the start can continue without it.
 */
#include "Game/Loading/InitGame.h"

#include "Game/Game.h"
#include "Game/Loading/AsyncSceneLoad.h"
#include "Plugins/AccountManager/AccountManager3.h"
#include "Plugins/AccountManager/GooglePlayGames.h"
#include "Plugins/Analytics/Analytics.h"
#include "Plugins/CloudDatabase/CloudDatabase.h"
#include "Plugins/RateMe/RateMe.h"
#include "Plugins/RemoteConfig/RemoteConfig.h"
#include "Shared/Log.h"
#include "Shared/StringFormat.h"
#include "UI/GuiGame/Loading/GuiGameInit.h"
#include "Utils/BuildInfo.h"
#include "Utils/CloudServices.h"
#include "Utils/WaitFor.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RoutineScheduler.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "engine/Platform/UrlOpener.h"

#include <exception>
#include <string>

namespace Ostrel::Game
{
namespace
{
using Quillon::Plugins::AccountManager3;
using Quillon::Plugins::CloudServices;
using Quillon::Plugins::EState;
using Quillon::Plugins::GooglePlayGames;
using Shared::Format;
using Shared::Log;

const char* StateName(EState state)
{
    switch (state)
    {
    case EState::NotSupported:
        return "NotSupported";
    case EState::Disabled:
        return "Disabled";
    case EState::NotInitialized:
        return "NotInitialized";
    case EState::Initializing:
        return "Initializing";
    case EState::Ready:
        return "Ready";
    }
    // Reached only by a value outside the listed states, since each case returns.
    return "Unknown";
}

// Runs beside the start and outlives the loading scene (the main scene reads what it finds).
void StartDetached(Engine::Routine routine)
{
    Engine::RoutineScheduler::Instance().Start(std::move(routine), nullptr);
}

// The tracking-consent step: nothing to ask on this platform.
Engine::Routine TrackingConsent()
{
    co_return;
}

// Turns a failed version read into Zero, which IsUpdateNeeded takes as "no update", so such a
// build still starts.
Shared::VersionInfo BuildVersion()
{
    try
    {
        return Shared::BuildInfo::Version();
    }
    catch (const std::exception& e)
    {
        Log::ErrorAlways(std::string("InitGame: the build has no version: ") + e.what());
        return Shared::VersionInfo::Zero;
    }
}

// The information popup's routine of the manager, or nothing when it is gone.
Engine::Routine NoPopup()
{
    co_return;
}
} // namespace

void InitGame::Awake()
{
    // Information lines of this engine carry no stack trace, so there is nothing to switch off.
}

void InitGame::Start()
{
    StartCoroutine(StartUp());
}

void InitGame::Update()
{
    // m_Gui is empty until StartUp has fetched the manager and again after the last step, so
    // frames outside that span do nothing here.
    if (GuiGameInit* gui = m_Gui.Get())
        gui->GameUpdate(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
}

void InitGame::Progress(int32_t step)
{
    if (GuiGameInit* gui = m_Gui.Get())
    {
        // The step must be 0 to 4, an index into PROGRESS_STEPS. Progress(2), for example, sets
        // the bar to 40 with text 21000030.
        const ProgressStep& progress = PROGRESS_STEPS[static_cast<size_t>(step)];
        gui->SetStartProgress(progress.Progress, progress.TextID, progress.Label);
    }
}

Engine::Routine InitGame::StartUp()
{
    // 1. The screen and the loading screen.
    Engine::Scene* loadingScene = GetGameObject().GetScene();
    // The waits below can last for seconds without a touch, and the display must not switch off
    // meanwhile.
    Engine::Screen::SetSleepTimeout(Engine::Screen::NeverSleep);
    Engine::Screen::SetFullScreen(true);
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
    m_Gui = GuiGameInit::Instance();
    if (GuiGameInit* gui = m_Gui.Get())
    {
        gui->GameInit();
        gui->GameStart();
    }
    Engine::Routine consent = TrackingConsent();
    co_yield std::move(consent);

    // 2. The cloud services, with the country lookup beside them.
    Progress(0);
    // Not yielded, so a slow lookup does not hold up the start.
    StartDetached(CloudDatabase::FetchUserCountry());
    Engine::Routine cloud = InitializeCloudServices();
    co_yield std::move(cloud);

    // 3. Remote configuration beside the sign-in.
    StartDetached(RemoteConfig::Initialize());
    Engine::Routine signIn = AutoSignIn();
    co_yield std::move(signIn);

    // 4. The version.
    Analytics::GameInit(ANALYTICS_STEPS[0]);
    Progress(1);
    Engine::Routine version = CheckVersion();
    co_yield std::move(version);
    // CheckVersion sets this when the player is sent to the store. Without the early return, the
    // routine would go on to load the main scene in an app that is quitting.
    if (m_Exiting)
    {
        m_Finished = true;
        co_return;
    }

    // 5. and 6. The game data and the user data are read by the main scene itself.
    Analytics::GameInit(ANALYTICS_STEPS[1]);
    Progress(2);
    // This step and the next load nothing; they hold the bar at 40 and then at 60 for 0.2 s each.
    co_yield Shared::WaitFor::Seconds(STEP_WAIT);
    Analytics::GameInit(ANALYTICS_STEPS[2]);
    Progress(3);
    co_yield Shared::WaitFor::Seconds(STEP_WAIT);

    // 7. The main scene, which brings its own listener.
    Analytics::GameInit(ANALYTICS_STEPS[3]);
    Progress(4);
    if (m_AudioListener != nullptr)
        m_AudioListener->SetEnabled(false);
    // Additive loading leaves the loading scene in place, and with it this component and its
    // routine, until step 8.
    m_MainSceneLoader = AsyncSceneLoad::Start(MAIN_SCENE, Engine::LoadSceneMode::Additive);
    co_yield nullptr;
    // A reference of its own keeps the operation alive for the loop, whatever happens to the
    // member.
    const std::shared_ptr<AsyncSceneLoad> loader = m_MainSceneLoader;
    // Looked at once a frame (a wait object made inside the yield would be a temporary of the
    // coroutine's frame, which the compiler does not reliably destroy once).
    while (!loader->IsDone())
        co_yield nullptr;

    // 8. The loading scene and its screen go.
    Analytics::GameInit(ANALYTICS_STEPS[4]);
    if (GuiGameInit* gui = m_Gui.Get())
        gui->GameDone();
    if (loadingScene != nullptr && loadingScene->IsLoaded())
        Engine::SceneManager::UnloadScene(loadingScene);
    m_MainSceneLoader.reset();
    // Asked for again instead of reusing the earlier pointer, since the unload in between may have
    // taken the manager away.
    if (GuiGameInit* gui = m_Gui.Get())
        Engine::Object::Destroy(&gui->GetGameObject());
    m_Gui = nullptr;
    m_Finished = true;
}

Engine::Routine InitGame::InitializeCloudServices()
{
    Log::InfoAlways("InitGame: CloudServices.Initialize");
    CloudServices::Initialize();
    Log::InfoAlways("InitGame: waiting for the cloud services");
    // The wait ends when the services leave the initializing state, whether ready or not, or at
    // the time limit. The result is not passed on, so AutoSignIn asks IsReady itself.
    Engine::Routine wait = Shared::WaitFor::While([] { return CloudServices::IsInitializing(); },
                                                  CLOUD_SERVICES_TIMEOUT, POLL_STEP);
    co_yield std::move(wait);
    Log::InfoAlways(Format("InitGame: the wait for the cloud services ended, state: {0}",
                           StateName(CloudServices::State())));
}

Engine::Routine InitGame::AutoSignIn()
{
    if (!CloudServices::IsReady())
    {
        // Offline is a normal way to play (the desktop build has no cloud services at all).
        Log::InfoAlways("AutoSignIn. The cloud services are not ready: the game stays offline");
        co_return;
    }
    co_yield Shared::WaitFor::Seconds(STEP_WAIT);
    Engine::Routine initialize = AccountManager3::Initialize(AccountManager3::OPERATION_TIMEOUT);
    co_yield std::move(initialize);
    co_yield Shared::WaitFor::Seconds(STEP_WAIT);

    // The games platform goes before the anonymous pass, because an anonymous user created first
    // would count as signed in and turn this pass from a sign-in into a link.
    Engine::Routine playGames = AuthPass_GooglePlayGames();
    co_yield std::move(playGames);
    Log::InfoAlways("AutoSignIn. AuthPass_GooglePlayGames Done");

    Engine::Routine anonymous = AuthPass_Anonymous();
    co_yield std::move(anonymous);
    Log::InfoAlways("AutoSignIn. AuthPass_Anonimous Done");

    // Placed after both passes, so the id is that of the account this start has settled on.
    Analytics::Initialize(AccountManager3::UserID());

    Log::InfoAlways("AutoSignIn. CloudDatabase.FetchUserData");
    Engine::Routine userData = CloudDatabase::FetchUserData();
    co_yield std::move(userData);
    Log::InfoAlways("AutoSignIn. CloudDatabase.FetchUserRewards");
    Engine::Routine rewards = CloudDatabase::FetchUserRewards();
    co_yield std::move(rewards);
    Log::InfoAlways(Format("AutoSignIn. Done. state: {0}", StateName(CloudServices::State())));
}

// Takes one of three paths: a profile already linked is signed in silently and compared, a
// signed-in user without a link is linked, and with no user at all a new sign-in is made. Success
// is judged by comparing the platform's player id with the one in the profile. Where they
// disagree, the player is signed out of the games platform, so that its session does not
// contradict the profile.
Engine::Routine InitGame::AuthPass_GooglePlayGames()
{
    Engine::Routine initialize = GooglePlayGames::Initialize();
    co_yield std::move(initialize);
    if (!GooglePlayGames::CanSignInAtStart())
    {
        Log::WarningAlways("GooglePlayGames SignIn at start is forbidden");
        co_return;
    }

    if (AccountManager3::IsUserGooglePlay())
    {
        Log::InfoAlways("User si already linked with GooglePlayGames");
        Engine::Routine silent = GooglePlayGames::SignIn(true);
        co_yield std::move(silent);
        const std::string playerID = GooglePlayGames::GetUserID();
        Log::WarningAlways("GooglePlayGames: " + playerID +
                           " Profile: " + AccountManager3::GooglePlayUserID());
        // An empty id means that nobody is signed in to the games platform. The account stays as
        // it is, and the start goes on with it.
        if (playerID.empty())
        {
            Log::ErrorAlways("SilenSignIn Failed");
            Analytics::LogError("SilenSignIn Failed");
        }
        else if (playerID == AccountManager3::GooglePlayUserID())
        {
            Log::InfoAlways("SilenSignIn success. Same user");
            Analytics::LogMessage("SilenSignIn success. Same user");
        }
        else
        {
            Log::ErrorAlways("SilenSignIn success. Different user " + playerID);
            Analytics::LogError("SilenSignIn success. Different user");
            Analytics::LogError("GPG user " + playerID);
            // With player A on the device and a profile linked to player B, only the games
            // platform is signed out here; the account manager's user is left alone.
            Engine::Routine signOut = GooglePlayGames::SignOut();
            co_yield std::move(signOut);
        }
        co_return;
    }

    // Unlike the silent call above, this one may ask the player, so an empty id afterwards is an
    // ordinary refusal as well as a failure.
    Engine::Routine prompt = GooglePlayGames::SignIn(false);
    co_yield std::move(prompt);
    const std::string playerID = GooglePlayGames::GetUserID();
    if (playerID.empty())
    {
        Log::ErrorAlways("No UserID after SignIn");
        Analytics::LogMessage("GPG SignIn canceled");
        co_return;
    }
    Log::InfoAlways("GPG SignIn user: " + playerID);
    Analytics::LogMessage("GPG SignIn user: " + playerID);

    // A user can exist here without a games link, for example one signed in anonymously on an
    // earlier start. That user is linked instead of being signed in anew.
    if (AccountManager3::IsUserSigned())
    {
        Engine::Routine link = AccountManager3::Link_GooglePlayGames();
        co_yield std::move(link);
        Log::InfoAlways(Format("Link Google play status : {0}", AccountManager3::IsUserGooglePlay()));
        const std::string linked = AccountManager3::GooglePlayUserID();
        const std::string nowPlayer = GooglePlayGames::GetUserID();
        Log::WarningAlways("2x GooglePlayGames: " + nowPlayer + " Profile: " + linked);
        // The empty test is needed because two missing ids would compare equal and pass for a
        // successful link.
        if (!nowPlayer.empty() && nowPlayer == linked)
        {
            Log::InfoAlways("User is properly linked his GPG account");
            Analytics::LogMessage("GPG Link ok: " + nowPlayer);
            co_return;
        }
        Log::ErrorAlways("Linking with google play games failed");
        Analytics::LogError("GPG Link error: " + nowPlayer);
        Engine::Routine signOut = GooglePlayGames::SignOut();
        co_yield std::move(signOut);
        Engine::Routine popup = ShowInfo(LINK_FAILED_CAPTION_ID, LINK_FAILED_TEXT_ID);
        co_yield std::move(popup);
        co_return;
    }

    // Only this path reaches the intro check at the end. That check asks the account manager
    // again, because the failed branch arrives there too.
    Engine::Routine signIn = AccountManager3::SignIn_GooglePlayGames();
    co_yield std::move(signIn);
    Log::InfoAlways(Format("SignIn Google play status : {0}", AccountManager3::IsUserGooglePlay()));
    const std::string nowPlayer = GooglePlayGames::GetUserID();
    if (!nowPlayer.empty() && nowPlayer == AccountManager3::GooglePlayUserID())
    {
        Log::InfoAlways("User is properly signed with his GooglePlayGames account");
        Analytics::LogMessage("GPG Auth ok: " + nowPlayer);
    }
    else
    {
        Log::ErrorAlways("Authentication with GooglePlayGames failed");
        Analytics::LogError("GPG Auth error: " + nowPlayer);
        Engine::Routine signOut = GooglePlayGames::SignOut();
        co_yield std::move(signOut);
        Engine::Routine popup = ShowInfo(AUTH_FAILED_CAPTION_ID, AUTH_FAILED_TEXT_ID);
        co_yield std::move(popup);
    }
    // A player who signs in to an existing games account has seen the intro already.
    if (AccountManager3::IsUserGooglePlay())
        Game::DoNotShowIntro();
}

Engine::Routine InitGame::AuthPass_Anonymous()
{
    Log::InfoAlways("AuthPass_AnonymousStart");
    // Also the fallback when the games sign-in was forbidden, refused or failed. A user who is
    // already signed in is kept.
    if (!AccountManager3::IsUserSigned())
    {
        Engine::Routine anonymous = AccountManager3::SignIn_Anonymous();
        co_yield std::move(anonymous);
    }
}

bool InitGame::IsUpdateNeeded(const Shared::VersionInfo& published, const Shared::VersionInfo& build)
{
    // With 1.4.0 published, build 1.3.0 needs the update and build 1.4.0 does not. Without the
    // test on the build, an unknown version would rank below any published one and prompt on each
    // start.
    return published != Shared::VersionInfo::Zero && build != Shared::VersionInfo::Zero && published > build;
}

Engine::Routine InitGame::CheckVersion()
{
    struct Answer
    {
        Shared::VersionInfo AppVersion = Shared::VersionInfo::Zero;
        bool Mandatory = false;
    };
    // Shared with the callback, so a late answer still has somewhere to write. If no answer comes,
    // the defaults stand: version Zero, hence no update.
    auto answer = std::make_shared<Answer>();
    Engine::Routine read = CloudDatabase::GetActiveVersion(
        [answer](Shared::VersionInfo version, bool mandatory)
        {
            answer->AppVersion = version;
            answer->Mandatory = mandatory;
        });
    co_yield std::move(read);
    if (!IsUpdateNeeded(answer->AppVersion, BuildVersion()))
        co_return;

    if (answer->Mandatory)
    {
        // The store opens only after this popup's routine has ended. Without a screen manager that
        // routine is empty, and the store opens right away.
        Engine::Routine popup = ShowInfo(UPDATE_CAPTION_ID, UPDATE_MANDATORY_TEXT_ID);
        co_yield std::move(popup);
        m_Exiting = true;
        UpdateAndExit();
        co_return;
    }
    // Starts as an empty routine, so the yield below is valid without a screen manager; the
    // optional update is then skipped.
    Engine::Routine question = NoPopup();
    if (GuiGameInit* gui = m_Gui.Get())
        question = gui->ShowYesNoPopup(UPDATE_CAPTION_ID, UPDATE_OPTIONAL_TEXT_ID, YES_TEXT_ID, NO_TEXT_ID,
                                       [self = Engine::WeakRef<InitGame>(this)](bool yes)
                                       {
                                           // A refusal leaves m_Exiting false, and StartUp carries
                                           // on with the old build.
                                           if (!yes)
                                               return;
                                           // The answer may arrive after this component is gone,
                                           // hence the weak reference. The store and the exit
                                           // follow either way, as they need no instance.
                                           if (InitGame* init = self.Get())
                                               init->m_Exiting = true;
                                           UpdateAndExit();
                                       });
    co_yield std::move(question);
    co_yield Shared::WaitFor::Seconds(STEP_WAIT);
}

Engine::Routine InitGame::ShowInfo(int32_t captionID, int32_t textID)
{
    if (GuiGameInit* gui = m_Gui.Get())
        return gui->ShowInfo(captionID, textID, OK_TEXT_ID, {});
    // An empty routine rather than a null result lets callers yield it without a test.
    return NoPopup();
}

void InitGame::UpdateAndExit()
{
    // The page is requested first, while the app is still running to ask for it.
    Engine::UrlOpener::Open(RateMe::StorePageUrl());
    Engine::Application::Quit();
}

} // namespace Ostrel::Game
