// The manual boosters panel over a farm with a two-slot captain and two artifacts: the press
// cascade, the refresh timing, the VIP auto-press, the re-sync of a replaced booster, the hint.
#include "../FeaturesFixture.h"

#include "Features/Boosters/BoostersPanelView.h"
#include "Features/Boosters/ManualBoostersUI.h"
#include "Simulation/Boosters/Booster.h"

#include <gtest/gtest.h>

namespace FeaturesTest
{
namespace
{

using SceneUI::ManualBoostersUI;

// Stands in for the drawn panel and keeps the last state set for each place, so a test reads what
// a player would see at that moment. The arrays hold three places, so an index outside 0 to 2 must
// never be passed in.
struct RecordingView : SceneUI::BoostersPanelView
{
    void ShowButton(int32_t index, const Booster&) override { Buttons[size_t(index)] = true; }
    void HideButton(int32_t index) override { Buttons[size_t(index)] = false; }
    void ShowIndicator(int32_t index, const Booster&, bool cooldown) override
    {
        Indicators[size_t(index)] = true;
        Cooldown[size_t(index)] = cooldown;
    }
    void SetIndicatorFill(int32_t index, float fraction) override { Fill[size_t(index)] = fraction; }
    void HideIndicator(int32_t index) override { Indicators[size_t(index)] = false; }
    // Stamps each text with the test's running time, which lets a test measure the gap between two
    // texts. Time has to point at a clock before a text is shown.
    void ShowFlyover(int32_t index, std::string_view text) override
    {
        Texts.push_back({*Time, index, std::string(text)});
    }
    std::string EffectText(int32_t) override { return "Speed"; }
    // The hint is offered while it has fewer than four finished uses and is not already on a
    // button.
    bool CanShowHint() override { return HintUses < 4 && HintIndex < 0; }
    bool HintShownFor(int32_t index) override { return HintIndex == index; }
    void ShowHint(int32_t index) override { HintIndex = index; }
    void CancelHint(int32_t index) override
    {
        if (HintIndex == index)
            HintIndex = -1;
    }
    // Frees the hint like a cancel but also counts a use, whichever index is passed. HintUses
    // therefore shows how often the panel called this, and a cascade that finished the hint once
    // per booster would be caught.
    void FinishHint(int32_t index) override
    {
        CancelHint(index);
        ++HintUses;
    }

    struct Text
    {
        double At;
        int32_t Index;
        std::string Value;
    };
    const double* Time = nullptr;
    std::array<bool, 3> Buttons{};
    std::array<bool, 3> Indicators{};
    std::array<bool, 3> Cooldown{};
    std::array<float, 3> Fill{};
    std::vector<Text> Texts;
    int32_t HintIndex = -1;
    int32_t HintUses = 0;
};

class ManualBoostersUITest : public FeaturesFixture
{
protected:
    // Rake goes in slot 0 and Hoe in slot 1, which gives the farm two manual boosters and leaves
    // the panel's third place empty. The artifacts need a captain with slots, so the hire comes
    // first.
    void SetUp() override
    {
        FeaturesFixture::SetUp();
        View.Time = &m_Elapsed;
        m_Town = &StartedTown(40);
        Farm = &m_Town->Port->Production();
        ASSERT_TRUE(Hire(*m_Town, *Farm, "Farm2"));
        ASSERT_TRUE(Inventory.Assign(Registered("Rake", 1), *m_Town->Port, *Farm, 0));
        ASSERT_TRUE(Inventory.Assign(Registered("Hoe", 1), *m_Town->Port, *Farm, 1));
        ASSERT_EQ(Farm->ManualBoosters().size(), 2u);
    }
    // Runs the panel for seconds in frames of 40 ms (whole milliseconds, as the clock counts),
    // the clock moving with it.
    static constexpr double FRAME = 0.04;
    // Rounds up to whole frames: 0.1 s runs three frames, or 0.12 s. The small margin keeps
    // rounding in the summed t from adding a frame when the time is an exact multiple, such as 0.6
    // s in 15 frames. The clock moves before Update, so the panel sees the time at the end of the
    // frame.
    void Run(ManualBoostersUI& panel, double seconds, bool vip = false)
    {
        for (double t = 0.0; t < seconds - 1e-6; t += FRAME)
        {
            Advance(FRAME);
            m_Elapsed += FRAME;
            panel.Update(float(FRAME), Now, vip);
        }
    }
    // Looks the booster up anew on each call, so it follows the farm's current list after an
    // artifact is swapped.
    Booster& At(size_t index) const { return *Farm->ManualBoosters()[index]; }

