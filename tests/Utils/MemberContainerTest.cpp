/*
 * Tests containers that gather an object's fields of one type. The owner's DescribeFields hands a
 * visitor each field with its name and flags, and the container keeps pointers to those that fit
 * the declared type and the binding and hold a value at that moment. MemberMap adds a key for each
 * kept field, taken from its name or from a callback. Nothing is copied, so the owner must outlive
 * the container.
 */
#include "Utils/MemberContainer.h"
#include "Shared/Exceptions.h"
#include "Utils/MemberMap.h"
#include "Utils/TypeInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using Ostrel::Shared::BindingFlags;
using Ostrel::Shared::FieldInfo;
using Ostrel::Shared::MemberContainer;
using Ostrel::Shared::MemberMap;

struct Registry
{
    explicit Registry(std::string name) : Name(std::move(name)) {}
    virtual ~Registry() = default;
    std::string Name;
};

struct PortRegistry : Registry
{
    using Registry::Registry;
};

struct Unrelated
{
};

// Field kinds an owner may hold: values, raw and owning pointers, optionals, other types.
struct Owner
{
    PortRegistry m_Ports{"ports"};
    // Points into the same object, so m_Ports has to be there first, and a moved Owner would still
    // refer to the old one's m_Ports.
    Registry* m_Alias = &m_Ports; // the same value as m_Ports
    std::unique_ptr<Registry> m_Ships = std::make_unique<Registry>("ships");
    // Stays null, as m_Later below stays empty, to show that fields without a value are skipped.
    std::shared_ptr<Registry> m_Missing;
    std::optional<Registry> m_Later;
    Unrelated m_Other;
    Registry Public{"public"};
    static inline Registry s_Static{"static"};

    template <typename Visit>
    void DescribeFields(Visit& visit)
    {
        // The order of these calls is the order in the container. Flags that are left out are
        // false, so such a field counts as a non-public instance field.
        visit({.Name = "m_Ports"}, m_Ports);
        visit({.Name = "m_Alias"}, m_Alias);
        visit({.Name = "m_Ships"}, m_Ships);
        visit({.Name = "m_Missing"}, m_Missing);
        visit({.Name = "m_Later"}, m_Later);
        visit({.Name = "m_Other"}, m_Other);
        visit({.Name = "Public", .IsPublic = true}, Public);
        visit({.Name = "s_Static", .IsPublic = true, .IsStatic = true}, s_Static);
    }
};

std::vector<std::string> Names(const MemberContainer<Registry>& container)
{
    std::vector<std::string> names;
    container.ForEach([&](Registry& registry) { names.push_back(registry.Name); });
    return names;
}

TEST(MemberContainerTest, CollectsPresentValuesOfTheTypeInFieldOrder)
{
    Owner owner;
    const MemberContainer<Registry> container(owner);
    // m_Alias repeats m_Ports; empty fields, other types and the static field are left out.
    EXPECT_EQ(Names(container), (std::vector<std::string>{"ports", "ports", "ships", "public"}));
    // Addresses are compared to show that the container refers to the owner's own objects and
    // keeps the repeated one twice.
    EXPECT_EQ(container.Instancies()[0], &owner.m_Ports);
    EXPECT_EQ(container.Instancies()[1], &owner.m_Ports);
}

TEST(MemberContainerTest, DerivedFieldTypesCountButOnlyByTheirDeclaredType)
{
    Owner owner;
    // m_Alias is declared as Registry, so it is not a PortRegistry field although it holds one.
    const MemberContainer<PortRegistry> ports(owner);
    // The next line reads the first entry, so the test must stop if there is none.
    ASSERT_EQ(ports.Count(), 1);
    EXPECT_EQ(ports.Instancies()[0], &owner.m_Ports);
}

TEST(MemberContainerTest, TheBindingSelectsFields)
{
    struct Case
    {
        BindingFlags binding;
        std::vector<std::string> expected;
    };
    // A field needs both of its sides in the binding: instance or static, and public or not.
    // s_Static is public, so Static with NonPublic finds nothing.
    const Case cases[] = {
        {BindingFlags::Instance | BindingFlags::Public, {"public"}},
        {BindingFlags::Static | BindingFlags::Public, {"static"}},
        {BindingFlags::Static | BindingFlags::NonPublic, {}},
        {BindingFlags::Instance | BindingFlags::Static | BindingFlags::Public | BindingFlags::NonPublic,
         {"ports", "ports", "ships", "public", "static"}},
    };
    Owner owner;
    for (const auto& c : cases)
        EXPECT_EQ(Names(MemberContainer<Registry>(owner, c.binding)), c.expected);
}

