// The beat-wise progress animation, its activators, the cliff's fast finish, the cargo pile's
// logarithmic stages and stepping, and the fireworks' show.
#include "DockVisualsFixture.h"

#include "Port/Docks/AnimationProgress.h"
#include "Port/Docks/CargoVisuals.h"
#include "Port/Docks/DockFireworks.h"
#include "engine/Anim/Animation.h"
#include "engine/Anim/ParticleSystem.h"
#include "engine/Core/Random.h"
#include "engine/Core/Transform.h"

#include <gtest/gtest.h>

namespace DockVisualsTest
{

using Ostrel::Game::AnimationProgress;
using Ostrel::Game::AnimationProgressActivator;
using Ostrel::Game::CargoVisuals;

class ProgressVisualsTest : public DockVisualsFixture
{
protected:
    // A 2 s clip with thresholds at 0, 25, 50 and 75 % at 0, 0.5, 1 and 1.5 s.
    AnimationProgress& MakeProgress()
    {
        // The event at index i sits at 0.5 * i seconds and carries 25 * i as its integer value, so
        // i = 3 gives 75 at 1.5 s. The tests below rely on this pairing of percent and time.
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->Name = "Beats";
        clip->Length = 2.0f;
        for (int32_t i = 0; i < 4; ++i)
            clip->Events.push_back({0.5f * float(i), "DoNothing", 25 * i, 0.0f, ""});
        // The curve is linear from 0 to 200 over 2 s, so x is 100 times the clip time. A position
        // check therefore also tells which time was really applied to the object: 150 means 1.5 s.
        clip->Curves.push_back({"",
                                Engine::AnimatedProperty::LocalPosition,
                                Engine::CurveInterpolation::Linear,
                                {{0.0f, {0.0f, 0.0f, 0.0f}}, {2.0f, {200.0f, 0.0f, 0.0f}}},
                                {}});
        clip->Prepare();
        Engine::GameObject* object = Engine::GameObject::Create("Progress");
        object->AddComponent<Engine::Animation>(clip, false);
        return *object->AddComponent<AnimationProgress>(clip);
    }
    // Moves only the engine's clock and frame. Unlike the fixture's Frame, it steps neither the
    // economy nor the dock visuals, which these tests do not need.
    void Step(float seconds)
    {
        EngineClock->Advance(seconds);
        Engine::Application::RunFrame();
    }
};

TEST_F(ProgressVisualsTest, ACrossedThresholdPlaysItsSegmentAndStopsAtTheNextEvent)
{
    AnimationProgress& progress = MakeProgress();
    // 0.5 becomes 50 %, so the last threshold crossed is the one at 1 s. Its segment ends at the
    // next event, 75 % at 1.5 s.
    progress.SetProgress(0.5, true);
    EXPECT_FLOAT_EQ(progress.StopEventTime(), 1.5f);
    // 40 steps of 0.05 s make 2 s, enough at normal speed to run past 1.5 s even from the clip's
    // start. Standing at 1.5 s therefore shows a real stop and not a run that was too short.
    for (int i = 0; i < 40; ++i)
        Step(0.05f);
    EXPECT_FLOAT_EQ(progress.ClipTime(), 1.5f) << "frozen at the 75 % event";
    EXPECT_NEAR(progress.GetTransform().LocalPosition().x, 150.0f, 1e-3);
    // 60 lies between the thresholds 50 and 75, so no new segment begins. A negative stop time
    // means that no segment is waiting for its end.
    progress.SetProgress(0.6, true);
    EXPECT_LT(progress.StopEventTime(), 0.0f) << "no threshold crossed";
    progress.SetProgress(0.75, true);
    EXPECT_FLOAT_EQ(progress.StopEventTime(), 2.0f) << "the last segment plays to the clip's end";
    // 30 is below the 75 already reached, so the call leaves the recorded percent alone. Only
    // Reset takes it back, to -1, which lies below the first threshold at 0.
    progress.SetProgress(0.3, true);
    EXPECT_EQ(progress.PreviousProgress(), 75) << "never backwards";
    progress.Reset();
    EXPECT_EQ(progress.PreviousProgress(), -1);
}

TEST_F(ProgressVisualsTest, WithoutPlayingTheObjectJumpsToTheSegmentsEnd)
{
    AnimationProgress& progress = MakeProgress();
    // 30 % has crossed the 25 % threshold at 0.5 s, whose segment ends at 1 s, where x is 100. No
    // frame runs in this test, so the call itself has to put the object into that pose.
    progress.SetProgress(0.3, false);
    EXPECT_FLOAT_EQ(progress.ClipTime(), 1.0f);
    EXPECT_NEAR(progress.GetTransform().LocalPosition().x, 100.0f, 1e-3);
    EXPECT_LT(progress.StopEventTime(), 0.0f);
}

TEST_F(ProgressVisualsTest, PercentsAreFlooredAfterATinyNudge)
{
    // In doubles 0.29 * 100 comes out just below 29, and a plain floor would give 28. The nudge is
    // small enough that 0.28998 stays at 28, while 0.28999 is already lifted to 29.
    const std::pair<double, int32_t> cases[] = {
        {0.28998, 28}, {0.28999, 29}, {0.29, 29}, {1.0, 100}, {0.0, 0}};
    for (const auto& [value, percent] : cases)
        EXPECT_EQ(AnimationProgress::ToPercent(value), percent) << value;
}

TEST_F(ProgressVisualsTest, APartIsVisibleOnlyWhenTheSegmentOverlapsItsFrames)
{
    // The part's range is given in frames and the segment in units of 60 frames, so frames 30 to
    // 60 are 0.5 to 1.0. The segment 0.4 to 0.6 reaches inside. One that ends at 0.5 or starts at
    // 1.0 shares only a border, which does not count.
    EXPECT_TRUE(AnimationProgressActivator::IsVisible(30.0f, 60.0f, 0.4, 0.6));
    EXPECT_FALSE(AnimationProgressActivator::IsVisible(30.0f, 60.0f, 0.2, 0.5)) << "only touches the start";
    EXPECT_FALSE(AnimationProgressActivator::IsVisible(30.0f, 60.0f, 1.0, 1.2)) << "only touches the end";
}

// A reused cliff animates again: its fast finish is forgotten by Reset.
TEST_F(ProgressVisualsTest, APooledCliffAnimatesAgainAfterAFastFinish)
{
    Engine::GameObject* cliff = Cache->Get(Ostrel::Game::DockTemplates::CLIFF);
    ASSERT_NE(cliff, nullptr);
    auto* handler = cliff->GetComponent<Ostrel::Game::CliffHandler>();
    handler->SetRemovalProgress(0.4, false);
    handler->FastFinish(0.4);
    EXPECT_TRUE(handler->m_AnimProgress->FastFinishInProgress());
    handler->SetRemovalProgress(0.8, false);
    EXPECT_EQ(handler->m_AnimProgress->PreviousProgress(), 40) << "ignored while finishing fast";
    Cache->Return(cliff);
    Engine::GameObject* again = Cache->Get(Ostrel::Game::DockTemplates::CLIFF);
    // The pool must hand out the very same object, or the rest would test a fresh cliff that has
    // no fast finish to forget.
    ASSERT_EQ(again, cliff);
    // Reset has to come before the next progress. While the fast finish is still marked as
    // running, the 0.5 would be dropped just as the 0.8 was above.
    handler->Reset();
    handler->SetRemovalProgress(0.5, false);
    EXPECT_EQ(handler->m_AnimProgress->PreviousProgress(), 50);
}

struct PileCase
{
    const char* name;
    double cargo;
    // The index of the last object shown, counted from 0; -1 means an empty pile.
    int32_t stage;
};

// The fixture already brings gtest's Test base, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class CargoPileTest : public ProgressVisualsTest, public ::testing::WithParamInterface<PileCase>
{
};

// 11 objects and a maximum of 1000 (three decades): stages up to 10.
TEST_P(CargoPileTest, TheStageFollowsTheLogarithmOfTheCargo)
{
    Engine::GameObject* object = Engine::GameObject::Create("Pile");
    // The pile counts its child objects, so they exist before Init. 11 children give the stages 0
    // to 10.
    for (int i = 0; i < 11; ++i)
        Engine::GameObject::Create("Crate", &object->GetTransform());
    object->SetActive(false); // an inactive pile changes at once
    auto* pile = object->AddComponent<CargoVisuals>();
    pile->Init(LargeNumber(1), LargeNumber(1000), 20);
    EXPECT_EQ(pile->MaxStageIndex(), 10);
    pile->SetCargo(LargeNumber(GetParam().cargo), false);
    EXPECT_EQ(pile->VisibleStage(), GetParam().stage);
    EXPECT_EQ(pile->VisibleCount(), GetParam().stage + 1);
}

// With three decades over 10 stages, a cargo of 10 is one third of the way: 3.33, cut to 3. A
// cargo of 0.5 lies below the minimum of 1 but still shows stage 1, only zero empties the pile,
// and 1e6 is held at the last stage.
INSTANTIATE_TEST_SUITE_P(Docks, CargoPileTest,
                         ::testing::Values(PileCase{"None", 0.0, -1}, PileCase{"Half", 0.5, 1},
                                           PileCase{"OneDecade", 10.0, 3}, PileCase{"Full", 1000.0, 10},
                                           PileCase{"AboveTheRange", 1e6, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressVisualsTest, AFullPileBuildsUpInFourTenthsOneObjectAtATime)
{
    Engine::GameObject* object = Engine::GameObject::Create("Pile");
    for (int i = 0; i < 4; ++i)
        Engine::GameObject::Create("Crate", &object->GetTransform());
    auto* pile = object->AddComponent<CargoVisuals>();
    pile->Init(LargeNumber(1), LargeNumber(5), 4);
    EXPECT_EQ(pile->VisibleCount(), 0);
    // 10 is above the maximum of 5, so the target is the full pile of 4 objects. The pile is
    // active here, so it builds up step by step, with the first object shown within this very
    // call.
    pile->SetCargo(LargeNumber(10), false);
    std::vector<int32_t> counts{pile->VisibleCount()};
    for (int i = 0; i < 4; ++i)
    {
        // Slightly more than 0.1 s, so that float rounding cannot leave a wait just short of its
        // end and shift the counts by one frame.
        Step(0.101f); // a step of the pile is 0.1 s
        counts.push_back(pile->VisibleCount());
    }
    // One object per 0.1 s; the first wait counts from the frame after the change.
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 1, 2, 3, 4}));
    pile->SetCargo(LargeNumber(10.005), false);
    EXPECT_EQ(pile->VisibleCount(), 4) << "a change below 0.01 is ignored";
}

