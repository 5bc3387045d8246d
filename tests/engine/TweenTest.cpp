/*
 * Drives tweens and sequences through the engine's frames with fixed steps, mostly of a quarter
 * second, and checks the values and callbacks they produce. A test creates tweens through Tweens,
 * keeps a handle if it needs control, and then runs frames, as time passes only there. Quarter
 * seconds add up exactly in binary, so values can be checked at precise moments. The order of
 * callbacks is recorded in a log of names that the fixture owns. Finished and killed tweens go
 * back to shared pools, which is why several tests end by checking the counts.
 */
#include "engine/Tween/Tweens.h"

#include "AnimTargets.h"
#include "EngineFixture.h"

#include "engine/Core/Transform.h"

#include <string>
#include <vector>

namespace
{

using Engine::Ease;
using Engine::LoopType;
using Engine::Tweens;
using Engine::Vector3;
using EngineTests::EngineFixture;

class TweenTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Frame(); // the first frame has no elapsed time; every later one advances fully
    }

    Engine::Transform& MakeObject(const std::string& name = "Box")
    {
        return Engine::GameObject::Create(name)->GetTransform();
    }

    // Appends to the test's log.
    auto Note(std::string what)
    {
        // The closure owns its text, so it may outlive the call that made it, and adds a copy each
        // time it runs. It writes through this, so it must not run after the test object is gone.
        return [this, what = std::move(what)] { m_Log.push_back(what); };
    }

    std::vector<std::string> m_Log;
};

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne)
{
    // Walks the enum by number up to InOutBounce, so an ease added after that one would not be
    // covered.
    for (int32_t i = 0; i <= static_cast<int32_t>(Ease::InOutBounce); ++i)
    {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(Engine::ToString(ease)));
        EXPECT_FLOAT_EQ(Engine::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Engine::Evaluate(ease, 1.0f), 1.0f);
        // The name must lead back to the same ease, which also means that no two may share one.
        EXPECT_EQ(Engine::ParseEase(Engine::ToString(ease)), ease);
    }
    // Quadratic out is 1 - (1 - 0.5)^2 = 0.75, quadratic in is 0.5^2 = 0.25.
    EXPECT_FLOAT_EQ(Engine::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Engine::Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Engine::Evaluate(Ease::Linear, 0.3f), 0.3f);
    EXPECT_NEAR(Engine::Evaluate(Ease::OutBack, 0.7f), 1.09f, 0.01f) << "overshoots";
    EXPECT_FALSE(Engine::ParseEase("Wobbly").has_value());
    EXPECT_EQ(Engine::DefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, MoveEasesOutQuadraticallyAndEndsExactlyOnItsValue)
{
    Engine::Transform& box = MakeObject();
    int32_t completed = 0;
    // No ease is set, so the default OutQuad applies: after half the time x is 10 * 0.75 = 7.5.
    Engine::Tween move = Tweens::LocalMove(box, {10.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completed; });
    EXPECT_TRUE(move.IsActive());
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 7.5f);
    EXPECT_TRUE(move.IsPlaying());
    Frames(2, 0.25);
    // Compared exactly, since the last step must land on the end value and not merely near it.
    EXPECT_EQ(box.LocalPosition(), (Vector3{10.0f, 0.0f, 0.0f}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(move.IsActive()) << "killed once complete";
    // One frame more, to show that completion is not reported again.
    Frame();
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, SequenceOfMoveThenFadeEndsOnTimeWithBothCallbacksInOrder)
{
    Engine::Transform& panel = MakeObject("Panel");
    auto* opacity = panel.GetGameObject().AddComponent<EngineTests::Opacity>();
    Engine::Sequence show = Tweens::NewSequence();
    // Appended tweens run on the sequence's time, one after another: the move from 0 to 1 s, the
    // fade from 1 to 1.5 s.
    show.Append(Tweens::LocalMove(panel, {0.0f, 100.0f, 0.0f}, 1.0f)
                    .SetEase(Ease::Linear)
                    .OnComplete(Note("move")))
        .Append(Tweens::Fade(*opacity, 0.0f, 0.5f).SetEase(Ease::Linear).OnComplete(Note("fade")))
        .OnComplete(Note("sequence"));
    EXPECT_FLOAT_EQ(show.Duration(), 1.5f);

    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(panel.LocalPosition().y, 50.0f);
    EXPECT_FLOAT_EQ(opacity->alpha, 1.0f) << "the fade has not started";
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(panel.LocalPosition().y, 100.0f);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"move"}));
    // Changed just before the fade begins. From 0.8 half the fade leaves 0.4; a start value taken
    // at creation would have been 1 and left 0.5.
    opacity->alpha = 0.8f; // the fade takes its start value when it starts
    Frame(0.25);
    EXPECT_FLOAT_EQ(opacity->alpha, 0.4f);
    EXPECT_TRUE(show.IsActive());
    Frame(0.25);
    EXPECT_FLOAT_EQ(opacity->alpha, 0.0f);
    // The last child completes before the sequence that holds it does.
    EXPECT_EQ(m_Log, (std::vector<std::string>{"move", "fade", "sequence"}));
    EXPECT_FALSE(show.IsActive());
}

