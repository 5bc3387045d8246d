#pragma once

#include "Utils/ResourceCache.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Ostrel::Shared
{

// The game-wide pools of scene-object templates by key (a resource path or a template's name),
// owned by the game root. A key hands out instances only after it was precached; an instance is
// activated when taken and deactivated when given back, never destroyed. Main thread only.
class GlobalResourceCache
{
public:
    static constexpr std::string_view HOLDER_NAME = "Cache_Garbage";
    static constexpr int32_t GROWTH_STEP = 1;

    // The holder of all pools goes under root.
    explicit GlobalResourceCache(Engine::Transform* root);
    GlobalResourceCache(const GlobalResourceCache&) = delete;
    GlobalResourceCache& operator=(const GlobalResourceCache&) = delete;

    // Makes a pool of initCount instances under the resource path; an existing pool stays as it is.
    void Precache(const std::string& resourcePath, int32_t initCount);
    // The same with a template object, keyed by its name.
    void Precache(Engine::GameObject* resource, int32_t initCount);
    // An active instance from the key's pool; nullptr when the key was never precached (nothing is
    // loaded on demand) or its pool cannot give one.
    Engine::GameObject* Get(std::string_view key);
    // Deactivates an instance handed out by Get and gives it back to its pool; anything else is
    // ignored.
    void Return(Engine::GameObject* instance);
    // Disposes every pool (when the game root goes).
    void Clear();

    bool HasPool(std::string_view key) const { return Find(key) != nullptr; }
    const ResourceCache<>* Pool(std::string_view key) const { return Find(key); }

private:
    ResourceCache<>* Find(std::string_view key) const;
    struct KeyHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::unordered_map<std::string, std::unique_ptr<ResourceCache<>>, KeyHash, std::equal_to<>> m_Cache;
    // Instances handed out, by instance id, with their pool.
    std::unordered_map<int32_t, ResourceCache<>*> m_UsedMap;
    Engine::Transform* m_CacheHolder = nullptr;
};

} // namespace Ostrel::Shared
