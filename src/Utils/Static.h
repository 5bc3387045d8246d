#pragma once

#include "engine/Core/Object.h"

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace Ostrel
{

// Small helpers for engine objects.
class Static
{
public:
    // Destroys the object (at the end of the frame) and clears the caller's pointer; a null
    // pointer is left as it is.
    template <class T>
    requires std::is_base_of_v<Engine::Object, T>
    static void SafeDestroy(T*& object)
    {
        if (object == nullptr)
            return;
        Engine::Object::Destroy(object);
        object = nullptr;
    }
    // The same for a weak reference; a dead or empty one is left as it is.
    template <class T>
    static void SafeDestroy(Engine::WeakRef<T>& object)
    {
        if (T* alive = object.Get())
        {
            Engine::Object::Destroy(alive);
            object = Engine::WeakRef<T>();
        }
    }

    // Returns condition; the message, object and call site are accepted for callers that
    // describe their checks.
    static bool WarningIf(bool condition, std::string_view = {}, const Engine::Object* = nullptr,
                          std::string_view = {}, int32_t = 0, std::string_view = {})
    {
        return condition;
    }
};

} // namespace Ostrel
