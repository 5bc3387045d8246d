// The game's button: its four modes, auto-repeat timings, the press scale, the global restriction
// and the swallowed release, click statistics; the custom button and the header's close mask.
#include "UiFixture.h"

#include "Simulation/Services/GameServices.h"
#include "Simulation/Stats/Statistics.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiButtonCustom.h"
#include "UI/GuiGame/GuiDefaultHeader.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "Utils/LocalizedText.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Gui/ScrollRect.h"

#include <cmath>
#include <gmock/gmock.h>

namespace UiTests
{

using Ostrel::Game::ButtonInteraction;
using Ostrel::Game::GuiButton;
using testing::ElementsAre;

// Drives the game's button with simulated fingers and stepped frames, and checks which listeners
// fire, in what order, and how the button's scale follows the press. Two buttons write to one
// shared log, and taking the log empties it, so each check sees just what happened since the last
// one. A finger event takes effect when a frame runs, so a Frame follows before the result is
// read. The swallowed-release flag and the enabled transform are static, shared by all buttons, so
// a test that sets them has to leave them cleared.
class GuiButtonTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        m_Canvas = MakeCanvas();
        m_A = MakeButton("A", {0.0f, 0.0f});
        // The centres lie 300 apart and each button is 100 high, so a tap on one cannot land on
        // the other.
        m_B = MakeButton("B", {0.0f, 300.0f});
        Frame();
    }

    GuiButton* MakeButton(const std::string& name, Engine::Vector2 position)
    {
        Engine::RectTransform* rect = Box(name, m_Canvas->GetTransform(), position, {200.0f, 100.0f});
        auto* button = rect->GetGameObject().AddComponent<GuiButton>();
        // Each kind of listener leaves its own suffix in the log, which makes the firing order
        // visible. The name is captured by value because the parameter is gone by the time a
        // listener runs.
        button->AddListener([this, name] { m_Log.push_back(name + ".click"); });
        button->AddReleaseListener([this, name] { m_Log.push_back(name + ".release"); });
        button->OnClick.Subscribe([this, name] { m_Log.push_back(name + ".toolkit"); });
        return button;
    }

    static Engine::Vector2 At(const GuiButton* button)
    {
        return Centre(*Engine::RectTransform::Of(button->GetGameObject()));
    }
    static float ScaleOf(const GuiButton* button) { return button->GetTransform().LocalScale().x; }
    // Returns the entries and leaves an empty vector behind in one step.
    std::vector<std::string> TakeLog() { return std::exchange(m_Log, {}); }

    Engine::GameObject* m_Canvas = nullptr;
    GuiButton* m_A = nullptr;
    GuiButton* m_B = nullptr;
    std::vector<std::string> m_Log;
};

