/*
 * Drives clips, animators, their asset loader and particle effects through frames of a fixed
 * length and checks the values that reach the objects. Small builders make clips, states,
 * transitions and controllers in code, and Prepare has to accept them before a component plays
 * them. The tests then advance time with Frame or Frames and compare positions, weights, state
 * names and logged events with numbers worked out from the keys. The fixtures build on each other:
 * the base one spends the first frame, the animator one also clears and registers the hook log,
 * and the asset one points Resources at a temporary folder. Registrations and the hook log are
 * static, so they are set up before the animators that depend on them.
 */
#include "engine/Anim/Animation.h"
#include "engine/Anim/AnimationAssets.h"
#include "engine/Anim/Animator.h"
#include "engine/Anim/ParticleSystem.h"

#include "AnimTargets.h"
#include "EngineFixture.h"
#include "support/TempDir.h"

#include "engine/Core/Resources.h"
#include "engine/Core/Transform.h"

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using Engine::AnimatedProperty;
using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::WrapMode;
using EngineTests::EngineFixture;

// A clip moving the root's x through the given keys (time, x).
std::shared_ptr<AnimationClip>
MoveClip(std::string name, std::vector<std::pair<float, float>> keys, WrapMode wrap = WrapMode::Once,
         Engine::CurveInterpolation interpolation = Engine::CurveInterpolation::Linear)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = std::move(name);
    clip->Wrap = wrap;
    AnimationCurve curve;
    // The curve's path is left empty, which makes it act on the object that carries the animation.
    curve.Property = AnimatedProperty::LocalPosition;
    curve.Interpolation = interpolation;
    for (const auto& [time, x] : keys)
        curve.Keys.push_back({time, {x, 0.0f, 0.0f}});
    clip->Curves.push_back(curve);
    // Prepare comes after the curves are in place. A test that adds events to the clip afterwards
    // has to call it again. A failure is recorded here, but the clip is still returned.
    EXPECT_EQ(clip->Prepare(), "");
    return clip;
}

Engine::AnimationEvent Event(float time, std::string name, int32_t parameter)
{
    Engine::AnimationEvent event;
    event.Time = time;
    event.FunctionName = std::move(name);
    event.IntParameter = parameter;
    return event;
}

// The clip is given as a resource path, not as an object. Left empty, the state has no motion,
// which is enough for tests that look only at transitions.
Engine::AnimatorState State(std::string name, std::string clip = {})
{
    Engine::AnimatorState state;
    state.Name = std::move(name);
    state.Clip = std::move(clip);
    return state;
}

Engine::AnimatorCondition Condition(std::string parameter, Engine::AnimatorConditionMode mode,
                                    float threshold = 0.0f)
{
    Engine::AnimatorCondition condition;
    condition.Parameter = std::move(parameter);
    condition.Mode = mode;
    condition.Threshold = threshold;
    return condition;
}

// The value is the parameter's default, the one that Rebind and enabling the object again bring
// back.
Engine::AnimatorParameter Parameter(std::string name, Engine::AnimatorParameterType type, float value = 0.0f)
{
    Engine::AnimatorParameter parameter;
    parameter.Name = std::move(name);
    parameter.Type = type;
    parameter.Default = value;
    return parameter;
}

// Collects the integer parameters of the clip events it hears.
class EventLog : public Engine::Component, public Engine::IAnimationEventReceiver
{
public:
    void OnAnimationEvent(const Engine::AnimationEvent& event) override
    {
        // The tests give each event a number that tells it apart, such as 25 for the one at 0.25
        // s, so the list shows both which events came and in what order.
        heard.push_back(event.IntParameter);
    }
    std::vector<int32_t> heard;
};

// Starts with one frame, so every later frame advances by its full time.
class AnimTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Frame();
    }

    Engine::GameObject* MakeObject(const std::string& name = "Box")
    {
        return Engine::GameObject::Create(name);
    }
};

// ---- clips -------------------------------------------------------------------------------------

struct CurveCase
{
    const char* name;
    Engine::CurveInterpolation interpolation;
    float atQuarter; // x a quarter of the way to the middle key
};

class ClipCurveTest : public AnimTest, public ::testing::WithParamInterface<CurveCase>
{
};

