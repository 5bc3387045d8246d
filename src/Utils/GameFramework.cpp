/*
 * Drives registered objects through init, start, update, activation and shutdown, and keeps its
 * lists stable while doing so. Each object sits in the full list, which most passes walk, and in
 * one priority bucket, which the update pass walks. While a pass runs, the busy flag sends
 * Register and Unregister to a queue, and ProcessPending applies it in order once the flag is off.
 * The initialised flag decides whether Add and Remove also send the lifecycle calls an object
 * would otherwise miss.
 */
#include "Utils/GameFramework.h"

#include "engine/Core/GameObject.h"

#include <algorithm>

namespace Ostrel::Game
{
namespace
{
constexpr int32_t KEEP_STATE = -1;
} // namespace

GameFrameworkManager::GameFrameworkManager()
{
    m_AllObjects.reserve(ALL_OBJECTS_CAPACITY);
    for (std::vector<Entry>& bucket : m_UpdateObjects)
        bucket.reserve(BUCKET_CAPACITY);
    m_PendingOps.reserve(PENDING_CAPACITY);
}

// The cast to size_t turns a negative priority into a huge number, so the one upper limit covers
// both ends: 4 and -1 both land in bucket 3.
size_t GameFrameworkManager::Bucket(const GameFramework& object)
{
    const auto priority = size_t(object.ObjectPriority());
    // A priority outside the buckets is a programming error; the last bucket keeps it running.
    return std::min(priority, size_t(GameFramework::Priority::LAST) - 1);
}

void GameFrameworkManager::Register(GameFramework* object)
{
    if (object == nullptr)
        return;
    // Changing the lists now could move or shift the entries that the running pass is indexing.
    if (m_IsBusy)
    {
        m_PendingOps.push_back({PendingOperation::EType::Register, Entry(object)});
        return;
    }
    Add(object);
}

void GameFrameworkManager::Unregister(GameFramework* object)
{
    if (object == nullptr)
        return;
    if (m_IsBusy)
    {
        m_PendingOps.push_back({PendingOperation::EType::Unregister, Entry(object)});
        return;
    }
    Remove(object);
}

void GameFrameworkManager::Add(GameFramework* object)
{
    m_AllObjects.emplace_back(object);
    // Update is the flag 0, so the flag test holds for every answer: every object is updated.
    m_UpdateObjects[Bucket(*object)].emplace_back(object);
    // The init and start passes are already over, so the object gets both calls here.
    if (m_IsInitialized)
    {
        object->GameInit();
        object->GameStart();
    }
}

void GameFrameworkManager::Remove(GameFramework* object)
{
    const auto removeFirst = [object](std::vector<Entry>& list)
    {
        const auto found = std::find_if(list.begin(), list.end(),
                                        [object](const Entry& entry) { return entry.Get() == object; });
        if (found != list.end())
            list.erase(found);
    };
    removeFirst(m_AllObjects);
    removeFirst(m_UpdateObjects[Bucket(*object)]);
    if (m_IsInitialized)
        object->GameDone();
}

template <typename Call>
void GameFrameworkManager::Pass(std::vector<Entry>& objects, Call&& call, int32_t initialized)
{
    m_IsBusy = true;
    const size_t count = objects.size();
    for (size_t i = 0; i < count; ++i)
    {
        if (GameFramework* object = objects[i].Get())
            call(*object);
    }
    // The state changes before the queue is applied. Objects registered during the start pass
    // therefore get their init and start from Add, and objects unregistered during the shutdown
    // pass do not get a second GameDone from Remove.
    if (initialized != KEEP_STATE)
        m_IsInitialized = initialized != 0;
    m_IsBusy = false;
    ProcessPending();
}

// The busy flag is already off, so a Register made from an object's GameInit in this loop takes
// effect at once.
void GameFrameworkManager::ProcessPending()
{
    const size_t count = m_PendingOps.size();
    for (size_t i = 0; i < count; ++i)
    {
        const PendingOperation operation = m_PendingOps[i];
        GameFramework* object = operation.Object.Get();
        if (object == nullptr)
            continue;
        if (operation.Type == PendingOperation::EType::Register)
            Add(object);
        else
            Remove(object);
    }
    m_PendingOps.erase(m_PendingOps.begin(), m_PendingOps.begin() + std::ptrdiff_t(count));
}

void GameFrameworkManager::GameInit()
{
    Pass(
        m_AllObjects, [](GameFramework& object) { object.GameInit(); }, KEEP_STATE);
}

void GameFrameworkManager::GameStart()
{
    Pass(
        m_AllObjects, [](GameFramework& object) { object.GameStart(); }, 1);
}

void GameFrameworkManager::GameUpdate(float deltaTime, float unscaledDeltaTime)
{
    if (!m_IsInitialized)
        return;
    // The flag covers all buckets, so an object registered by the first bucket waits until the
    // last one has run.
    m_IsBusy = true;
    for (std::vector<Entry>& bucket : m_UpdateObjects)
    {
        const size_t count = bucket.size();
        for (size_t i = 0; i < count; ++i)
        {
            GameFramework* object = bucket[i].Get();
            // Tested just before each call, so an object that an earlier one disabled this frame
            // is skipped.
            if (object != nullptr && object->IsActiveAndEnabled() && !object->GetGameObject().IsDestroying())
                object->GameUpdate(deltaTime, unscaledDeltaTime);
        }
    }
    m_IsBusy = false;
    ProcessPending();
}

void GameFrameworkManager::OnActivate()
{
    Pass(
        m_AllObjects, [](GameFramework& object) { object.OnActivate(); }, KEEP_STATE);
}

void GameFrameworkManager::OnDeactivate()
{
    Pass(
        m_AllObjects, [](GameFramework& object) { object.OnDeactivate(); }, KEEP_STATE);
}

void GameFrameworkManager::GameDeinit()
{
    Pass(
        m_AllObjects, [](GameFramework& object) { object.GameDone(); }, 0);
}

} // namespace Ostrel::Game
