#pragma once

#include "Shared/FieldInfo.h"
#include "Shared/TypeDescriptions.h"
#include "engine/Core/Object.h"
#include "engine/Core/Quaternion.h"
#include "engine/Core/Vector2.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Ostrel::Unsorted
{

// Cached information per class: one object of each requested kind, either an attribute found on the
// class (its own or a base's) or an object built from the class (a kind with a constructor taking
// std::type_index). Main thread only; the cache lives for the whole run and only grows.
class TypeInfo
{
public:
    // The cached information of kind TInfo for the class, prepared on a miss; nullptr for an
    // attribute kind the class does not carry.
    template <typename TInfo>
    static const TInfo* GetInfo(std::type_index sourceType)
    {
        const TInfo* info = nullptr;
        TryGetInfo(sourceType, info);
        return info;
    }

    template <typename TInfo>
    static bool TryGetInfo(std::type_index sourceType, const TInfo*& info)
    {
        info = Cached<TInfo>(sourceType);
        if (info == nullptr)
            info = PrepareInfo<TInfo>(sourceType);
        return info != nullptr;
    }

    template <typename TInfo, typename TSource>
    static bool TryGetInfo(const TInfo*& info)
    {
        return TryGetInfo(typeid(TSource), info);
    }

    // Finds (an attribute kind: the first attribute of that kind on the class or its bases, nearest
    // first; none is not cached) or builds the information and caches it.
    template <typename TInfo>
    static const TInfo* PrepareInfo(std::type_index sourceType)
    {
        if constexpr (std::is_base_of_v<Attribute, TInfo>)
        {
            std::shared_ptr<const TInfo> attribute = FindAttribute<TInfo>(sourceType);
            return attribute ? AddInfoForType(std::move(attribute), sourceType) : nullptr;
        }
        else
            return AddInfoForType(std::make_shared<const TInfo>(sourceType), sourceType);
    }

    // Stores info as the class's information of kind TInfo, replacing an earlier one.
    template <typename TInfo>
    static const TInfo* AddInfoForType(std::shared_ptr<const TInfo> info, std::type_index sourceType)
    {
        const TInfo* stored = info.get();
        Cache()[sourceType][typeid(TInfo)] = std::move(info);
        return stored;
    }

    // Primitive types (booleans, characters, integers, floating-point numbers), enumerations, text
    // and the engine's 2D vector, 3D vector and quaternion.
    template <typename T>
    static constexpr bool IsSimple()
    {
        return std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
               std::is_same_v<T, Engine::Vector2> || std::is_same_v<T, Engine::Vector3> ||
               std::is_same_v<T, Engine::Quaternion>;
    }

    // Simple, an engine object type, or marked serialisable in its description.
    template <typename T>
    static bool IsSerializable()
    {
        return IsSimple<T>() || std::is_base_of_v<Engine::Object, T> || IsMarkedSerializable(typeid(T));
    }

    // A public field, or one marked to be serialised, whose declared type is serialisable.
    static bool IsSerializable(const Shared::FieldInfo& field);

    // The source of type descriptions; nullptr restores the default list.
    static void SetDescriptions(const ITypeDescriptions* descriptions);
    // Empties the cache and restores the default descriptions (between tests).
    static void Reset();

private:
    using InfoMap = std::unordered_map<std::type_index, std::shared_ptr<const void>>;
    static constexpr int32_t MAX_BASE_DEPTH = 64;

    static std::unordered_map<std::type_index, InfoMap>& Cache();
    static const ITypeDescriptions& Descriptions();
    static bool IsMarkedSerializable(std::type_index type);

    template <typename TInfo>
    static const TInfo* Cached(std::type_index sourceType)
    {
        const auto& cache = Cache();
        const auto byClass = cache.find(sourceType);
        if (byClass == cache.end())
            return nullptr;
        const auto byKind = byClass->second.find(typeid(TInfo));
        return byKind == byClass->second.end() ? nullptr : static_cast<const TInfo*>(byKind->second.get());
    }

    template <typename TInfo>
    static std::shared_ptr<const TInfo> FindAttribute(std::type_index type)
    {
        // The depth bound keeps a description whose base chain loops from hanging the search.
        const TypeDescription* description = Descriptions().Find(type);
        for (int32_t depth = 0; description != nullptr && depth < MAX_BASE_DEPTH; ++depth)
        {
            for (const auto& attribute : description->Attributes)
            {
                if (auto found = std::dynamic_pointer_cast<const TInfo>(attribute))
                    return found;
            }
            description = description->Base ? Descriptions().Find(*description->Base) : nullptr;
        }
        return nullptr;
    }
};

} // namespace Ostrel::Unsorted