TEST_P(ClipCurveTest, SampledAtHalfTheClipGivesTheMiddleKey)
{
    const CurveCase& c = GetParam();
    auto clip = MoveClip("Bob", {{0.0f, 0.0f}, {1.0f, 10.0f}, {2.0f, 0.0f}}, WrapMode::Once, c.interpolation);
    // With false the clip doesn't start by itself, so no playback disturbs the time that is set by
    // hand below.
    auto* animation = MakeObject()->AddComponent<Engine::Animation>(clip, false);
    Engine::AnimationState* state = animation->State("Bob");
    ASSERT_NE(state, nullptr);
    EXPECT_FLOAT_EQ(state->Length(), 2.0f);
    // Play would normally enable the state and give it its weight. Here both are set by hand so
    // that the state counts when Sample applies the pose without a frame going by. Half of the 2 s
    // clip is 1 s, the time of the middle key.
    state->SetEnabled(true);
    state->SetWeight(1.0f);
    state->SetNormalizedTime(0.5f);
    animation->Sample();
    EXPECT_FLOAT_EQ(animation->GetTransform().LocalPosition().x, 10.0f);
    // Four floats are the room for the widest key, a colour. A position fills the first three.
    float value[4] = {};
    clip->Curves[0].Evaluate(0.25f, value);
    EXPECT_FLOAT_EQ(value[0], c.atQuarter);
}

INSTANTIATE_TEST_SUITE_P(Interpolations, ClipCurveTest,
                         ::testing::Values(CurveCase{"Linear", Engine::CurveInterpolation::Linear, 2.5f},
                                           CurveCase{"Constant", Engine::CurveInterpolation::Constant, 0.0f},
                                           CurveCase{"Smooth", Engine::CurveInterpolation::Smooth, 1.5625f}),
                         EngineTests::CaseName());

TEST_F(AnimTest, ClipEventsFireOncePerPassAlsoWhenAFrameSkipsOverThem)
{
    auto clip = MoveClip("Spin", {{0.0f, 0.0f}, {1.0f, 1.0f}}, WrapMode::Loop);
    // The events are listed with the later one first, while the log below expects them in the
    // order of time. They are added after MoveClip has prepared the clip, hence the second
    // Prepare.
    clip->Events = {Event(0.75f, "Beat", 75), Event(0.25f, "Beat", 25)};
    ASSERT_EQ(clip->Prepare(), "");
    Engine::GameObject* object = MakeObject();
    auto* log = object->AddComponent<EventLog>();
    auto* animation = object->AddComponent<Engine::Animation>(clip);
    std::vector<std::string> names;
    animation->EventFired.Subscribe([&](const Engine::AnimationEvent& event)
                                    { names.push_back(event.FunctionName); });
    Frames(8, 0.3); // 2.4 s: events at 0.25, 0.75, 1.25, 1.75, 2.25
    EXPECT_EQ(log->heard, (std::vector<int32_t>{25, 75, 25, 75, 25}));
    EXPECT_EQ(names.size(), 5u);

    log->heard.clear();
    // At 2.4 s the loop stands at 0.4. A speed of 4 turns a frame of 0.25 s into 1 s of the clip,
    // from 0.4 to 1.4, so the event at 0.75 comes before the one at 0.25 of the next pass.
    animation->State("Spin")->SetSpeed(4.0f);
    Frame(0.25); // one whole pass in one frame
    EXPECT_EQ(log->heard, (std::vector<int32_t>{75, 25}));
    Frame(0.25);
    EXPECT_EQ(log->heard, (std::vector<int32_t>{75, 25, 75, 25}));

    auto once = MoveClip("Once", {{0.0f, 0.0f}, {0.5f, 1.0f}});
    // These events sit on the very first and last moments of the clip, where a comparison of time
    // ranges easily drops or doubles one. The 1.5 s played run well past the end at 0.5 s.
    once->Events = {Event(0.0f, "Start", 0), Event(0.5f, "End", 100)};
    ASSERT_EQ(once->Prepare(), "");
    Engine::GameObject* other = MakeObject("Other");
    auto* otherLog = other->AddComponent<EventLog>();
    other->AddComponent<Engine::Animation>(once);
    Frames(6, 0.25);
    EXPECT_EQ(otherLog->heard, (std::vector<int32_t>{0, 100})) << "each once, the start one too";
}

TEST_F(AnimTest, CrossFadeWeightsSumToOne)
{
    Engine::GameObject* object = MakeObject();
    auto* animation = object->AddComponent<Engine::Animation>(
        MoveClip("Walk", {{0.0f, 0.0f}, {1.0f, 0.0f}}, WrapMode::Loop));
    // Walk holds x at 0 and Run holds it at 10, so during the fade x is ten times the weight of
    // Run and shows the blend directly.
    animation->AddClip(MoveClip("Run", {{0.0f, 10.0f}, {1.0f, 10.0f}}, WrapMode::Loop));
    EXPECT_TRUE(animation->IsPlaying("Walk"));
    Frame(0.1);
    animation->CrossFade("Run", 0.5f);
    Engine::AnimationState* walk = animation->State("Walk");
    Engine::AnimationState* run = animation->State("Run");
    for (int32_t i = 0; i < 4; ++i)
    {
        Frame(0.1);
        EXPECT_NEAR(walk->Weight() + run->Weight(), 1.0f, 1e-5f);
        EXPECT_NEAR(object->GetTransform().LocalPosition().x, 10.0f * run->Weight(), 1e-4f);
    }
    // A fade of 0.5 s moves the weight by 0.2 in each frame of 0.1 s, which makes 0.8 after four
    // frames. The two frames after that carry it past the end.
    EXPECT_NEAR(run->Weight(), 0.8f, 1e-5f);
    Frames(2, 0.1);
    EXPECT_FLOAT_EQ(run->Weight(), 1.0f);
    EXPECT_FALSE(walk->Enabled()) << "faded out and stopped";
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 10.0f);

    // A fade time of 0 sets the weight at once. Walk at 0.5 beside Run at 1 adds up to 1.5, so x
    // is 10 * 1 / 1.5, about 6.67.
    animation->Blend("Walk", 0.5f, 0.0f);
    Frame(0.1);
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 10.0f / 1.5f, 1e-4f)
        << "weights above 1 are normalised";
}

