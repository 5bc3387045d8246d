// Writing records as JSON: member order and acceptance, "$Type", the depth limit, the value rules
// and the built-in exporters.
#include "MapperTestTypes.h"

#include "Shared/Json/Exception.h"
#include "support/Globals.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace MapperTest
{
namespace
{

using Json::Mapper;

// The base set-up runs first and the animal types are registered after it. Polymorphic values are
// written with "$Type", and that fails for a type that has not been registered by name.
class MapperExportTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        RegisterAnimals();
    }
};

TEST_F(MapperExportTest, PropertiesComeBeforeFields)
{
    FieldAndProperty value;
    value.a = 1;
    value.SetB("x");
    // The field was set first, yet "B" leads: the order comes from the kind of member, not from
    // the order of assignment.
    EXPECT_EQ(Mapper::ToJson(value), R"({"B":"x","a":1})");
}

TEST_F(MapperExportTest, PolymorphicValueStartsWithTypeThenOwnAndBaseMembersInExportOrder)
{
    Puppy puppy;
    puppy.SetAge(2);
    puppy.Name = "Rex";
    puppy.SetBarks(true);
    puppy.Bones = 3;
    puppy.Toys = 5;
    // Own properties, base properties, own fields, base fields.
    EXPECT_EQ(Mapper::ToJson(puppy),
              R"({"$Type":"MapperTest.Puppy","Barks":true,"Age":2,"Toys":5,"Bones":3,"Name":"Rex"})");
}

TEST_F(MapperExportTest, PointerToAbstractTypeWritesTheRuntimeType)
{
    Everything everything;
    everything.Pet = std::make_unique<Bird>();
    // Pet is held as a pointer to the abstract base, so the derived field needs a cast. 1.5 is
    // exact in binary, which keeps its text free of rounding digits.
    static_cast<Bird&>(*everything.Pet).Wingspan = 1.5f;
    const std::string json = Mapper::ToJson(everything);
    // Everything has other members as well, so only the part for Pet is looked up. Age, the base's
    // property, comes before the bird's own field Wingspan, and the base's field Name comes last.
    EXPECT_NE(json.find(R"("Pet":{"$Type":"MapperTest.Bird","Age":0,"Wingspan":1.5,"Name":""})"),
              std::string::npos)
        << json;
}

// A record with every combination the acceptance rule tells apart.
class Acceptance
{
public:
    int32_t Public = 1;
    const int32_t ReadOnly = 2;
    int32_t Hidden = 3;
    int32_t Marked = 4;
    int32_t NonSerializedField = 5;
    int32_t Renamed = 6;
    int32_t SystemNotSerialized = 7;
    inline static int32_t Static = 8;

    // The properties all return 10 while the fields hold 1 to 8, so a value in the output tells
    // which kind of member it came from.
    int32_t Get() const { return 10; }
    void Set(int32_t) {}

    // Describes members that differ mostly in one flag, so the expected text below shows the
    // effect of each flag by which names are present. The flags only steer the mapper; the C++
    // members themselves are all public.
    static void DescribeType(Json::TypeBuilder<Acceptance>& t)
    {
        t.Name("MapperTest.Acceptance");
        t.Property("PublicSetter", &Acceptance::Get, &Acceptance::Set);
        // A private setter alone keeps a property out. The next property has the same setter plus
        // SerializeField, which lets it back in.
        t.Property("PrivateSetter", &Acceptance::Get, &Acceptance::Set).PrivateSetter();
        t.Property("PrivateSetterMarked", &Acceptance::Get, &Acceptance::Set)
            .PrivateSetter()
            .SerializeField();
        // SerializeField makes up for a private setter but not for a private getter: this property
        // is missing from the output.
        t.Property("PrivateGetter", &Acceptance::Get, &Acceptance::Set).PrivateGetter().SerializeField();
        // Without a setter the property could not be read back, and it is not written either.
        t.Property("GetterOnly", &Acceptance::Get);
        t.Property("PropertyNonSerialized", &Acceptance::Get, &Acceptance::Set).NonSerialized();
        // Described exactly like "PublicSetter", yet it is not written, so the name "Item" alone
        // keeps it out.
        t.Property("Item", &Acceptance::Get, &Acceptance::Set);
        t.Field("Public", &Acceptance::Public);
        // Const fields, and static ones such as the last field below, are left out even though
        // they are public and carry no flag.
        t.Field("ReadOnly", &Acceptance::ReadOnly);
        t.Field("Hidden", &Acceptance::Hidden).Private();
        // SerializeField overrides Private for a field, just as it overrides a private setter for
        // a property.
        t.Field("Marked", &Acceptance::Marked).Private().SerializeField();
        t.Field("NonSerializedField", &Acceptance::NonSerializedField).NonSerialized();
        // Only the JSON name changes: the member is written as "n", and "Renamed" does not occur
        // in the text.
        t.Field("Renamed", &Acceptance::Renamed).SerializedAs("n");
        t.Field("SystemNotSerialized", &Acceptance::SystemNotSerialized).NotSerialized();
        t.Field("Static", &Acceptance::Static);
    }
};

