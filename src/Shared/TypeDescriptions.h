#pragma once

// What the type information knows of classes beyond their C++ types: the descriptions a source
// (the JSON type registry, or a list filled by hand) gives of them.

#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Ostrel::Unsorted
{

// Base of the attributes that can be placed on a class (through its type description).
class Attribute
{
public:
    virtual ~Attribute() = default;
};

// What the type information knows of a class beyond its C++ type: the class it derives from (for
// inherited attributes), the attributes placed on it, and whether it is marked serialisable.
struct TypeDescription
{
    std::optional<std::type_index> Base{};
    std::vector<std::shared_ptr<const Attribute>> Attributes{};
    bool Serializable = false;
};

// The source of type descriptions the type information reads.
class ITypeDescriptions
{
public:
    virtual ~ITypeDescriptions() = default;
    // The description of type, or nullptr when it has none.
    virtual const TypeDescription* Find(std::type_index type) const = 0;
};

// The default source: descriptions added by hand, by the owners of the few classes that need one.
//
//     TypeDescriptionList::Instance().Add(typeid(ChestSettings),
//         {.Base = typeid(SettingsBase), .Attributes = {std::make_shared<SettingsCategoryAttribute>(...)}});
class TypeDescriptionList final : public ITypeDescriptions
{
public:
    static TypeDescriptionList& Instance();

    // Adds or replaces the description of type.
    void Add(std::type_index type, TypeDescription description);
    const TypeDescription* Find(std::type_index type) const override;
    void Clear() { m_Descriptions.clear(); }

private:
    std::unordered_map<std::type_index, TypeDescription> m_Descriptions;
};

} // namespace Ostrel::Unsorted
