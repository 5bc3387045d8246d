// The start through the loading scene: offline straight to play with its five progress steps, the
// version prompts, the anonymous sign-in with the cloud copy of the save (newer and older), and
// failures that fall back without stopping the start.
#include "../GameFixture.h"
#include "LoadingDoubles.h"

#include "Game/Loading/InitGame.h"
#include "Game/Loading/LoadingScene.h"
#include "Game/MainScene.h"
#include "Plugins/AccountManager/AccountManager3.h"
#include "Plugins/AccountManager/GooglePlayGames.h"
#include "Plugins/CloudDatabase/CloudDatabase.h"
#include "Plugins/RateMe/RateMe.h"
#include "Port/Port.h"
#include "Port/Town.h"
#include "UI/GuiGame/GuiInfoPopup.h"
#include "UI/GuiGame/GuiStartScreen.h"
#include "UI/GuiGame/GuiYesNoPopup.h"
#include "UI/GuiGame/Loading/GuiGameInit.h"
#include "Utils/BuildInfo.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/AtomicFile.h"
#include "engine/Core/RoutineScheduler.h"
#include "engine/Core/Scene.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/Slider.h"
#include "engine/Platform/AuthService.h"
#include "engine/Platform/CloudDatabaseService.h"
#include "engine/Platform/CloudSdk.h"
#include "engine/Platform/GamesClient.h"
#include "engine/Platform/LocalCloudDatabase.h"
#include "engine/Platform/MemoryAnalytics.h"
#include "engine/Platform/UrlOpener.h"
#include "support/LogRecorder.h"

#include <gmock/gmock.h>

namespace GameTests
{
namespace
{
using Ostrel::Game::GuiGameInit;
using Ostrel::Game::InitGame;
using Quillon::Plugins::AccountManager3;
using testing::ElementsAre;
using testing::Pair;

struct CaseName
{
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

class InitGameTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        m_Log = std::make_unique<TestSupport::LogRecorder>();
        Ostrel::Game::LoadingScene::Register();
        Engine::AnalyticsService::Install(m_Analytics);
        Engine::UrlOpener::SetHandler([this](const std::string& url) { m_Opened.push_back(url); });
        InstallCloud();
        SkipIntro();
        SetOnline(false);
    }

    void TearDown() override
    {
        Engine::RoutineScheduler::Instance().StopAll();
        if (m_Cloud)
            m_Cloud->Flush();
        m_Log.reset();
        GameFixture::TearDown();
        m_Cloud.reset();
    }

    // The cloud database shared by every start of a test (kept outside the data folder).
    void InstallCloud()
    {
        if (m_Cloud)
            m_Cloud->Flush();
        m_Cloud = std::make_shared<Engine::LocalCloudDatabase>(
            Engine::LocalCloudDatabase::Options{m_CloudDir.Path() / "CloudDatabase.json", {}});
        Engine::CloudDatabaseService::Install(m_Cloud);
    }

    static void SetOnline(bool online) { Engine::CloudSdk::SetDependenciesAvailable(online); }

    void Publish(std::string_view version, std::string_view update)
    {
        m_Cloud->SetRawJsonValueAsync("global/config", "{\"app_version\":\"" + std::string(version) +
                                                           "\",\"update\":\"" + std::string(update) + "\"}");
        m_Cloud->Flush();
    }

    std::string Stored(std::string_view path)
    {
        const auto read = m_Cloud->GetValueAsync(path);
        m_Cloud->Flush();
        return read->Result().Exists() ? read->Result().Value()->ToJson() : "missing";
    }

    // Loads the loading scene and runs frames until the main scene's root has started, the start
    // left for the store, or limit frames passed; notes every progress step and popup seen.
    void Boot(int32_t limit = 400)
    {
        Engine::SceneManager::LoadScene(Ostrel::Game::LoadingScene::NAME);
        if (GuiGameInit* gui = GuiGameInit::Instance())
            gui->ProgressShown.Subscribe([this](int32_t progress, int32_t textId)
                                         { m_Steps.emplace_back(progress, textId); });
        for (int32_t i = 0; i < limit; ++i)
        {
            // The database answers what was asked so far before each frame, as it does within a
            // frame's time on a real machine.
            if (m_Cloud)
                m_Cloud->Flush();
            Frame();
            Observe();
            Ostrel::Game::Game* game = Ostrel::Game::Game::Instance();
            m_StartSeconds = Engine::Time::RealtimeSinceStartup();
            if ((game != nullptr && game->Initialized()) || Engine::Application::QuitRequested())
                return;
            if (m_Answer && AnswerPopup())
                continue;
        }
    }

