/*
 * Lends pooled scene objects by key and takes them back. Precache fills the map of pools, Get
 * finds a pool and records the lent instance's id with it, and Return uses that record to find the
 * right pool without being told the key. Clear empties both maps together, because the records
 * hold plain pointers to pools that the first map owns.
 */
#include "Utils/GlobalResourceCache.h"

namespace Ostrel::Shared
{

namespace
{
constexpr size_t INITIAL_CAPACITY = 20;
} // namespace

GlobalResourceCache::GlobalResourceCache(Engine::Transform* root)
{
    m_Cache.reserve(INITIAL_CAPACITY);
    m_UsedMap.reserve(INITIAL_CAPACITY);
    m_CacheHolder = &Engine::GameObject::Create(std::string(HOLDER_NAME), root)->GetTransform();
}

void GlobalResourceCache::Precache(const std::string& resourcePath, int32_t initCount)
{
    // Tested before emplace because the new pool is built as an argument: without the test a known
    // key would still build a second pool just to drop it.
    if (!m_Cache.contains(resourcePath))
        m_Cache.emplace(resourcePath, std::make_unique<ResourceCache<>>(m_CacheHolder, resourcePath,
                                                                        initCount, GROWTH_STEP));
}

void GlobalResourceCache::Precache(Engine::GameObject* resource, int32_t initCount)
{
    // Templates and resource paths share one key space, so a template named like a path already
    // precached gets no pool of its own.
    if (resource != nullptr && !m_Cache.contains(resource->Name()))
        m_Cache.emplace(resource->Name(),
                        std::make_unique<ResourceCache<>>(m_CacheHolder, resource, initCount, GROWTH_STEP));
}

Engine::GameObject* GlobalResourceCache::Get(std::string_view key)
{
    ResourceCache<>* pool = Find(key);
    Engine::GameObject* instance = pool != nullptr ? pool->Get() : nullptr;
    if (instance == nullptr)
        return nullptr;
    instance->SetActive(true);
    m_UsedMap.emplace(instance->GetInstanceID(), pool);
    return instance;
}

void GlobalResourceCache::Return(Engine::GameObject* instance)
{
    if (instance == nullptr)
        return;
    const auto it = m_UsedMap.find(instance->GetInstanceID());
    if (it == m_UsedMap.end())
        return;
    ResourceCache<>* pool = it->second;
    // Erased before the pool gets the instance back, so a second Return of the same object finds
    // no record and cannot put it into the pool twice.
    m_UsedMap.erase(it);
    instance->SetActive(false);
    pool->Return(instance);
}

void GlobalResourceCache::Clear()
{
    for (auto& [key, pool] : m_Cache)
        pool->Dispose();
    m_Cache.clear();
    m_UsedMap.clear();
}

ResourceCache<>* GlobalResourceCache::Find(std::string_view key) const
{
    const auto it = m_Cache.find(key);
    return it == m_Cache.end() ? nullptr : it->second.get();
}

} // namespace Ostrel::Shared
