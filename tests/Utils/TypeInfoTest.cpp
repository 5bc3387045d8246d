/*
 * Checks how TypeInfo answers questions about a class: which information belongs to it, whether
 * its type is simple, and whether a type or field can be serialised. Attributes come from
 * descriptions that a test registers in TypeDescriptionList, while other kinds of information are
 * constructed from the class's type_index. Both stores are shared by the whole process, so the
 * fixture empties them around each test and each test registers what it needs first. Lookups are
 * compared by pointer, because the identity of the returned object matters here and not just its
 * contents.
 */
#include "Utils/TypeInfo.h"
#include "Utils/MemberContainer.h"
#include "support/Globals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace
{

using Ostrel::Shared::FieldInfo;
using Ostrel::Unsorted::Attribute;
using Ostrel::Unsorted::TypeDescriptionList;
using Ostrel::Unsorted::TypeInfo;

struct CategoryAttribute : Attribute
{
    explicit CategoryAttribute(std::string prefix) : Prefix(std::move(prefix)) {}
    std::string Prefix;
};

struct OtherAttribute : Attribute
{
};

struct BaseKind
{
};
struct DerivedKind : BaseKind
{
};
struct PlainKind
{
};
struct MarkedRecord
{
};
enum class Colour
{
    Red
};

// An information kind built from the class.
struct FieldCount
{
    // Counts constructions, so a test can tell a fresh build from a reuse.
    explicit FieldCount(std::type_index type) : Type(type) { ++Built; }
    std::type_index Type;
    static inline int32_t Built = 0;
};

class TypeInfoTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        Clear();
    }
    void TearDown() override
    {
        Clear();
        GlobalsFixture::TearDown();
    }
    static void Clear()
    {
        // Tests describe the same classes differently: BaseKind carries attributes in one and a
        // looping base in another. A leftover entry would change a later result.
        TypeInfo::Reset();
        TypeDescriptionList::Instance().Clear();
    }
};

TEST_F(TypeInfoTest, AnAttributeIsFoundOnTheClassOrItsBaseAndCached)
{
    auto category = std::make_shared<CategoryAttribute>("Chest");
    // The attribute of another type comes first, so the search has to go past it to reach the
    // category.
    TypeDescriptionList::Instance().Add(typeid(BaseKind),
                                        {.Attributes = {std::make_shared<OtherAttribute>(), category}});
    // No attributes of its own, so a hit for DerivedKind can only come through the registered
    // Base.
    TypeDescriptionList::Instance().Add(typeid(DerivedKind), {.Base = typeid(BaseKind)});

    const CategoryAttribute* found = TypeInfo::GetInfo<CategoryAttribute>(typeid(DerivedKind));
    EXPECT_EQ(found, category.get());
    EXPECT_EQ(TypeInfo::GetInfo<CategoryAttribute>(typeid(DerivedKind)), found); // the same object

    const CategoryAttribute* viaSource = nullptr;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((TypeInfo::TryGetInfo<CategoryAttribute, BaseKind>(viaSource)));
    EXPECT_EQ(viaSource, category.get());
}

TEST_F(TypeInfoTest, AMissingAttributeIsNotCachedSoTheNextRequestAsksAgain)
{
    const CategoryAttribute* info = nullptr;
    EXPECT_FALSE(TypeInfo::TryGetInfo(typeid(PlainKind), info));
    EXPECT_EQ(info, nullptr);
    auto category = std::make_shared<CategoryAttribute>("Port");
    // Described only after the failed request; a remembered miss would make the next lookup return
    // null.
    TypeDescriptionList::Instance().Add(typeid(PlainKind), {.Attributes = {category}});
    EXPECT_EQ(TypeInfo::GetInfo<CategoryAttribute>(typeid(PlainKind)), category.get());
}

TEST_F(TypeInfoTest, ABaseChainThatLoopsEndsTheSearch)
{
    // C++ inheritance cannot loop, but registered bases can: DerivedKind leads to BaseKind and
    // back. A search that kept following them would hang here.
    TypeDescriptionList::Instance().Add(typeid(BaseKind), {.Base = typeid(DerivedKind)});
    TypeDescriptionList::Instance().Add(typeid(DerivedKind), {.Base = typeid(BaseKind)});
    EXPECT_EQ(TypeInfo::GetInfo<CategoryAttribute>(typeid(DerivedKind)), nullptr);
}