TEST_F(GuiButtonTest, AHeldAutorepeatButtonRepeatsFasterAfterTheFifthRepeat)
{
    m_A->SetInteraction(ButtonInteraction::OnPressAutorepeat);
    std::vector<double> clicks;
    std::vector<bool> fast;
    m_A->AddListener(
        [&]
        {
            clicks.push_back(Engine::Time::TimeSinceStart());
            fast.push_back(m_A->FastAutorepeatActive());
        });
    // Frames of 1/256 s add up exactly, so every wait ends on the first frame at or after it.
    constexpr double step = 1.0 / 256.0;
    Engine::Input::FingerDown(0, At(m_A));
    Frame(step);
    // Read after the frame that handled the press, so the waits below are measured from that
    // frame.
    const double pressed = Engine::Time::TimeSinceStart();
    EXPECT_FLOAT_EQ(ScaleOf(m_A), 0.93f);
    // Holds for one second. In whole frames the first click comes after 24, the first repeat after
    // 80, the next four 29 apart and the fast ones 11 apart, which makes eleven clicks, enough for
    // the ten asked for below.
    for (int32_t i = 0; i < 256; ++i)
        Frame(step);
    // The 0.08 s, 0.3 s, 0.1 s and 0.0333 s waits are 0.09, 0.31, 0.11 and 0.04 s in hundredths: the
    // click at 0.09 s and the first repeat at 0.31 s after the press, then 0.42, 0.53, 0.64, 0.75 s
    // and every 0.04 s from the fifth repeat on.
    ASSERT_GE(clicks.size(), 10u);
    EXPECT_NEAR(clicks[0] - pressed, 0.09, step);
    EXPECT_NEAR(clicks[1] - pressed, 0.31, step);
    for (size_t i = 2; i < clicks.size(); ++i)
    {
        // Index 0 is the first click and index 1 the first repeat, so 2 to 5 are the second to
        // fifth repeats at the slow pace, and from 6 on the fast pace holds. A wait may overrun by
        // up to one frame, hence the upper bound; the 1e-5 absorbs rounding.
        const double interval = i <= 5 ? 0.11 : 0.04;
        EXPECT_GE(clicks[i] - clicks[i - 1], interval - 1e-5) << "click " << i;
        EXPECT_LE(clicks[i] - clicks[i - 1], interval + step) << "click " << i;
    }
    // The flag turns on once the fifth repeat is made: a listener sees it from the sixth repeat on.
    EXPECT_THAT(std::vector<bool>(fast.begin(), fast.begin() + 8),
                ElementsAre(false, false, false, false, false, false, true, true));
    EXPECT_TRUE(m_A->FastAutorepeatActive());

    Engine::Input::FingerUp(0, At(m_A));
    Frame(step);
    EXPECT_FALSE(m_A->FastAutorepeatActive());
    EXPECT_EQ(m_A->Autorepeats(), 0);
    EXPECT_FLOAT_EQ(ScaleOf(m_A), 1.0f);
    const size_t count = clicks.size();
    // Sixty frames are about 0.23 s, longer than the slow and the fast repeat wait, so a repeat
    // left running after the release would show up.
    Frames(60, step);
    EXPECT_EQ(clicks.size(), count);
}