    void Observe()
    {
        GuiGameInit* gui = GuiGameInit::Instance();
        if (gui == nullptr)
            return;
        if (gui->Top() != nullptr && dynamic_cast<Ostrel::Game::GuiStartScreen*>(gui->Top()) == nullptr)
        {
            const std::string name = GuiGameInit::FullTypeName(std::type_index(typeid(*gui->Top())));
            if (m_Popups.empty() || m_Popups.back() != name)
                m_Popups.push_back(name);
        }
    }

    // Presses the answer on the popup on top; false when none is up.
    bool AnswerPopup()
    {
        GuiGameInit* gui = GuiGameInit::Instance();
        if (gui == nullptr)
            return false;
        if (auto* question = dynamic_cast<Ostrel::Game::GuiYesNoPopup*>(gui->Top()))
        {
            (*m_Answer ? question->YesButton() : question->NoButton()).Button()->OnClick.Invoke();
            return true;
        }
        if (auto* info = dynamic_cast<Ostrel::Game::GuiInfoPopup*>(gui->Top()))
        {
            info->OkButton().Button()->OnClick.Invoke();
            return true;
        }
        return false;
    }

    // The main scene has taken over: the loading scene and its screen are gone.
    static void ExpectInTheMainScene()
    {
        ASSERT_NE(Ostrel::Game::Game::Instance(), nullptr);
        EXPECT_TRUE(Ostrel::Game::Game::Instance()->Initialized());
        EXPECT_EQ(Engine::SceneManager::GetSceneByName(Ostrel::Game::LoadingScene::NAME), nullptr);
        EXPECT_EQ(GuiGameInit::Instance(), nullptr);
        EXPECT_FALSE(Engine::Application::QuitRequested());
        // What the towns made went into the main scene, not into the loading scene it replaced.
        for (Ostrel::Game::Town* town : Ostrel::Game::Game::Instance()->Towns())
        {
            ASSERT_NE(town->Port(), nullptr) << town->ID().ToString();
            const Engine::Scene* scene = town->Port()->GetGameObject().GetScene();
            ASSERT_NE(scene, nullptr);
            EXPECT_EQ(scene->Name(), Ostrel::Game::MainScene::NAME);
        }
    }

    // A new process on the same data folder and cloud.
    void RestartOnline(bool online)
    {
        Engine::RoutineScheduler::Instance().StopAll();
        Restart();
        Quillon::Plugins::AccountManager3::Reset();
        Quillon::Plugins::GooglePlayGames::Reset();
        Ostrel::Game::CloudDatabase::Reset();
        GuiGameInit::ResetStatics();
        Engine::AuthService::Reset();
        Engine::GamesClient::Reset();
        Engine::CloudSdk::Reset();
        m_Log = std::make_unique<TestSupport::LogRecorder>();
        Ostrel::Game::LoadingScene::Register();
        Engine::AnalyticsService::Install(m_Analytics);
        Engine::UrlOpener::SetHandler([this](const std::string& url) { m_Opened.push_back(url); });
        InstallCloud();
        SetOnline(online);
        m_Steps.clear();
        m_Popups.clear();
    }

    std::unique_ptr<TestSupport::LogRecorder> m_Log;
    std::shared_ptr<Engine::MemoryAnalytics> m_Analytics = std::make_shared<Engine::MemoryAnalytics>();
    std::shared_ptr<Engine::LocalCloudDatabase> m_Cloud;
    std::vector<std::string> m_Opened;
    std::vector<std::pair<int32_t, int32_t>> m_Steps;
    std::vector<std::string> m_Popups;
    // The answer to give to a popup (yes, or OK), when set.
    std::optional<bool> m_Answer;
    // The real time of the last frame Boot ran.
    double m_StartSeconds = 0.0;
    TestSupport::TempDir m_CloudDir{TestSupport::MemoryTempParent()};
};

TEST_F(InitGameTest, AnOfflineStartShowsItsFiveStepsAndGoesStraightToPlay)
{
    Boot();
    ExpectInTheMainScene();
    EXPECT_THAT(m_Steps, ElementsAre(Pair(10, 21000010), Pair(20, 21000020), Pair(40, 21000030),
                                     Pair(60, 21000040), Pair(70, 21000050)));
    EXPECT_TRUE(m_Popups.empty());
    // Nobody is signed in, and analytics has no user.
    EXPECT_FALSE(AccountManager3::IsInitialized());
    EXPECT_EQ(AccountManager3::UserID(), "");
    EXPECT_EQ(m_Analytics->UserId(), std::nullopt);
    EXPECT_TRUE(HasLine(*m_Log, "AutoSignIn. The cloud services are not ready: the game stays offline"));
    EXPECT_FALSE(HasLine(*m_Log, "AutoSignIn. CloudDatabase.FetchUserData"));
    EXPECT_TRUE(HasLine(*m_Log, "Loaded from new user - 0"));
    // The start waits 0.1 s for the cloud services, 0.1 s for the version and twice 0.2 s, and
    // needs a few frames besides.
    EXPECT_LT(m_StartSeconds, 1.2);
    EXPECT_TRUE(m_Opened.empty());
}

struct VersionCase
{
    std::string name;
    std::string published;
    std::string update;
    // The answer to the popup: yes (or OK), no, none asked.
    std::optional<bool> answer;
    std::vector<std::string> popups;
    bool quits;

