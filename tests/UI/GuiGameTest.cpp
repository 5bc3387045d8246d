// The screen manager: opening and closing on the stack, the hooks and their order, the scene block
// and fade, the stack path and its analytics, the back key, safe areas and sounds.
#include "UiFixture.h"

#include "UI/GuiGame/GuiExitGamePopup.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiGameMainRoot.h"
#include "UI/GuiGame/GuiInfoPopup.h"
#include "UI/GuiGame/GuiSafeArea.h"
#include "UI/GuiGame/GuiServices.h"
#include "UI/GuiGame/GuiYesNoPopup.h"
#include "UI/GuiGame/ScreenHostDefaults.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Gui/Button.h"

#include <gmock/gmock.h>
#include <optional>

namespace UiTests
{

using Ostrel::Game::GuiGame;
using Ostrel::Game::GuiScreen;
using testing::ElementsAre;

// What the probe screens and the manager reported, in order.
std::vector<std::string>& Calls()
{
    // One list for the screens, the manager and the host, so the order between different objects
    // can be checked too. It outlives each test and has to be cleared between them.
    static std::vector<std::string> calls;
    return calls;
}

// A screen that records its hooks as "<name>.<hook>" (with "(inactive)" when its object is).
class ProbeScreen : public GuiScreen
{
public:
    explicit ProbeScreen(std::string name, bool closedByBack = true)
        : m_Name(std::move(name)), m_ClosedByBack(closedByBack)
    {
    }

    bool IsClosedByBackButton() const override { return m_ClosedByBack; }
    void OnInitialize() override { Record("OnInitialize"); }
    void OnDeinitialize() override { Record("OnDeinitialize"); }
    // The object's state is part of the entry because a closed screen is expected to get this hook
    // before its object is switched on.
    void OnPreopen() override { Record(GetGameObject().ActiveSelf() ? "OnPreopen" : "OnPreopen(inactive)"); }
    void OnActivated() override { Record("OnActivated"); }
    void OnClosed() override { Record("OnClosed"); }
    // Counted apart from the calls, so that updates do not fill the ordered list.
    void OnUpdate(float) override { ++Updates; }

    int32_t Updates = 0;

private:
    void Record(const char* hook) { Calls().push_back(m_Name + "." + hook); }