TEST_F(ProgressVisualsTest, FireworksGoOffOneAfterAnotherAndEndAfterTheTail)
{
    // The pauses between the fireworks are random; a fixed seed makes each run of the test the
    // same.
    Engine::Random::InitState(3);
    Engine::GameObject* object = Cache->Get(Ostrel::Game::DockTemplates::FIREWORKS);
    auto* fireworks = object->GetComponent<Ostrel::Game::DockFireworks>();
    ASSERT_EQ(fireworks->m_CelebrationParticles.size(), 4u);
    fireworks->Activate();
    EXPECT_TRUE(fireworks->IsActive);
    int32_t played = 0;
    double seconds = 0.0;
    std::vector<const Engine::ParticleSystem*> started;
    // The 30 s limit ends the loop if the show does not stop by itself; the upper bound on the
    // seconds below then fails instead of the test hanging.
    while (fireworks->IsActive && seconds < 30.0)
    {
        // A system stays active over several frames, so it is noted only the first time it is
        // seen. The list then holds each system once, in the order they started.
        for (const Engine::ParticleSystem* particles : fireworks->m_CelebrationParticles)
        {
            if (particles->GetGameObject().ActiveSelf() &&
                std::find(started.begin(), started.end(), particles) == started.end())
                started.push_back(particles);
        }
        Step(0.05f);
        seconds += 0.05;
    }
    played = int32_t(started.size());
    EXPECT_EQ(played, 4);
    // Four pauses of 1.5 to 1.8 s and a tail of 5.5 s give 11.5 to 12.7 s. The 0.1 s of slack
    // covers the 0.05 s steps in which the time is measured.
    EXPECT_GE(seconds, 4 * 1.5 + 5.5 - 0.1);
    EXPECT_LE(seconds, 4 * 1.8 + 5.5 + 0.1);
    for (const Engine::ParticleSystem* particles : fireworks->m_CelebrationParticles)
        EXPECT_FALSE(particles->GetGameObject().ActiveSelf());
}

} // namespace DockVisualsTest
