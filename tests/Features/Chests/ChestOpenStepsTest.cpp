// The chest screen's opening machine over a scripted model and reveal: its order, and the two
// timeouts that keep a stuck animation from blocking the screen.
#include "Features/Chests/ChestOpenSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Ostrel::Game::ChestOpenSteps;
using State = ChestOpenSteps::State;

class ScriptedView final : public ChestOpenSteps::IView
{
public:
    void StartOpening() override { Calls.push_back("open"); }
    bool ModelOpening() const override { return Opening; }
    void RevealRewards() override { Calls.push_back("reveal"); }
    bool RevealPlaying() const override { return Revealing; }
    void Finish() override { Calls.push_back("finish"); }

    // Both flags start as still playing, so the machine cannot pass a wait until the test clears a
    // flag or a timeout runs out.
    bool Opening = true;
    bool Revealing = true;
    std::vector<std::string> Calls;
};

struct Case
{
    const char* Name;
    // When the model's opening and the reveal end (seconds after the open press; -1: never).
    float OpeningEnds;
    float RevealEnds;
    // When the buttons come.
    float FinishedBy;
};

class ChestOpenStepsTest : public testing::TestWithParam<Case>
{
};

TEST_P(ChestOpenStepsTest, TheModelOpensThenTheRewardsShowThenTheButtonsComeWithinTheTimeouts)
{
    const Case& c = GetParam();
    ScriptedView view;
    ChestOpenSteps steps(view);
    steps.Step(0.0f);
    EXPECT_TRUE(view.Calls.empty()) << "nothing runs before the open button";
    steps.Open();
    constexpr float FRAME = 0.05f;
    float finished = -1.0f;
    // The loop stops at the first frame that ends in DONE. If none does within 6 seconds, finished
    // stays at -1 and the time check below fails.
    for (float t = 0.0f; t < 6.0f && finished < 0.0f; t += FRAME)
    {
        // A negative end keeps the flag set on every frame, which leaves the timeout as the sole
        // way on.
        view.Opening = c.OpeningEnds < 0.0f || t < c.OpeningEnds;
        view.Revealing = c.RevealEnds < 0.0f || t < c.RevealEnds;
        steps.Step(t);
        if (steps.Current() == State::DONE)
            finished = t;
    }
    EXPECT_EQ(view.Calls, (std::vector<std::string>{"open", "reveal", "finish"}));
    // State changes fall on whole frames, so three frames, 0.15 seconds, of difference are
    // allowed.
    EXPECT_NEAR(finished, c.FinishedBy, 3 * FRAME);
    steps.Open();
    EXPECT_EQ(steps.Current(), State::INITIALIZE) << "a new opening may start";
}

INSTANTIATE_TEST_SUITE_P(Timings, ChestOpenStepsTest,
                         testing::Values(Case{"QuickAnimations", 0.3f, 0.9f, 1.0f},
                                         Case{"AStuckModelWaitsTwoSeconds", -1.0f, 0.0f, 2.1f},
                                         Case{"AStuckRevealWaitsTwoSeconds", 0.3f, -1.0f, 2.4f},
                                         Case{"BothStuck", -1.0f, -1.0f, 4.15f}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ChestOpenStepsRun, APressWhileOpeningDoesNotStartAgain)
{
    ScriptedView view;
    ChestOpenSteps steps(view);
    steps.Open();
    steps.Step(0.0f);
    // The press comes while the model is still opening, so it must neither change the state nor
    // record a second "open".
    steps.Open();
    EXPECT_EQ(steps.Current(), State::WAIT_FOR_ANIMATOR);
    // Reset abandons the opening halfway; the later step must then not go on to the reveal.
    steps.Reset();
    steps.Step(1.0f);
    EXPECT_EQ(view.Calls, std::vector<std::string>{"open"}) << "a closed screen runs nothing";
}

} // namespace