    std::string m_Name;
    bool m_ClosedByBack;
};

// Each probe is a class of its own because the manager is asked for screens by type, not by name
// or object.
class ScreenA : public ProbeScreen
{
public:
    ScreenA() : ProbeScreen("A") {}
};
class ScreenB : public ProbeScreen
{
public:
    ScreenB() : ProbeScreen("B") {}
};
class ScreenC : public ProbeScreen
{
public:
    ScreenC() : ProbeScreen("C") {}
};
// A subclass of a registered screen class, itself never registered.
class ScreenASub : public ScreenA
{
};
// A registered subclass of B: a B as far as "the top is a B" goes, but not exactly a B.
class ScreenBSub : public ScreenB
{
};
// Refuses the back key, which leads the manager on to offering the exit popup.
class Stubborn : public ProbeScreen
{
public:
    Stubborn() : ProbeScreen("Stubborn", false) {}
};

// A manager that reports its own hooks too.
class ProbeManager : public GuiGame
{
protected:
    // The base runs first, so the fade object really changes; the entry is added after it. A call
    // without a screen is marked "none", so it cannot pass for one that names a screen.
    void BackgroundFadeEnable(bool enable, std::optional<std::type_index> screen) override
    {
        GuiGame::BackgroundFadeEnable(enable, screen);
        Calls().push_back(std::string(enable ? "Fade(on" : "Fade(off") + (screen ? ")" : ", none)"));
    }
    // This hook and the next one replace the base versions without calling them and only leave an
    // entry.
    void OnFirstScreenActivated() override { Calls().push_back("FirstScreen"); }
    void OnAllScreensClosed() override { Calls().push_back("AllClosed"); }
};

// The manager's host: records the scene blocks among the calls and counts the quits.
struct RecordingHost final : Ostrel::Game::ScreenHostDefaults
{
    // The layer is written as its number, which is why the tests expect "Block(1)" and
    // "Unblock(1)".
    void BlockSceneInteractions(bool block, Ostrel::Game::InputBlockLayer layer) override
    {
        Calls().push_back(std::string(block ? "Block(" : "Unblock(") + std::to_string(int(layer)) + ")");
    }
    // Only counts, so a test can press Ok in the exit popup and carry on.
    void Quit() override { ++Quits; }
    int32_t Quits = 0;
};

class GuiGameTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Drops entries an earlier test may have left in the shared list.
        Calls().clear();
        Engine::GameObject* root = MakeCanvas("Manager");
        m_Fade = Box("Fade", root->GetTransform(), {}, {540.0f, 960.0f});
        // The order of these calls sets the order of the screens in the registry, and tests rely
        // on it: A is first, the exit popup sixth, and GameDone goes through them backwards.
        a = AddScreen<ScreenA>(*root);
        b = AddScreen<ScreenB>(*root);
        c = AddScreen<ScreenC>(*root);
        bSub = AddScreen<ScreenBSub>(*root);
        stubborn = AddScreen<Stubborn>(*root);
        // The real popup, not a probe, so its hooks never show up in the recorded calls.
        exitPopup = Ostrel::Game::GuiScreenBuilders::BuildExitGamePopup(root->GetTransform());
        m_Audio = root->AddComponent<Engine::AudioSource>();
        // A starting pitch other than 1 lets the pitch test tell a source that kept its pitch from
        // one that was reset to the default.
        m_Audio->SetPitch(1.5f);
        manager = root->AddComponent<ProbeManager>();
        // The host and the scene parts are handed over before GameInit, which already hides the
        // fade object it gets here.
        manager->SetHost(m_Host);
        manager->SetSceneParts(m_Audio, root->GetComponent<Engine::Canvas>(),
                               root->GetComponent<Engine::CanvasScaler>(), &m_Fade->GetGameObject());
        manager->GameInit();
        manager->GameStart();
        // Initialising records hooks and may send events; both are dropped, so each test sees only
        // what it causes itself.
        Calls().clear();
        m_Analytics->Clear();
    }

    void TearDown() override
    {
        Calls().clear();
        UiFixture::TearDown();
    }

    template <class T>
    T* AddScreen(Engine::GameObject& root)
    {
        // The type name serves only as a label for the object. Its spelling differs between
        // compilers, so nothing should compare it.
        Engine::RectTransform* rect = Engine::RectTransform::Create(typeid(T).name(), &root.GetTransform());
        auto* screen = rect->GetGameObject().AddComponent<T>();
        // This group is the one Interactable() reads, so every probe needs it before the manager
        // opens or closes it.
        screen->SetFrame(rect->GetGameObject().AddComponent<Engine::CanvasGroup>());
        return screen;
    }

    static bool Interactable(const GuiScreen* screen) { return screen->Frame()->Interactable(); }
    static bool Active(const GuiScreen* screen) { return screen->GetGameObject().ActiveSelf(); }
    std::vector<GuiScreen*> Stack() const { return manager->Stack(); }
    // Returns the entries and empties the list in one step, so the next check sees only what
    // happened since.
    static std::vector<std::string> TakeCalls() { return std::exchange(Calls(), {}); }

    // The back key in a frame in which the manager is updated.
    void PressBack()
    {
        // In these tests the manager is updated by hand. The driver component makes the coming
        // frame update it, so that it sees the key.
        manager->GetGameObject().AddComponent<ManagerDriver>(manager);
        // Pressed just before the frame, since the press has to be there when the manager is
        // updated.
        Engine::Application::PressBackKey();
        Frame();
    }

    ProbeManager* manager = nullptr;
    ScreenA* a = nullptr;
    ScreenB* b = nullptr;
    ScreenC* c = nullptr;
    ScreenBSub* bSub = nullptr;
    Stubborn* stubborn = nullptr;
    Ostrel::Game::GuiExitGamePopup* exitPopup = nullptr;
    Engine::RectTransform* m_Fade = nullptr;
    Engine::AudioSource* m_Audio = nullptr;
    std::shared_ptr<RecordingHost> m_Host = std::make_shared<RecordingHost>();
};

