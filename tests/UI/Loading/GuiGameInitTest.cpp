// The loading scene's screen manager: one instance that outlives the scene, progress only while
// the start screen is on top, and popup routines that end once their popup is no longer on top.
#include "../UiFixture.h"

#include "UI/GuiGame/GuiInfoPopup.h"
#include "UI/GuiGame/GuiStartScreen.h"
#include "UI/GuiGame/GuiYesNoPopup.h"
#include "UI/GuiGame/Loading/GuiGameInit.h"
#include "UI/GuiGame/Loading/GuiLoadingBuilders.h"
#include "UI/GuiGame/Widgets/GuiTextIds.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/RoutineScheduler.h"
#include "engine/Core/Scene.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/Slider.h"

#include <gmock/gmock.h>

namespace UiTests
{

using Ostrel::Game::GuiGameInit;
using Ostrel::Game::GuiInfoPopup;
using Ostrel::Game::GuiStartScreen;
using Ostrel::Game::GuiYesNoPopup;
using testing::ElementsAre;

// Gives each test a freshly built manager with its start screen, and helpers that run popup
// routines and read the progress display.
class GuiGameInitTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The instance is static and outlives a scene. One left over from an earlier test would
        // make the manager built next the second one, which removes itself.
        GuiGameInit::ResetStatics();
        m_Manager = Ostrel::Game::GuiLoadingBuilders::BuildGuiGameInit();
        m_Manager->GameInit();
        m_Manager->GameStart();
        m_Start = m_Manager->FindScreen<GuiStartScreen>();
        ASSERT_NE(m_Start, nullptr);
    }

    void TearDown() override
    {
        // A test may end with its popup still open and the routine waiting on it, as the one with
        // the "Later" button does, so routines stop before the base teardown.
        Engine::RoutineScheduler::Instance().StopAll();
        UiFixture::TearDown();
        GuiGameInit::ResetStatics();
    }

    // The routine runs up to its first wait inside this call: the tests look for the popup right
    // after it, with no frame between.
    Engine::RoutineHandle Start(Engine::Routine routine)
    {
        return Engine::RoutineScheduler::Instance().Start(std::move(routine), nullptr);
    }
    static bool Running(Engine::RoutineHandle handle)
    {
        return Engine::RoutineScheduler::Instance().IsRunning(handle);
    }

    std::string Percent() const { return m_Start->GetParts().ProgressText->Text(); }
    float Bar() const { return m_Start->GetParts().ProgressBar->Value(); }
    int32_t InfoID() const { return m_Start->GetParts().ProgressInfo->ID(); }

    GuiGameInit* m_Manager = nullptr;
    GuiStartScreen* m_Start = nullptr;
};

TEST_F(GuiGameInitTest, OneManagerLivesOutsideTheScenesAndASecondOneRemovesItself)
{
    EXPECT_EQ(GuiGameInit::Instance(), m_Manager);
    EXPECT_EQ(m_Manager->GetTransform().Parent(), nullptr);
    ASSERT_NE(m_Manager->GetGameObject().GetScene(), nullptr);
    EXPECT_EQ(m_Manager->GetGameObject().GetScene()->Name(), "DontDestroyOnLoad");

    // A weak reference, because this manager is destroyed during the next frame and a plain
    // pointer would be left dangling.
    const Engine::WeakRef<GuiGameInit> second = Ostrel::Game::GuiLoadingBuilders::BuildGuiGameInit();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(GuiGameInit::Instance(), m_Manager);

    // Destroying the real manager must clear the static instance too, so that nobody gets a
    // pointer to a dead object.
    Engine::Object::Destroy(&m_Manager->GetGameObject());
    Frame();
    EXPECT_EQ(GuiGameInit::Instance(), nullptr);
}

// Progress sent while a popup covers the start screen is dropped: the calls with 40 and 50 leave
// the bar, the percentage and the info text at the values of the call with 20.
TEST_F(GuiGameInitTest, ProgressShowsOnlyWhileTheStartScreenIsOnTop)
{
    EXPECT_EQ(m_Manager->Top(), m_Start);
    m_Manager->SetStartProgress(20, 21000020, "Downloading Game Config...");
    EXPECT_FLOAT_EQ(Bar(), 20.0f);
    EXPECT_EQ(Percent(), "20 %");
    EXPECT_EQ(InfoID(), 21000020);

    auto* popup = m_Manager->OpenScreen<GuiInfoPopup>(false);
    ASSERT_NE(popup, nullptr);
    m_Manager->SetStartProgress(40, 21000030, "Downloading Game data...");
    m_Manager->SetStartProgress_Debug(50, "Step 3");
    EXPECT_FLOAT_EQ(Bar(), 20.0f);
    EXPECT_EQ(Percent(), "20 %");
    EXPECT_EQ(InfoID(), 21000020);

    popup->Close();
    // No frame runs after Close, so the start screen has to be on top again as soon as Close
    // returns for this call to show.
    m_Manager->SetStartProgress(60, 21000040, "Downloading User data...");
    EXPECT_EQ(Percent(), "60 %");
    EXPECT_EQ(InfoID(), 21000040);
    // The debug form takes the text itself in place of a text id.
    m_Manager->SetStartProgress_Debug(80, "Step 4");
    EXPECT_EQ(Percent(), "80 %");
    EXPECT_EQ(m_Start->GetParts().ProgressInfo->Text(), "Step 4");
}

