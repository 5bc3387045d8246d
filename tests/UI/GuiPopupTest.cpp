// The popups and the start screen: captions with defaults, the gem shortfall popup online and
// offline, one handler per opening, back-key closes that answer nothing, the start screen's bar.
#include "UiFixture.h"

#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiGenericPopup.h"
#include "UI/GuiGame/GuiGenericPopupYesNo.h"
#include "UI/GuiGame/GuiInfoPopup.h"
#include "UI/GuiGame/GuiNotEnoughPopup.h"
#include "UI/GuiGame/GuiOkPopups.h"
#include "UI/GuiGame/GuiSaveFailedPopup.h"
#include "UI/GuiGame/GuiServices.h"
#include "UI/GuiGame/GuiStartScreen.h"
#include "UI/GuiGame/GuiUnlockAnimalPopup.h"
#include "UI/GuiGame/GuiYesNoPopup.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiTextIds.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/Slider.h"

#include <gmock/gmock.h>

namespace UiTests
{

using Ostrel::Game::ButtonWithDefault;
using Ostrel::Game::GuiTextIds;
using Ostrel::Shared::LocalizedText;
using Ostrel::Shared::TextDatabase;
using testing::ElementsAre;

// One row of the table: what the scene holds, what SetText is given, and what the caption must
// show afterwards.
struct CaptionCase
{
    std::string name;
    // The scene caption: its text id (0 for a literal) and its literal.
    int32_t sceneId;
    std::string sceneText;
    // The id passed to SetText; -1 stands for none.
    int32_t id;
    std::string text;
    // What shows afterwards: a text id, or the literal when 0.
    int32_t shownId;
    std::string shownText;

    // GoogleTest finds this by argument lookup and prints the case's name in messages instead of
    // the bytes of the struct.
    friend void PrintTo(const CaptionCase& test, std::ostream* out) { *out << test.name; }
};

class ButtonWithDefaultTest : public UiFixture, public testing::WithParamInterface<CaptionCase>
{
};

// Init has to remember the scene's caption. The caption is then overwritten before SetText, so a
// fallback that read the current caption instead of the remembered one would be caught.
TEST_P(ButtonWithDefaultTest, TheCaptionFallsBackFromIdToTextToTheScenesIdToItsText)
{
    const CaptionCase& test = GetParam();
    Engine::GameObject* object = Engine::GameObject::Create("Caption");
    auto* caption = object->AddComponent<LocalizedText>();
    if (test.sceneId > 0)
        caption->SetID(test.sceneId);
    else
        caption->SetText(test.sceneText);
    // The button is null because only the caption is under test.
    ButtonWithDefault button(nullptr, caption);
    button.Init();
    // Happens after Init and must stay there: done earlier, this text would be taken for the
    // scene's own.
    caption->SetText("changed meanwhile");
    button.SetText(test.id, test.text);
    EXPECT_EQ(caption->ID(), test.shownId);
    // With an id the expected text comes from the database, so the test holds whatever the wording
    // of the entry is.
    EXPECT_EQ(caption->Text(), test.shownId > 0 ? TextDatabase::Localize(test.shownId) : test.shownText);
}

// The rows go down the fallback order. In "IdFirst" both an id and "Sure" are given and 20109004
// wins; in "ThenText" the id is -1, so "Sure" shows and the caption's id becomes 0.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonWithDefaultTest,
                         testing::Values(CaptionCase{"IdFirst", 20109002, "", 20109004, "Sure", 20109004, ""},
                                         CaptionCase{"ThenText", 20109002, "", -1, "Sure", 0, "Sure"},
                                         CaptionCase{"ThenTheScenesId", 20109002, "", -1, "", 20109002, ""},
                                         CaptionCase{"ThenTheScenesText", 0, "Go", -1, "", 0, "Go"},
                                         CaptionCase{"ElseUnchanged", 0, "", -1, "", 0, "changed meanwhile"}),
                         CaseName());

// Keeps two screen managers: the main GUI, and a loading GUI that holds the yes/no popup, the info
// popup and the start screen.
class GuiPopupTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        m_Main = StartMainGui();
        m_Loading = Ostrel::Game::GuiScreenBuilders::BuildLoadingGui();
        // The builder only assembles the loading GUI; initialising and then starting it is left to
        // the caller, in this order.
        m_Loading->GameInit();
        m_Loading->GameStart();
    }

    Ostrel::Game::GuiGameMain* m_Main = nullptr;
    Ostrel::Game::GuiGame* m_Loading = nullptr;
};