    friend void PrintTo(const VersionCase& test, std::ostream* out) { *out << test.name; }
};

class InitGameVersionTest : public InitGameTest, public testing::WithParamInterface<VersionCase>
{
};

TEST_P(InitGameVersionTest, TheVersionCheckPromptsAsThePublishedVersionSays)
{
    const VersionCase& test = GetParam();
    ASSERT_EQ(Ostrel::Shared::BuildInfo::Version(), Ostrel::Shared::VersionInfo::FromString("0.1.0"))
        << "the cases are written for the build's version";
    if (!test.published.empty())
        Publish(test.published, test.update);
    m_Answer = test.answer;
    Boot();
    EXPECT_EQ(m_Popups, test.popups);
    if (test.quits)
    {
        EXPECT_TRUE(Engine::Application::QuitRequested());
        EXPECT_THAT(m_Opened, ElementsAre(Ostrel::Game::RateMe::StorePageUrl()));
        EXPECT_EQ(Ostrel::Game::Game::Instance(), nullptr) << "the main scene is not loaded";
        EXPECT_THAT(m_Steps, ElementsAre(Pair(10, 21000010), Pair(20, 21000020)));
    }
    else
    {
        ExpectInTheMainScene();
        EXPECT_TRUE(m_Opened.empty());
        EXPECT_EQ(m_Steps.back(), std::make_pair(70, 21000050));
    }
}

const std::string INFO = "Ostrel.Game.GuiInfoPopup";
const std::string QUESTION = "Ostrel.Game.GuiYesNoPopup";

INSTANTIATE_TEST_SUITE_P(
    Versions, InitGameVersionTest,
    testing::Values(VersionCase{"NothingPublished", "", "", std::nullopt, {}, false},
                    VersionCase{"Equal", "0.1.0", "mandatory", std::nullopt, {}, false},
                    VersionCase{"Lower", "0.0.9", "mandatory", std::nullopt, {}, false},
                    VersionCase{"Unreadable", "not a version", "mandatory", std::nullopt, {}, false},
                    VersionCase{"HigherOptionalLater", "0.1.1", "optional", false, {QUESTION}, false},
                    VersionCase{"HigherOptionalUpdate", "0.2.0", "", true, {QUESTION}, true},
                    VersionCase{"HigherMandatory", "1.0.0", "mandatory", true, {INFO}, true}),
    CaseName());

TEST(InitGameVersionRule, NoUpdateWithoutBothVersionsOrWhenThePublishedOneIsNotHigher)
{
    using V = Ostrel::Shared::VersionInfo;
    EXPECT_TRUE(InitGame::IsUpdateNeeded(V::FromString("1.2.4"), V::FromString("1.2.3")));
    EXPECT_TRUE(InitGame::IsUpdateNeeded(V::FromString("2.0.0"), V::FromString("1.9.9")));
    EXPECT_FALSE(InitGame::IsUpdateNeeded(V::FromString("1.2.3"), V::FromString("1.2.3")));
    EXPECT_FALSE(InitGame::IsUpdateNeeded(V::FromString("1.2.2"), V::FromString("1.2.3")));
    EXPECT_FALSE(InitGame::IsUpdateNeeded(V::Zero, V::FromString("1.2.3")));
    EXPECT_FALSE(InitGame::IsUpdateNeeded(V::FromString("9.9.9"), V::Zero));
}

TEST_F(InitGameTest, AnOnlineStartSignsInAnonymouslyAndFetchesTheCloudCopy)
{
    SetOnline(true);
    Boot();
    ExpectInTheMainScene();
    EXPECT_TRUE(m_Popups.empty()) << "the desktop has no games platform; nothing is asked";
    EXPECT_TRUE(AccountManager3::IsInitialized());
    ASSERT_TRUE(AccountManager3::IsUserSigned());
    const std::string user = AccountManager3::UserID();
    EXPECT_EQ(m_Analytics->UserId(), user);
    for (const char* line :
         {"No UserID after SignIn", "AutoSignIn. AuthPass_GooglePlayGames Done", "AuthPass_AnonymousStart",
          "AutoSignIn. AuthPass_Anonimous Done", "AutoSignIn. CloudDatabase.FetchUserData",
          "AutoSignIn. CloudDatabase.FetchUserRewards", "AutoSignIn. Done. state: Ready"})
        EXPECT_TRUE(HasLine(*m_Log, line)) << line;
    EXPECT_EQ(Ostrel::Game::CloudDatabase::UserDataReadState(),
              Ostrel::Game::CloudDatabase::ReadState::Succeeded);
    std::vector<std::string> steps;
    for (const Engine::RecordedEvent& event : m_Analytics->EventsNamed("game_init"))
        steps.push_back(event.Parameters.back().ValueText());
    EXPECT_THAT(steps, ElementsAre("Plugins", "Config", "GameData", "UserData", "InitMainScene"));
}

TEST_F(InitGameTest, ANewerCloudCopyIsLoadedAndAnOlderOneNeverReplacesTheLocalSave)
{
    // Device one: an online start signs in and saves at quit.
    SetOnline(true);
    Boot();
    ExpectInTheMainScene();
    const std::string user = AccountManager3::UserID();
    ASSERT_FALSE(user.empty());
    Quit();
    const std::string firstSave = Engine::Prefs::GetString("User.LastSaveData", "");
    const int32_t firstCounter = Engine::Prefs::GetInt("User.SaveCounter", 0);
    ASSERT_FALSE(firstSave.empty());
    const std::string account = Engine::AtomicFile::ReadAll(DataDir() / "Account.json").value_or("");
    ASSERT_FALSE(account.empty());
    m_Cloud->SetRawJsonValueAsync("users/" + user, "{\"SaveData\":\"" + firstSave +
                                                       "\",\"SaveCounter\":" + std::to_string(firstCounter) +
                                                       ",\"SaveServerTime\":1}");
    m_Cloud->Flush();

    // Device two, signed in to the same account, has no save of its own: the cloud copy is newer.
    RestartOnline(true);
    TestSupport::TempDir second{TestSupport::MemoryTempParent()};
    Engine::Paths::SetDataDirOverride(second.Path());
    ASSERT_EQ(Engine::AtomicFile::Write(second.Path() / "Account.json", account), "");
    Boot();
    ExpectInTheMainScene();
    EXPECT_EQ(AccountManager3::UserID(), user);
    EXPECT_TRUE(HasLine(*m_Log, "Loaded from cloud save - " + std::to_string(firstCounter)));
    Quit();

    // Device one again, after a later offline game of its own: the cloud copy is older now and
    // the device keeps its own save.
    RestartOnline(false);
    Boot();
    ExpectInTheMainScene();
    Quit();
    ASSERT_GT(Engine::Prefs::GetInt("User.SaveCounter", 0), firstCounter);
    RestartOnline(true);
    m_Log = std::make_unique<TestSupport::LogRecorder>();
    Boot();
    ExpectInTheMainScene();
    EXPECT_EQ(AccountManager3::UserID(), user);
    EXPECT_FALSE(HasLine(*m_Log, "Loaded from cloud save"));
    EXPECT_TRUE(HasLine(*m_Log, "Loaded from local save"));
}

TEST_F(InitGameTest, ACloudThatCannotBeReadFallsBackToTheLocalStart)
{
    SetOnline(true);
    // Every read of the database fails: the start still signs in and goes on to play.
    Engine::CloudDatabaseService::Install(std::make_shared<FailingCloud>());
    Boot();
    ExpectInTheMainScene();
    EXPECT_TRUE(m_Popups.empty());
    EXPECT_EQ(Ostrel::Game::CloudDatabase::UserDataReadState(),
              Ostrel::Game::CloudDatabase::ReadState::Failed);
    EXPECT_TRUE(HasLine(*m_Log, "Loaded from new user - 0"));
}

} // namespace
} // namespace GameTests