struct WrapCase
{
    const char* name;
    WrapMode wrap;
    float x;
    bool playing;
};

// The clip lasts 1 s and is played for 1.25 s. Once and ClampForever both leave x at 10, but only
// the latter still counts as playing. Loop is 0.25 into its second pass, at 2.5, and PingPong is
// on its way back at 0.75, at 7.5.
class ClipWrapTest : public AnimTest, public ::testing::WithParamInterface<WrapCase>
{
};

TEST_P(ClipWrapTest, PlayedPastTheEnd)
{
    const WrapCase& c = GetParam();
    auto* animation =
        MakeObject()->AddComponent<Engine::Animation>(MoveClip("Slide", {{0.0f, 0.0f}, {1.0f, 10.0f}}));
    // The clip itself is made with Once, so the other cases also show that the mode set on the
    // state is the one that counts.
    animation->State("Slide")->SetWrapMode(c.wrap);
    Frames(5, 0.25);
    EXPECT_FLOAT_EQ(animation->GetTransform().LocalPosition().x, c.x);
    EXPECT_EQ(animation->IsPlaying(), c.playing);
    if (c.wrap == WrapMode::Once)
    {
        // The rewind concerns the state's time alone: the object stays at x 10, as checked above.
        EXPECT_FLOAT_EQ(animation->State("Slide")->Time(), 0.0f) << "stopped and rewound";
    }
}

INSTANTIATE_TEST_SUITE_P(WrapModes, ClipWrapTest,
                         ::testing::Values(WrapCase{"Once", WrapMode::Once, 10.0f, false},
                                           WrapCase{"ClampForever", WrapMode::ClampForever, 10.0f, true},
                                           WrapCase{"Loop", WrapMode::Loop, 2.5f, true},
                                           WrapCase{"PingPong", WrapMode::PingPong, 7.5f, true}),
                         EngineTests::CaseName());

// One clip drives several kinds of property on three levels of objects. An empty path means the
// chest itself, and "Lid/Glow" goes down through the children by name. Alpha, colour and sprite
// arrive through the target interfaces of the test components, the active flag at the object
// itself.
TEST_F(AnimTest, ColourOpacityActiveFlagAndSpriteKeysReachTheirTargets)
{
    Engine::GameObject* chest = MakeObject("Chest");
    auto* opacity = chest->AddComponent<EngineTests::Opacity>();
    Engine::GameObject* lid = Engine::GameObject::Create("Lid", &chest->GetTransform());
    auto* picture = lid->AddComponent<EngineTests::TintedSprite>();
    Engine::GameObject* glow = Engine::GameObject::Create("Glow", &lid->GetTransform());

    auto clip = std::make_shared<AnimationClip>();
    clip->Name = "Open";
    clip->Curves.push_back({"", AnimatedProperty::Alpha, {}, {{0.0f, {0.0f}}, {1.0f, {1.0f}}}, {}});
    clip->Curves.push_back(
        {"Lid", AnimatedProperty::Color, {}, {{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 0, 0, 1}}}, {}});
    clip->Curves.push_back(
        {"Lid", AnimatedProperty::Sprite, {}, {}, {{0.0f, "Art/Closed"}, {0.5f, "Art/Open"}}});
    clip->Curves.push_back({"Lid/Glow", AnimatedProperty::Active, {}, {{0.0f, {1.0f}}, {0.5f, {0.0f}}}, {}});
    // No child has this name. The curve is there to show that a path without an object still lets
    // the clip prepare and the other curves work.
    clip->Curves.push_back({"Missing", AnimatedProperty::LocalScale, {}, {{0.0f, {2, 2, 2}}}, {}});
    ASSERT_EQ(clip->Prepare(), "");
    chest->AddComponent<Engine::Animation>(clip);

    Frame(0.25);
    EXPECT_FLOAT_EQ(opacity->alpha, 0.25f);
    EXPECT_FLOAT_EQ(picture->color.g, 0.75f);
    EXPECT_EQ(picture->sprite, "Art/Closed");
    EXPECT_TRUE(glow->ActiveSelf());
    Frame(0.25);
    Frame(0.25);
    EXPECT_FLOAT_EQ(picture->color.g, 0.25f);
    EXPECT_EQ(picture->sprite, "Art/Open");
    // Three frames have been sampled by now, but the path was set just twice: first to Art/Closed,
    // then to Art/Open.
    EXPECT_EQ(picture->spriteChanges, 2) << "written only when it changes";
    EXPECT_FALSE(glow->ActiveSelf());
}

