#pragma once

#include "engine/Core/GameObject.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Ostrel::Shared
{

namespace ResourceCacheDetail
{
inline constexpr std::string_view SEPARATOR_NAME = "__Separator";
// The hidden inactive object under holder that new instances are made under, so that they never
// start active; nullptr without a holder.
Engine::Transform* MakeSeparator(Engine::Transform* holder);
} // namespace ResourceCacheDetail

// Pools of scene-object instances: ResourceCache<> pools a template given as an object or a
// resource path and hands out objects; ResourceCache<T> pools a template carrying component T and
// hands out components. Instances are made from the template once, kept inactive under the holder
// and handed out again, the one returned last first; a pool that runs dry grows by its increment
// (an increment of 0 never grows). Main thread only.
template <class T = void>
class ResourceCache;

template <>
class ResourceCache<void>
{
public:
    using Callback = std::function<void(Engine::GameObject&)>;

    ResourceCache(Engine::Transform* holder, Engine::GameObject* resource, int32_t initSize,
                  int32_t sizeIncrement, Callback funcInit = {}, Callback funcDeinit = {});
    ResourceCache(Engine::Transform* holder, std::string resourceName, int32_t initSize,
                  int32_t sizeIncrement, Callback funcInit = {}, Callback funcDeinit = {});
    ResourceCache(const ResourceCache&) = delete;
    ResourceCache& operator=(const ResourceCache&) = delete;

    // An idle instance, still inactive and under the holder; nullptr when none is idle and the pool
    // cannot grow (increment 0, or the template cannot be loaded).
    Engine::GameObject* Get();
    // Takes an instance back (under the holder; its active state is left as it is). nullptr and
    // instances already idle are ignored.
    void Return(Engine::GameObject* instance);
    // Runs the deinit callback on every idle instance (last first) and destroys it, then the hidden
    // parent; the pool forgets everything. Instances still handed out are left alone.
    void Dispose();

    // The resource path, or the template's name path when made from an object.
    const std::string& ResourceName() const { return m_ResourceName; }
    // Instances made so far.
    int32_t Size() const { return m_Size; }
    int32_t IdleCount() const { return static_cast<int32_t>(m_FreeList.size()); }

private:
    ResourceCache(Engine::Transform* holder, Engine::GameObject* resource, std::string resourceName,
                  int32_t initSize, int32_t sizeIncrement, Callback funcInit, Callback funcDeinit);
    bool Allocate(int32_t count);

    Engine::Transform* m_Holder = nullptr;
    Engine::Transform* m_Parent = nullptr;
    Engine::GameObject* m_Resource = nullptr;
    std::string m_ResourceName;
    int32_t m_Size = 0;
    int32_t m_SizeIncrement = 0;
    std::vector<Engine::GameObject*> m_FreeList;
    std::unordered_map<int32_t, Engine::GameObject*> m_FreeMap;
    Callback m_FuncInit;
    Callback m_FuncDeinit;
};

template <class T>
class ResourceCache
{
public:
    using Callback = std::function<void(T&)>;

    // nullptr when the template is absent or lacks component T.
    static std::unique_ptr<ResourceCache> Create(Engine::Transform* holder, Engine::GameObject* resource,
                                                 int32_t initSize, int32_t sizeIncrement,
                                                 Callback funcInit = {}, Callback funcDeinit = {})
    {
        T* component = resource != nullptr ? resource->GetComponent<T>() : nullptr;
        if (component == nullptr)
            return nullptr;
        return std::unique_ptr<ResourceCache>(new ResourceCache(holder, *resource, *component, initSize,
                                                                sizeIncrement, std::move(funcInit),
                                                                std::move(funcDeinit)));
    }
    ResourceCache(const ResourceCache&) = delete;
    ResourceCache& operator=(const ResourceCache&) = delete;

    // The first idle item; nullptr when all are handed out and the increment is 0.
    T* Get()
    {
        if (m_1stFree == m_Size && m_SizeIncrement > 0)
            Allocate(m_SizeIncrement);
        return m_1stFree < m_Size ? m_Items[static_cast<size_t>(m_1stFree++)] : nullptr;
    }

    // Takes an item back: it swaps places with the last item handed out and becomes the first idle
    // one, under the holder (its active state is left as it is). Unknown items are ignored.
    void Return(T* item)
    {
        if (item == nullptr)
            return;
        const int32_t id = item->GetInstanceID();
        for (int32_t i = 0; i < m_1stFree; ++i)
        {
            if (m_Items[static_cast<size_t>(i)]->GetInstanceID() != id)
                continue;
            std::swap(m_Items[static_cast<size_t>(i)], m_Items[static_cast<size_t>(--m_1stFree)]);
            item->GetTransform().SetParent(m_Holder);
            return;
        }
    }

    // Runs the deinit callback on every item made (last first, handed out or idle) and destroys its
    // object, then the hidden parent; the pool forgets everything.
    void Dispose()
    {
        for (int32_t i = m_Size - 1; i >= 0; --i)
        {
            T*& item = m_Items[static_cast<size_t>(i)];
            if (m_FuncDeinit)
                m_FuncDeinit(*item);
            Engine::Object::Destroy(&item->GetGameObject());
            item = nullptr;
        }
        if (m_Parent != nullptr)
            Engine::Object::Destroy(&m_Parent->GetGameObject());
        m_Parent = nullptr;
        m_Holder = nullptr;
        m_Template = nullptr;
        m_TemplateName.clear();
        m_Items.clear();
        m_1stFree = m_Size = 0;
        m_FuncInit = nullptr;
        m_FuncDeinit = nullptr;
    }

    int32_t Size() const { return m_Size; }
    int32_t HandedOutCount() const { return m_1stFree; }
    // The item in slot index: those before HandedOutCount() are handed out, the rest idle.
    T* ItemAt(int32_t index) const { return m_Items[static_cast<size_t>(index)]; }
    const std::string& TemplateName() const { return m_TemplateName; }

private:
    ResourceCache(Engine::Transform* holder, Engine::GameObject& resource, T& component, int32_t initSize,
                  int32_t sizeIncrement, Callback funcInit, Callback funcDeinit)
        : m_Holder(holder), m_Template(&component), m_TemplateName(resource.Name()),
          m_SizeIncrement(std::max(sizeIncrement, 0)), m_FuncInit(std::move(funcInit)),
          m_FuncDeinit(std::move(funcDeinit))
    {
        m_Items.resize(static_cast<size_t>(std::max(initSize, 0) + m_SizeIncrement));
        if (initSize > 0)
            Allocate(initSize);
    }

    void Allocate(int32_t count)
    {
        if (m_Parent == nullptr)
            m_Parent = ResourceCacheDetail::MakeSeparator(m_Holder);
        if (m_Parent == nullptr)
            return;
        const size_t needed = static_cast<size_t>(m_Size + count + m_SizeIncrement);
        if (m_Items.size() < needed)
            m_Items.resize(needed);
        for (int32_t i = 0; i < count; ++i)
        {
            T* item = Engine::GameObject::Instantiate(*m_Template, m_Parent);
            Engine::GameObject& object = item->GetGameObject();
            object.SetActive(false);
            object.GetTransform().SetParent(m_Holder);
            object.SetName(object.Name() + std::to_string(m_Size));
            if (m_FuncInit)
                m_FuncInit(*item);
            m_Items[static_cast<size_t>(m_Size++)] = item;
        }
    }

    Engine::Transform* m_Holder = nullptr;
    Engine::Transform* m_Parent = nullptr;
    T* m_Template = nullptr;
    std::string m_TemplateName;
    std::vector<T*> m_Items;
    int32_t m_1stFree = 0;
    int32_t m_Size = 0;
    int32_t m_SizeIncrement = 0;
    Callback m_FuncInit;
    Callback m_FuncDeinit;
};

} // namespace Ostrel::Shared