TEST_F(GuiGameTest, GameInitFindsTheScreensInHierarchyOrderAndHidesThem)
{
    // Five probes and the exit popup. An assertion, because the lines below index into the list.
    ASSERT_EQ(manager->AvailableScreens().size(), 6u);
    EXPECT_EQ(manager->AvailableScreens()[0].Get(), a);
    EXPECT_EQ(manager->AvailableScreens()[5].Get(), exitPopup);
    EXPECT_FALSE(Active(a));
    EXPECT_FALSE(m_Fade->GetGameObject().ActiveSelf());
    EXPECT_EQ(a->GetGuiGame(), manager);
    EXPECT_EQ(manager->ScreenScale().x, 1.0f);
}

TEST_F(GuiGameTest, OpeningTheFirstScreenRunsTheHooksInOrderAndBlocksTheScene)
{
    EXPECT_EQ(manager->OpenScreen<ScreenA>(false), a);
    // The first-screen hook and the fade come before the screen's own hooks, OnPreopen still finds
    // the object inactive, and the scene is blocked last, once the screen is active.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("FirstScreen", "Fade(on)", "A.OnPreopen(inactive)", "A.OnActivated", "Block(1)"));
    EXPECT_TRUE(Active(a));
    EXPECT_TRUE(Interactable(a));
    EXPECT_TRUE(m_Fade->GetGameObject().ActiveSelf());
    // The event carries the whole stack path, with the C++ namespace joined by a dot.
    EXPECT_THAT(ScreenChanges(), ElementsAre("OPENED /UiTests.ScreenA"));

    EXPECT_EQ(manager->OpenScreen<ScreenB>(false), b);
    // With a screen already open, the first-screen hook and the fade are not repeated, but the
    // block is. Blocks are therefore not paired with unblocks: two opens block twice, and the last
    // close unblocks once.
    EXPECT_THAT(TakeCalls(), ElementsAre("B.OnPreopen(inactive)", "B.OnActivated", "Block(1)"));
}

struct OpenCase
{
    // A function rather than a type, because the screen class is a template argument and cannot be
    // stored in a table of cases.
    std::string name;
    // The screen asked for once A and then B are open (and what is expected back).
    std::function<GuiScreen*(GuiGame&)> open;
    enum class Answer
    {
        Null,
        Top
    } answer;

    friend void PrintTo(const OpenCase& test, std::ostream* out) { *out << test.name; }
};

class GuiGameOpenTest : public GuiGameTest, public testing::WithParamInterface<OpenCase>
{
};

TEST_P(GuiGameOpenTest, OpeningAsksTheRegistryThenTheTopThenTheStack)
{
    manager->OpenScreen<ScreenA>(false);
    manager->OpenScreen<ScreenB>(false);
    // The two opens above leave hooks and events behind; without this the checks for "nothing
    // happened" would fail on them.
    TakeCalls();
    m_Analytics->Clear();
    GuiScreen* answer = GetParam().open(*manager);
    // Only the class already on top gives a screen back. A is open too, but lower down, so asking
    // for it gives null and does not raise it.
    EXPECT_EQ(answer, GetParam().answer == OpenCase::Answer::Top ? static_cast<GuiScreen*>(b) : nullptr);
    // No hook, no block, no event, and the stack as it was.
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_TRUE(ScreenChanges().empty());
    EXPECT_THAT(Stack(), ElementsAre(a, b));
    // The top must not lose its input because of a request that changed nothing.
    EXPECT_TRUE(Interactable(b));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuiGameOpenTest,
    testing::Values(OpenCase{"TopIsThatClass", [](GuiGame& g) { return g.OpenScreen<ScreenB>(true); },
                             OpenCase::Answer::Top},
                    OpenCase{"LowerInTheStack", [](GuiGame& g) { return g.OpenScreen<ScreenA>(false); },
                             OpenCase::Answer::Null},
                    OpenCase{"SubclassNotRegistered",
                             [](GuiGame& g) { return g.OpenScreen<ScreenASub>(false); },
                             OpenCase::Answer::Null},
                    OpenCase{"NotRegistered",
                             [](GuiGame& g) { return g.OpenScreen<Ostrel::Game::GuiInfoPopup>(false); },
                             OpenCase::Answer::Null}),
    CaseName());

