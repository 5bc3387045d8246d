// The developer test scenes: the loading screen's steps on their own, and the sign-in panel with
// its buttons, its status lines, the social sign-in test, the log view and the database read.
#include "../GameFixture.h"
#include "LoadingDoubles.h"

#include "Game/Loading/PlayGroundScenes.h"
#include "Plugins/AccountManager/AccountManager3.h"
#include "Plugins/AccountManager/GooglePlayGames.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiStartScreen.h"
#include "UI/GuiGame/GuiYesNoPopup.h"
#include "UI/GuiGame/Loading/GuiGameInit.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RoutineScheduler.h"
#include "engine/Core/Scene.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/ScrollRect.h"
#include "engine/Gui/Slider.h"
#include "engine/Platform/AuthService.h"
#include "engine/Platform/CloudDatabaseService.h"
#include "engine/Platform/CloudSdk.h"
#include "engine/Platform/GamesClient.h"
#include "engine/Platform/LocalCloudDatabase.h"
#include "engine/Platform/Social.h"
#include "engine/Platform/UrlOpener.h"
#include "support/LogRecorder.h"

#include <gmock/gmock.h>

namespace GameTests
{
namespace
{
using Ostrel::Game::GuiGameInit;
using Ostrel::Game::PlayGround_InitGame;
using Ostrel::Game::PlayGround_SignIn;
using Ostrel::Game::PlayGroundScenes;
using Quillon::Plugins::AccountManager3;
using testing::ElementsAre;
using testing::Pair;

// A social platform with a signed-in user who has a profile picture.
class PictureSocial final : public Engine::ISocialPlatform
{
public:
    // The platform counts as signed in at once, but the answer is posted to the main thread queue,
    // so the caller's callback never runs inside this call. The panel therefore has its waiting
    // state first and gets the answer when a later frame drains the queue.
    void Authenticate(std::function<void(bool)> onAnswer) override
    {
        m_Authenticated = true;
        Engine::MainThreadQueue::Post([onAnswer = std::move(onAnswer)] { onAnswer(true); });
    }
    bool IsAuthenticated() const override { return m_Authenticated; }
    // Name and picture depend on the flag: before sign-in and after sign-out they are empty and
    // null, as for a player who is not there.
    std::string UserName() const override { return m_Authenticated ? "Pictured" : ""; }
    Engine::SpritePtr ProfileImage() const override { return m_Authenticated ? Picture : nullptr; }
    void SignOut() override { m_Authenticated = false; }

    // Public, so that a test can compare the very pointer the panel shows with the one handed out
    // here.
    Engine::SpritePtr Picture = Engine::Sprite::FromSvg(
        "Profile",
        "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8'/></svg>");

private:
    bool m_Authenticated = false;
};

// Each test starts with a recorded log, a local database in a temporary folder and the cloud's
// dependencies reported as unavailable. A test that needs the cloud turns them on itself. Frames
// go through Step rather than Frame, so that the database keeps up with the scene.
class PlayGroundTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        m_Log = std::make_unique<TestSupport::LogRecorder>();
        PlayGroundScenes::Register();
        // Addresses the game opens end up in m_Opened, so a test can prove that nothing was
        // opened.
        Engine::UrlOpener::SetHandler([this](const std::string& url) { m_Opened.push_back(url); });
        m_Cloud = std::make_shared<Engine::LocalCloudDatabase>(
            Engine::LocalCloudDatabase::Options{m_CloudDir.Path() / "CloudDatabase.json", {}});
        // The service and the fixture share the database: the fixture keeps its own pointer
        // because Step and TearDown flush through it.
        Engine::CloudDatabaseService::Install(m_Cloud);
        SkipIntro();
        Engine::CloudSdk::SetDependenciesAvailable(false);
    }

    void TearDown() override
    {
        // Routines end first, so that none goes on against the statics, the log and the database
        // that are taken down next.
        Engine::RoutineScheduler::Instance().StopAll();
        if (m_Cloud)
            m_Cloud->Flush();
        PlayGround_SignIn::ResetStatics();
        m_Log.reset();
        GameFixture::TearDown();
        // The fixture lets go of the database only after the base teardown, but still before its
        // members are destroyed. m_CloudDir is declared last and so destroyed first, which would
        // otherwise take the folder away while m_Cloud is still held.
        m_Cloud.reset();
    }