    RecordingView View;
    SimUnit* Farm = nullptr;
    double m_Elapsed = 0.0;
    Town* m_Town = nullptr;
};

// Pressing button 1 must start booster 0 as well, and the texts then come in index order with the
// first at index 0. The hint sat on button 0, yet the press on button 1 finishes it, and only once
// for the two starts.
TEST_F(ManualBoostersUITest, OneTapStartsEveryReadyBoosterTextsHalfASecondApart)
{
    ManualBoostersUI panel(View, [] { return 0.5f; });
    panel.Activate(Farm);
    panel.SetVisible(true);
    Run(panel, 0.1);
    EXPECT_TRUE(View.Buttons[0] && View.Buttons[1]);
    EXPECT_FALSE(View.Buttons[2] || View.Indicators[2]) << "a slot without a booster shows nothing";
    EXPECT_EQ(View.HintIndex, 0);

    panel.OnPress(1);
    EXPECT_TRUE(At(0).IsActive() && At(1).IsActive());
    EXPECT_EQ(View.HintUses, 1) << "the first start finishes the hint";
    Run(panel, 0.1);
    EXPECT_FALSE(View.Buttons[0] || View.Buttons[1]) << "refreshed 0.05 s after the press";
    EXPECT_TRUE(View.Indicators[0] && View.Indicators[1]);
    Run(panel, 0.6);
    ASSERT_EQ(View.Texts.size(), 2u);
    EXPECT_EQ(View.Texts[0].Index, 0);
    EXPECT_EQ(View.Texts[0].Value, "Speed " + At(0).ValueText());
    // A text can only appear on a frame, so the half second between the two may be off by one
    // frame of 0.04 s.
    EXPECT_NEAR(View.Texts[1].At - View.Texts[0].At, 0.5, FRAME + 1e-6);

    // A second press while nothing is ready starts nothing and shows no text.
    panel.OnPress(0);
    Run(panel, 1.0);
    EXPECT_EQ(View.Texts.size(), 2u);
}

// The fill shows the share that remains, first of the run and then of the cooldown. Halfway
// through the run it is 0.5, and halfway through the cooldown it is 0.5 again, now with the
// cooldown look. The tolerance of 0.02 covers the rounding to whole frames.
TEST_F(ManualBoostersUITest, IndicatorFillFollowsRunThenCooldownThenButton)
{
    ManualBoostersUI panel(View);
    panel.Activate(Farm);
    panel.SetVisible(true);
    panel.OnPress(0);
    const double run = At(0).MaxDurationInSeconds();
    const double rest = At(0).MaxCooldownInSeconds();
    Run(panel, run / 2);
    EXPECT_FALSE(View.Cooldown[0]);
    EXPECT_NEAR(View.Fill[0], 0.5f, 0.02f);
    Run(panel, run / 2 + rest / 2);
    EXPECT_TRUE(View.Indicators[0] && View.Cooldown[0]) << "the cooldown look at the next refresh";
    EXPECT_NEAR(View.Fill[0], 0.5f, 0.02f);
    // The extra 0.6 s is longer than the half second between refreshes, so at least one refresh
    // falls after the cooldown has ended.
    Run(panel, rest / 2 + 0.6);
    EXPECT_TRUE(View.Buttons[0]);
    EXPECT_FALSE(View.Indicators[0]);
}

TEST_F(ManualBoostersUITest, RefreshRunsOnlyWhileVisibleEveryHalfSecond)
{
    ManualBoostersUI panel(View);
    panel.Activate(Farm);
    Run(panel, 2.0);
    EXPECT_FALSE(View.Buttons[0]) << "hidden: no refresh";
    // Becoming visible does not wait for the half-second interval: the very next frame refreshes.
    panel.SetVisible(true);
    Run(panel, FRAME);
    EXPECT_TRUE(View.Buttons[0]);
    // Started from elsewhere (not through the panel): the panel follows within 0.5 s.
    ASSERT_TRUE(Farm->ActivateManualBooster(0));
    Run(panel, 0.2);
    EXPECT_TRUE(View.Buttons[0]) << "between refreshes";
    // 0.2 s and 0.35 s come to 14 frames, or 0.56 s since the refresh at the start, so the next
    // one at 0.5 s has passed.
    Run(panel, 0.35);
    EXPECT_FALSE(View.Buttons[0]);
    EXPECT_TRUE(View.Indicators[0]);
}

// The panel is never made visible here, so the automatic press cannot depend on the refresh that
// draws the buttons.
TEST_F(ManualBoostersUITest, VipBoostersStartByThemselvesWithinThreeToSixSecondsEvenHidden)
{
    const struct
    {
        float draw;
        double before;
    } cases[] = {{0.0f, 3.0}, {1.0f, 6.0}};
    // The draw sets the wait as 3 + 3 r seconds: 0 gives 3 s and 1 gives 6 s, the two ends of the
    // range.
    for (const auto& test : cases)
    {
        // Setting both times to the present leaves a booster neither running nor cooling down, so
        // it is ready at once. This also clears what the previous case left behind.
        for (size_t i = 0; i < 2; ++i)
            At(i).SetExpirationCooldownValues(Now, Now);
        ManualBoostersUI panel(View, [&test] { return test.draw; });
        panel.Activate(Farm);
        Run(panel, 0.2, true);
        EXPECT_TRUE(At(0).IsActive() && At(1).IsActive()) << "the first look presses at once";
        // Both run out and cool down; the next press comes after 3 + 3 r seconds.
        for (size_t i = 0; i < 2; ++i)
            At(i).SetExpirationCooldownValues(Now, Now);
        // For a draw of 0 this ends 0.2 + 2.6 = 2.8 s after the panel began, just short of the 3 s
        // wait. The next 0.4 s reach 3.2 s and cross it. For a draw of 1 the same two points are
        // 5.8 s and 6.2 s.
        Run(panel, test.before - 0.4, true);
        EXPECT_FALSE(At(0).IsActive()) << test.draw;
        Run(panel, 0.4, true);
        EXPECT_TRUE(At(0).IsActive()) << test.draw;
        panel.Deactivate();
        for (size_t i = 0; i < 2; ++i)
            At(i).SetExpirationCooldownValues(Now, Now);
        // 7 s is longer than the longest wait of 6 s, so a panel that was still counting would
        // have pressed by now.
        Run(panel, 7.0, true);
        EXPECT_FALSE(At(0).IsActive()) << "an inactive panel presses nothing";
    }
}

// The panel has to notice that the booster object behind index 0 is another one. If it tracked
// only the index, it would go on showing the indicator of the artifact that was taken out.
TEST_F(ManualBoostersUITest, ANewBoosterAtAnIndexResyncsIt)
{
    ManualBoostersUI panel(View);
    panel.Activate(Farm);
    panel.SetVisible(true);
    ASSERT_TRUE(Farm->ActivateManualBooster(0));
    Run(panel, 0.6);
    ASSERT_TRUE(View.Indicators[0]);
    // The running artifact swapped for a fresh one: a ready button at the next refresh.
    IArtifact* old = Farm->GetArtifact(0);
    ASSERT_TRUE(Inventory.Remove(old, *Farm));
    ASSERT_TRUE(Inventory.Assign(Registered("Rake", 4), *m_Town->Port, *Farm, 0));
    Run(panel, 0.6);
    EXPECT_TRUE(View.Buttons[0]);
    EXPECT_FALSE(View.Indicators[0]);
}

// While the booster runs the share is of the run: a quarter left gives 0.25. With the run over it
// is of the cooldown: half left gives 0.5. Both times in the past give 0, and three runs still to
// go are cut to 1.
TEST_F(ManualBoostersUITest, FractionIsTheRemainingShareClamped)
{
    Booster& booster = At(0);
    const double run = booster.MaxDurationInSeconds();
    const double rest = booster.MaxCooldownInSeconds();
    const struct
    {
        double expiresIn, coolsIn;
        float expected;
    } cases[] = {
        {run, run + rest, 1.0f}, {run / 4, run / 4 + rest, 0.25f}, {0, rest / 2, 0.5f},
        {-1, -1, 0.0f},          {run * 3, run * 3, 1.0f},
    };
    for (const auto& test : cases)
    {
        booster.SetExpirationCooldownValues(Now.AddSeconds(test.expiresIn), Now.AddSeconds(test.coolsIn));
        CachedDateTime::Reset();
        EXPECT_NEAR(ManualBoostersUI::Fraction(booster, Now), test.expected, 1e-4f) << test.expiresIn;
    }
}

// A unit with more manual boosters than the panel's three places (a four-slot captain of a later
// catalogue): the first three show, the rest is logged once.
class ManualBoostersBeyondThreeTest : public FeaturesFixture
{
protected:
    void SetUp() override
    {
        FeaturesFixture::SetUp();
        // Adds Captain.Farm4 to the usual captains. The file must be written before the settings
        // are reset, and the town started after that, so that the settings it uses already know
        // the new captain.
        WriteCollection("Settings/Settings_Captain",
                        std::string(CAPTAINS) +
                            R"(, {"$Type": "CaptainSettings", "m_Name": "Captain.Farm4", "NumberOfSlots": 4,
                                  "Assigment": "Production", "UnlockLevel": 5})");
        GameSettings::Reset();
        ASSERT_NE(GameSettings::Instance(), nullptr);
        m_Town = &StartedTown(40);
        Farm = &m_Town->Port->Production();
        ASSERT_TRUE(Hire(*m_Town, *Farm, "Farm4"));
        int32_t slot = 0;
        // Fills slots 0 to 3 in order. The second Rake has another rank and goes in the last slot,
        // one past the panel's places.
        for (const auto& [name, rank] : {std::pair{"Rake", 1}, {"Hoe", 1}, {"Lamp", 1}, {"Rake", 3}})
            ASSERT_TRUE(Inventory.Assign(Registered(name, rank), *m_Town->Port, *Farm, slot++));
        ASSERT_EQ(Farm->ManualBoosters().size(), 4u);
    }