TEST_F(GuiGameTest, ARegisteredSubclassOnTopCountsAsItsBaseClass)
{
    manager->OpenScreen<ScreenBSub>(false);
    TakeCalls();
    // ScreenBSub derives from ScreenB, so it satisfies the request and comes back as the answer,
    // and B itself is not opened on top of it.
    EXPECT_EQ(manager->OpenScreen<ScreenB>(false), bSub);
    EXPECT_TRUE(TakeCalls().empty());
    // Looking a screen up in the registry gives B itself and not its subclass, although the
    // subclass is the one that is open.
    EXPECT_EQ(manager->FindScreen<ScreenB>(), b);
}

TEST_F(GuiGameTest, HidePreviousDecidesWhetherTheScreenBelowStaysVisible)
{
    manager->OpenScreen<ScreenA>(false);
    manager->OpenScreen<ScreenB>(false);
    EXPECT_TRUE(Active(a));
    // Without hiding, the screen below stays in view but no longer takes input.
    EXPECT_FALSE(Interactable(a));
    manager->OpenScreen<ScreenC>(true);
    // Hiding reaches only the screen directly below: B goes, while A further down stays visible.
    EXPECT_FALSE(Active(b));
    EXPECT_TRUE(Active(a));
    TakeCalls();

    EXPECT_TRUE(manager->CloseScreen<ScreenC>());
    // B is told it is active again but gets no second OnPreopen, and the scene is not blocked
    // anew. Setup that must happen on every return belongs in OnActivated.
    EXPECT_THAT(TakeCalls(), ElementsAre("C.OnClosed", "B.OnActivated"));
    EXPECT_TRUE(Active(b));
    EXPECT_TRUE(Interactable(b));
    EXPECT_FALSE(Active(c));
    EXPECT_FALSE(Interactable(c));
}

TEST_F(GuiGameTest, ClosingFromTheMiddleActivatesTheUnchangedTopAgain)
{
    manager->OpenScreen<ScreenA>(false);
    manager->OpenScreen<ScreenB>(false);
    manager->OpenScreen<ScreenC>(false);
    TakeCalls();
    EXPECT_TRUE(manager->CloseScreen<ScreenB>());
    EXPECT_THAT(Stack(), ElementsAre(a, c));
    // C was on top before and after, yet it gets OnActivated again. That hook can thus run several
    // times during one opening and has to bear repeating.
    EXPECT_THAT(TakeCalls(), ElementsAre("B.OnClosed", "C.OnActivated"));
    EXPECT_TRUE(m_Fade->GetGameObject().ActiveSelf());
}

TEST_F(GuiGameTest, OnlyTheLastCloseUnblocksTheSceneAndHidesTheFade)
{
    manager->OpenScreen<ScreenA>(false);
    manager->OpenScreen<ScreenB>(false);
    TakeCalls();
    manager->CloseScreen<ScreenB>();
    EXPECT_THAT(TakeCalls(), ElementsAre("B.OnClosed", "A.OnActivated"));
    manager->CloseScreen<ScreenA>();
    // The order at the last close: the screen's own hook, then the scene is freed, then the fade
    // goes, and only then does the manager report that everything is closed.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.OnClosed", "Unblock(1)", "Fade(off)", "AllClosed"));
    EXPECT_FALSE(m_Fade->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Stack().empty());
}

TEST_F(GuiGameTest, ClosingWhatIsNotOpenChangesNothingButStillAnswersHasClosed)
{
    EXPECT_FALSE(manager->CloseScreen<ScreenA>());
    // A subclass that was never registered is no error; it gives the same false as a registered
    // screen that is not open.
    EXPECT_FALSE(manager->CloseScreen<ScreenASub>());
    int32_t closed = 0;
    // The callback works once: the first Close() uses it up, so the second has nothing left to
    // call and the count stays at 1.
    a->HasClosed = [&closed] { ++closed; };
    a->Close();
    a->Close();
    EXPECT_EQ(closed, 1);
    // The callback was answered, but a screen that was never open gets no OnClosed hook.
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_TRUE(ScreenChanges().empty());
}

