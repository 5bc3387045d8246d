// Type descriptions: names, polymorphism from the whole base chain, refused duplicate member names.
#include "MapperTestTypes.h"

#include <gtest/gtest.h>

namespace MapperTest
{
namespace
{

using Json::Mapper;
using Json::TypeKind;
using Json::TypeRegistry;

// Checks how C++ types are described to the Json mapper and how those descriptions steer reading
// and writing. A type lists its name, base and members in a static DescribeType, or is given a
// lambda through Describe, and Register, Get or the Mapper then asks the registry for the result.
// The tests share one TypeRegistry::Instance(), so what one test registers is still there for the
// next. That is why cases that depend on a first registration bring small types of their own.
TEST(TypeRegistryTest, BuiltInNames)
{
    TypeRegistry& registry = TypeRegistry::Instance();
    EXPECT_EQ(registry.Get<int32_t>().FullName(), "System.Int32");
    EXPECT_EQ(registry.Get<std::string>().FullName(), "System.String");
    EXPECT_EQ(registry.Get<std::vector<int32_t>>().FullName(),
              "System.Collections.Generic.List`1[System.Int32]");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((registry.Get<OrderedMap<std::string, double>>().FullName()),
              "System.Collections.Generic.Dictionary`2[System.String,System.Double]");
    // A unique_ptr goes by the name of the type it points to, so ownership leaves no trace in the
    // name.
    EXPECT_EQ(registry.Get<std::unique_ptr<Dog>>().FullName(), "MapperTest.Dog");
    EXPECT_EQ(registry.Get<Dog>().Name(), "Dog");
}

class Outer
{
public:
    struct Inner
    {
        int32_t X = 0;
        static void DescribeType(Json::TypeBuilder<Inner>& t)
        {
            // The part after the plus sign is what Name() returns, while FindByName needs the full
            // text.
            t.Name("MapperTest.Outer+Inner").Field("X", &Inner::X);
        }
    };
};

TEST(TypeRegistryTest, NestedTypesAreJoinedWithPlus)
{
    const Json::TypeDescription& inner = TypeRegistry::Instance().Register<Outer::Inner>();
    EXPECT_EQ(inner.Name(), "Inner");
    // Comparing addresses shows that the lookup returns the registered description itself and not
    // an equal one.
    EXPECT_EQ(TypeRegistry::Instance().FindByName("MapperTest.Outer+Inner"), &inner);
}

// A chain where the abstract ancestor is two levels up; the middle class is never looked at before
// the bottom one.
class Root
{
public:
    virtual ~Root() = default;
    virtual void Run() = 0;
    static void DescribeType(Json::TypeBuilder<Root>& t) { t.Name("MapperTest.Root"); }
};
class Middle : public Root
{
public:
    void Run() override {}
    static void DescribeType(Json::TypeBuilder<Middle>& t) { t.Name("MapperTest.Middle").Base<Root>(); }
};
class Bottom : public Middle
{
public:
    static void DescribeType(Json::TypeBuilder<Bottom>& t) { t.Name("MapperTest.Bottom").Base<Middle>(); }
};

TEST(TypeRegistryTest, PolymorphismComesFromTheWholeBaseChain)
{
    // Bottom has to be registered first: the answer must then be found through Middle up to Root,
    // whose pure virtual Run makes it abstract. Asking for Middle earlier would hide a failure to
    // walk the chain.
    EXPECT_TRUE(TypeRegistry::Instance().Register<Bottom>().IsPolymorphic());
    EXPECT_TRUE(TypeRegistry::Instance().Get<Middle>().IsPolymorphic());
    EXPECT_FALSE(TypeRegistry::Instance().Get<FieldAndProperty>().IsPolymorphic());
    EXPECT_EQ(Mapper::ToJson(Bottom()), R"({"$Type":"MapperTest.Bottom"})");
    // Root can't be created, so $Type alone decides which class is built. The dynamic_cast gives
    // null for a wrong class and for an empty result, so one check covers both.
    auto read = Mapper::ToObject<std::unique_ptr<Root>>(R"({"$Type":"MapperTest.Bottom"})");
    EXPECT_NE(dynamic_cast<Bottom*>(read.get()), nullptr);
}

class EngineThing
{
public:
    virtual ~EngineThing() = default;
    virtual void Tick() = 0;
    int32_t EngineState = 0;
    static void DescribeType(Json::TypeBuilder<EngineThing>& t)
    {
        // EngineBase() cuts the chain here: although this class is abstract, types derived from it
        // don't become polymorphic, and EngineState stays out of their text.
        t.Name("Engine.Thing").EngineBase().Field("EngineState", &EngineThing::EngineState);
    }
};
class GameThing : public EngineThing
{
public:
    void Tick() override {}
    int32_t Score = 0;
    static void DescribeType(Json::TypeBuilder<GameThing>& t)
    {
        t.Name("MapperTest.GameThing").Base<EngineThing>().Field("Score", &GameThing::Score);
    }
};

TEST(TypeRegistryTest, EngineBaseTypesEndTheChain)
{
    GameThing thing;
    thing.Score = 3;
    EXPECT_FALSE(TypeRegistry::Instance().Get<GameThing>().IsPolymorphic());
    // Neither $Type nor the inherited EngineState appears, only the member GameThing describes
    // itself.
    EXPECT_EQ(Mapper::ToJson(thing), R"({"Score":3})");
}

struct DuplicateBase
{
    int32_t Value = 0;
    int32_t Private = 0;
    static void DescribeType(Json::TypeBuilder<DuplicateBase>& t)
    {
        // Private() applies to the field named just before it, so Value is still written and the
        // other one is not.
        t.Field("Value", &DuplicateBase::Value).Field("Private", &DuplicateBase::Private).Private();
    }
};
struct HidesBaseMember : DuplicateBase
{
    int32_t Value = 0;
    static void DescribeType(Json::TypeBuilder<HidesBaseMember>& t)
    {
        // The base already writes a Value, so this second one puts the same key into one object
        // twice.
        t.Name("MapperTest.HidesBaseMember").Base<DuplicateBase>().Field("Value", &HidesBaseMember::Value);
    }
};
struct RenamedOntoAnother
{
    int32_t A = 0;
    int32_t B = 0;
    static void DescribeType(Json::TypeBuilder<RenamedOntoAnother>& t)
    {
        // SerializedAs changes the written name of B only. Both fields then claim the key A, a
        // clash within a single type that the C++ names don't show.
        t.Name("MapperTest.RenamedOntoAnother")
            .Field("A", &RenamedOntoAnother::A)
            .Field("B", &RenamedOntoAnother::B)
            .SerializedAs("A");
    }
};
// A non-written member of the base may share a name.
struct ReusesPrivateName : DuplicateBase
{
    int32_t Private = 0;
    static void DescribeType(Json::TypeBuilder<ReusesPrivateName>& t)
    {
        t.Base<DuplicateBase>().Field("Private", &ReusesPrivateName::Private);
    }
};

TEST(TypeRegistryTest, MemberNameWrittenTwiceIsRefusedWhenRegistered)
{
    // FailureOf yields the error text, and an empty string would mean that nothing failed.
    const std::string hides = FailureOf([] { TypeRegistry::Instance().Register<HidesBaseMember>(); });
    EXPECT_NE(hides.find("Key: Value (a member of MapperTest.HidesBaseMember is written twice)"),
              std::string::npos)
        << hides;
    // Still refused on a second attempt, and never found by name.
    EXPECT_NE(FailureOf([] { Mapper::ToJson(HidesBaseMember()); }), "");
    EXPECT_EQ(TypeRegistry::Instance().FindByName("MapperTest.HidesBaseMember"), nullptr);
    EXPECT_NE(FailureOf([] { TypeRegistry::Instance().Get<RenamedOntoAnother>(); }), "");
    // The type's own members come before those of its base, hence Private ahead of Value. The
    // base's Private is not written, so the name is free to use again.
    EXPECT_EQ(Mapper::ToJson(ReusesPrivateName()), R"({"Private":0,"Value":0})");
}

TEST(TypeRegistryTest, MemberFactsAreKeptPerLevelInDeclarationOrder)
{
    const Json::TypeDescription& dog = TypeRegistry::Instance().Get<Dog>();
    // The sizes are asserted before indexing, and a count of one shows that members inherited from
    // Animal are not mixed into Dog's own lists.
    ASSERT_EQ(dog.Properties().size(), 1u);
    EXPECT_EQ(dog.Properties()[0].Name, "Barks");
    EXPECT_TRUE(dog.Properties()[0].HasSetter);
    ASSERT_EQ(dog.Fields().size(), 1u);
    EXPECT_EQ(dog.Fields()[0].Name, "Bones");
    ASSERT_NE(dog.Base(), nullptr);
    EXPECT_EQ(dog.Base()->FullName(), "MapperTest.Animal");
    EXPECT_TRUE(dog.Base()->IsAbstract());
    EXPECT_EQ(dog.Kind(), TypeKind::Object);
}

TEST(TypeRegistryTest, ForeignTypesAreDescribedAtRunTime)
{
    struct Foreign
    {
        int32_t Value = 0;
    };
    TypeRegistry& registry = TypeRegistry::Instance();
    // Foreign has no DescribeType, so it must be described before the first Get or ToObject asks
    // for it.
    registry.Describe<Foreign>([](Json::TypeBuilder<Foreign>& t)
                               { t.Name("MapperTest.Foreign").Field("Value", &Foreign::Value); });
    // A second description changes nothing.
    registry.Describe<Foreign>([](Json::TypeBuilder<Foreign>& t) { t.Name("Other"); });
    EXPECT_EQ(registry.Get<Foreign>().FullName(), "MapperTest.Foreign");
    EXPECT_EQ(Mapper::ToObject<Foreign>(R"({"Value":3})").Value, 3);
}

} // namespace
} // namespace MapperTest