TEST_F(TweenTest, AKilledTweenCallsNothingButItsKillCallback)
{
    Engine::Transform& box = MakeObject();
    int32_t updates = 0;
    // Three loops leave step and completion callbacks still to come when the tween is killed.
    Engine::Tween move = Tweens::LocalMove(box, {10.0f, 0.0f, 0.0f}, 1.0f)
                             .SetLoops(3)
                             .OnUpdate([&] { ++updates; })
                             .OnStepComplete(Note("step"))
                             .OnComplete(Note("complete"))
                             .OnKill(Note("kill"));
    Frame(0.25);
    EXPECT_EQ(updates, 1);
    // Kill leaves the target where it stands; it neither jumps to the end nor goes back.
    const float x = box.LocalPosition().x;
    move.Kill();
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(m_Log, (std::vector<std::string>{"kill"}));
    Frames(20, 0.25);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"kill"}));
    EXPECT_FLOAT_EQ(box.LocalPosition().x, x);
    // If the old handle still worked, x would jump to 10.
    move.Complete(); // an old handle does nothing
    EXPECT_FLOAT_EQ(box.LocalPosition().x, x);

    Engine::Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::LocalMove(box, {0.0f, 0.0f, 0.0f}, 1.0f).OnComplete(Note("child")))
        .AppendCallback(Note("callback"));
    // Half a second in, the child is half done and the callback at 1 s has not run. The two
    // seconds after the kill would be ample for both.
    Frames(2, 0.25);
    sequence.Kill();
    Frames(8, 0.25);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"kill"})) << "the sequence's tweens die with it";
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero)
{
    Engine::Transform& real = MakeObject("Real");
    Engine::Transform& game = MakeObject("Game");
    // With true the tween runs on real time and ignores the time scale, which is set to zero
    // below.
    Tweens::Scale(real, 2.0f, 0.5f).SetUpdate(true);
    Tweens::Scale(game, 2.0f, 0.5f);
    Engine::Time::SetTimeScale(0.0f);
    Frames(3, 0.25);
    EXPECT_EQ(real.LocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(game.LocalScale(), Vector3::One());
    // Three frames of 0.25 s outlast the 0.5 s tween on real time, which is done and gone. The one
    // left is the other, still waiting at its start.
    EXPECT_EQ(Tweens::TweenCount(), 1);
}

struct LoopCase
{
    const char* name;
    LoopType type;
    float atFirst;  // x 1.25 s into the runs
    float atSecond; // x 2.25 s into the runs
    float atEnd;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase>
{
};

TEST_P(TweenLoopTest, ThreeRunsAfterADelay)
{
    const LoopCase& c = GetParam();
    Engine::Transform& box = MakeObject();
    int32_t steps = 0;
    Tweens::LocalMove(box, {10.0f, 0.0f, 0.0f}, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .SetLoops(3, c.type)
        .OnStepComplete([&] { ++steps; });
    // The delay uses up these two frames, so the runs begin at 0.5 s and the next checks fall
    // 1.25, 2.25 and 3 s into them.
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 0.0f) << "still waiting";
    Frames(5, 0.25);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, c.atFirst);
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, c.atSecond);
    Frames(3, 0.25);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, c.atEnd);
    // The last run counts as a step too.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(Tweens::TweenCount(), 0);
}