TEST_F(GuiGameTest, TheStackPathNamesEveryScreenWithItsNamespace)
{
    Engine::GameObject* root = MakeCanvas("Second");
    Ostrel::Game::GuiScreenBuilders::BuildInfoPopup(root->GetTransform());
    Ostrel::Game::GuiScreenBuilders::BuildYesNoPopup(root->GetTransform());
    // A second manager on its own canvas finds only the two popups there, so the probes of the
    // fixture play no part in these paths.
    auto* second = root->AddComponent<GuiGame>();
    second->GameInit();
    m_Analytics->Clear();
    // An empty stack is a lone slash, not an empty string.
    EXPECT_EQ(second->TopScreenStackName(), "/");
    second->OpenScreen<Ostrel::Game::GuiInfoPopup>(false);
    second->OpenScreen<Ostrel::Game::GuiYesNoPopup>(false);
    EXPECT_EQ(second->TopScreenStackName(), "/Ostrel.Game.GuiInfoPopup/Ostrel.Game.GuiYesNoPopup");
    second->CloseAll();
    // CloseAll goes from the top down, and a closing event gives the path as it was before the
    // screen left. The closing events therefore mirror the opening ones in reverse.
    EXPECT_THAT(ScreenChanges(), ElementsAre("OPENED /Ostrel.Game.GuiInfoPopup",
                                             "OPENED /Ostrel.Game.GuiInfoPopup/Ostrel.Game.GuiYesNoPopup",
                                             "CLOSED /Ostrel.Game.GuiInfoPopup/Ostrel.Game.GuiYesNoPopup",
                                             "CLOSED /Ostrel.Game.GuiInfoPopup"));
    EXPECT_EQ(second->TopScreenStackName(), "/");
}

TEST_F(GuiGameTest, CloseUntilClosesDownToTheScreenOrNothingAtAll)
{
    manager->OpenScreen<ScreenA>(false);
    manager->OpenScreen<ScreenB>(false);
    manager->OpenScreen<ScreenC>(false);
    // Stubborn is registered but not open. The stack is searched before anything closes, so a
    // failed search costs no screen.
    EXPECT_FALSE(manager->CloseUntil<Stubborn>());
    // A is open, but it is not a ScreenASub: a base class does not count as its subclass.
    EXPECT_FALSE(manager->CloseUntil<ScreenASub>());
    EXPECT_THAT(Stack(), ElementsAre(a, b, c));
    EXPECT_TRUE(manager->CloseUntil<ScreenA>());
    // The screen named is the one that stays: C and B are closed, A is kept.
    EXPECT_THAT(Stack(), ElementsAre(a));
    manager->CloseAll();
    EXPECT_TRUE(Stack().empty());
}

TEST_F(GuiGameTest, TheTopScreenGetsTheUnscaledFrameTime)
{
    manager->OpenScreen<ScreenA>(false);
    manager->OpenScreen<ScreenB>(false);
    // The scaled time is 0, as in a paused game, and the top screen is still updated. Called
    // directly, so exactly one update takes place.
    manager->GameUpdate(0.0f, 0.02f);
    // Only the top is updated; A is open and visible but gets nothing.
    EXPECT_EQ(a->Updates, 0);
    EXPECT_EQ(b->Updates, 1);
}

TEST_F(GuiGameTest, GameDoneDeinitialisesInReverseRegistryOrderAndLeavesScreensOpen)
{
    manager->OpenScreen<ScreenA>(false);
    TakeCalls();
    manager->GameDone();
    // The registry read backwards. The first "B" is ScreenBSub, which records under the name of
    // its base, and the exit popup, the last in the registry, leaves no entry.
    EXPECT_THAT(TakeCalls(), ElementsAre("Stubborn.OnDeinitialize", "B.OnDeinitialize", "C.OnDeinitialize",
                                         "B.OnDeinitialize", "A.OnDeinitialize"));
    // Shutting down does not close screens: A is still on the stack, and no OnClosed was recorded
    // for it.
    EXPECT_THAT(Stack(), ElementsAre(a));
}

struct BackCase
{
    std::string name;
    // Whether a tutorial fade query is installed at all. Without one the back key does nothing,
    // even with a screen open that would close on it.
    bool tutorial;
    // What the query answers. True holds the back key off as well, and the value has no effect
    // when no query is installed.
    bool fade;
    bool quitEnabled;
    // What is open before the back key: nothing, A (closes on it) or Stubborn (refuses).
    const char* open;
    // The stack after it, bottom first, by probe name ("Exit" for the exit popup).
    std::vector<std::string> after;
    // Whether the screen under the exit popup must be hidden. The check looks at Stubborn, so it
    // makes sense only in cases that open it.
    bool belowHidden;