    // One frame with the database flushed before it. The flush goes to the fixture's local
    // database even when a test has installed another service in its place.
    void Step()
    {
        if (m_Cloud)
            m_Cloud->Flush();
        Frame();
    }

    // Loads the sign-in scene and runs one frame before handing out the panel, so tests start from
    // a panel that has been through a frame. The checks are EXPECT because gtest's ASSERT macros
    // need a function that returns void.
    PlayGround_SignIn& OpenSignIn()
    {
        Engine::SceneManager::LoadScene(PlayGroundScenes::SIGN_IN_SCENE);
        Engine::GameObject* object = Engine::GameObject::Find("PlayGround");
        EXPECT_NE(object, nullptr);
        auto* panel = object->GetComponent<PlayGround_SignIn>();
        EXPECT_NE(panel, nullptr);
        Step();
        return *panel;
    }

    // Presses the button and runs frames until its operation has ended (at most limit frames).
    void PressAndWait(PlayGround_SignIn& panel, std::string_view caption, int32_t limit = 300)
    {
        // Press answers false for an unknown caption and while another operation runs, so
        // operations must be run one after the other. A failed ASSERT leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(panel.Press(caption)) << caption;
        // The flag is static and is looked at before each frame: an operation that has already
        // ended costs no frame, and one that outlasts the limit fails the check below.
        for (int32_t i = 0; i < limit && PlayGround_SignIn::OperationInProgress(); ++i)
            Step();
        EXPECT_FALSE(PlayGround_SignIn::OperationInProgress()) << caption;
    }

    std::unique_ptr<TestSupport::LogRecorder> m_Log;
    std::shared_ptr<Engine::LocalCloudDatabase> m_Cloud;
    std::vector<std::string> m_Opened;
    TestSupport::TempDir m_CloudDir{TestSupport::MemoryTempParent()};
};

// ---- the loading test ------------------------------------------------------------------------