TEST_F(MapperExportTest, OnlyAcceptedMembersAreWrittenUnderTheirJsonNames)
{
    EXPECT_EQ(Mapper::ToJson(Acceptance()),
              R"({"PublicSetter":10,"PrivateSetterMarked":10,"Public":1,"Marked":4,"n":6})");
}

TEST_F(MapperExportTest, DepthHundredPassesAndHundredAndOneFails)
{
    // The chain's innermost value (the last node's null member) stands at depth = length.
    const auto deep = Node::Chain(100);
    const std::string json = Mapper::ToJson(*deep);
    // Each node adds the nine characters of {"Next":} and the innermost value adds the four of
    // null, so 100 nodes give 904.
    EXPECT_EQ(json.size(), 100 * std::string_view(R"({"Next":})").size() + 4);
    const auto tooDeep = Node::Chain(101);
    EXPECT_EQ(FailureOf([&] { Mapper::ToJson(*tooDeep); }), "Passed max nesting depth limit!");
    // The shared writer and its lock recover for the next document.
    EXPECT_EQ(Mapper::ToJson(*Node::Chain(1)), R"({"Next":null})");
}

TEST_F(MapperExportTest, DictionaryKeepsInsertionOrder)
{
    OrderedMap<std::string, int32_t> map;
    map.Add("b", 2);
    map.Add("a", 1);
    map.Add("c", 3);
    // Assigning to a key that exists replaces the value where it stands, so "b" remains first with
    // 20.
    map.InsertOrAssign("b", 20);
    EXPECT_EQ(Mapper::ToJson(map), R"({"b":20,"a":1,"c":3})");
}

TEST_F(MapperExportTest, DictionaryWithKeysWithoutTextConversionsIsRefused)
{
    // The map has no entries, so the refusal must come from the key type itself and not from a key
    // that was met while writing. Reading refuses the same type with the same message.
    const OrderedMap<int32_t, int32_t> empty;
    EXPECT_EQ(FailureOf([&] { Mapper::ToJson(empty); }), "Unsupported key type System.Int32");
    EXPECT_EQ(FailureOf([&] { Mapper::ToObject<OrderedMap<int32_t, int32_t>>(R"({"1":2})"); }),
              "Unsupported key type System.Int32");
}

TEST_F(MapperExportTest, BuiltInValueForms)
{
    // Wide and Signed64 keep the defaults of Numbers. The text shows that a 64-bit enum is written
    // as an unsigned number, so the signed -1 appears as 18446744073709551615.
    Numbers numbers;
    numbers.Flag = true;
    numbers.SByte = -7;
    numbers.Byte = 7;
    numbers.Short = -300;
    numbers.UShort = 60000;
    numbers.Int = -5;
    numbers.UInt = 4000000000u;
    numbers.Long = -6000000000;
    numbers.ULong = 18000000000000000000ull;
    numbers.Float = 2.0f;
    numbers.Double = 0.1;
    numbers.Decimal = Ostrel::Decimal::Parse("1.50");
    numbers.Char = u'x';
    numbers.Text = "t\"";
    numbers.Date = Ostrel::Shared::DateTime(2024, 1, 31, 8, 5, 9);
    numbers.Span = Ostrel::Shared::TimeSpan(1, 2, 3, 4);
    numbers.Colour = EColour::Blue;
    // Some forms are easy to break. A whole float keeps its fraction as 2.0, the decimal keeps the
    // trailing zero of 1.50, and an enum is written as its number, 4 for Blue. Dates put the month
    // first, and a span puts its days before a dot.
    EXPECT_EQ(Mapper::ToJson(numbers),
              R"({"Flag":true,"SByte":-7,"Byte":7,"Short":-300,"UShort":60000,"Int":-5,"UInt":4000000000,)"
              R"("Long":-6000000000,"ULong":18000000000000000000,"Float":2.0,"Double":0.1,"Decimal":1.50,)"
              R"("Char":"x","Text":"t\"","Date":"01/31/2024 08:05:09","Span":"1.02:03:04","Colour":4,)"
              R"("Wide":18446744073709551600,"Signed64":18446744073709551615})");
}