    friend void PrintTo(const BackCase& test, std::ostream* out) { *out << test.name; }
};

class GuiGameBackTest : public GuiGameTest, public testing::WithParamInterface<BackCase>
{
protected:
    // Turns the stack into names, so that a failing case prints something readable. A screen that
    // is none of the three shows as "?" and cannot match an expected stack.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (GuiScreen* screen : Stack())
            names.push_back(screen == exitPopup  ? "Exit"
                            : screen == a        ? "A"
                            : screen == stubborn ? "Stubborn"
                                                 : "?");
        return names;
    }
};

TEST_P(GuiGameBackTest, TheBackKeyClosesTheTopOrOffersToQuit)
{
    const BackCase& test = GetParam();
    // The tutorial is asked first, then the top screen, and only then does quitting come up. One
    // press does one thing: when A closes, no exit popup follows, although quitting is allowed.
    if (test.tutorial)
        Ostrel::Game::GuiServices::SetTutorialFadeQuery([fade = test.fade] { return fade; });
    if (!test.quitEnabled)
        DisableQuit();
    // Wrapped in a string because comparing two char pointers would compare addresses, not text.
    if (std::string(test.open) == "A")
        manager->OpenScreen<ScreenA>(false);
    else if (std::string(test.open) == "Stubborn")
        manager->OpenScreen<Stubborn>(false);
    PressBack();
    EXPECT_EQ(Names(), test.after);
    if (test.belowHidden)
    {
        // The exit popup is opened so that it hides what is below it.
        EXPECT_FALSE(Active(stubborn));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuiGameBackTest,
    testing::Values(
        BackCase{"NoTutorialDirectorYet", false, false, true, "A", {"A"}, false},
        BackCase{"TutorialStepWithFade", true, true, true, "A", {"A"}, false},
        BackCase{"TopClosesOnIt", true, false, true, "A", {}, false},
        BackCase{"TopRefusesSoExitOpensOverIt", true, false, true, "Stubborn", {"Stubborn", "Exit"}, true},
        BackCase{"TopRefusesAndQuitDisabled", true, false, false, "Stubborn", {"Stubborn"}, false},
        BackCase{"NothingOpenSoExitOpens", true, false, true, "", {"Exit"}, false},
        BackCase{"NothingOpenAndQuitDisabled", true, false, false, "", {}, false}),
    CaseName());

TEST_F(GuiGameTest, TheExitPopupQuitsThroughTheRootOrJustCloses)
{
    // A reference, so each check reads the current count.
    const int32_t& quits = m_Host->Quits;
    manager->OpenScreen<Ostrel::Game::GuiExitGamePopup>(true);
    exitPopup->GetParts().Cancel->OnClick.Invoke();
    // Cancel has to close the popup as well as not quit.
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(quits, 0);
    manager->OpenScreen<Ostrel::Game::GuiExitGamePopup>(true);
    exitPopup->GetParts().Ok->OnClick.Invoke();
    // Ok closes the popup too, so the stack is empty even though the recording host lets the game
    // go on.
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(quits, 1);
}

TEST_F(GuiGameTest, TheFirstFrameFitsTheSafeAreasToTheDisplay)
{
    // The area starts at y 54 and is 852 high, so it ends at 906 on a display 960 high, leaving 54
    // free at both ends.
    Engine::Screen::SetSafeArea({0.0f, 54.0f, 540.0f, 852.0f});
    Engine::GameObject* root = MakeCanvas("With Safe Area");
    Engine::RectTransform* panel = Engine::RectTransform::Create("Safe", &root->GetTransform());
    auto* area =
        panel->GetGameObject().AddComponent<Ostrel::Game::GuiSafeArea>(Ostrel::Game::ESafeArea::Vertical);
    auto* game = root->AddComponent<GuiGame>();
    game->GameInit();
    // GameInit only finds the area; an empty rectangle shows that it has not been fitted yet.
    EXPECT_EQ(area->LastSafeArea(), Engine::Rect());
    // Zero times are enough: the fitting depends on the first update, not on time passing.
    game->GameUpdate(0.0f, 0.0f);
    // Anchors are shares of the display: 54 / 960 = 0.05625 at the bottom and 906 / 960 = 0.94375
    // at the top. The x anchors keep the full width, as the area is vertical only.
    EXPECT_EQ(panel->AnchorMin(), (Engine::Vector2{0.0f, 54.0f / 960.0f}));
    EXPECT_EQ(panel->AnchorMax(), (Engine::Vector2{1.0f, 906.0f / 960.0f}));
    EXPECT_EQ(area->LastSafeArea(), (Engine::Rect{0.0f, 54.0f, 540.0f, 852.0f}));
}

TEST_F(GuiGameTest, ButtonClicksVaryThePitchAndCounterSoundsKeepIt)
{
    const int16_t samples[64] = {};
    const auto clip = Engine::AudioClip::FromSamples("tick", samples, 22050);
    // The pitch is random, so one click would prove little. Twenty in a row also show that each
    // one starts from the base of 1.5: if the changes added up, the pitch would drift below 1.4.
    for (int32_t i = 0; i < 20; ++i)
    {
        manager->PlayOneShot(clip, true);
        EXPECT_LE(m_Audio->Pitch(), 1.5f);
        EXPECT_GT(m_Audio->Pitch(), 1.4f);
    }
    manager->PlayOneShot(clip, false);
    // Exact equality after twenty varied clicks: a sound without variation puts the base pitch
    // back and does not inherit the last random one.
    EXPECT_EQ(m_Audio->Pitch(), 1.5f);
}

TEST_F(GuiGameTest, ProductionPerSecondIsTheLargeFormPerSecond)
{
    // 1234 is shortened to 1.23 K, with the unit following directly. Numbers below a thousand,
    // like the 12 below, get no letter.
    EXPECT_EQ(GuiGame::FormatProductionPerSec(LargeNumber(1234.0)), "1.23 K/s");
    EXPECT_EQ(GuiGame::FormatProductionPerSec(LargeNumber(12.0), true), "12/s");
}

} // namespace UiTests