TEST_F(AnimTest, PlaysAutomaticallyStopsWhenDisabledAndRefusesUnknownClips)
{
    Engine::GameObject* object = MakeObject();
    object->SetActive(false);
    // A component added to an inactive object doesn't start its clip. Playback begins with the
    // activation below, provided that automatic play is on, as it is by default.
    auto* automatic = object->AddComponent<Engine::Animation>(MoveClip("Idle", {{0.0f, 0.0f}, {1.0f, 1.0f}}));
    auto* manual = MakeObject("Manual")->AddComponent<Engine::Animation>(
        MoveClip("Idle", {{0.0f, 0.0f}, {1.0f, 1.0f}}), false);
    EXPECT_FALSE(automatic->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(automatic->IsPlaying());
    EXPECT_FALSE(manual->IsPlaying());
    // The capture begins just before the unknown clip is asked for, so the single line counted
    // belongs to that call.
    EngineTests::LogCapture warnings(Engine::LogType::Warning);
    EXPECT_FALSE(manual->Play("Walk"));
    EXPECT_EQ(warnings.Lines().size(), 1u);
    EXPECT_TRUE(manual->Play("Idle"));
    object->SetActive(false);
    EXPECT_FALSE(automatic->IsPlaying());
    // The original is playing at this point, which makes the check below meaningful: the copy
    // takes over the clip but not the playback, because automatic play is off.
    auto* copy = Engine::GameObject::Instantiate(*manual);
    EXPECT_EQ(copy->GetClipCount(), 1);
    EXPECT_FALSE(copy->IsPlaying()) << "a copy does not play unless told";
}

// ---- animators ---------------------------------------------------------------------------------

// Records the hooks of the states it sits on.
class HookLog : public Engine::StateMachineBehaviour
{
public:
    // The log is static because the animators make their own behaviours from a registered name, so
    // a test has no instance to read from. Entries of all animators go into one list in the order
    // of the calls, and the fixture empties it before each test.
    static std::vector<std::string>& Log()
    {
        static std::vector<std::string> log;
        return log;
    }
    void OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& state, int32_t) override
    {
        Log().push_back(state.Name() + ".Enter");
    }
    void OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& state, int32_t) override
    {
        Log().push_back(state.Name() + ".Update");
    }
    void OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& state, int32_t) override
    {
        Log().push_back(state.Name() + ".Exit");
    }
};

// With a duration of 0 the switch is complete within one step, and a longer one blends the two
// states. An empty list of conditions suits a transition that waits for its exit time alone.
Engine::AnimatorTransition Transition(std::string from, std::string to,
                                      std::vector<Engine::AnimatorCondition> conditions,
                                      float duration = 0.0f)
{
    Engine::AnimatorTransition transition;
    transition.From = std::move(from);
    transition.To = std::move(to);
    transition.Duration = duration;
    transition.Conditions = std::move(conditions);
    return transition;
}

// Idle (x 0, looping) and Open (x 10, once, 1 s); a trigger opens, the end of Open goes back.
std::shared_ptr<Engine::AnimatorController> ChestController(float fade = 0.0f)
{
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->Name = "Chest";
    // Speed appears in no condition and no state. It is there so that tests can change it and see
    // its default of 1.5 come back.
    controller->Parameters = {Parameter("Open", Engine::AnimatorParameterType::Trigger),
                              Parameter("Speed", Engine::AnimatorParameterType::Float, 1.5f)};
    Engine::AnimatorLayer layer;
    // The clip path of both states is empty because their clips are handed over directly as the
    // last member.
    layer.Name = "Base";
    layer.States.push_back(
        {"Idle", "", 1.0f, {"HookLog"}, MoveClip("Idle", {{0.0f, 0.0f}, {1.0f, 0.0f}}, WrapMode::Loop)});
    layer.States.push_back({"Open", "", 1.0f, {"HookLog"}, MoveClip("Open", {{0.0f, 10.0f}, {1.0f, 10.0f}})});
    layer.Transitions.push_back(
        Transition("Idle", "Open", {Condition("Open", Engine::AnimatorConditionMode::If)}, fade));
    Engine::AnimatorTransition back = Transition("Open", "Idle", {});
    // This transition has no conditions, so the exit time alone makes it leave, after the 1 s clip
    // of Open has been played through. The fade argument applies to the way to Open, and the way
    // back is immediate.
    back.HasExitTime = true;
    back.ExitTime = 1.0f;
    layer.Transitions.push_back(back);
    controller->Layers.push_back(layer);
    EXPECT_EQ(controller->Prepare(), "");
    return controller;
}