TEST_F(MapperExportTest, TopLevelValueMustBeAContainer)
{
    EXPECT_EQ(FailureOf([] { Mapper::ToJson(int32_t(5)); }), "Value not allowed!");
    // A null pointer would be written as null, which is a plain value and as unwelcome at the top
    // as a number.
    EXPECT_EQ(FailureOf([] { Mapper::ToJson(std::unique_ptr<Dog>()); }), "Value not allowed!");
    EXPECT_EQ(Mapper::ToJson(std::vector<int32_t>{1, 2}), "[1,2]");
}

// An animal that can suppress its own content. Skip is both the switch and a described field, so
// it appears in the text only when it is false.
class Skippable : public Animal, public Json::ICustomSerialization
{
public:
    int32_t Legs() const override { return 0; }
    bool Skip = true;
    bool SkipWholeContent() const override { return Skip; }

    static void DescribeType(Json::TypeBuilder<Skippable>& t)
    {
        t.Name("MapperTest.Skippable").Base<Animal>().Field("Skip", &Skippable::Skip);
    }
};

TEST_F(MapperExportTest, SkippedContentIsAnEmptyObjectWithoutType)
{
    // The second write emits "$Type" and needs this registration; the first one skips the content
    // and leaves the type name out as well.
    Json::TypeRegistry::Instance().Register<Skippable>();
    Skippable skippable;
    EXPECT_EQ(Mapper::ToJson(skippable), "{}");
    skippable.Skip = false;
    EXPECT_EQ(Mapper::ToJson(skippable),
              R"({"$Type":"MapperTest.Skippable","Age":0,"Skip":false,"Name":""})");
}

struct ExporterTarget
{
    int32_t Value = 0;
    static void DescribeType(Json::TypeBuilder<ExporterTarget>& t)
    {
        t.Name("MapperTest.ExporterTarget").Field("Value", &ExporterTarget::Value);
    }
};

struct ExporterHolder
{
    ExporterTarget Target;
    std::vector<int16_t> Shorts;
    static void DescribeType(Json::TypeBuilder<ExporterHolder>& t)
    {
        t.Field("Target", &ExporterHolder::Target).Field("Shorts", &ExporterHolder::Shorts);
    }
};

TEST_F(MapperExportTest, FirstCustomExporterWinsAndListsIgnoreExporters)
{
    // For exporters the first registration for a type wins: the result is 4 * 10 = 40, and the -1
    // of the second one never appears. Importers follow the opposite rule.
    Mapper::RegisterCustomExporter<ExporterTarget>([](const ExporterTarget& t, Json::Writer& w)
                                                   { w.Write(t.Value * 10); });
    Mapper::RegisterCustomExporter<ExporterTarget>([](const ExporterTarget&, Json::Writer& w)
                                                   { w.Write(-1); });
    // This would write -1 in place of the list. The expected text holds an array, so an exporter
    // for a whole vector has no effect, while the one for its elements has.
    Mapper::RegisterCustomExporter<std::vector<int16_t>>([](const std::vector<int16_t>&, Json::Writer& w)
                                                         { w.Write(-1); });
    Mapper::RegisterCustomExporter<int16_t>([](const int16_t& v, Json::Writer& w)
                                            { w.Write(std::to_string(v)); });
    ExporterHolder holder;
    holder.Target.Value = 4;
    holder.Shorts = {1, 2};
    // The exporter of int16_t replaces its built-in form.
    EXPECT_EQ(Mapper::ToJson(holder), R"({"Target":40,"Shorts":["1","2"]})");
}

