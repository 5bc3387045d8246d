/*
 * Implements the object pool ResourceCache<> and the separator it shares with ResourceCache<T>.
 * Allocate makes instances and lists them as idle, Get takes from the back of that list and Return
 * puts back there. m_FreeList gives the order and m_FreeMap, keyed by instance ID, tells whether
 * an instance is idle, so both must change together.
 */
#include "Utils/ResourceCache.h"

#include "Utils/SceneObjectExtension.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Resources.h"

#include <algorithm>
#include <utility>

namespace Ostrel::Shared
{

Engine::Transform* ResourceCacheDetail::MakeSeparator(Engine::Transform* holder)
{
    if (holder == nullptr)
        return nullptr;
    Engine::GameObject* separator = Engine::GameObject::Create(std::string(SEPARATOR_NAME), holder);
    separator->GetTransform().SetLocalScale(Engine::Vector3::One());
    separator->SetActive(false);
    return &separator->GetTransform();
}

ResourceCache<>::ResourceCache(Engine::Transform* holder, Engine::GameObject* resource, int32_t initSize,
                               int32_t sizeIncrement, Callback funcInit, Callback funcDeinit)
    : ResourceCache(holder, resource,
                    resource != nullptr ? SceneObjectExtension::GetNamePath(resource) : std::string(),
                    initSize, sizeIncrement, std::move(funcInit), std::move(funcDeinit))
{
}

// The template is loaded by the first Allocate, so with an initSize of 0 nothing is loaded until
// Get has to grow the pool.
ResourceCache<>::ResourceCache(Engine::Transform* holder, std::string resourceName, int32_t initSize,
                               int32_t sizeIncrement, Callback funcInit, Callback funcDeinit)
    : ResourceCache(holder, nullptr, std::move(resourceName), initSize, sizeIncrement, std::move(funcInit),
                    std::move(funcDeinit))
{
}

ResourceCache<>::ResourceCache(Engine::Transform* holder, Engine::GameObject* resource,
                               std::string resourceName, int32_t initSize, int32_t sizeIncrement,
                               Callback funcInit, Callback funcDeinit)
    : m_Holder(holder), m_Resource(resource), m_ResourceName(std::move(resourceName)),
      m_SizeIncrement(std::max(sizeIncrement, 0)), m_FuncInit(std::move(funcInit)),
      m_FuncDeinit(std::move(funcDeinit))
{
    // A negative initSize must become 0 before the cast, which would turn it into a huge size.
    const size_t capacity = static_cast<size_t>(std::max(initSize, 0));
    m_FreeList.reserve(capacity);
    m_FreeMap.reserve(capacity);
    if (initSize > 0)
        Allocate(initSize);
}

Engine::GameObject* ResourceCache<>::Get()
{
    // With initSize 2 and an increment of 3, a third Get without a Return makes three instances,
    // hands out one and leaves two idle.
    if (m_FreeList.empty() && (m_SizeIncrement == 0 || !Allocate(m_SizeIncrement)))
        return nullptr;
    Engine::GameObject* instance = m_FreeList.back();
    m_FreeList.pop_back();
    // Return ignores instances still in the map, so one that is handed out must leave it.
    m_FreeMap.erase(instance->GetInstanceID());
    return instance;
}

void ResourceCache<>::Return(Engine::GameObject* instance)
{
    if (instance == nullptr || m_FreeMap.contains(instance->GetInstanceID()))
        return;
    instance->GetTransform().SetParent(m_Holder);
    m_FreeList.push_back(instance);
    m_FreeMap.emplace(instance->GetInstanceID(), instance);
}

void ResourceCache<>::Dispose()
{
    for (auto it = m_FreeList.rbegin(); it != m_FreeList.rend(); ++it)
    {
        if (m_FuncDeinit)
            m_FuncDeinit(**it);
        Engine::Object::Destroy(*it);
    }
    m_FreeList.clear();
    m_FreeMap.clear();
    if (m_Parent != nullptr)
        Engine::Object::Destroy(&m_Parent->GetGameObject());
    // With the lists empty and the pointers null, a second Dispose finds nothing to destroy.
    m_Parent = nullptr;
    m_Holder = nullptr;
    m_Resource = nullptr;
    m_ResourceName.clear();
    m_FuncInit = nullptr;
    m_FuncDeinit = nullptr;
}

bool ResourceCache<>::Allocate(int32_t count)
{
    // A loaded template is kept for later growth; after a failed load the pointer stays null and
    // the next Allocate tries again.
    if (m_Resource == nullptr)
        m_Resource = Engine::Resources::LoadTemplate(m_ResourceName);
    // Made only once there is a template, so a failed load leaves no separator in the scene.
    if (m_Parent == nullptr && m_Resource != nullptr)
        m_Parent = ResourceCacheDetail::MakeSeparator(m_Holder);
    if (m_Resource == nullptr || m_Parent == nullptr)
        return false;
    for (int32_t i = 0; i < count; ++i)
    {
        Engine::GameObject* instance = Engine::GameObject::Instantiate(*m_Resource, m_Parent);
        // Must come before the move to m_Holder: under an active holder an instance whose own flag
        // is still set would become active.
        instance->SetActive(false);
        instance->GetTransform().SetParent(m_Holder);
        // m_Size runs on across growth, so making 2 and then 3 instances numbers them 0 to 4.
        instance->SetName(m_Resource->Name() + std::to_string(m_Size++));
        if (m_FuncInit)
            m_FuncInit(*instance);
        m_FreeList.push_back(instance);
        m_FreeMap.emplace(instance->GetInstanceID(), instance);
    }
    return true;
}

} // namespace Ostrel::Shared