class AnimatorTest : public AnimTest
{
protected:
    void SetUp() override
    {
        AnimTest::SetUp();
        HookLog::Log().clear();
        // The states name their behaviour as "HookLog", so the name has to be registered before an
        // animator is made from the controller.
        Engine::StateMachineBehaviour::Register<HookLog>("HookLog");
    }
};

TEST_F(AnimatorTest, GoesThroughItsTransitionOnATriggerAndReportsTheNewState)
{
    auto* animator = MakeObject("Chest")->AddComponent<Engine::Animator>(ChestController());
    EXPECT_EQ(animator->CurrentStateName(), "") << "nothing before the first step";
    Frame(0.1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Setting the trigger changes no state by itself. The transition is taken in the next frame,
    // which also applies the pose of Open, so x is already 10 after it.
    animator->SetTrigger("Open");
    EXPECT_TRUE(animator->GetBool("Open"));
    Frame(0.1);
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    EXPECT_FALSE(animator->GetBool("Open")) << "the transition used the trigger up";
    EXPECT_FLOAT_EQ(animator->GetTransform().LocalPosition().x, 10.0f);
    Frames(4, 0.25);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "back at the exit time";
    EXPECT_FLOAT_EQ(animator->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
}

TEST_F(AnimatorTest, ACrossFadeBlendsTheTwoStatesAndCallsTheHooksInOrder)
{
    auto* animator = MakeObject("Chest")->AddComponent<Engine::Animator>(ChestController(0.5f));
    Frame(0.25);
    animator->SetTrigger("Open");
    // This frame starts the fade, whose time is counted from the next one on. That is why the
    // blend is at 0.25 / 0.5, one half, after the following frame and complete one frame later.
    // Until then Idle remains the current state and Open is the next one.
    Frame(0.25);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).Name(), "Open");
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    Frame(0.25);
    EXPECT_NEAR(animator->GetTransform().LocalPosition().x, 5.0f, 1e-4f) << "half way through the fade";
    Frame(0.25);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    // The four frames give 2, 3, 2 and 2 entries. Open is entered when the fade starts, both
    // states are updated while it lasts with the outgoing one first, and Idle is left only when it
    // ends.
    EXPECT_EQ(HookLog::Log(), (std::vector<std::string>{"Idle.Enter", "Idle.Update", "Open.Enter",
                                                        "Idle.Update", "Open.Update", "Idle.Update",
                                                        "Open.Update", "Idle.Exit", "Open.Update"}));
}

struct ConditionCase
{
    const char* name;
    Engine::AnimatorParameterType type;
    Engine::AnimatorConditionMode mode;
    float threshold;
    // Held as a float for all types. It is cast for an Int parameter, and for a Bool anything
    // other than 0 means true.
    float value;
    bool taken;
};

class AnimatorConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase>
{
};

TEST_P(AnimatorConditionTest, TransitionFollowsItsCondition)
{
    const ConditionCase& c = GetParam();
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->Parameters = {Parameter("P", c.type)};
    Engine::AnimatorLayer layer;
    // The states have no clips, so nothing but the condition decides which one is current.
    layer.States = {State("A"), State("B")};
    layer.Transitions.push_back(Transition("A", "B", {Condition("P", c.mode, c.threshold)}));
    controller->Layers.push_back(layer);
    ASSERT_EQ(controller->Prepare(), "");
    auto* animator = MakeObject()->AddComponent<Engine::Animator>(controller);
    // The first frame enters A, the first state of the layer. The parameter is set after that, so
    // the move to B can be put down to the new value.
    Frame(0.1);
    switch (c.type)
    {
    case Engine::AnimatorParameterType::Float:
        animator->SetFloat("P", c.value);
        break;
    case Engine::AnimatorParameterType::Int:
        animator->SetInteger("P", static_cast<int32_t>(c.value));
        break;
    default:
        animator->SetBool("P", c.value != 0.0f);
        break;
    }
    Frame(0.1);
    EXPECT_EQ(animator->CurrentStateName(), c.taken ? "B" : "A");
}