TEST(MemberContainerTest, ValuesSetLaterAreNotSeen)
{
    Owner owner;
    const MemberContainer<Registry> container(owner);
    // Filling the field now does not reach the existing container, which keeps its four entries. A
    // new one also finds m_Later and has five.
    owner.m_Later.emplace("later");
    EXPECT_EQ(container.Count(), 4);
    EXPECT_EQ(MemberContainer<Registry>(owner).Count(), 5);
}

TEST(MemberContainerTest, AnErrorStopsForEach)
{
    Owner owner;
    const MemberContainer<Registry> container(owner);
    int32_t calls = 0;
    EXPECT_THROW(container.ForEach(
                     [&](Registry&)
                     {
                         // The container holds four entries, so a count of one shows that the
                         // exception ended the walk at the first and was not swallowed.
                         ++calls;
                         throw std::runtime_error("stop");
                     }),
                 std::runtime_error);
    EXPECT_EQ(calls, 1);
    container.ForEach(nullptr); // an empty callback does nothing
}

// Two fields named alike, as a derived class's field hiding its base's.
struct Counters
{
    int32_t m_Base = 1;
    int32_t m_Derived = 2;
    int32_t m_Other = 3;

    template <typename Visit>
    void DescribeFields(Visit& visit)
    {
        // The name "Count" is given twice, first for the value 1 and later for 2, with another
        // field in between so that key order can be checked as well.
        visit({.Name = "Count"}, m_Base);
        visit({.Name = "Other"}, m_Other);
        visit({.Name = "Count"}, m_Derived);
    }
};

TEST(MemberMapTest, FromFieldNameKeepsTheLaterFieldOfAName)
{
    Counters counters;
    const auto map = MemberMap<std::string, int32_t>::FromFieldName(counters);
    EXPECT_EQ(map["Count"], 2);
    EXPECT_EQ(map["Other"], 3);
    std::vector<std::string> keys;
    map.ForEach([&](const std::string& key, int32_t&) { keys.push_back(key); });
    EXPECT_EQ(keys, (std::vector<std::string>{"Count", "Other"})); // the key keeps its first place
    EXPECT_EQ(map.Count(), 3);                                     // the container still holds every field
}

TEST(MemberMapTest, LookupsByKey)
{
    Owner owner;
    // The key is the length of the field name, which makes several fields collide on purpose.
    // Seven letters fit m_Ports, m_Alias and m_Ships. They also fit m_Later and m_Other, but the
    // first is empty and the second has another type, so m_Ships is the last to claim the key.
    const MemberMap<int32_t, Registry> map(owner, [](const FieldInfo& field, Registry&)
                                           { return static_cast<int32_t>(field.Name.size()); });
    Registry* found = nullptr;
    EXPECT_TRUE(map.TryGet(7, found)); // "m_Ports", "m_Alias", "m_Ships": the last one stays
    EXPECT_EQ(found, owner.m_Ships.get());
    // The only collected name of six letters is "Public".
    EXPECT_TRUE(map.TryGet(6, found));
    EXPECT_EQ(found->Name, "public");
    // A failed lookup also clears the pointer, which still held the result of the call before.
    EXPECT_FALSE(map.TryGet(9, found)); // "m_Missing" holds nothing
    EXPECT_EQ(found, nullptr);
    // Unlike std::map, indexing with an unknown key throws and adds no entry.
    EXPECT_THROW(map[42], Ostrel::Shared::KeyNotFoundException);
    EXPECT_EQ(&map[6], &owner.Public);
}

TEST(MemberMapTest, TheKeyCallbackSeesTheDeclaredType)
{
    Owner owner;
    // Records each call of the key callback, which runs while the map is built, once for each
    // collected field and in field order.
    std::vector<std::pair<std::string, std::string>> seen;
    const MemberMap<std::string, Registry> map(owner,
                                               [&](const FieldInfo& field, Registry&)
                                               {
                                                   // The declared type is seen without its pointer
                                                   // wrapper: m_Ships gives Registry, not unique_ptr.
                                                   // m_Alias gives Registry too, although it points at
                                                   // a PortRegistry.
                                                   seen.emplace_back(field.Name, field.DeclaredType->name());
                                                   return std::string(field.Name);
                                               });
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"m_Ports", typeid(PortRegistry).name()},
        {"m_Alias", typeid(Registry).name()},
        {"m_Ships", typeid(Registry).name()},
        {"Public", typeid(Registry).name()},
    };
    EXPECT_EQ(seen, expected);
}

} // namespace