// At 1.25 s the second run is a quarter done: Restart is at 2.5 again, Yoyo is on its way back at
// 10 - 2.5 = 7.5, and Incremental has gone on to 10 + 2.5 = 12.5. With three runs Yoyo ends on a
// forward one, hence at 10.
INSTANTIATE_TEST_SUITE_P(LoopTypes, TweenLoopTest,
                         ::testing::Values(LoopCase{"Restart", LoopType::Restart, 2.5f, 2.5f, 10.0f},
                                           LoopCase{"Yoyo", LoopType::Yoyo, 7.5f, 2.5f, 10.0f},
                                           LoopCase{"Incremental", LoopType::Incremental, 12.5f, 22.5f,
                                                    30.0f}),
                         EngineTests::CaseName());

TEST_F(TweenTest, RelativeFromAndSpeedBased)
{
    Engine::Transform& relative = MakeObject("Relative");
    relative.SetLocalPosition({2.0f, 0.0f, 0.0f});
    Tweens::LocalMove(relative, {5.0f, 0.0f, 0.0f}, 1.0f).SetRelative();
    // With the start at 3 the relative move ends at 3 + 5 = 8; a start read at creation would give
    // 7.
    relative.SetLocalPosition({3.0f, 0.0f, 0.0f}); // the start is read when the tween starts

    Engine::Transform& from = MakeObject("From");
    from.SetLocalPosition({3.0f, 0.0f, 0.0f});
    // From turns the move round: it begins at the given 10 and ends at the 3 the object had
    // before.
    Tweens::LocalMove(from, {10.0f, 0.0f, 0.0f}, 1.0f).From();
    EXPECT_FLOAT_EQ(from.LocalPosition().x, 10.0f) << "jumps to the given value at once";

    Engine::Transform& speed = MakeObject("Speed");
    Engine::Tween bySpeed =
        Tweens::LocalMove(speed, {0.0f, 10.0f, 0.0f}, 5.0f).SetSpeedBased().SetEase(Ease::Linear);
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(speed.LocalPosition().y, 5.0f);
    EXPECT_FLOAT_EQ(bySpeed.Duration(), 2.0f);
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(relative.LocalPosition().x, 8.0f);
    EXPECT_FLOAT_EQ(from.LocalPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(speed.LocalPosition().y, 10.0f);
}

TEST_F(TweenTest, FadesAndTintsReachTheirTargetsThroughTheTargetInterfaces)
{
    Engine::GameObject* object = Engine::GameObject::Create("Badge");
    auto* group = object->AddComponent<EngineTests::Opacity>();
    auto* sprite = object->AddComponent<EngineTests::TintedSprite>();
    // This one keeps the default ease, so only its end value is checked.
    Tweens::Fade(*group, 0.25f, 0.5f);
    Tweens::Tint(*sprite, Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}, 0.5f).SetEase(Ease::Linear);
    Frame(0.25);
    EXPECT_FLOAT_EQ(sprite->color.g, 0.5f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_EQ(sprite->color, (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // On a colour target the fade changes alpha alone; red stays as the tint left it.
    Tweens::Fade(*sprite, 0.0f, 0.25f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f) << "a colour target fades by its alpha";
    EXPECT_FLOAT_EQ(sprite->color.r, 1.0f);
}

TEST_F(TweenTest, CustomValuesAndRotations)
{
    float value = 0.0f;
    // The setters write to locals by reference, so these must live for as long as the tweens run.
    Tweens::Float(2.0f, 4.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    Engine::Vector2 point{0.0f, 0.0f};
    // The start is not passed in but read through the getter.
    Tweens::To([&] { return point; }, [&](Engine::Vector2 p) { point = p; }, Engine::Vector2{8.0f, -8.0f},
               1.0f)
        .SetEase(Ease::Linear);
    Engine::Transform& wheel = MakeObject("Wheel");
    Tweens::LocalRotate(wheel, {0.0f, 0.0f, 90.0f}, 1.0f).SetEase(Ease::Linear);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(point, (Engine::Vector2{4.0f, -4.0f}));
    // Angles pass through a rotation and back, so they are compared with a tolerance.
    EXPECT_NEAR(wheel.LocalEulerAngles().z, 45.0f, 1e-3f);
    Frames(2, 0.25);
    EXPECT_NEAR(wheel.LocalEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(TweenTest, KillByTargetAndTargetsThatAreGone)
{
    Engine::Transform& a = MakeObject("A");
    Engine::Transform& b = MakeObject("B");
    Tweens::LocalMove(a, {1.0f, 0.0f, 0.0f}, 1.0f).OnComplete(Note("a1"));
    Tweens::Scale(a, 2.0f, 1.0f).OnComplete(Note("a2"));
    Engine::Tween onB = Tweens::Scale(b, 2.0f, 1.0f).OnComplete(Note("b")).OnUpdate(Note("b update"));
    EXPECT_TRUE(Tweens::IsTweening(&a));
    // Returns how many tweens were killed. They do not complete, so neither a1 nor a2 reaches the
    // log.
    EXPECT_EQ(Tweens::Kill(&a), 2);
    EXPECT_FALSE(Tweens::IsTweening(&a));
    EXPECT_TRUE(Tweens::IsTweening(&b));

    // Destroyed before a frame has run, so the tween never gets to write to it and not even its
    // update callback is called.
    Engine::Object::DestroyImmediate(&b.GetGameObject());
    Frames(12);
    EXPECT_FALSE(onB.IsActive()) << "killed silently once its target is gone";
    EXPECT_TRUE(m_Log.empty());
    EXPECT_EQ(Tweens::TweenCount(), 0);
}

TEST_F(TweenTest, PoolsHoldTheGamesCapacityWithoutGrowing)
{
    Tweens::SetCapacity(3125, 50);
    // The capacity may be more than was asked for, so the real figures are kept for the
    // comparisons below.
    const int32_t tweens = Tweens::TweenCapacity();
    const int32_t sequences = Tweens::SequenceCapacity();
    EXPECT_GE(tweens, 3125);
    EXPECT_GE(sequences, 50);
    // Listens only from here on, after the capacity was set.
    EngineTests::LogCapture warnings(Engine::LogType::Warning);
    float sink = 0.0f;
    for (int32_t i = 0; i < 3125; ++i)
        Tweens::Float(0.0f, 1.0f, 0.5f, [&sink](float v) { sink += v; });
    // Intervals take no place in the tween pool: its count stays at 3125.
    for (int32_t i = 0; i < 50; ++i)
        Tweens::NewSequence().AppendInterval(0.5f);
    EXPECT_EQ(Tweens::TweenCount(), 3125);
    EXPECT_EQ(Tweens::SequenceCount(), 50);
    EXPECT_EQ(Tweens::TweenCapacity(), tweens);
    EXPECT_EQ(Tweens::SequenceCapacity(), sequences);
    EXPECT_TRUE(warnings.Lines().empty());
    Frames(2, 0.25);
    EXPECT_EQ(Tweens::TweenCount(), 0);
    EXPECT_EQ(Tweens::SequenceCount(), 0);

    // One more than the pool has room for, which forces it to grow. An empty setter is allowed.
    for (int32_t i = 0; i <= tweens; ++i)
        Tweens::Float(0.0f, 1.0f, 0.5f, {});
    EXPECT_GT(Tweens::TweenCapacity(), tweens) << "a full pool grows";
    EXPECT_EQ(warnings.Lines().size(), 1u);
}

TEST_F(TweenTest, SequenceTimelineWithJoinInsertIntervalsAndCallbacks)
{
    Engine::Transform& a = MakeObject("A");
    Engine::Transform& b = MakeObject("B");
    Engine::Transform& c = MakeObject("C");
    Engine::Sequence sequence = Tweens::NewSequence();
    // Without the leading interval, a runs from 0 to 1 s, and Join starts b together with it, to
    // 0.5 s. The appended interval follows a and puts the callback at 1.5 s. PrependInterval then
    // moves it all by 0.25 s, which gives the duration of 1.75 s.
    sequence.Append(Tweens::LocalMove(a, {1.0f, 0.0f, 0.0f}, 1.0f).OnStart(Note("a start")))
        .Join(
            Tweens::LocalMove(b, {1.0f, 0.0f, 0.0f}, 0.5f).OnStart(Note("b start")).OnComplete(Note("b end")))
        .Insert(0.25f, Tweens::LocalMove(c, {1.0f, 0.0f, 0.0f}, 0.25f).OnStart(Note("c start")))
        .AppendInterval(0.5f)
        .AppendCallback(Note("callback"))
        .InsertCallback(0.0f, Note("at zero"))
        .PrependInterval(0.25f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.75f);
    // Everything sits a quarter second later; items due at one time go in the order added.
    Frame(0.25);
    const std::vector<std::string> started{"a start", "b start", "at zero"};
    EXPECT_EQ(m_Log, started);
    Frame(0.25);
    EXPECT_EQ(m_Log, started) << "c waits for 0.5 s";
    Frame(0.25);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"a start", "b start", "at zero", "b end", "c start"}));
    // Six frames in all make 1.5 s, a quarter second short of the callback; the next frame reaches
    // it and the end together.
    Frames(3, 0.25);
    EXPECT_EQ(m_Log.back(), "c start");
    EXPECT_TRUE(sequence.IsActive());
    Frame(0.25);
    EXPECT_EQ(m_Log.back(), "callback");
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FLOAT_EQ(c.LocalPosition().x, 1.0f);
}

TEST_F(TweenTest, LoopingSequencesRewindTheirTweens)
{
    Engine::Transform& box = MakeObject();
    int32_t runs = 0;
    Engine::Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::LocalMove(box, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear))
        .SetLoops(2)
        .OnStepComplete([&] { ++runs; });
    // 1.5 s is half way through the second run, so the child must have been set back to 0 to be at
    // 5 now.
    Frames(6, 0.25);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 5.0f) << "the second run starts from the start again";
    EXPECT_EQ(runs, 1);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 10.0f);
    EXPECT_EQ(runs, 2);

    // The box now stands at 10. The first run takes it to 0 and the second plays the same move
    // backwards, so it is at 5 after 1.5 s and at 10 after 2 s.
    Engine::Sequence yoyo = Tweens::NewSequence();
    yoyo.Append(Tweens::LocalMove(box, {0.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    Frames(6, 0.25);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 5.0f);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 10.0f) << "back at the start after the backward run";
}

TEST_F(TweenTest, ControlCallsCompleteRestartPause)
{
    Engine::Transform& box = MakeObject();
    Engine::Tween move = Tweens::LocalMove(box, {10.0f, 0.0f, 0.0f}, 1.0f)
                             .SetEase(Ease::Linear)
                             .SetAutoKill(false)
                             .OnComplete(Note("done"));
    Frame(0.25);
    move.Pause();
    // Time that passes during the pause does not count: x stays at the quarter reached before.
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 2.5f);
    EXPECT_FALSE(move.IsPlaying());
    move.Complete();
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 10.0f);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"done"}));
    EXPECT_TRUE(move.IsActive()) << "no auto-kill";
    // Goes back to the start and plays, even though the tween was paused before it was completed.
    move.Restart();
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 0.0f);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 5.0f);
    // With true the tween is completed before it is killed, which moves x to 10 and calls the
    // completion callback a second time.
    move.Kill(true);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 10.0f);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"done", "done"}));
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillTheirTweenOrMakeNewOnes)
{
    Engine::Transform& box = MakeObject();
    // Declared before it is assigned so that the callback can capture it by reference; by the time
    // a frame runs the callback, it holds the running tween.
    Engine::Tween self;
    self = Tweens::LocalMove(box, {10.0f, 0.0f, 0.0f}, 1.0f)
               .OnUpdate([&] { self.Kill(); })
               .OnComplete(Note("never"));
    int32_t made = 0;
    // With no duration it completes in the first step, so the new tweens are made while the pool
    // is being walked.
    Tweens::Float(0.0f, 1.0f, 0.0f, {})
        .OnComplete(
            [&]
            {
                for (int32_t i = 0; i < 300; ++i) // grows the pool from inside a step
                    Tweens::Float(0.0f, 1.0f, 0.25f, {}).OnComplete([&] { ++made; });
            });
    Frame(0.25);
    EXPECT_FALSE(self.IsActive());
    Frame(0.25);
    EXPECT_EQ(made, 300);
    EXPECT_TRUE(m_Log.empty());
}

} // namespace