// The cases include the edges: Greater is strict, since 2 against 2 doesn't pass, and a Bool that
// is not set satisfies IfNot.
INSTANTIATE_TEST_SUITE_P(
    Conditions, AnimatorConditionTest,
    ::testing::Values(ConditionCase{"BoolIf", Engine::AnimatorParameterType::Bool,
                                    Engine::AnimatorConditionMode::If, 0, 1, true},
                      ConditionCase{"BoolIfUnset", Engine::AnimatorParameterType::Bool,
                                    Engine::AnimatorConditionMode::If, 0, 0, false},
                      ConditionCase{"BoolIfNot", Engine::AnimatorParameterType::Bool,
                                    Engine::AnimatorConditionMode::IfNot, 0, 0, true},
                      ConditionCase{"IntEquals", Engine::AnimatorParameterType::Int,
                                    Engine::AnimatorConditionMode::Equals, 3, 3, true},
                      ConditionCase{"IntEqualsOther", Engine::AnimatorParameterType::Int,
                                    Engine::AnimatorConditionMode::Equals, 3, 2, false},
                      ConditionCase{"IntNotEqual", Engine::AnimatorParameterType::Int,
                                    Engine::AnimatorConditionMode::NotEqual, -1, 0, true},
                      ConditionCase{"IntGreater", Engine::AnimatorParameterType::Int,
                                    Engine::AnimatorConditionMode::Greater, 2, 2, false},
                      ConditionCase{"FloatGreater", Engine::AnimatorParameterType::Float,
                                    Engine::AnimatorConditionMode::Greater, 0.5f, 0.6f, true},
                      ConditionCase{"FloatLess", Engine::AnimatorParameterType::Float,
                                    Engine::AnimatorConditionMode::Less, 0.0f, -1.0f, true}),
    EngineTests::CaseName());

TEST_F(AnimatorTest, PlayJumpsRebindAndDisablingReset)
{
    Engine::GameObject* object = MakeObject("Chest");
    auto* animator = object->AddComponent<Engine::Animator>(ChestController());
    Frame(0.1);
    animator->SetFloat("Speed", 3.0f);
    // Play takes effect at once, so the state and its time can be read without a frame in between.
    // The half is a share of the clip's length.
    animator->Play("Open", -1, 0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.5f);
    // Rebind puts the parameters back to their defaults straight away, and the next frame enters
    // the default state again.
    animator->Rebind();
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    Frame(0.1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    animator->Play("Open");
    animator->SetFloat("Speed", 3.0f);
    // Switching the object off and on resets the animator in the same way as Rebind does, so
    // neither Open nor the changed Speed lasts.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    Frame(0.1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "enabled again in the default state";

    // An unknown name and a setter of the wrong type are each answered with one warning, and the
    // value of Speed stays as it was.
    EngineTests::LogCapture warnings(Engine::LogType::Warning);
    animator->SetBool("Nope", true);
    animator->SetInteger("Speed", 2); // a float parameter
    EXPECT_EQ(warnings.Lines().size(), 2u);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehaviours)
{
    auto controller = ChestController();
    auto* first = MakeObject("A")->AddComponent<Engine::Animator>(controller);
    auto* second = MakeObject("B")->AddComponent<Engine::Animator>(controller);
    // Asserted first because a behaviour missing on one side alone would also make the two
    // pointers differ.
    ASSERT_NE(first->GetBehaviour<HookLog>(), nullptr);
    EXPECT_NE(first->GetBehaviour<HookLog>(), second->GetBehaviour<HookLog>());
}

// The hook runs in the middle of the animator's own step, so the engine must not touch the
// animator or its object once the hook has returned.
TEST_F(AnimatorTest, ABehaviourMayDestroyItsAnimator)
{
    class Destroyer : public Engine::StateMachineBehaviour
    {
    public:
        void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int32_t) override
        {
            Engine::Object::DestroyImmediate(&animator.GetGameObject());
        }
    };
    Engine::StateMachineBehaviour::Register<Destroyer>("Destroyer");
    auto controller = ChestController();
    // Index 1 is Open, so the destruction happens on the transition and not when the default state
    // is entered. The name replaces HookLog on that state before the animator is made from the
    // controller.
    controller->Layers[0].States[1].Behaviours = {"Destroyer"};
    Engine::GameObject* object = MakeObject("Chest");
    auto* animator = object->AddComponent<Engine::Animator>(controller);
    // A weak reference is needed because the raw pointers to the object and the animator are
    // invalid after the hook has run.
    Engine::WeakRef<Engine::GameObject> alive(object);
    Frame(0.1);
    animator->SetTrigger("Open");
    Frame(0.1);
    EXPECT_FALSE(alive.IsAlive());
    // One more frame shows that nothing still tries to step the destroyed animator.
    Frame(0.1);
}

// ---- assets ------------------------------------------------------------------------------------

