/*
 * Runs routines on a pool of reusable runners, each driven by one engine coroutine on a hidden
 * host object that survives scene changes. Start takes a runner and launches its driver, which
 * steps the runner's stack of nested routines. Stopping raises the runner's generation, so a
 * driver or step begun under the old number knows it is outdated. Slots 0 to m_LastUsed are taken
 * and those above are free; Cleanup gives stopped runners back. Once the host is destroyed, Start
 * returns an empty handle until Reset.
 */
#include "Utils/Coroutines.h"

#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/SceneManager.h"

#include <utility>

namespace Ostrel::Shared
{
namespace
{
constexpr std::size_t InitialRunners = 32;
constexpr float CleanupInterval = 1.0f;

// The engine routine that drives one runner for one generation.
Engine::Routine Drive(std::shared_ptr<Coroutines::Runner> runner, uint64_t generation)
{
    // The generation is compared first, so the driver of a stopped runner ends without stepping a
    // routine that has since taken the same runner.
    while (runner->Generation() == generation && runner->MoveNext())
        co_yield std::exchange(runner->Current, Engine::YieldValue());
}

Engine::Routine CleanupLoop()
{
    Engine::WaitForSeconds wait(CleanupInterval);
    while (true)
    {
        co_yield &wait;
        Coroutines::Cleanup();
    }
}
} // namespace

// ---- Runner ------------------------------------------------------------------------------------

bool Coroutines::Runner::MoveNext()
{
    const uint64_t generation = m_Generation;
    // While this is set, Stop parks the routines in m_Stopped instead of destroying them, and
    // Cleanup leaves the slot alone.
    m_Stepping = true;
    bool yielded = false;
    try
    {
        yielded = StepStack(generation);
    }
    catch (...)
    {
        m_Stepping = false;
        m_Stopped.clear();
        if (m_Generation == generation)
            Stop();
        throw;
    }
    m_Stepping = false;
    m_Stopped.clear();
    // Stop ran during the step and has already emptied the runner, so it must not be called again
    // here.
    if (m_Generation != generation)
        return false;
    if (!yielded)
        Stop();
    return yielded;
}

bool Coroutines::Runner::StepStack(uint64_t generation)
{
    bool yielded = false;
    bool goOn = true;
    while (!Stack.empty() && goOn)
    {
        const bool running = Stack.back().MoveNext();
        // Stop has moved the stack away by now, so nothing below may touch Stack or Current.
        if (m_Generation != generation)
            return false;
        if (!running)
        {
            Stack.pop_back();
            Current = Engine::YieldValue();
            // A parent resumes in the same step only if nothing was yielded in it. If A yields B
            // and B ends at once, the step ends with an empty Current and A goes on in the next
            // step; if B ends in a later step, A goes on in that one.
            goOn = !yielded;
            continue;
        }
        yielded = true;
        Current = std::move(Stack.back().Current());
        goOn = Current.GetKind() == Engine::YieldValue::Kind::Nested;
        if (goOn)
        {
            // The nested routine takes its first step in the next round of this loop, without
            // waiting for another step of the driver.
            Stack.push_back(Current.TakeNested());
            Current = Engine::YieldValue();
        }
    }
    return yielded;
}

void Coroutines::Runner::Stop()
{
    ++m_Generation;
    // A routine of this runner may be running right now (it stopped its own runner): its frame,
    // and the stack slot it runs from, must outlive its step.
    std::vector<Engine::Routine> stopped = std::move(Stack);
    Stack.clear();
    if (m_Stepping)
        m_Stopped.push_back(std::move(stopped));
    Owner = nullptr;
    Coroutine = {};
    Current = Engine::YieldValue();
    Kind = nullptr;
}

// ---- host --------------------------------------------------------------------------------------

Engine::RoutineHandle Coroutines::Start(Engine::Routine routine, bool stopOnLoad)
{
    return Start(std::move(routine), nullptr, stopOnLoad);
}

Engine::RoutineHandle Coroutines::Start(Engine::Routine routine, const void* owner, bool stopOnLoad,
                                        const void* kind)
{
    Coroutines* host = GetInstance();
    if (host == nullptr)
        return {};
    // Works from the empty pool too: -1 becomes 0, which equals the size 0, so the first runner is
    // added.
    if (++m_LastUsed == static_cast<int32_t>(m_Runners.size()))
        m_Runners.push_back(std::make_shared<Runner>());
    // A copy of the pointer, not a reference: the routine's first step may itself start routines
    // and so move the elements of m_Runners.
    const std::shared_ptr<Runner> runner = m_Runners[static_cast<std::size_t>(m_LastUsed)];
    runner->StopOnLoad = stopOnLoad;
    runner->Owner = owner;
    runner->Kind = kind;
    runner->Stack.push_back(std::move(routine));
    const uint64_t generation = runner->Generation();
    const Engine::RoutineHandle handle = host->StartCoroutine(Drive(runner, generation));
    // A routine that ended in its first step leaves its runner free at once.
    if (runner->Generation() == generation)
    {
        if (handle)
            runner->Coroutine = handle;
        else
            runner->Stop();
    }
    return handle;
}

void Coroutines::StopRunner(Runner& runner)
{
    // Read first, because Stop clears the runner's handle.
    const Engine::RoutineHandle driver = runner.Coroutine;
    runner.Stop();
    Engine::RoutineScheduler::Instance().Stop(driver);
}

template <class Match>
void Coroutines::StopTaken(Match match, bool once)
{
    for (int32_t index = m_LastUsed; index >= 0; --index)
    {
        Runner& runner = *m_Runners[static_cast<std::size_t>(index)];
        if (!match(runner))
            continue;
        StopRunner(runner);
        if (once)
            return;
    }
}

void Coroutines::Stop(Engine::RoutineHandle handle)
{
    // An empty handle would equal the cleared handle of a stopped runner that still has its slot.
    if (!handle || m_Instance == nullptr)
        return;
    StopTaken([handle](const Runner& runner) { return runner.Coroutine == handle; }, true);
}

void Coroutines::Stop(const void* owner, const void* kind)
{
    if (kind == nullptr || m_Instance == nullptr)
        return;
    StopTaken([owner, kind](const Runner& runner)
              { return !runner.Stack.empty() && runner.Owner == owner && runner.Kind == kind; },
              true);
}

void Coroutines::StopAll(const void* owner)
{
    // A null owner would match the routines that were started without one.
    if (owner == nullptr || m_Instance == nullptr)
        return;
    StopTaken([owner](const Runner& runner) { return runner.Owner == owner; }, false);
}

void Coroutines::StopAll()
{
    StopTaken([](const Runner&) { return true; }, false);
    m_LastUsed = -1;
}

Coroutines* Coroutines::GetInstance()
{
    if (m_Quitting || Engine::Application::IsQuitting())
        return nullptr;
    if (m_Instance != nullptr)
        return m_Instance->GetGameObject().IsDestroying() ? nullptr : m_Instance;
    Engine::GameObject* object = Engine::GameObject::Create("Coroutines");
    Engine::GameObject::DontDestroyOnLoad(object);
    m_Instance = object->AddComponent<Coroutines>();
    return m_Instance;
}

void Coroutines::Cleanup()
{
    for (int32_t index = m_LastUsed; index >= 0; --index)
    {
        std::shared_ptr<Runner>& runner = m_Runners[static_cast<std::size_t>(index)];
        // A runner in its first step has no handle yet, so the stepping test is what keeps its
        // slot.
        if (runner->Coroutine || runner->Stepping())
            continue;
        // With m_LastUsed 3 and slot 1 free, slots 1 and 3 change places and m_LastUsed becomes 2.
        // The walk goes downwards, so the runner moved into slot 1 has already been checked.
        std::swap(runner, m_Runners[static_cast<std::size_t>(m_LastUsed)]);
        --m_LastUsed;
    }
}

void Coroutines::OnSceneLoaded()
{
    StopTaken([](const Runner& runner) { return runner.StopOnLoad; }, false);
    Cleanup();
}

void Coroutines::Reset()
{
    if (m_Instance != nullptr)
        Engine::Object::DestroyImmediate(&m_Instance->GetGameObject());
    m_Instance = nullptr;
    // Must follow the destruction, because OnDestroy sets this flag.
    m_Quitting = false;
    m_Runners.clear();
    m_LastUsed = -1;
}

void Coroutines::Awake()
{
    if (m_Runners.capacity() < InitialRunners)
        m_Runners.reserve(InitialRunners);
    m_SceneLoadedHandle = Engine::SceneManager::SceneLoaded().Subscribe(
        [](Engine::Scene&, Engine::LoadSceneMode) { OnSceneLoaded(); });
}

void Coroutines::Start()
{
    // Runs directly on the host rather than on a pooled runner, so StopAll does not end it.
    StartCoroutine(CleanupLoop());
}

void Coroutines::OnDestroy()
{
    Engine::SceneManager::SceneLoaded().Unsubscribe(m_SceneLoadedHandle);
    if (m_Instance != this)
        return;
    StopAll();
    m_Runners.clear();
    m_Instance = nullptr;
    m_Quitting = true;
}

void Coroutines::OnApplicationQuit()
{
    if (m_Quitting)
        return;
    // Set before the destruction, so that code run by it cannot create a new host.
    m_Quitting = true;
    Engine::Object::DestroyImmediate(&GetGameObject());
}

} // namespace Ostrel::Shared
