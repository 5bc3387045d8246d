#include "Port/SceneCache.h"

#include "Utils/GlobalResourceCache.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <algorithm>

namespace Ostrel::Game
{

void SceneCache::Awake()
{
    if (s_Instance != nullptr && s_Instance != this)
    {
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    s_Instance = this;
    GetTransform().SetParent(nullptr);
}

void SceneCache::OnDestroy()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

int32_t SceneCache::PrecacheCount(const CacheInfo& info, int32_t maxDockCount)
{
    if (info.PrecachePerDock <= 0)
        return info.PrecacheMaxCount;
    return std::min(info.PrecachePerDock * (maxDockCount + 5), info.PrecacheMaxCount);
}

void SceneCache::Initialize(int32_t maxDockCount, Shared::GlobalResourceCache& cache)
{
    if (s_Instance == nullptr)
        return;
    for (Engine::GameObject* town : s_Instance->TownTemplates)
    {
        if (town != nullptr)
            town->SetActive(false);
    }
    for (const CacheInfo& info : s_Instance->PrecacheObjects)
    {
        if (info.Object == nullptr)
            continue;
        cache.Precache(info.Object, PrecacheCount(info, maxDockCount));
        info.Object->SetActive(false);
    }
}

Engine::GameObject* SceneCache::GetTownTemplate(std::string_view path, Engine::Transform* newParent)
{
    if (s_Instance == nullptr)
        return nullptr;
    for (Engine::GameObject* town : s_Instance->TownTemplates)
    {
        if (town != nullptr && town->Name() == path)
        {
            town->GetTransform().SetParent(newParent);
            town->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            return town;
        }
    }
    return nullptr;
}

} // namespace Ostrel::Game
