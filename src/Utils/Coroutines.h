#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"
#include "engine/Core/RoutineScheduler.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Ostrel::Shared
{

// The global routine host: runs routines independently of any scene object, on one hidden host
// object that survives scene loads. Each started routine gets a pooled Runner, which steps the
// routine and the routines it nests itself (a nested routine takes its first step in the same
// step as the yield that made it) and hands what the innermost routine yields to the engine's
// scheduler. Runners are freed by compaction, once a second and after every scene load, which
// also stops the runners started with stopOnLoad. Main thread only.
class Coroutines final : public Engine::Component
{
public:
    // One pooled runner: the routine given to Start at the bottom of Stack, the innermost nested
    // routine running on top. An engine routine (its driver) steps it while Coroutine is set.
    class Runner
    {
    public:
        Runner() { Stack.reserve(4); }

        // Identity of who started it; nullptr for none.
        const void* Owner = nullptr;
        // The driving engine routine; empty once finished or stopped (free for compaction).
        Engine::RoutineHandle Coroutine;
        bool StopOnLoad = true;
        // What the runner yields to the engine after its last step.
        Engine::YieldValue Current;
        std::vector<Engine::Routine> Stack;
        // Tag given to Start; Stop(owner, kind) matches it.
        const void* Kind = nullptr;

        // One step: steps the top routine, lets a parent continue within the step when its nested
        // routine ends first, pushes a yielded routine and steps it at once. False when the stack
        // ran empty, the runner was stopped meanwhile, or a step threw (the runner is then stopped
        // and the exception goes on to the engine, which logs it).
        bool MoveNext();
        // Empties the runner. Each stop starts a new generation: a driver of an older generation
        // never steps the runner again, even when a later Start has taken it.
        void Stop();
        uint64_t Generation() const { return m_Generation; }
        bool Stepping() const { return m_Stepping; }

    private:
        bool StepStack(uint64_t generation);

        uint64_t m_Generation = 0;
        bool m_Stepping = false;
        // Stacks of a runner stopped during its own step; dropped once the step has returned.
        std::vector<std::vector<Engine::Routine>> m_Stopped;
    };

    Coroutines() = default;

    // Start(routine, nullptr, stopOnLoad).
    static Engine::RoutineHandle Start(Engine::Routine routine, bool stopOnLoad);
    // An owner without stopOnLoad would silently turn into stopOnLoad = true.
    static Engine::RoutineHandle Start(Engine::Routine routine, const void* owner) = delete;
    // Runs the routine on the host; its first step runs inside this call. Empty when no host can
    // exist (the application or the host is quitting). kind tags the routine for Stop(owner, kind).
    static Engine::RoutineHandle Start(Engine::Routine routine, const void* owner, bool stopOnLoad,
                                       const void* kind = nullptr);
    // Stops the latest taken runner driven by that handle.
    static void Stop(Engine::RoutineHandle handle);
    // Stops the latest taken runner of that owner whose routine was started with that kind tag.
    static void Stop(const void* owner, const void* kind);
    // Stops every taken runner of that owner (nothing for nullptr).
    static void StopAll(const void* owner);
    // Stops every taken runner.
    static void StopAll();
    // The host, made on first use; nullptr while quitting.
    static Coroutines* GetInstance();
    // Compaction: runners without a driving routine move behind the taken ones.
    static void Cleanup();

    // Pool state, for inspection: runners 0..LastUsed() are taken; -1 = none.
    static int32_t LastUsed() { return m_LastUsed; }
    static const std::vector<std::shared_ptr<Runner>>& Runners() { return m_Runners; }
    // Forgets the host, the runners and the quitting mark (between tests).
    static void Reset();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    static void StopRunner(Runner& runner);
    static void OnSceneLoaded();
    // Stops the taken runners that match, from the latest down; only the first one when once.
    template <class Match>
    static void StopTaken(Match match, bool once);

    static inline Coroutines* m_Instance = nullptr;
    static inline bool m_Quitting = false;
    static inline std::vector<std::shared_ptr<Runner>> m_Runners;
    static inline int32_t m_LastUsed = -1;
    int32_t m_SceneLoadedHandle = 0;
};

} // namespace Ostrel::Shared
