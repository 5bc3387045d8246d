#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Ostrel::Shared
{

// Lookups of scene objects by name and their name paths. Main thread only.
class TransformExtension
{
public:
    // The engine's find of a child by name or by a relative "/"-separated path; when that finds
    // nothing, FindDeep in each child in child order, the first hit winning. nullptr when nothing
    // is found or transform is nullptr.
    static Engine::Transform* FindDeep(const Engine::Transform* transform, std::string_view name);

    // The transform found by FindDeep itself when T is the transform type, else its component of
    // type T; nullptr when either is missing.
    template <typename T>
    static T* GetComponentAtPath(const Engine::Transform* transform, std::string_view namePath)
    {
        Engine::Transform* found = FindDeep(transform, namePath);
        if (found == nullptr)
            return nullptr;
        if constexpr (std::is_same_v<T, Engine::Transform>)
            return found;
        else
            return found->GetComponent<T>();
    }

    // The object names from the hierarchy root down to this object, joined by "/"; "" for nullptr.
    static std::string GetNamePath(const Engine::Transform* transform);
};

class SceneObjectExtension
{
public:
    // GetNamePath of the object's transform; "" for nullptr.
    static std::string GetNamePath(const Engine::GameObject* gameObject);
};

class ComponentExtension
{
public:
    // Sets the active flag of the component's object, calling the engine only when the object's own
    // flag (not the inherited one) differs from value.
    static void SetActive(const Engine::Component& component, bool value);
};

} // namespace Ostrel::Shared