TEST_F(MapperExportTest, ExporterFailureReachesTheCallerAndReleasesTheWriter)
{
    struct Faulty
    {
        // Throws while the document is half written, after the object has been opened.
        int32_t Broken() const { throw std::runtime_error("getter failed"); }
        // The setter does nothing but must exist: a property without one is not written, and the
        // getter would then never be called.
        void SetBroken(int32_t) {}
        static void DescribeType(Json::TypeBuilder<Faulty>& t)
        {
            t.Property("Broken", &Faulty::Broken, &Faulty::SetBroken);
        }
    };
    EXPECT_EQ(FailureOf([] { Mapper::ToJson(Faulty()); }), "getter failed");
    // This call uses the same shared writer. It would hang on a lock still held, or add to the
    // broken text, if the failed call had not cleaned up.
    EXPECT_EQ(Mapper::ToJson(FieldAndProperty()), R"({"B":"","a":0})");
}

TEST_F(MapperExportTest, ExporterMayWriteANestedDocument)
{
    struct Outer
    {
        ExporterTarget Inner;
        static void DescribeType(Json::TypeBuilder<Outer>& t) { t.Field("Inner", &Outer::Inner); }
    };
    struct Wrapped
    {
        Outer Content;
        static void DescribeType(Json::TypeBuilder<Wrapped>& t) { t.Field("Content", &Wrapped::Content); }
    };
    // The inner ToJson runs while the outer one is still writing, so it must neither wait for the
    // writer the outer call holds nor mix its text into the outer document. Its result is written
    // as a string, which is why [7] ends up in quotes. The view refers to a temporary that lives
    // until Write has returned.
    Mapper::RegisterCustomExporter<Outer>(
        [](const Outer&, Json::Writer& w)
        { w.Write(std::string_view(Mapper::ToJson(std::vector<int32_t>{7}))); });
    EXPECT_EQ(Mapper::ToJson(Wrapped()), R"({"Content":"[7]"})");
}

TEST_F(MapperExportTest, ConcurrentCallsShareTheWriterSafely)
{
    std::vector<std::thread> threads;
    // All threads add to this counter, hence the atomic. It goes up by one for each text that
    // differs from the expected one.
    std::atomic<int32_t> wrong{0};
    for (int32_t t = 0; t < 4; ++t)
        threads.emplace_back(
            [t, &wrong]
            {
                // Every thread writes its own record with its own number, so text mixed in from
                // another thread shows up as a mismatch.
                FieldAndProperty value;
                value.a = t;
                const std::string expected = R"({"B":"","a":)" + std::to_string(t) + "}";
                for (int32_t i = 0; i < 200; ++i)
                    wrong += Mapper::ToJson(value) != expected;
            });
    // Joining first ensures that all 800 writes are done before the count is read.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST_F(MapperExportTest, PolymorphicTypeMustBeRegisteredByName)
{
    class Unregistered : public Animal
    {
    public:
        int32_t Legs() const override { return 0; }
        static void DescribeType(Json::TypeBuilder<Unregistered>& t)
        {
            // The type has a name and a base but is never passed to Register. A description alone
            // is therefore not enough for "$Type".
            t.Name("MapperTest.Unregistered").Base<Animal>();
        }
    };
    EXPECT_EQ(FailureOf([] { Mapper::ToJson(Unregistered()); }),
              "Type MapperTest.Unregistered is written with its type name but not registered by name.");
}

TEST_F(MapperExportTest, UndescribedRecordIsAnError)
{
    struct NoDescription
    {
        int32_t X = 0;
    };
    // The undescribed type is reached through a described member, so the failure arises while
    // writing the member and must name the inner type, not the holder.
    struct Holder
    {
        NoDescription Inner;
        static void DescribeType(Json::TypeBuilder<Holder>& t) { t.Field("Inner", &Holder::Inner); }
    };
    const std::string failure = FailureOf([] { Mapper::ToJson(Holder()); });
    EXPECT_NE(failure.find("NoDescription has no type description."), std::string::npos) << failure;
}

TEST_F(MapperExportTest, PrettyPrintAlignsMemberNames)
{
    FieldAndProperty value;
    // Pretty output puts each member on its own line, four spaces in, with a blank on both sides
    // of the colon.
    EXPECT_EQ(Mapper::ToJson(value, true), "{\n    \"B\" : \"\",\n    \"a\" : 0\n}");
}

TEST_F(MapperExportTest, DataWritesItsOwnText)
{
    Everything everything;
    everything.Raw = Json::Data::FromJson(R"({"x":[1,{"y":null}]})");
    const std::string json = Mapper::ToJson(everything);
    // The data stands in the text as JSON of its own, not as a quoted string.
    EXPECT_NE(json.find(R"("Raw":{"x":[1,{"y":null}]})"), std::string::npos) << json;
}

} // namespace
} // namespace MapperTest
