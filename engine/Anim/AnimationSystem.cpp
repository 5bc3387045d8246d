/*
 * Keeps one process-wide list of enabled animated components and steps them in the order they were
 * added. Each component stores its own slot number, so enabling and disabling need no search. One
 * removed while the list is being walked leaves a null hole, and the holes are closed once no walk
 * is running.
 */
#include "engine/Anim/AnimationSystem.h"

#include "engine/Anim/AnimationAssets.h"
#include "engine/Anim/StateMachineBehaviour.h"
#include "engine/Core/Time.h"

#include <algorithm>
#include <vector>

namespace Engine
{

namespace
{
// holes counts the null slots in items; stepping counts the Update calls now walking the list,
// nested ones included.
struct StepList
{
    std::vector<AnimatedComponent*> items;
    size_t holes = 0;
    int32_t stepping = 0;
};

StepList& List()
{
    // Allocated once and never freed, so a component destroyed during static destruction can still
    // take itself out.
    static StepList* list = new StepList();
    return *list;
}
} // namespace

void AnimationSystem::Compact()
{
    StepList& list = List();
    if (list.holes == 0 || list.stepping > 0)
        return;
    // Survivors keep their order but slide down: in [A, null, B], B moves from slot 2 to 1 and
    // needs its m_StepIndex rewritten.
    std::erase(list.items, nullptr);
    for (size_t i = 0; i < list.items.size(); ++i)
        list.items[i]->m_StepIndex = static_cast<int64_t>(i);
    list.holes = 0;
}

AnimatedComponent::~AnimatedComponent()
{
    AnimationSystem::Remove(*this);
}

void AnimatedComponent::OnEnable()
{
    AnimationSystem::Add(*this);
}

void AnimatedComponent::OnDisable()
{
    AnimationSystem::Remove(*this);
}

void AnimationSystem::Add(AnimatedComponent& component)
{
    if (component.m_StepIndex >= 0)
        return;
    StepList& list = List();
    component.m_StepIndex = static_cast<int64_t>(list.items.size());
    list.items.push_back(&component);
}

void AnimationSystem::Remove(AnimatedComponent& component)
{
    if (component.m_StepIndex < 0)
        return;
    StepList& list = List();
    list.items[static_cast<size_t>(component.m_StepIndex)] = nullptr;
    component.m_StepIndex = -1;
    ++list.holes;
    Compact();
}

void AnimationSystem::Update(float deltaTime, float unscaledDeltaTime)
{
    StepList& list = List();
    ++list.stepping;
    // Components enabled during the step wait for the next frame.
    const size_t count = list.items.size();
    // The components a few ahead are fetched while this one steps: they lie all over memory.
    constexpr size_t Ahead = 4;
    // Indexed, because a Step that enables a component can grow the vector and move its storage.
    for (size_t i = 0; i < count; ++i)
    {
        if (i + Ahead < count && list.items[i + Ahead] != nullptr)
            __builtin_prefetch(list.items[i + Ahead]);
        if (AnimatedComponent* component = list.items[i])
            component->Step(deltaTime, unscaledDeltaTime);
    }
    --list.stepping;
    Compact();
}

void AnimationSystem::Update()
{
    Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

int32_t AnimationSystem::Count()
{
    const StepList& list = List();
    return static_cast<int32_t>(list.items.size() - list.holes);
}

void AnimationSystem::Reset()
{
    StepList& list = List();
    // Components can outlive the reset; with -1 they can be added again, and a Remove before that
    // does nothing.
    for (AnimatedComponent* component : list.items)
    {
        if (component)
            component->m_StepIndex = -1;
    }
    list.items.clear();
    list.holes = 0;
    list.stepping = 0;
    AnimationAssets::Reset();
    StateMachineBehaviour::ResetRegistry();
}

} // namespace Engine
