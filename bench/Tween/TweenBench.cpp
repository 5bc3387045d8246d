// The per-frame cost of the tween step and of the animation step, and their heap allocations
// once warm. The tween case is a busy screen: 200 tweens running (moves, scales, fades, custom
// values, endlessly back and forth) beside a set of 20 endless sequences (a move, a fade, an
// interval and a callback each). The share of a 60 fps frame (16.7 ms) is reported with it.
#define MARIGOLD_DEFINE_ALLOCATION_COUNTER
#include "bench/AllocationCounter.h"
#include "bench/FrameCost.h"

#include "engine/Anim/Animation.h"
#include "engine/Anim/Animator.h"
#include "engine/Anim/ParticleSystem.h"
#include "engine/Anim/Targets.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Tween/Tweens.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace
{

constexpr double kFrame = 1.0 / 60.0;

// A canvas-group-like opacity to fade.
class Fader : public Engine::Component, public Engine::IAlphaTarget
{
public:
    float GetAlpha() const override { return m_Alpha; }
    void SetAlpha(float alpha) override { m_Alpha = alpha; }

private:
    float m_Alpha = 1.0f;
};

// A fresh engine on a manual clock.
std::shared_ptr<Engine::ManualClock> FreshEngine()
{
    Engine::Application::Reset();
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock);
    Engine::Time::BeginFrame();
    return clock;
}

// tweens running tweens and sequences endless sequences on their own objects.
void MakeScreen(int32_t tweens, int32_t sequences, float& sink)
{
    Engine::Tweens::SetCapacity(3125, 50);
    for (int32_t i = 0; i < tweens; ++i)
    {
        Engine::GameObject* object = Engine::GameObject::Create("Element");
        Engine::Transform& transform = object->GetTransform();
        const float duration = 0.5f + 0.01f * float(i % 50);
        switch (i % 5)
        {
        case 0:
        case 1:
            Engine::Tweens::LocalMove(transform, {float(i), 40.0f, 0.0f}, duration)
                .SetLoops(-1, Engine::LoopType::Yoyo);
            break;
        case 2:
            Engine::Tweens::Scale(transform, 1.2f, duration)
                .SetEase(Engine::Ease::OutBack)
                .SetLoops(-1, Engine::LoopType::Yoyo);
            break;
        case 3:
            Engine::Tweens::Fade(*object->AddComponent<Fader>(), 0.2f, duration)
                .SetLoops(-1, Engine::LoopType::Yoyo);
            break;
        default:
            Engine::Tweens::Float(0.0f, 100.0f, duration, [&sink](float v) { sink += v; })
                .SetUpdate(true)
                .SetLoops(-1, Engine::LoopType::Restart);
            break;
        }
    }
    for (int32_t i = 0; i < sequences; ++i)
    {
        Engine::GameObject* object = Engine::GameObject::Create("Popup");
        auto* fader = object->AddComponent<Fader>();
        Engine::Tweens::NewSequence()
            .Append(Engine::Tweens::LocalMove(object->GetTransform(), {0.0f, 100.0f, 0.0f}, 0.3f))
            .Append(Engine::Tweens::Fade(*fader, 0.0f, 0.2f))
            .AppendInterval(0.1f)
            .AppendCallback([&sink] { sink += 1.0f; })
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

void Step(Engine::ManualClock& clock)
{
    clock.Advance(kFrame);
    Engine::Time::BeginFrame();
    Engine::Tweens::Update();
}

// One tween step of the screen (arguments: running tweens, sequences).
void BM_TweenStep(benchmark::State& state)
{
    const auto clock = FreshEngine();
    float sink = 0.0f;
    MakeScreen(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)), sink);
    for (int32_t i = 0; i < 120; ++i) // warm: every tween started, every sequence looped
        Step(*clock);
    Bench::MeasureFrames(state, [&] { Step(*clock); });
    state.counters["tweens"] = Engine::Tweens::TweenCount();
    state.counters["sequences"] = Engine::Tweens::SequenceCount();
    benchmark::DoNotOptimize(sink);
    Engine::Application::Reset();
}

// Making a tween, letting it start and killing it, once the pools exist: no allocation per tween.
void BM_TweenMakeAndKill(benchmark::State& state)
{
    const auto clock = FreshEngine();
    Engine::Tweens::SetCapacity(3125, 50);
    Engine::Transform& transform = Engine::GameObject::Create("Element")->GetTransform();
    int32_t completed = 0;
    const int64_t before = Bench::AllocationCount();
    for (auto _ : state)
    {
        Engine::Tween tween = Engine::Tweens::LocalMove(transform, {1.0f, 2.0f, 0.0f}, 0.25f)
                                  .SetDelay(0.01f)
                                  .OnComplete([&completed] { ++completed; });
        Step(*clock);
        tween.Kill();
    }
    state.counters["allocs/tween"] =
        benchmark::Counter(double(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(completed);
    Engine::Application::Reset();
}

// The animation step: clip players, animators and particle effects (arguments: of each kind).
void BM_AnimationStep(benchmark::State& state)
{
    const auto clock = FreshEngine();
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->Name = "Bob";
    clip->Wrap = Engine::WrapMode::Loop;
    Engine::AnimationCurve curve;
    curve.Interpolation = Engine::CurveInterpolation::Smooth;
    curve.Keys = {{0.0f, {0, 0, 0}}, {0.5f, {0, 10, 0}}, {1.0f, {0, 0, 0}}};
    clip->Curves = {curve};
    clip->Events = {{0.5f, "Top", 0, 0.0f, {}}};
    clip->Prepare();
    auto controller = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorLayer layer;
    Engine::AnimatorState idle;
    idle.Name = "Idle";
    idle.Motion = clip;
    layer.States = {idle};
    controller->Layers = {layer};
    controller->Prepare();
    Engine::ParticleSettings sparks;
    sparks.Looping = true;
    sparks.RateOverTime = 60.0f;
    sparks.StartLifetime = {0.5f, 1.0f};
    sparks.Shape = Engine::ParticleShape::Circle;
    sparks.ColorOverLifetime = {{0.0f, Engine::Color::White()}, {1.0f, Engine::Color::Clear()}};
    const auto count = static_cast<int32_t>(state.range(0));
    for (int32_t i = 0; i < count; ++i)
    {
        Engine::GameObject::Create("Clip")->AddComponent<Engine::Animation>(clip);
        Engine::GameObject::Create("Machine")->AddComponent<Engine::Animator>(controller);
        Engine::GameObject::Create("Sparks")->AddComponent<Engine::ParticleSystem>(sparks);
    }
    const auto step = [&]
    {
        clock->Advance(kFrame);
        Engine::Time::BeginFrame();
        Engine::AnimationSystem::Update();
    };
    for (int32_t i = 0; i < 120; ++i)
        step();
    Bench::MeasureFrames(state, step);
    state.counters["stepped"] = Engine::AnimationSystem::Count();
    Engine::Application::Reset();
}

} // namespace

BENCHMARK(BM_TweenStep)->ArgNames({"tweens", "sequences"})->Args({200, 20})->Args({3025, 50});
BENCHMARK(BM_TweenMakeAndKill);
BENCHMARK(BM_AnimationStep)->ArgName("each")->Arg(20);
