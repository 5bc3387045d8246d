#pragma once

#include "engine/Core/Component.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class GlobalResourceCache;
}

namespace Ostrel::Game
{

// The main scene's store of the town scene objects (one per town, each named by its resource
// path) and of the templates that are pre-instantiated into the game's shared template-instance
// cache before the towns are built. One per scene: a second one removes itself. Main thread only.
class SceneCache final : public Engine::Component
{
public:
    struct CacheInfo
    {
        // A template scene object.
        Engine::GameObject* Object = nullptr;
        int32_t PrecacheMaxCount = 0;
        // Above 0: the count grows with the docks, PrecachePerDock per dock (plus five), up to
        // PrecacheMaxCount.
        int32_t PrecachePerDock = -1;
    };

    SceneCache() = default;
    SceneCache(const SceneCache&) = delete;

    static SceneCache* Instance() { return s_Instance; }

    // Deactivates every town object, then precaches every template into the cache (maxDockCount:
    // the most revealed docks of any saved town) and deactivates the template. Nothing without a
    // scene cache.
    static void Initialize(int32_t maxDockCount, Shared::GlobalResourceCache& cache);
    // How many instances of the entry are made for that many docks.
    static int32_t PrecacheCount(const CacheInfo& info, int32_t maxDockCount);
    // The town object named path, moved under newParent at local position zero (the object itself,
    // not a copy); nullptr when there is none.
    static Engine::GameObject* GetTownTemplate(std::string_view path, Engine::Transform* newParent);

    std::vector<CacheInfo> PrecacheObjects;
    std::vector<Engine::GameObject*> TownTemplates;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline SceneCache* s_Instance = nullptr;
};

} // namespace Ostrel::Game