// The routine stays alive over any number of frames while its popup is on top. The frame after the
// click lets it notice that the popup is gone.
TEST_F(GuiGameInitTest, AnInfoPopupEndsWhenClosedByItsButtonAndRunsItsAction)
{
    int32_t actions = 0;
    const Engine::RoutineHandle handle =
        Start(m_Manager->ShowInfo(21001001, 21001002, 20300502, [&actions] { ++actions; }));
    auto* popup = m_Manager->FindScreen<GuiInfoPopup>();
    ASSERT_EQ(m_Manager->Top(), popup);
    Frames(5);
    EXPECT_TRUE(Running(handle));
    EXPECT_EQ(actions, 0);
    // The start screen stays below, shown.
    EXPECT_TRUE(m_Start->GetGameObject().ActiveSelf());

    popup->OkButton().Button()->OnClick.Invoke();
    Frame();
    EXPECT_FALSE(Running(handle));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(m_Manager->Top(), m_Start);
}

// What ends the routine is the popup no longer being on top, not a press of its button. A screen
// opened over it therefore counts as an answer, and the action still runs once.
TEST_F(GuiGameInitTest, AnInfoPopupHiddenByAnotherScreenStillEndsAndRunsItsAction)
{
    int32_t actions = 0;
    const Engine::RoutineHandle handle =
        Start(m_Manager->ShowInfo("Update", "A new version is out.", [&actions] { ++actions; }));
    auto* popup = m_Manager->FindScreen<GuiInfoPopup>();
    // Without a button text the caption falls back to the common Ok text id.
    EXPECT_EQ(popup->OkButton().Caption()->ID(), Ostrel::Game::GuiTextIds::Ok);
    m_Manager->OpenScreen<GuiYesNoPopup>(false);
    Frame();
    EXPECT_FALSE(Running(handle));
    EXPECT_EQ(actions, 1);
}

TEST_F(GuiGameInitTest, AnInfoPopupWithAButtonTextShowsIt)
{
    Start(m_Manager->ShowInfo("Update", "A new version is out.", std::optional<std::string>("Later"), {}));
    EXPECT_EQ(m_Manager->FindScreen<GuiInfoPopup>()->OkButton().Caption()->Text(), "Later");
}

// The answer arrives inside the click, before any frame, while the routine needs one more frame to
// end. The list is compared again after that frame to show that the routine's end does not answer
// a second time.
TEST_F(GuiGameInitTest, TheYesNoPopupAnswersThroughItsCallbackAndTheRoutineEndsAfterIt)
{
    std::vector<bool> answers;
    const Engine::RoutineHandle handle = Start(m_Manager->ShowYesNoPopup(
        21001001, 21001003, 20300500, 20300510, [&answers](bool yes) { answers.push_back(yes); }));
    auto* popup = m_Manager->FindScreen<GuiYesNoPopup>();
    ASSERT_EQ(m_Manager->Top(), popup);
    EXPECT_EQ(popup->YesButton().Caption()->ID(), 20300500);
    EXPECT_EQ(popup->NoButton().Caption()->ID(), 20300510);
    Frame();
    EXPECT_TRUE(Running(handle));
    popup->NoButton().Button()->OnClick.Invoke();
    EXPECT_THAT(answers, ElementsAre(false));
    Frame();
    EXPECT_FALSE(Running(handle));
    EXPECT_THAT(answers, ElementsAre(false));

    // Closed by the back key: the routine ends and nobody is answered.
    const Engine::RoutineHandle plain =
        Start(m_Manager->ShowYesNoPopup("New Version", "There is a new version on the Store.", "Yes", "Later",
                                        [&answers](bool yes) { answers.push_back(yes); }));
    // The popup pointer from the first question is still good here: the second call puts its texts
    // on the same popup object.
    EXPECT_EQ(popup->NoButton().Caption()->Text(), "Later");
    popup->Close();
    Frame();
    EXPECT_FALSE(Running(plain));
    // Still the single answer of the first question.
    EXPECT_THAT(answers, ElementsAre(false));
}

} // namespace UiTests