TEST_F(PlayGroundTest, TheLoadingTestShowsItsStepsAndQuestionThenLoadsTheMainScene)
{
    Engine::SceneManager::LoadScene(PlayGroundScenes::INIT_GAME_SCENE);
    ASSERT_NE(GuiGameInit::Instance(), nullptr);
    std::vector<std::pair<int32_t, std::string>> steps;
    std::vector<std::vector<std::string>> questions;
    // The loop normally ends when the loading screen manager is gone, which means the main scene
    // has taken over. The 600 frames only bound a run that hangs.
    for (int32_t i = 0; i < 600; ++i)
    {
        Step();
        GuiGameInit* gui = GuiGameInit::Instance();
        if (gui == nullptr)
            break;
        if (auto* screen = dynamic_cast<Ostrel::Game::GuiStartScreen*>(gui->Top()))
        {
            const Ostrel::Game::GuiStartScreen::Parts& parts = screen->GetParts();
            const std::pair<int32_t, std::string> shown{
                static_cast<int32_t>(std::lround(parts.ProgressBar->Value())), parts.ProgressInfo->Text()};
            // Only changes are kept, so a step shown for many frames counts once. The second round
            // is still recorded, since {10, "Step 1"} differs from the {100, "Step 5"} before it.
            if (steps.empty() || steps.back() != shown)
                steps.push_back(shown);
        }
        else if (auto* question = dynamic_cast<Ostrel::Game::GuiYesNoPopup*>(gui->Top()))
        {
            std::vector<std::string> texts;
            for (auto* text :
                 question->GetGameObject().GetComponentsInChildren<Ostrel::Shared::LocalizedText>(false))
                texts.push_back(text->Text());
            // Added once for each frame the question is on top. The count of two checked below
            // therefore also shows that each question is gone by the frame after its answer.
            questions.push_back(texts);
            // The answer is ignored: "Yes" neither opens the store nor quits.
            question->YesButton().Button()->OnClick.Invoke();
        }
    }
    // Two rounds, the first step shown already before the cloud wait; then the main scene loads.
    const std::vector<std::pair<int32_t, std::string>> round{
        {10, "Step 1"}, {20, "Step 2"}, {50, "Step 3"}, {80, "Step 4"}, {100, "Step 5"}};
    std::vector<std::pair<int32_t, std::string>> expected = round;
    // Ten entries in all: the five steps, twice over.
    expected.insert(expected.end(), round.begin(), round.end());
    ASSERT_GE(steps.size(), expected.size());
    EXPECT_EQ(std::vector(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
    // Whatever follows the ten steps belongs to the main scene's loading. Its number of entries
    // and its percentages vary, so only the text is checked.
    for (size_t i = expected.size(); i < steps.size(); ++i)
        EXPECT_EQ(steps[i].second, "Loading main scene") << i;
    ASSERT_EQ(questions.size(), 2U);
    // A superset, because the popup may carry further texts besides these four.
    EXPECT_THAT(questions[0], testing::IsSupersetOf(
                                  {"New Version",
                                   "There is a new version on the Store. Do You want to update the game now?",
                                   "Yes", "Later"}));
    EXPECT_TRUE(m_Opened.empty());
    EXPECT_FALSE(Engine::Application::QuitRequested());
    // The main scene took over; the test scene and its screen manager are gone.
    EXPECT_EQ(GuiGameInit::Instance(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName(PlayGroundScenes::INIT_GAME_SCENE), nullptr);
    ASSERT_NE(Engine::SceneManager::GetSceneByName(Ostrel::Game::MainScene::NAME), nullptr);
}

TEST_F(PlayGroundTest, TheLoadingTestStepsAreAFifthOfASecondApart)
{
    Engine::SceneManager::LoadScene(PlayGroundScenes::INIT_GAME_SCENE);
    std::vector<std::pair<std::string, double>> changes;
    for (int32_t i = 0; i < 60; ++i)
    {
        Step();
        auto* screen = dynamic_cast<Ostrel::Game::GuiStartScreen*>(GuiGameInit::Instance()->Top());
        // The first round is enough: the loop stops as soon as something other than the start
        // screen, such as the question, is on top.
        if (screen == nullptr)
            break;
        const std::string info = screen->GetParts().ProgressInfo->Text();
        // Keeps the time of the first frame in which each text was seen.
        if (changes.empty() || changes.back().first != info)
            changes.emplace_back(info, Engine::Time::RealtimeSinceStartup());
    }
    ASSERT_GE(changes.size(), 3U);
    EXPECT_EQ(changes[1].first, "Step 2");
    // Measured from step 2 to step 3, because step 1 also stands through the cloud wait and would
    // be too long. Times are read once a frame, so the gap is only as exact as a frame: with 0.2
    // seconds, 0.16 to 0.24 passes.
    EXPECT_NEAR(changes[2].second - changes[1].second, PlayGround_InitGame::STEP_SECONDS, 0.04);
}

// ---- the sign-in panel -----------------------------------------------------------------------

TEST_F(PlayGroundTest, ThePanelShowsTheAccountStateInLinesOfAtMost25Characters)
{
    PlayGround_SignIn& panel = OpenSignIn();
    EXPECT_FLOAT_EQ(panel.FontSizeMult, 0.02f);
    EXPECT_THAT(panel.StatusLines(), ElementsAre("Ready.", "GPG: not authenticated", "IdToken: no",
                                                 "AuthCode: no", "Initialized: False", "Anonymous: True",
                                                 "UserID: ", "ProviderID: none", "Internal: none"));

    // Turned on only after the first list was checked. The order of the presses matters: cloud
    // services, then the account manager, then the sign-in that needs both.
    Engine::CloudSdk::SetDependenciesAvailable(true);
    PressAndWait(panel, PlayGround_SignIn::INITIALIZE_CLOUD_SERVICES);
    PressAndWait(panel, "Initialize AccountManager");
    PressAndWait(panel, "SignIn - Anonimous");
    ASSERT_TRUE(AccountManager3::IsUserSigned());
    const std::vector<std::string> lines = panel.StatusLines();
    for (const std::string& line : lines)
        EXPECT_LE(line.size(), PlayGround_SignIn::LINE_LENGTH) << line;
    EXPECT_EQ(lines[4], "Initialized: True");
    // This line reads the same before and after an anonymous sign-in, so the user and provider
    // lines are the ones that prove the change.
    EXPECT_EQ(lines[5], "Anonymous: True");
    // The label takes 8 of the 25 characters, which leaves room for the first 17 of the id. A
    // shorter id is shown whole.
    EXPECT_EQ(lines[6], ("UserID: " + AccountManager3::UserID()).substr(0, PlayGround_SignIn::LINE_LENGTH));
    EXPECT_NE(lines[7], "ProviderID: none");

    PressAndWait(panel, "SignOut");
    // One more frame before the account state is read again.
    Step();
    EXPECT_FALSE(AccountManager3::IsUserSigned());
    EXPECT_EQ(panel.StatusLines()[7], "ProviderID: none");
}

TEST_F(PlayGroundTest, TheButtonsAreDisabledWhileAnOperationRuns)
{
    PlayGround_SignIn& panel = OpenSignIn();
    Engine::CloudSdk::SetDependenciesAvailable(true);
    PressAndWait(panel, PlayGround_SignIn::INITIALIZE_CLOUD_SERVICES);
    // The account manager waits for its first state report: an operation that lasts a few frames.
    ASSERT_TRUE(panel.Press("Initialize AccountManager"));
    Step();
    ASSERT_TRUE(PlayGround_SignIn::OperationInProgress());
    EXPECT_FALSE(panel.Press("SignIn - Anonimous"));
    // The pointers are gathered once and used again after the operation. The loops rely on the
    // panel's buttons coming first and in the order of BUTTONS; other buttons, such as the one in
    // the log view, may follow, hence "at least" below.
    std::vector<Ostrel::Game::GuiButton*> buttons =
        panel.GetGameObject().GetComponentsInChildren<Ostrel::Game::GuiButton>(true);
    ASSERT_GE(buttons.size(), PlayGround_SignIn::BUTTONS.size());
    for (size_t i = 0; i < PlayGround_SignIn::BUTTONS.size(); ++i)
        EXPECT_FALSE(buttons[i]->Interactable()) << PlayGround_SignIn::BUTTONS[i];
    for (int32_t i = 0; i < 200 && PlayGround_SignIn::OperationInProgress(); ++i)
        Step();
    // The operation's end and the buttons' state are not the same moment: a further frame lets the
    // panel enable them again.
    Step();
    for (size_t i = 0; i < PlayGround_SignIn::BUTTONS.size(); ++i)
        EXPECT_TRUE(buttons[i]->Interactable()) << PlayGround_SignIn::BUTTONS[i];
    // Refused although nothing runs any more, so here it is the caption that decides.
    EXPECT_FALSE(panel.Press("No such button"));
}

TEST_F(PlayGroundTest, EveryButtonEndsOfflineWithoutAnAccount)
{
    PlayGround_SignIn& panel = OpenSignIn();
    // All buttons are pressed on the same panel in their listed order, with the dependencies still
    // unavailable from SetUp. Each must end by itself within 400 frames and leave no user signed
    // in.
    for (const char* caption : PlayGround_SignIn::BUTTONS)
        PressAndWait(panel, caption, 400);
    EXPECT_FALSE(AccountManager3::IsUserSigned());
    EXPECT_EQ(panel.StatusText(), "Ready.");
}

TEST_F(PlayGroundTest, TheSocialSignInTestReportsTheDesktopsMissingPlatform)
{
    PlayGround_SignIn& panel = OpenSignIn();
    panel.SocialSignIn();
    // Checked before any frame has run: the answer arrives only with the next Step, even when it
    // is a refusal.
    EXPECT_EQ(panel.StatusText(), PlayGround_SignIn::AUTHENTICATING);
    EXPECT_TRUE(panel.WaitingForAuth());
    EXPECT_EQ(panel.StatusLines().front(), "Authenticating...");
    Step();
    EXPECT_FALSE(panel.WaitingForAuth());
    EXPECT_EQ(panel.StatusText(), "Authentication failed.");
    EXPECT_EQ(panel.ProfileImage(), nullptr);
    EXPECT_EQ(panel.ProfileImageCaption(), "No image available");
}

TEST_F(PlayGroundTest, TheSocialSignInTestWelcomesThePlayerAndSignsOut)
{
    auto client = std::make_shared<Engine::DesktopGamesClient>(Engine::DesktopGamesClient::Options{
        Engine::DesktopGamesClient::PromptAnswer::Success, "g7", "Skipper"});
    // Installed before the panel opens, so the panel meets this client from its first frame.
    Engine::GamesClient::Install(client);
    PlayGround_SignIn& panel = OpenSignIn();
    panel.SocialSignIn();
    // A second start while the answer is awaited asks nothing more.
    panel.SocialSignIn();
    Step();
    EXPECT_EQ(panel.StatusText(), "Welcome Skipper");
    EXPECT_TRUE(client->IsAuthenticated());
    // This client signs the player in without a picture, so the caption stays.
    EXPECT_EQ(panel.ProfileImageCaption(), "No image available");

    panel.SocialSignOut();
    EXPECT_EQ(panel.StatusText(), "Signing out.");
    Step();
    // This text has no full stop, unlike the "Ready." the panel starts with; the comparison is
    // exact.
    EXPECT_EQ(panel.StatusText(), "Ready");
    EXPECT_FALSE(client->IsAuthenticated());
}

TEST_F(PlayGroundTest, AProfilePictureTakesThePlaceOfItsCaption)
{
    auto social = std::make_shared<PictureSocial>();
    Engine::Social::Install(social);
    PlayGround_SignIn& panel = OpenSignIn();
    Engine::GameObject* extras = panel.Extras();
    ASSERT_NE(extras, nullptr);
    auto* image = extras->GetTransform().Find("Profile Image")->GetGameObject().GetComponent<Engine::Image>();
    auto* caption = extras->GetTransform()
                        .Find("Profile Image/Caption")
                        ->GetGameObject()
                        .GetComponent<Ostrel::Shared::LocalizedText>();
    EXPECT_EQ(caption->Text(), "No image available");
    panel.SocialSignIn();
    // This frame delivers the posted answer and changes the panel's own values. The widgets are
    // checked only after a second frame, which carries those values over to them.
    Step();
    EXPECT_EQ(panel.StatusText(), "Welcome Pictured");
    EXPECT_EQ(panel.ProfileImage(), social->Picture);
    EXPECT_EQ(panel.ProfileImageCaption(), "");
    Step();
    EXPECT_EQ(image->GetSprite(), social->Picture);
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(caption->Text(), "");
}

TEST_F(PlayGroundTest, TheHiddenLogViewHoldsItsPlaceholderLinesAndAButtonThatDoesNothing)
{
    PlayGround_SignIn& panel = OpenSignIn();
    ASSERT_NE(panel.Extras(), nullptr);
    EXPECT_FALSE(panel.Extras()->ActiveSelf()) << "the panel does not show it";
    Engine::ScrollRect* log = panel.LogView();
    ASSERT_NE(log, nullptr);
    std::vector<std::string> lines;
    // The view is hidden at this point, so inactive children have to be included for the lines to
    // be found.
    for (auto* text :
         log->Content()->GetGameObject().GetComponentsInChildren<Ostrel::Shared::LocalizedText>(true))
        lines.push_back(text->Text());
    EXPECT_THAT(lines, ElementsAre("one", "two", "three"));

    panel.Extras()->SetActive(true);
    Engine::Transform* nothing = panel.Extras()->GetTransform().Find("Log/Nothing");
    ASSERT_NE(nothing, nullptr);
    auto* button = nothing->GetGameObject().GetComponent<Ostrel::Game::GuiButton>();
    ASSERT_NE(button, nullptr);
    // Invoked straight on the button found by its path, and neither the status nor the operation
    // flag may change.
    button->OnClick.Invoke();
    Step();
    EXPECT_EQ(panel.StatusText(), "Ready.");
    EXPECT_FALSE(PlayGround_SignIn::OperationInProgress());
}

TEST_F(PlayGroundTest, TheSpareRoutinesEndAtOnce)
{
    for (Engine::Routine (*routine)() :
         {&PlayGround_SignIn::FirstSpareTest, &PlayGround_SignIn::SecondSpareTest})
    {
        Engine::Routine test = routine();
        // False from the first call means that the routine finished without waiting even once.
        EXPECT_FALSE(test.MoveNext());
    }
}

TEST_F(PlayGroundTest, TheDatabaseInfoReadLogsTheNodeOrItsFailure)
{
    PlayGround_SignIn& panel = OpenSignIn();
    panel.StartCoroutine(panel.ReadDatabaseInfo());
    for (int32_t i = 0; i < 10; ++i)
        Step();
    EXPECT_TRUE(HasLine(*m_Log, "{\"connected\":true,\"serverTimeOffset\":0}"));
    // The log is not cleared between the two reads. Only because the failure line is absent here
    // can its presence at the end be put down to the second read.
    EXPECT_FALSE(HasLine(*m_Log, "Can't retrive data from cloud for user"));

    // Replaces the service for the second read, so that the same routine now meets a failed task.
    Engine::CloudDatabaseService::Install(std::make_shared<FailingCloud>());
    panel.StartCoroutine(panel.ReadDatabaseInfo());
    for (int32_t i = 0; i < 10; ++i)
        Step();
    // The text must match the logged line letter for letter, spelling included.
    EXPECT_TRUE(HasLine(*m_Log, "Can't retrive data from cloud for user"));
}

} // namespace
} // namespace GameTests