class AnimationAssetsTest : public AnimTest
{
protected:
    void SetUp() override
    {
        AnimTest::SetUp();
        Engine::Resources::SetDataDir(m_Data.Path());
    }
    // Missing folders are made first, since opening a file for writing doesn't create them. The
    // stream is a temporary that closes at the end of its statement, so the text is complete on
    // disk when a loader reads it.
    void Write(const std::string& relative, const std::string& text)
    {
        const std::filesystem::path path = m_Data.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    TestSupport::TempDir m_Data;
};

TEST_F(AnimationAssetsTest, ClipsAndControllersComeThroughTheInstalledReaders)
{
    Write("Anim/Bob.json", "bob");
    Write("Anim/Broken.json", "broken");
    Write("Anim/Chest.json", "chest");
    Write("Anim/Lost.json", "lost");
    EngineTests::LogCapture errors(Engine::LogType::Error);
    // The same path loads further down once the readers are set, so a failure for want of a reader
    // must not be remembered as the result for that path.
    EXPECT_EQ(Engine::AnimationAssets::LoadClip("Anim/Bob"), nullptr) << "no reader yet";
    EXPECT_EQ(errors.Lines().size(), 1u);

    // These readers stand in for real parsers: each gets the text of a file and picks a result by
    // it. The clip reader returns a good clip, returns an unusable one or throws, which covers the
    // ways a load can end once the file has been read.
    Engine::AnimationAssets::SetReaders(
        [](std::string_view text) -> std::shared_ptr<AnimationClip>
        {
            if (text == "bob")
                return MoveClip("", {{0.0f, 0.0f}, {2.0f, 1.0f}});
            if (text == "broken")
            {
                auto clip = std::make_shared<AnimationClip>();
                // The key holds one number where a scale takes three. The reader returns this clip
                // without complaint, and it is the loader that turns it down.
                clip->Curves.push_back({"", AnimatedProperty::LocalScale, {}, {{0.0f, {1.0f}}}, {}});
                return clip;
            }
            throw std::runtime_error("not a clip");
        },
        [](std::string_view text) -> std::shared_ptr<Engine::AnimatorController>
        {
            auto controller = std::make_shared<Engine::AnimatorController>();
            Engine::AnimatorLayer layer;
            // The controller names its clip by path, and the loader has to fetch it. The text
            // "lost" leads to a path for which no file was written.
            layer.States.push_back(State("Bob", text == "chest" ? "Anim/Bob" : "Anim/Nowhere"));
            controller->Layers.push_back(layer);
            return controller;
        });
    auto bob = Engine::AnimationAssets::LoadClip("Anim/Bob");
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->Name, "Bob") << "named after its file";
    EXPECT_EQ(Engine::AnimationAssets::LoadClip("Anim/Bob"), bob) << "read once, shared";
    EXPECT_EQ(Engine::AnimationAssets::LoadClip("Anim/Broken"), nullptr);
    EXPECT_EQ(Engine::AnimationAssets::LoadClip("Anim/Chest"), nullptr) << "the reader throws";
    EXPECT_EQ(Engine::AnimationAssets::LoadClip("Anim/Missing"), nullptr);
    auto chest = Engine::AnimationAssets::LoadController("Anim/Chest");
    ASSERT_NE(chest, nullptr);
    // The pointer equals the one from LoadClip, so clips reached through a controller share the
    // same cached objects.
    EXPECT_EQ(chest->Layers[0].States[0].Motion, bob) << "state clips come by their paths";
    EXPECT_EQ(Engine::AnimationAssets::LoadController("Anim/Lost"), nullptr);
    // The six are the call without a reader, the three clip loads that failed after it, and two
    // from the controller whose clip can't be found.
    EXPECT_EQ(errors.Lines().size(), 6u);
    for (const std::string& line : errors.Lines())
        EXPECT_NE(line.find("AnimationAssets"), std::string::npos) << line;
}

// ---- particles ---------------------------------------------------------------------------------

