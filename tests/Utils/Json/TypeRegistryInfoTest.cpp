// The JSON type registry as the source the type information reads.
#include "Shared/Json/MapperTestTypes.h"
#include "Utils/TypeInfo.h"

#include <gtest/gtest.h>

namespace MapperTest
{
namespace
{

using Json::TypeRegistry;

// The Id of 7 lets the test tell that it got a real instance back.
struct Marker : Ostrel::Unsorted::Attribute
{
    int32_t Id = 7;
};

// The counterexample: it describes no Marker, so the lookup for it must give null.
class Tagged : public Stone
{
public:
    static void DescribeType(Json::TypeBuilder<Tagged>& t) { t.Name("MapperTest.Tagged").Base<Stone>(); }
};

class TaggedBase
{
public:
    virtual ~TaggedBase() = default;
    static void DescribeType(Json::TypeBuilder<TaggedBase>& t)
    {
        t.Name("MapperTest.TaggedBase").Attribute(std::make_shared<Marker>());
    }
};
// Names no attribute itself, so a Marker found on it must have come through its described base.
class TaggedDerived : public TaggedBase
{
public:
    static void DescribeType(Json::TypeBuilder<TaggedDerived>& t)
    {
        t.Name("MapperTest.TaggedDerived").Base<TaggedBase>();
    }
};

TEST(TypeRegistryTest, BacksTheTypeInformation)
{
    using Ostrel::Unsorted::TypeInfo;
    // The description has to be built first through the template. The lookup below passes only a
    // typeid, from which no DescribeType can be called.
    TypeRegistry::Instance().Get<TaggedDerived>();
    TypeInfo::SetDescriptions(&TypeRegistry::Instance());
    const Marker* marker = TypeInfo::GetInfo<Marker>(typeid(TaggedDerived));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Id, 7);
    EXPECT_TRUE(TypeInfo::IsSerializable<TaggedDerived>());
    EXPECT_EQ(TypeInfo::GetInfo<Marker>(typeid(Tagged)), nullptr);
    // Detaches the registry again, as the source is static and would carry over into later tests.
    TypeInfo::Reset();
}

} // namespace
} // namespace MapperTest