TEST_F(TypeInfoTest, OtherKindsAreBuiltOncePerClass)
{
    // The counter is static and Clear does not touch it, so it is zeroed here.
    FieldCount::Built = 0;
    const FieldCount* first = TypeInfo::GetInfo<FieldCount>(typeid(PlainKind));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Type, std::type_index(typeid(PlainKind)));
    EXPECT_EQ(TypeInfo::GetInfo<FieldCount>(typeid(PlainKind)), first);
    EXPECT_NE(TypeInfo::GetInfo<FieldCount>(typeid(BaseKind)), first);
    // One build for PlainKind and one for BaseKind; the repeated PlainKind request adds none.
    EXPECT_EQ(FieldCount::Built, 2);

    // The object holds BaseKind but is filed under PlainKind, so the second argument decides the
    // class it answers for.
    const FieldCount* replaced =
        TypeInfo::AddInfoForType(std::make_shared<const FieldCount>(typeid(BaseKind)), typeid(PlainKind));
    EXPECT_EQ(TypeInfo::GetInfo<FieldCount>(typeid(PlainKind)), replaced);
}

TEST_F(TypeInfoTest, SimpleAndSerialisableTypes)
{
    static_assert(TypeInfo::IsSimple<bool>() && TypeInfo::IsSimple<char16_t>() &&
                  TypeInfo::IsSimple<uint64_t>());
    static_assert(TypeInfo::IsSimple<double>() && TypeInfo::IsSimple<Colour>() &&
                  TypeInfo::IsSimple<std::string>());
    static_assert(TypeInfo::IsSimple<Engine::Vector2>() && TypeInfo::IsSimple<Engine::Vector3>() &&
                  TypeInfo::IsSimple<Engine::Quaternion>());
    static_assert(!TypeInfo::IsSimple<MarkedRecord>() && !TypeInfo::IsSimple<std::vector<int32_t>>());

    // False before the description is added and true after it, so the first answer must not stick.
    EXPECT_FALSE(TypeInfo::IsSerializable<MarkedRecord>());
    TypeDescriptionList::Instance().Add(typeid(MarkedRecord), {.Serializable = true});
    EXPECT_TRUE(TypeInfo::IsSerializable<MarkedRecord>());
    EXPECT_TRUE(TypeInfo::IsSerializable<int32_t>());
}

struct Record
{
    int32_t Public = 0;
    int32_t m_Hidden = 0;
    int32_t m_Marked = 0;
    PlainKind m_Plain;

    template <typename Visit>
    void DescribeFields(Visit& visit)
    {
        visit({.Name = "Public", .IsPublic = true}, Public);
        visit({.Name = "m_Hidden"}, m_Hidden);
        visit({.Name = "m_Marked", .SerializeField = true}, m_Marked);
        visit({.Name = "m_Plain", .IsPublic = true}, m_Plain);
    }
};

TEST_F(TypeInfoTest, AFieldIsSerialisableWhenVisibleOrMarkedAndOfASerialisableType)
{
    Record record;
    std::vector<std::pair<std::string, bool>> seen;
    auto collect = [&](const FieldInfo& field, auto&)
    { seen.emplace_back(field.Name, TypeInfo::IsSerializable(field)); };
    // Each pass yields only the fields of its own type: three int32_t fields, then m_Plain.
    Ostrel::Shared::MemberContainer<int32_t>::MemberIterator(record, Ostrel::Shared::BindingFlags::Default,
                                                             collect);
    Ostrel::Shared::MemberContainer<PlainKind>::MemberIterator(record, Ostrel::Shared::BindingFlags::Default,
                                                               collect);
    // m_Hidden is neither public nor marked. m_Plain is public, but PlainKind is not described as
    // serialisable, so visibility alone is not enough.
    const std::vector<std::pair<std::string, bool>> expected = {
        {"Public", true}, {"m_Hidden", false}, {"m_Marked", true}, {"m_Plain", false}};
    EXPECT_EQ(seen, expected);
}

} // namespace