namespace UiTests
{

class GuiGameMainRootTest : public UiFixture
{
};

TEST_F(GuiGameMainRootTest, TheRootDrivesTheOneMainGuiThroughItsInterface)
{
    // The group has to exist before the root is made, because the main GUI's audio source is
    // expected to be routed to it right after construction.
    Engine::AudioMixer::AddGroup("Sounds", "SoundsVolume");
    auto root = std::make_unique<Ostrel::Game::GuiGameMainRoot>();
    // The calls below go through the interface, as a caller that knows only IGamePart would make
    // them.
    Ostrel::Game::IGamePart& gui = *root;
    Ostrel::Game::GuiGameMain* main = root->Main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main, Ostrel::Game::GuiGameMain::Instance());
    EXPECT_EQ(main->Audio()->OutputGroup(), Engine::AudioMixer::FindGroup("Sounds"));
    gui.GameInit();
    gui.GameStart();
    EXPECT_FALSE(main->AvailableScreens().empty());
    main->ShowPopup("Caption", "Text", false);
    gui.GameUpdate(0.1f, 0.1f);
    EXPECT_NE(main->Top(), nullptr);
    // A second root (the scene loaded again) keeps the same main GUI.
    EXPECT_EQ(Ostrel::Game::GuiGameMainRoot().Main(), main);
    // No result is checked for the region calls and GameDone; they only have to get through in
    // this order.
    gui.RegionLeaving();
    gui.RegionEntered(Ostrel::Shared::SettingsID());
    gui.GameDone();
    Engine::Object::DestroyImmediate(&main->GetGameObject());
    // The root must notice that the main GUI is gone and answer null instead of handing out a dead
    // pointer.
    EXPECT_EQ(root->Main(), nullptr);
    // An update without a main GUI has to pass quietly, since the root can outlive it.
    gui.GameUpdate(0.1f, 0.1f);
    // Mixer groups are global, so the one added above is removed for the tests that follow.
    Engine::AudioMixer::Reset();
}

} // namespace UiTests