TEST_F(AnimTest, EffectPlaysForItsDurationWhenActivatedThenStops)
{
    Engine::GameObject* object = MakeObject("Effect");
    object->SetActive(false);
    // The effect is given a duration and no particle settings. After two frames of 0.1 s it is
    // still within its 0.25 s, and the third takes it past the end.
    auto* effect = object->AddComponent<Engine::ParticleSystem>(0.25f);
    EXPECT_FALSE(effect->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(effect->IsPlaying()) << "plays on activation";
    Frame(0.1);
    Frame(0.1);
    EXPECT_TRUE(effect->IsPlaying());
    Frame(0.1);
    EXPECT_FALSE(effect->IsPlaying());
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(effect->IsPlaying()) << "activating again replays it";
    object->SetActive(false);
    EXPECT_FALSE(effect->IsPlaying()) << "deactivation stops it";
}

TEST_F(AnimTest, StopWithChildrenReachesEffectsBelow)
{
    auto* parent = MakeObject("Parent")->AddComponent<Engine::ParticleSystem>(5.0f);
    auto* child = Engine::GameObject::Create("Child", &parent->GetTransform())
                      ->AddComponent<Engine::ParticleSystem>(5.0f);
    // With false the stop stays with the parent, so its child goes on playing. IsAlive takes the
    // same kind of flag and counts the child only when it is true.
    parent->Stop(false);
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_TRUE(parent->IsAlive(true)) << "alive with its children";
    EXPECT_FALSE(parent->IsAlive(false));
    parent->Play();
    parent->Stop(true);
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_FALSE(parent->IsAlive(true));
}

Engine::ParticleSettings Sparks()
{
    Engine::ParticleSettings settings;
    settings.Duration = 1.0f;
    // Ten a second makes one particle per frame of 0.1 s, which keeps the counts in the tests easy
    // to follow. The burst adds five at the start.
    settings.RateOverTime = 10.0f;
    Engine::ParticleBurst burst;
    burst.Count = 5;
    settings.Bursts = {burst};
    settings.StartLifetime = 0.5f;
    settings.StartSpeed = 2.0f;
    settings.StartSize = 2.0f;
    // Times here are shares of a particle's life, not seconds. Size and opacity both fall evenly
    // to 0 over the 0.5 s that a particle lives.
    settings.SizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    settings.ColorOverLifetime = {{0.0f, Engine::Color::White()}, {1.0f, Engine::Color::Clear()}};
    settings.RandomSeed = 7;
    return settings;
}

TEST_F(AnimTest, ParticlesComeByRateAndBurstsAndLiveTheirLifetime)
{
    auto* effect = MakeObject("Sparks")->AddComponent<Engine::ParticleSystem>(Sparks());
    Frame(0.1);
    ASSERT_EQ(effect->ParticleCount(), 6) << "the burst at 0 and one of the rate";
    Frame(0.1);
    EXPECT_EQ(effect->ParticleCount(), 7);
    // A particle of the burst was born in the first frame and has moved for one frame since: 2 *
    // 0.1 = 0.2. It has lived 0.1 of 0.5 s, a fifth, so its size is 1.6 and its opacity 0.8. The
    // reference is read before more frames run, because those move and remove particles.
    const Engine::Particle& first = effect->Particles()[0];
    EXPECT_NEAR(first.Position.y, 0.2f, 1e-5f) << "up at the start speed";
    EXPECT_NEAR(first.Size, 2.0f * (1.0f - 0.2f), 1e-5f);
    EXPECT_NEAR(first.Tint.a, 0.8f, 1e-5f);
    Frames(4, 0.1);
    // After six frames the burst and the particle of the first frame are gone, and those born in
    // frames two to six remain.
    EXPECT_EQ(effect->ParticleCount(), 5) << "the burst died at 0.5 s";
    // This brings the time to 1.2 s, past the duration of 1 s, so no more particles come. The last
    // ones live on until about 1.5 s, and the effect counts as playing until then.
    Frames(6, 0.1);
    EXPECT_FALSE(effect->IsEmitting());
    EXPECT_TRUE(effect->IsPlaying()) << "until its particles are gone";
    Frames(5, 0.1);
    EXPECT_EQ(effect->ParticleCount(), 0);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_TRUE(effect->IsStopped());
}

TEST_F(AnimTest, ParticlesOfOneSeedAreTheSameAndCanBeDrawnInTheWorld)
{
    Engine::ParticleSettings settings = Sparks();
    settings.Shape = Engine::ParticleShape::Circle;
    // A range of speeds and a circle as the shape make the particles depend on random draws, so
    // equal positions show that the seed decides them.
    settings.StartSpeed = {1.0f, 3.0f};
    settings.SimulationSpace = Engine::ParticleSpace::Local;
    auto* a = MakeObject("A")->AddComponent<Engine::ParticleSystem>(settings);
    auto* b = MakeObject("B")->AddComponent<Engine::ParticleSystem>(settings);
    // In local space the object's place doesn't enter the stored positions, so they match those of
    // the first effect. WorldPosition adds the offset of 100.
    b->GetTransform().SetLocalPosition({100.0f, 0.0f, 0.0f});
    Frames(3, 0.1);
    // The loop takes its bound from the first effect and indexes both, so the counts have to
    // agree.
    ASSERT_EQ(a->ParticleCount(), b->ParticleCount());
    for (int32_t i = 0; i < a->ParticleCount(); ++i)
    {
        EXPECT_EQ(a->Particles()[i].Position, b->Particles()[i].Position);
        EXPECT_FLOAT_EQ(b->WorldPosition(b->Particles()[i]).x, b->Particles()[i].Position.x + 100.0f);
    }
    EXPECT_EQ(Engine::ParticleSystem::ActiveSystems().size(), 2u);
    // Clearing removes the particles but leaves the effect among the active systems, so the count
    // of 1 at the end is this effect. Destroying an object takes its effect off the list.
    a->Clear();
    EXPECT_EQ(a->ParticleCount(), 0);
    Engine::Object::DestroyImmediate(&b->GetGameObject());
    EXPECT_EQ(Engine::ParticleSystem::ActiveSystems().size(), 1u);
}

} // namespace