    SimUnit* Farm = nullptr;
    Town* m_Town = nullptr;
};

TEST_F(ManualBoostersBeyondThreeTest, TheFirstThreeShowAndTheRestIsLoggedOnce)
{
    // Starts listening before the panel is activated, so a warning is caught whether it comes on
    // activation or on an update.
    NumbersTest::ErrorLog warnings(Engine::LogType::Warning);
    RecordingView view;
    ManualBoostersUI panel(view);
    panel.Activate(Farm);
    panel.SetVisible(true);
    // Three updates in a row must still give a single line, which a warning logged on each refresh
    // would not.
    for (int32_t i = 0; i < 3; ++i)
        panel.UpdateBoosters(Now);
    EXPECT_TRUE(view.Buttons[0] && view.Buttons[1] && view.Buttons[2]);
    const std::vector<std::string> lines = warnings.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("4 manual boosters"), std::string::npos) << lines[0];

    // One press starts the boosters the panel can show, up to index 2, and leaves index 3 alone
    // although it is ready too.
    panel.OnPress(0);
    EXPECT_TRUE(Farm->ManualBoosters()[2]->IsActive());
    EXPECT_FALSE(Farm->ManualBoosters()[3]->IsActive()) << "the fourth has no button to start it";
}

} // namespace
} // namespace FeaturesTest