TEST_F(GuiButtonTest, AQuickTapOnAPressButtonClicksOnceAtTheRelease)
{
    m_A->SetInteraction(ButtonInteraction::OnPress);
    // The finger lifts before the press delay has run out, so the release makes the click itself.
    // The frames after it show that the delayed click was dropped and does not come as a second
    // one.
    Tap(At(m_A));
    EXPECT_THAT(TakeLog(), ElementsAre("A.click", "A.release", "A.toolkit"));
    Frames(20);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(GuiButtonTest, AHeldPressButtonClicksAfterTheDelayAndNotAgainAtTheRelease)
{
    m_A->SetInteraction(ButtonInteraction::OnPress);
    Engine::Input::FingerDown(0, At(m_A));
    // Ten frames outlast the press delay, so the click comes while the finger is still down. The
    // release then leaves out the click but still tells the release and toolkit listeners.
    Frames(10);
    EXPECT_THAT(TakeLog(), ElementsAre("A.click"));
    Engine::Input::FingerUp(0, At(m_A));
    Frame();
    EXPECT_THAT(TakeLog(), ElementsAre("A.release", "A.toolkit"));
}

TEST_F(GuiButtonTest, AReleaseButtonClicksOnReleaseOverIt)
{
    // No mode is set here: the test relies on a new button clicking on release.
    Engine::Input::FingerDown(0, At(m_A));
    Frame();
    EXPECT_FLOAT_EQ(ScaleOf(m_A), 0.93f);
    EXPECT_TRUE(TakeLog().empty());
    Engine::Input::FingerUp(0, At(m_A));
    Frame();
    EXPECT_THAT(TakeLog(), ElementsAre("A.click", "A.release", "A.toolkit"));
    EXPECT_FLOAT_EQ(ScaleOf(m_A), 1.0f);
}

// A scale its owner gives the button after it woke (a mirrored arrow) stays through a hide and
// a show, and a press shrinks and gives back that scale.
TEST_F(GuiButtonTest, AScaleSetAfterWakingSurvivesAHideAndAPress)
{
    m_A->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    m_A->GetGameObject().SetActive(false);
    Frame();
    m_A->GetGameObject().SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(ScaleOf(m_A), -1.0f);
    Engine::Input::FingerDown(0, At(m_A));
    Frame();
    EXPECT_FLOAT_EQ(ScaleOf(m_A), -0.93f);
    // No frame runs before the check, so hiding the button must restore the scale at once and not
    // leave it to the next update.
    m_A->GetGameObject().SetActive(false);
    EXPECT_FLOAT_EQ(ScaleOf(m_A), -1.0f) << "a button hidden while pressed is given its scale back";
}

TEST_F(GuiButtonTest, ReleasingOutsideFiresOnlyTheReleaseListeners)
{
    Engine::Input::FingerDown(0, At(m_A));
    Frame();
    // Moves down, away from B, so the finger is over neither button when it lifts.
    const Engine::Vector2 outside = At(m_A) + Engine::Vector2{0.0f, -200.0f};
    Engine::Input::FingerMoved(0, outside);
    Frame();
    Engine::Input::FingerUp(0, outside);
    Frame();
    EXPECT_THAT(TakeLog(), ElementsAre("A.release"));
    EXPECT_FLOAT_EQ(ScaleOf(m_A), 1.0f);
}

TEST_F(GuiButtonTest, AReleaseIgnorePressButtonShowsAShortPressThenClicks)
{
    m_A->SetInteraction(ButtonInteraction::OnReleaseIgnorePress);
    Engine::Input::FingerDown(0, At(m_A));
    Frame(0.01);
    EXPECT_FLOAT_EQ(ScaleOf(m_A), 1.0f);
    Engine::Input::FingerUp(0, At(m_A));
    Frame(0.01);
    // In this mode the toolkit click comes with the release, while the game's own click waits for
    // the short press to be shown. The release listeners are not called at any point.
    EXPECT_THAT(TakeLog(), ElementsAre("A.toolkit"));
    EXPECT_FLOAT_EQ(ScaleOf(m_A), 0.93f);
    // Nine frames of 0.01 s cover the 0.09 s that the press delay takes in hundredths; the button
    // gets its scale back within the three frames after that.
    Frames(9, 0.01);
    EXPECT_THAT(TakeLog(), ElementsAre("A.click"));
    Frames(3, 0.01);
    EXPECT_FLOAT_EQ(ScaleOf(m_A), 1.0f);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(GuiButtonTest, ASwallowedReleaseDoesNothingAndTheNextPressClearsTheFlag)
{
    m_A->SetInteraction(ButtonInteraction::OnPressAutorepeat);
    Engine::Input::FingerDown(0, At(m_A));
    // One hundredth of a second is shorter than the press delay, so the click is still pending
    // when the release is swallowed.
    Frame(0.01);
    GuiButton::SetIgnoreNextRelease(true);
    Engine::Input::FingerUp(0, At(m_A));
    Frame(0.01);
    EXPECT_FALSE(GuiButton::IgnoreNextRelease());
    // Runs 0.6 s, well past the 0.31 s at which a button still held would make its first repeat.
    Frames(60, 0.01);
    // The click pending from the press still comes; no repeat, no release, no toolkit click.
    EXPECT_THAT(TakeLog(), ElementsAre("A.click"));
    EXPECT_FLOAT_EQ(ScaleOf(m_A), 1.0f);

    m_B->SetInteraction(ButtonInteraction::OnRelease);
    // Set while no finger is down, as if left over from elsewhere. If the press did not clear it,
    // B's own release would be swallowed.
    GuiButton::SetIgnoreNextRelease(true);
    Engine::Input::FingerDown(0, At(m_B));
    Frame();
    EXPECT_FALSE(GuiButton::IgnoreNextRelease());
    Engine::Input::FingerUp(0, At(m_B));
    Frame();
    EXPECT_THAT(TakeLog(), ElementsAre("B.click", "B.release", "B.toolkit"));
}

TEST_F(GuiButtonTest, TheEnabledTransformLocksEveryOtherButtonOutCompletely)
{
    // A click sound through the main screen manager, to hear whether B makes a sound.
    Engine::GameObject* managerObject = MakeCanvas("Main");
    auto* audio = managerObject->AddComponent<Engine::AudioSource>();
    auto* main = managerObject->AddComponent<Ostrel::Game::GuiGameMain>();
    main->SetSceneParts(audio, nullptr, nullptr, nullptr);
    const int16_t samples[64] = {};
    m_B->SetClickSound(Engine::AudioClip::FromSamples("tick", samples, 22050));
    // The pitch serves as the detector: playing a click sound changes it to a value below 2, so a
    // pitch still at exactly 2 means that no sound was made. The samples can be silent, as nothing
    // listens to them.
    audio->SetPitch(2.0f);
    main->GameInit();

    GuiButton::SetEnabledTransform(&m_A->GetTransform());
    Engine::Input::FingerDown(0, At(m_B));
    Frame();
    EXPECT_FLOAT_EQ(ScaleOf(m_B), 1.0f);
    Engine::Input::FingerUp(0, At(m_B));
    Frame();
    // Submitting reaches the button without a finger, so the lock has to hold on this path as
    // well.
    m_B->OnSubmit();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FLOAT_EQ(audio->Pitch(), 2.0f);

    Tap(At(m_A));
    EXPECT_THAT(TakeLog(), ElementsAre("A.click", "A.release", "A.toolkit"));
    // Lifts the lock, which would otherwise outlast this test. B's tap then shows that its silence
    // came from the lock and not from its setup.
    GuiButton::SetEnabledTransform(nullptr);
    Tap(At(m_B));
    EXPECT_THAT(TakeLog(), ElementsAre("B.click", "B.release", "B.toolkit"));
    EXPECT_LT(audio->Pitch(), 2.0f);
}

TEST_F(GuiButtonTest, ADragTakenByAScrollViewFiresNoListener)
{
    Engine::RectTransform* viewport =
        Box("Viewport", m_Canvas->GetTransform(), {0.0f, -300.0f}, {300.0f, 300.0f});
    auto* scroll = viewport->GetGameObject().AddComponent<Engine::ScrollRect>();
    Engine::RectTransform* content = Engine::RectTransform::Create("Content", &viewport->GetTransform());
    content->SetSizeDelta({300.0f, 900.0f});
    scroll->SetContent(content);
    // Leaves only vertical scrolling, where the 900 high content has room to move in the 300 high
    // viewport.
    scroll->SetHorizontal(false);
    Engine::RectTransform* rect = Box("Row", content->GetTransform(), {}, {200.0f, 100.0f});
    auto* row = rect->GetGameObject().AddComponent<GuiButton>();
    row->AddListener([this] { m_Log.push_back("row.click"); });
    row->AddReleaseListener([this] { m_Log.push_back("row.release"); });
    Frame();
    const Engine::Vector2 from = Centre(*rect);
    Engine::Input::FingerDown(0, from);
    Frame();
    for (int32_t i = 1; i <= 5; ++i)
    {
        // Moves up in steps of 12 to 60 in all, one per frame, so the scroll view can recognise
        // the drag and take the finger over. Unlike a release outside the button, this one does
        // not reach even the release listeners.
        Engine::Input::FingerMoved(0, from + Engine::Vector2{0.0f, 12.0f * float(i)});
        Frame();
    }
    Engine::Input::FingerUp(0, from + Engine::Vector2{0.0f, 60.0f});
    Frame();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FLOAT_EQ(row->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(GuiButtonTest, AListenerThatRemovesItselfAndAnotherStillCompletesTheClick)
{
    Engine::RectTransform* rect = Box("C", m_Canvas->GetTransform(), {0.0f, -300.0f}, {200.0f, 100.0f});
    auto* button = rect->GetGameObject().AddComponent<GuiButton>();
    std::vector<std::string> order;
    int32_t second = 0;
    int32_t first = 0;
    // The listener captures by reference, because both numbers are assigned only after it has been
    // registered.
    first = button->AddListener(
        [&]
        {
            order.push_back("first");
            button->RemoveListener(first);
            button->RemoveListener(second);
        });
    second = button->AddListener([&] { order.push_back("second"); });
    button->UniveralListener();
    // The second listener still runs in the click that removed it; the removal shows from the next
    // click on.
    EXPECT_THAT(order, ElementsAre("first", "second"));
    EXPECT_EQ(button->ListenerCount(), 0u);
    button->UniveralListener();
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(GuiButtonTest, EveryClickCountsInTheActiveTownsStatistics)
{
    auto& clicks = Ostrel::Game::GameServices::ActiveTownStatistics().Clicks;
    // A snapshot of the value, while clicks stays a reference to the live counter. The tap and the
    // direct call each add one.
    const auto before = clicks.AsDouble();
    Tap(At(m_A));
    m_A->UniveralListener();
    EXPECT_EQ(clicks.AsDouble(), before + 2.0);
}

TEST_F(GuiButtonTest, ANonInteractableButtonTakesNoPress)
{
    m_A->SetInteractable(false);
    Frame();
    Tap(At(m_A));
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FLOAT_EQ(ScaleOf(m_A), 1.0f);
}

TEST_F(GuiButtonTest, ADisabledCustomButtonStillClicksWithItsNumber)
{
    Engine::RectTransform* rect = Box("Custom", m_Canvas->GetTransform(), {0.0f, -300.0f}, {200.0f, 100.0f});
    Engine::RectTransform* inactive = Box("Inactive", rect->GetTransform(), {}, {200.0f, 100.0f});
    auto* button = rect->GetGameObject().AddComponent<Ostrel::Game::GuiButtonCustom>();
    button->SetImages(rect->GetGameObject().GetComponent<Engine::Image>(),
                      inactive->GetGameObject().GetComponent<Engine::Image>(), nullptr, nullptr);
    button->CustomData = 42;
    std::vector<std::string> heard;
    button->AddListener([&] { heard.push_back("plain"); });
    button->AddListener([&](int32_t data) { heard.push_back("custom " + std::to_string(data)); });
    // Disabling a custom button changes its look by showing the inactive image, but taps still
    // reach both kinds of listener. This differs from SetInteractable(false), which blocks the
    // press.
    button->SetDisabled(true);
    EXPECT_TRUE(inactive->GetGameObject().ActiveSelf());
    Frame();
    Tap(Centre(*rect));
    EXPECT_THAT(heard, ElementsAre("plain", "custom 42"));
    button->SetDisabled(false);
    EXPECT_FALSE(inactive->GetGameObject().ActiveSelf());
}

TEST_F(GuiButtonTest, TheHeaderShowsItsCloseButtonOnlyWhileNoReasonHidesIt)
{
    using Mask = Ostrel::Game::GuiDefaultHeader::CloseMask;
    Engine::RectTransform* rect = Box("Header", m_Canvas->GetTransform(), {0.0f, -300.0f}, {400.0f, 80.0f});
    auto* caption = rect->GetGameObject().AddComponent<Ostrel::Shared::LocalizedText>();
    auto* header = rect->GetGameObject().AddComponent<Ostrel::Game::GuiDefaultHeader>(caption, m_B);
    header->ShowCloseButton(false, Mask::Upgrade);
    header->ShowCloseButton(false, Mask::Tutorial);
    EXPECT_FALSE(header->IsCloseButtonVisible());
    // Takes back one of two reasons. The tutorial's remains in the mask, so the button stays
    // hidden until the mask is empty.
    header->ShowCloseButton(true, Mask::Upgrade);
    EXPECT_FALSE(header->IsCloseButtonVisible());
    EXPECT_EQ(header->CloseHiddenMask(), Mask::Tutorial);
    header->ShowCloseButton(true, Mask::All);
    EXPECT_TRUE(header->IsCloseButtonVisible());

    // Initialize clears the reasons without showing the button.
    header->ShowCloseButton(false, Mask::Normal);
    header->Initialize(20109001);
    EXPECT_EQ(header->CloseHiddenMask(), Mask::None);
    // Visibility is kept apart from the mask: with no reason left, the button stays hidden until
    // ShowCloseButton is called to show it.
    EXPECT_FALSE(header->IsCloseButtonVisible());
    EXPECT_EQ(caption->ID(), 20109001);

    int32_t closes = 0;
    header->RegisterCloseCallback([&closes] { ++closes; });
    // The second callback replaces the first instead of joining it, so one click counts 1 and not
    // 2.
    header->RegisterCloseCallback([&closes] { ++closes; });
    // The close button is hidden at this point; calling its listener directly needs no finger and
    // so reaches the callback all the same.
    m_B->UniveralListener();
    EXPECT_EQ(closes, 1);
    header->UnregisterCloseCallback();
    m_B->UniveralListener();
    EXPECT_EQ(closes, 1);
}

} // namespace UiTests