// Fills the same popup twice, first with texts and then with ids, to show that nothing of the
// first filling remains.
TEST_F(GuiPopupTest, AYesNoPopupWithoutAYesTextShowsTheScenesCaption)
{
    auto* popup = m_Loading->OpenScreen<Ostrel::Game::GuiYesNoPopup>(false);
    ASSERT_NE(popup, nullptr);
    popup->SetData("Cloud", "Load the cloud save?", {}, "", "Keep mine");
    EXPECT_EQ(popup->YesButton().Caption()->ID(), GuiTextIds::Yes);
    EXPECT_EQ(popup->NoButton().Caption()->Text(), "Keep mine");
    // The overload with text ids. The -1 leaves Yes with the scene's caption, while No changes
    // from the literal "Keep mine" to the id of Cancel.
    popup->SetData(0, 0, {}, -1, GuiTextIds::Cancel);
    EXPECT_EQ(popup->YesButton().Caption()->ID(), GuiTextIds::Yes);
    EXPECT_EQ(popup->NoButton().Caption()->ID(), GuiTextIds::Cancel);
}

// Counts answers over three openings: a click gives one, a plain close gives none, and a callback
// from an earlier opening is never called again.
TEST_F(GuiPopupTest, AYesNoPopupAnswersOnceThenClosesAndTheBackKeyAnswersNothing)
{
    std::vector<bool> answers;
    auto* popup = m_Loading->OpenScreen<Ostrel::Game::GuiYesNoPopup>(false);
    popup->SetData(
        0, 0, [&answers](bool yes) { answers.push_back(yes); }, -1, -1);
    // The answer and the close both happen within the click; no frame is needed.
    popup->YesButton().Button()->OnClick.Invoke();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(m_Loading->Top(), nullptr);

    // The callback belongs to one opening, so it has to be set again after each OpenScreen.
    popup = m_Loading->OpenScreen<Ostrel::Game::GuiYesNoPopup>(false);
    popup->SetData(
        0, 0, [&answers](bool yes) { answers.push_back(yes); }, -1, -1);
    // Closing is not a refusal here: the list keeps its single true.
    popup->Close();
    EXPECT_THAT(answers, ElementsAre(true));
    // The callback went with the close.
    m_Loading->OpenScreen<Ostrel::Game::GuiYesNoPopup>(false);
    // This opening was given no callback. Had the one from the closed opening been kept, a false
    // would be added now.
    popup->OnPressNo();
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(GuiPopupTest, AnInfoPopupWithoutAButtonTextShowsTheScenesCaptionAgain)
{
    auto* popup = m_Loading->OpenScreen<Ostrel::Game::GuiInfoPopup>(false);
    // The button text is optional: a string replaces the caption, std::nullopt below asks for the
    // scene's own.
    popup->SetData("Hello", "A message", std::optional<std::string_view>("Fine"));
    EXPECT_EQ(popup->OkButton().Caption()->Text(), "Fine");
    // In the overload with ids, -1 does the same and brings back Ok after "Fine".
    popup->SetData(0, 0, -1);
    EXPECT_EQ(popup->OkButton().Caption()->ID(), GuiTextIds::Ok);
    popup->SetData("Hello", "Again", std::nullopt);
    EXPECT_EQ(popup->OkButton().Caption()->ID(), GuiTextIds::Ok);
    popup->OkButton().Button()->OnClick.Invoke();
    EXPECT_EQ(m_Loading->Top(), nullptr);
}

// No GoOnline here, so the popup opens offline: the button carries the offline text and cannot be
// pressed, leaving the close button as the way out.
TEST_F(GuiPopupTest, OfflineTheShortfallPopupOffersNoPurchase)
{
    auto* popup = m_Main->OpenScreen<Ostrel::Game::GuiNotEnoughPopup>(true);
    ASSERT_NE(popup, nullptr);
    const auto& parts = popup->GetParts();
    EXPECT_EQ(parts.OkText->ID(), Ostrel::Game::GuiNotEnoughPopup::OFFLINE_TEXT_ID);
    EXPECT_FALSE(parts.Ok->Interactable());
    EXPECT_FALSE(parts.PurchaseInProgress->ActiveSelf());
    std::vector<bool> results;
    // The callback takes no argument, so Result must be set before it is called; the recorded
    // value shows that it was.
    popup->OnResultSet = [&results, popup] { results.push_back(popup->Result); };
    parts.CloseButton->OnClick.Invoke();
    EXPECT_THAT(results, ElementsAre(false));
    // The callback is dropped once it has run, so an owner hears one result per opening.
    EXPECT_FALSE(popup->OnResultSet);
    // The owner closes it; a second close without an owner closes it itself.
    EXPECT_EQ(m_Main->Top(), popup);
    parts.CloseButton->OnClick.Invoke();
    EXPECT_EQ(m_Main->Top(), nullptr);
}

// A purchase outlasts the click, so the popup reports once, shows its progress and stays open
// until the owner closes it.
TEST_F(GuiPopupTest, OnlineTheShortfallPopupBuysAndWaitsForItsOwner)
{
    // Comes before OpenScreen, because the popup picks its text and the button's state when it
    // opens.
    GoOnline();
    auto* popup = m_Main->OpenScreen<Ostrel::Game::GuiNotEnoughPopup>(true);
    const auto& parts = popup->GetParts();
    EXPECT_EQ(parts.OkText->ID(), Ostrel::Game::GuiNotEnoughPopup::BUY_TEXT_ID);
    EXPECT_TRUE(parts.Ok->Interactable());
    int32_t reports = 0;
    popup->OnResultSet = [&reports] { ++reports; };
    parts.Ok->OnClick.Invoke();
    EXPECT_TRUE(popup->Result);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(parts.PurchaseInProgress->ActiveSelf());
    EXPECT_EQ(m_Main->Top(), popup);
    // The callback was used up by the first press, so this one reports nothing and closes the
    // popup.
    parts.Ok->OnClick.Invoke();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(m_Main->Top(), nullptr);
}

TEST_F(GuiPopupTest, TheBackKeyClosesTheShortfallPopupAndReportsADecline)
{
    auto* popup = m_Main->OpenScreen<Ostrel::Game::GuiNotEnoughPopup>(true);
    int32_t reports = 0;
    popup->OnResultSet = [&reports] { ++reports; };
    // A fixed answer, so that the result does not depend on the state of a tutorial.
    Ostrel::Game::GuiServices::SetTutorialFadeQuery([] { return false; });
    Engine::Application::PressBackKey();
    Frame();
    m_Main->HandleBackButton(); // the key was delivered with that frame and is up again
    EXPECT_EQ(m_Main->Top(), popup);
    // From here on the manager is driven from within the frame, while the key still counts as
    // pressed; that is why the second press closes the popup and the first did not.
    Engine::GameObject::Create("Driver")->AddComponent<ManagerDriver>(m_Main);
    Engine::Application::PressBackKey();
    Frame();
    EXPECT_EQ(m_Main->Top(), nullptr);
    // The owner hears the end of its offer once, as a refusal, so that the spend it serves ends.
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(popup->Result);
}

// Three rounds, because a handler left behind by a close would show as a count of 2 in the second
// round and 3 in the third.
TEST_F(GuiPopupTest, EveryOpeningAttachesExactlyOneHandlerPerButton)
{
    // The screen exists before it is opened and is reused, so the reference to its parts holds
    // through all the rounds.
    auto* popup = m_Main->FindScreen<Ostrel::Game::GuiGenericPopup>();
    const auto& parts = popup->GetParts();
    for (int32_t i = 0; i < 3; ++i)
    {
        m_Main->ShowPopup("Caption", "Text", false);
        EXPECT_EQ(parts.Ok->OnClick.Count(), 1u);
        EXPECT_EQ(parts.CloseButton->OnClick.Count(), 1u);
        EXPECT_FALSE(parts.CloseButton->GetGameObject().ActiveSelf());
        EXPECT_EQ(parts.Caption->Text(), "Caption");
        // Ok closes the popup, and closing has to detach the handlers of both buttons, not only
        // the one pressed.
        parts.Ok->OnClick.Invoke();
        EXPECT_EQ(m_Main->Top(), nullptr);
        EXPECT_EQ(parts.Ok->OnClick.Count(), 0u);
        EXPECT_EQ(parts.CloseButton->OnClick.Count(), 0u);
    }
    auto* shortfall = m_Main->FindScreen<Ostrel::Game::GuiNotEnoughPopup>();
    for (int32_t i = 0; i < 3; ++i)
    {
        m_Main->OpenScreen<Ostrel::Game::GuiNotEnoughPopup>(true);
        EXPECT_EQ(shortfall->GetParts().Ok->OnClick.Count(), 1u);
        // Closes from outside, without a button, so the handlers must be removed by the closing
        // itself.
        m_Main->CloseAll();
        EXPECT_EQ(shortfall->GetParts().Ok->OnClick.Count(), 0u);
    }
}

TEST_F(GuiPopupTest, TheConfirmationPopupAnswersYesOrNoBeforeItCloses)
{
    std::vector<std::string> heard;
    // The callback notes whether a screen is still on top, which makes the order of answer and
    // close visible: "no open" means that the answer came first.
    m_Main->ShowPopupYesNo(
        "Sell?", "Sell the cargo?",
        [this, &heard](bool yes)
        { heard.push_back(std::string(yes ? "yes" : "no") + (m_Main->Top() ? " open" : " closed")); });
    auto* popup = m_Main->FindScreen<Ostrel::Game::GuiGenericPopupYesNo>();
    // With the close button hidden, the two answers are the buttons left to the player.
    EXPECT_FALSE(popup->GetParts().CloseButton->GetGameObject().ActiveSelf());
    popup->GetParts().Cancel->OnClick.Invoke();
    m_Main->ShowPopupYesNo("Sell?", "Sell the cargo?",
                           [&heard](bool yes) { heard.push_back(yes ? "yes" : "no"); });
    popup->GetParts().Yes->OnClick.Invoke();
    EXPECT_THAT(heard, ElementsAre("no open", "yes"));
    EXPECT_EQ(m_Main->Top(), nullptr);
}

TEST_F(GuiPopupTest, TheUnlockNewsPopupsMarkTheirNewsSeen)
{
    auto& board = Ostrel::Game::GameServices::BlackBoard();
    // Both flags start as unseen, so a true below comes from the popup just opened.
    board.SetChangeShipUnlockSeen(false);
    board.SetShipRepaintUnlockSeen(false);
    auto* change = m_Main->OpenScreen<Ostrel::Game::GuiShipChangeUnlockedPopup>(true);
    // Opening is enough, no button has to be pressed, and only the flag of that popup's own news
    // changes.
    EXPECT_TRUE(board.ChangeShipUnlockSeen());
    EXPECT_FALSE(board.ShipRepaintUnlockSeen());
    change->OkButton()->OnClick.Invoke();
    m_Main->OpenScreen<Ostrel::Game::GuiRepaintUnlockedPopup>(true);
    EXPECT_TRUE(board.ShipRepaintUnlockSeen());
    m_Main->CloseAll();
    auto* locked = m_Main->OpenScreen<Ostrel::Game::GuiMapLockedPopup>(true);
    locked->OkButton()->OnClick.Invoke();
    EXPECT_EQ(m_Main->Top(), nullptr);
}

// The flag passed to SetData picks the section: false shows the dolphin, true the bird. Each
// opening gets its own callback.
TEST_F(GuiPopupTest, TheAnimalPopupShowsOneAnimalAndRunsTheAdOnOk)
{
    auto* popup = m_Main->OpenScreen<Ostrel::Game::GuiUnlockAnimalPopup>(true);
    int32_t ads = 0;
    popup->SetData(false, [&ads] { ++ads; });
    EXPECT_FALSE(popup->GetParts().BirdSection->ActiveSelf());
    EXPECT_TRUE(popup->GetParts().DolphinSection->ActiveSelf());
    // Opened and filled again, since the close button ended the first offer without running its
    // ad.
    popup->GetParts().CloseButton->OnClick.Invoke();
    EXPECT_EQ(ads, 0);
    popup = m_Main->OpenScreen<Ostrel::Game::GuiUnlockAnimalPopup>(true);
    popup->SetData(true, [&ads] { ++ads; });
    EXPECT_TRUE(popup->GetParts().BirdSection->ActiveSelf());
    popup->GetParts().Ok->OnClick.Invoke();
    // One and not two: the callback of the first opening is gone.
    EXPECT_EQ(ads, 1);
    EXPECT_EQ(m_Main->Top(), nullptr);
}

TEST_F(GuiPopupTest, TheStartScreenShowsItsProgressAsAPercentage)
{
    auto* start = m_Loading->OpenScreen<Ostrel::Game::GuiStartScreen>(true);
    ASSERT_NE(start, nullptr);
    start->ShowProgress(40);
    EXPECT_FLOAT_EQ(start->GetParts().ProgressBar->Value(), 40.0f);
    EXPECT_EQ(start->GetParts().ProgressText->Text(), "40 %");
    // A value beyond the bar's range: the text gives it in full with a thousands separator, while
    // the slider stops at 100.
    start->ShowProgress(1000);
    EXPECT_EQ(start->GetParts().ProgressText->Text(), "1,000 %");
    EXPECT_FLOAT_EQ(start->GetParts().ProgressBar->Value(), 100.0f);
    // The info line takes either a text id or a literal; the literal below replaces the localised
    // text.
    start->ShowInfo(GuiTextIds::StartInfo);
    EXPECT_EQ(start->GetParts().ProgressInfo->Text(), TextDatabase::Localize(GuiTextIds::StartInfo));
    start->ShowInfo("Reading the save");
    EXPECT_EQ(start->GetParts().ProgressInfo->Text(), "Reading the save");
}

TEST_F(GuiPopupTest, ThereIsOneMainScreenManager)
{
    EXPECT_EQ(Ostrel::Game::GuiGameMain::Instance(), m_Main);
    // A weak reference, because the second manager is destroyed by the next frame and a plain
    // pointer could not be asked about that.
    const Engine::WeakRef<Ostrel::Game::GuiGameMain> second =
        Ostrel::Game::GuiScreenBuilders::BuildMainGui({});
    // The first manager stays the instance even while both exist.
    EXPECT_EQ(Ostrel::Game::GuiGameMain::Instance(), m_Main);
    Frame();
    EXPECT_FALSE(second.IsAlive());
}

// The notice remembers that it has told the player. The sequence is fail, fail, written, fail, and
// the popup appears at the first and the last.
TEST_F(GuiPopupTest, ASaveThatCannotBeWrittenIsToldOnceUntilASaveIsWrittenAgain)
{
    Ostrel::Game::GuiSaveFailureNotice notice;
    notice.SaveFailed("Cannot write 'Users/local/Save.temp': Read-only file system");
    // Top returns some screen or null; the cast gives null for both no screen and a different one,
    // so one check covers the two.
    auto* popup = dynamic_cast<Ostrel::Game::GuiSaveFailedPopup*>(m_Main->Top());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetParts().Caption->ID(), Ostrel::Game::GuiSaveFailedPopup::CAPTION_TEXT_ID);
    // The popup passes on the reason from the error message, next to its own fixed wording.
    EXPECT_THAT(popup->GetParts().Text->Text(), testing::HasSubstr("Read-only file system"));
    EXPECT_THAT(popup->GetParts().Text->Text(), testing::HasSubstr("It keeps trying"));
    popup->GetParts().Ok->OnClick.Invoke();
    EXPECT_EQ(m_Main->Top(), nullptr);
    // The next tries fail too: the player was told.
    notice.SaveFailed("Read-only file system");
    EXPECT_EQ(m_Main->Top(), nullptr);
    // Written in between, then failing again: told again.
    notice.SaveWritten();
    notice.SaveFailed("No space left on device");
    ASSERT_NE(dynamic_cast<Ostrel::Game::GuiSaveFailedPopup*>(m_Main->Top()), nullptr);
}

// Runs on the bare UiFixture, as GuiPopupTest would already have started the main GUI.
TEST_F(UiFixture, ASaveFailureBeforeTheScreensExistIsToldAtTheNextTry)
{
    Ostrel::Game::GuiSaveFailureNotice notice;
    notice.SaveFailed("Permission denied");
    // A failure that could not be shown must not count as told, or the player would never hear of
    // it.
    EXPECT_FALSE(notice.Shown());
    Ostrel::Game::GuiGameMain* main = StartMainGui();
    // The same message again: whether it is shown depends on the notice's state, not on the text
    // being new.
    notice.SaveFailed("Permission denied");
    EXPECT_TRUE(notice.Shown());
    EXPECT_NE(dynamic_cast<Ostrel::Game::GuiSaveFailedPopup*>(main->Top()), nullptr);
}

} // namespace UiTests
