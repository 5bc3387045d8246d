// Reading JSON into records: the conversion rules, "$Type", containers, skipping and failures.
#include "MapperTestTypes.h"
#include "support/Globals.h"

#include <functional>
#include <gtest/gtest.h>

namespace MapperTest
{
namespace
{

using Json::Mapper;
using Ostrel::Decimal;
using Ostrel::Shared::DateTime;
using Ostrel::Shared::TimeSpan;

// Registers the animals after the base set-up, because "$Type" is resolved against registered
// names and the polymorphic tests would fail without them.
class MapperImportTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        RegisterAnimals();
    }
};

// One row of the conversion table: a text applied to a new Numbers, and the outcome expected from
// it.
struct ScalarCase
{
    const char* Json;
    // The failure's message; "*" for any failure; nullptr when the read succeeds and Check holds.
    const char* Failure;
    // Called only when Failure is null, so the failure rows can leave it empty.
    std::function<bool(const Numbers&)> Check;
};

// The reader first gives a number the type its text suggests: Int32 if it fits, then Int64, or
// Double with a fraction. Conversion starts from there. So 7 widens into Long, 5000000000 is
// refused for Int as an Int64, and 2.0 is refused for Long although it is whole. The narrower
// integers accept an Int32 but check its range, as 300 for Byte shows. Unreadable dates and spans
// become zero instead of failing. Enum names are matched by case and may be combined: "Red, Blue"
// gives 1 + 4 = 5. Enum numbers need no matching name.
const ScalarCase SCALAR_CASES[] = {
    {R"({"Int":7})", nullptr, [](const Numbers& n) { return n.Int == 7; }},
    {R"({"Long":7})", nullptr, [](const Numbers& n) { return n.Long == 7; }},
    {R"({"Long":5000000000})", nullptr, [](const Numbers& n) { return n.Long == 5000000000; }},
    {R"({"Float":2.0})", nullptr, [](const Numbers& n) { return n.Float == 2.0f; }},
    {R"({"Float":3})", nullptr, [](const Numbers& n) { return n.Float == 3.0f; }},
    {R"({"Double":2})", nullptr, [](const Numbers& n) { return n.Double == 2.0; }},
    {R"({"Byte":255})", nullptr, [](const Numbers& n) { return n.Byte == 255; }},
    {R"({"Byte":300})", "Value was either too large or too small for an unsigned byte.", nullptr},
    {R"({"SByte":-129})", "Value was either too large or too small for a signed byte.", nullptr},
    {R"({"Short":40000})", "Value was either too large or too small for an Int16.", nullptr},
    {R"({"UShort":-1})", "Value was either too large or too small for a UInt16.", nullptr},
    {R"({"UInt":4000000000})", nullptr, [](const Numbers& n) { return n.UInt == 4000000000u; }},
    {R"({"UInt":-1})", "Value was either too large or too small for a UInt32.", nullptr},
    {R"({"UInt":5000000000})", "Value was either too large or too small for a UInt32.", nullptr},
    // Unsigned 64-bit values read back in every range they are written in.
    {R"({"ULong":18000000000000000000})", nullptr,
     [](const Numbers& n) { return n.ULong == 18000000000000000000ull; }},
    {R"({"ULong":5000000000})", nullptr, [](const Numbers& n) { return n.ULong == 5000000000ull; }},
    {R"({"ULong":-5})", "Value was either too large or too small for a UInt64.", nullptr},
    {R"({"Int":5000000000})", "Can't assign System.Int64 to System.Int32!", nullptr},
    {R"({"Int":2.5})", "Can't assign System.Double to System.Int32!", nullptr},
    {R"({"Int":"7"})", "Can't assign System.String to System.Int32!", nullptr},
    {R"({"Int":null})", "Can't assign null to System.Int32", nullptr},
    {R"({"Long":2.0})", "Can't assign System.Double to System.Int64!", nullptr},
    {R"({"Flag":1})", "Can't assign System.Int32 to System.Boolean!", nullptr},
    {R"({"Decimal":2.5})", nullptr, [](const Numbers& n) { return n.Decimal == Decimal::Parse("2.5"); }},
    {R"({"Decimal":7})", nullptr, [](const Numbers& n) { return n.Decimal == Decimal(7); }},
    {R"({"Decimal":5000000000})", nullptr,
     [](const Numbers& n) { return n.Decimal == Decimal(int64_t(5000000000)); }},
    {R"({"Decimal":1e300})", "*", nullptr},
    {R"({"Char":"x"})", nullptr, [](const Numbers& n) { return n.Char == u'x'; }},
    {R"({"Char":"\u00e9"})", nullptr, [](const Numbers& n) { return n.Char == u'\u00e9'; }},
    {R"({"Char":"xy"})", "String must be exactly one character long.", nullptr},
    {R"({"Char":""})", "String must be exactly one character long.", nullptr},
    {R"({"Date":"01/31/2024 08:05:09"})", nullptr,
     [](const Numbers& n) { return n.Date == DateTime(2024, 1, 31, 8, 5, 9); }},
    {R"({"Date":"2024-01-31"})", nullptr, [](const Numbers& n) { return n.Date.Ticks() == 0; }},
    {R"({"Date":""})", nullptr, [](const Numbers& n) { return n.Date.Ticks() == 0; }},
    {R"({"Span":"24:00:00"})", nullptr, [](const Numbers& n) { return n.Span == TimeSpan(1, 0, 0, 0); }},
    {R"({"Span":"1.02:03:04"})", nullptr, [](const Numbers& n) { return n.Span == TimeSpan(1, 2, 3, 4); }},
    {R"({"Span":"nonsense"})", nullptr, [](const Numbers& n) { return n.Span == TimeSpan(); }},
    {R"({"Colour":2})", nullptr, [](const Numbers& n) { return n.Colour == EColour::Green; }},
    {R"({"Colour":"Blue"})", nullptr, [](const Numbers& n) { return n.Colour == EColour::Blue; }},
    {R"({"Colour":"Red, Blue"})", nullptr, [](const Numbers& n) { return int32_t(n.Colour) == 5; }},
    {R"({"Colour":"7"})", nullptr, [](const Numbers& n) { return int32_t(n.Colour) == 7; }},
    {R"({"Colour":9})", nullptr, [](const Numbers& n) { return int32_t(n.Colour) == 9; }},
    {R"({"Colour":"Purple"})", "Requested value 'Purple' was not found.", nullptr},
    {R"({"Colour":"blue"})", "Requested value 'blue' was not found.", nullptr},
    {R"({"Colour":2.5})",
     "The value passed in must be an enum base or an underlying type for an enum, such as an Int32.",
     nullptr},
    {R"({"Colour":true})", "Can't assign System.Boolean to MapperTest.EColour!", nullptr},
    {R"({"Wide":18446744073709551600})", nullptr, [](const Numbers& n) { return n.Wide == EWide::Big; }},
    {R"({"Signed64":18446744073709551615})", nullptr,
     [](const Numbers& n) { return n.Signed64 == ESigned64::MinusOne; }},
    {R"({"Text":"a"})", nullptr, [](const Numbers& n) { return n.Text == "a"; }},
    // A string has no absent state here: null reads as the empty text.
    {R"({"Text":null})", nullptr, [](const Numbers& n) { return n.Text.empty(); }},
    {R"({"Int":{}})", "Can't assign System.Object to System.Int32!", nullptr},
    {R"({"Int":[]})", "Can't assing array to System.Int32!", nullptr},
};

TEST_F(MapperImportTest, ScalarConversions)
{
    for (const ScalarCase& c : SCALAR_CASES)
    {
        // Adds the row's text to any failure message, since all rows run within one test.
        SCOPED_TRACE(c.Json);
        Numbers numbers;
        // Without a starting value the row that reads null into Text would pass even if null were
        // ignored.
        numbers.Text = "before";
        const std::string failure = FailureOf([&] { Mapper::ApplyOnObject(numbers, c.Json); });
        // The null test has to come first, because building a string_view from a null pointer is
        // undefined. The view is needed for "*", as == on two char pointers would compare
        // addresses.
        if (c.Failure == nullptr)
        {
            EXPECT_EQ(failure, "");
            EXPECT_TRUE(c.Check(numbers));
        }
        else if (std::string_view(c.Failure) == "*")
            EXPECT_NE(failure, "");
        else
            EXPECT_EQ(failure, c.Failure);
    }
}

TEST_F(MapperImportTest, EmptyAndBlankTexts)
{
    // Entirely empty text gives a default record, while blanks alone are refused for a record in
    // the last check. Types with an empty state, such as pointers and optionals, turn blank text
    // into that state, and a comment counts as blank.
    const FieldAndProperty empty = Mapper::ToObject<FieldAndProperty>("");
    EXPECT_EQ(empty.a, 0);
    EXPECT_EQ(Mapper::ToObject<std::unique_ptr<Dog>>(" /* nothing */ "), nullptr);
    EXPECT_EQ(Mapper::ToObject<std::optional<int32_t>>("  "), std::nullopt);
    EXPECT_EQ(FailureOf([] { Mapper::ToObject<FieldAndProperty>("  "); }), "Not proper JSON text!");
}

TEST_F(MapperImportTest, ApplyOnObjectNeedsAnObject)
{
    FieldAndProperty value;
    value.a = 5;
    // ApplyOnObject is stricter than ToObject: even the empty text is refused, because there must
    // be an object to apply.
    for (const char* json : {"[]", "", "  "})
        EXPECT_EQ(FailureOf([&] { Mapper::ApplyOnObject(value, json); }), "Reader not on object start!")
            << json;
    // An empty object is valid and changes nothing, so the 5 set before all the calls is still
    // there.
    Mapper::ApplyOnObject(value, "{}");
    EXPECT_EQ(value.a, 5);
}

TEST_F(MapperImportTest, UnknownMembersAreSkippedWhateverTheirValue)
{
    FieldAndProperty value;
    value.a = 9;
    // Skipping has to consume each unknown value with all its nested brackets. If it stopped
    // early, the inner "a" members could be taken for the record's own and overwrite the 9. "B"
    // stands last to show that reading goes on at the right place.
    Mapper::ApplyOnObject(value,
                          R"({"n":1,"s":"x","o":{"a":[1,{"b":[]}],"c":{}},"l":[{"a":1},[2]],"B":"set"})");
    EXPECT_EQ(value.B(), "set");
    EXPECT_EQ(value.a, 9); // absent from the text: kept
}

TEST_F(MapperImportTest, FailureKeepsTheMembersAppliedBefore)
{
    FieldAndProperty value;
    // Members are applied one by one as they are read, and nothing is rolled back. The first "B"
    // is in place when "a" fails, and the second "B" is never reached.
    EXPECT_EQ(FailureOf([&] { Mapper::ApplyOnObject(value, R"({"B":"kept","a":"wrong","B":"lost"})"); }),
              "Can't assign System.String to System.Int32!");
    EXPECT_EQ(value.B(), "kept");
}

TEST_F(MapperImportTest, TruncatedTextFailsInTheReader)
{
    FieldAndProperty value;
    // "x" is unknown to the record, so the text breaks off while its value is being skipped; the
    // failure must get out of the skipping as well.
    EXPECT_EQ(FailureOf([&] { Mapper::ApplyOnObject(value, R"({"x":{"a":[1)"); }), "Not proper JSON text!");
}

TEST_F(MapperImportTest, Lists)
{
    EXPECT_EQ(Mapper::ToObject<std::vector<int32_t>>("[1,2]"), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(FailureOf([] { Mapper::ToObject<std::vector<int32_t>>("[1,null]"); }),
              "Can't assign null to System.Int32");
    // The same null that a list of plain integers refuses becomes an empty optional when the
    // element type can hold one.
    EXPECT_EQ(Mapper::ToObject<std::vector<std::optional<std::string>>>(R"(["a",null])"),
              (std::vector<std::optional<std::string>>{"a", std::nullopt}));
    // std::vector<bool> packs its elements and has no real bool to refer to, so reading it cannot
    // depend on a reference to an element.
    EXPECT_EQ(Mapper::ToObject<std::vector<bool>>("[true,false]"), (std::vector<bool>{true, false}));
    EXPECT_EQ(FailureOf([] { Mapper::ToObject<FieldAndProperty>("[]"); }),
              "Can't assing array to MapperTest.FieldAndProperty!");
    EXPECT_EQ(FailureOf([] { Mapper::ToObject<std::vector<int32_t>>(R"([{}])"); }),
              "Can't assign System.Object to System.Int32!");
    // A list member read anew replaces what it held.
    Everything everything;
    everything.List = {9, 9, 9};
    // The list ends up with only the 4, so the three nines are dropped and not added to. The empty
    // inner list stays as an element of its own.
    Mapper::ApplyOnObject(everything, R"({"List":[4],"Nested":[["a"],[]]})");
    EXPECT_EQ(everything.List, std::vector<int32_t>{4});
    EXPECT_EQ(everything.Nested, (std::vector<std::vector<std::string>>{{"a"}, {}}));
}

TEST_F(MapperImportTest, TypeNamesTheConcreteClassOfAnAbstractMember)
{
    Everything everything;
    // "$Type" comes first and settles the class before any other member is read. The rest then
    // goes to members of Dog and of its base alike.
    Mapper::ApplyOnObject(everything, R"({"Pet":{"$Type":"MapperTest.Dog","Age":3,"Bones":2,"Name":"Rex"}})");
    const auto* dog = dynamic_cast<const Dog*>(everything.Pet.get());
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->Age(), 3);
    EXPECT_EQ(dog->Bones, 2);
    EXPECT_EQ(dog->Name, "Rex");

    // Two levels below the abstract root.
    Mapper::ApplyOnObject(
        everything, R"({"Zoo":[{"$Type":"MapperTest.Puppy","Toys":1},{"$Type":"MapperTest.Bird"},null]})");
    // Stops the test on a wrong count, since the indexing below would otherwise run past the end.
    ASSERT_EQ(everything.Zoo.size(), 3u);
    ASSERT_NE(dynamic_cast<const Puppy*>(everything.Zoo[0].get()), nullptr);
    // The static cast is valid because the assertion above has proved the element to be a Puppy.
    EXPECT_EQ(static_cast<const Puppy&>(*everything.Zoo[0]).Toys, 1);
    EXPECT_NE(dynamic_cast<const Bird*>(everything.Zoo[1].get()), nullptr);
    // A null in the list keeps its place as an empty pointer and is not dropped.
    EXPECT_EQ(everything.Zoo[2], nullptr);
}

struct TypeCase
{
    const char* Json;
    // The complete message, compared exactly.
    const char* Failure;
};

// "$Type" resolves only to registered, concrete types the place can hold.
const TypeCase TYPE_CASES[] = {
    {R"({"Pet":{"Age":1,"$Type":"MapperTest.Dog"}})", "Cannot create an instance of MapperTest.Animal."},
    {R"({"Pet":{}})", "Cannot create an instance of MapperTest.Animal."},
    {R"({"Pet":{"$Type":"MapperTest.Animal"}})", "Cannot create an instance of MapperTest.Animal."},
    {R"({"Pet":{"$Type":"MapperTest.Nope"}})", "Can't assign MapperTest.Nope to MapperTest.Animal!"},
    {R"({"Pet":{"$Type":"MapperTest.Stone"}})", "Can't assign MapperTest.Stone to MapperTest.Animal!"},
    {R"({"Pet":{"$Type":"System.Int32"}})", "Can't assign System.Int32 to MapperTest.Animal!"},
    {R"({"Pet":{"$Type":5}})", "Can't assign System.Int32 to System.String!"},
    // A dog held by value can only be a dog.
    {R"({"Kennel":{"$Type":"MapperTest.Puppy"}})", "Can't assign MapperTest.Puppy to MapperTest.Dog!"},
    {R"({"Kennel":{"$Type":"MapperTest.Bird"}})", "Can't assign MapperTest.Bird to MapperTest.Dog!"},
};

// The messages separate two refusals. Names that are unknown or do not fit the place "can't be
// assigned", whereas "Cannot create an instance" means the type fits but is abstract. The latter
// also appears when "$Type" is missing or comes after "Age", because the declared type Animal is
// then the only candidate.
TEST_F(MapperImportTest, TypeNamesOutsideTheAllowedSetAreErrors)
{
    for (const TypeCase& c : TYPE_CASES)
    {
        // A new record for each row, so that members applied before one failure cannot influence
        // the next row.
        Everything everything;
        EXPECT_EQ(FailureOf([&] { Mapper::ApplyOnObject(everything, c.Json); }), c.Failure) << c.Json;
    }
}

TEST_F(MapperImportTest, TypeNamesUnderAConcreteDeclaredType)
{
    // A pointer to Dog can hold any class derived from it, so Puppy is accepted here although it
    // is refused for the Kennel member, which holds its Dog by value. Bird shares only the base
    // and fits neither.
    auto dog = Mapper::ToObject<std::unique_ptr<Dog>>(R"({"$Type":"MapperTest.Puppy","Toys":2})");
    ASSERT_NE(dynamic_cast<Puppy*>(dog.get()), nullptr);
    EXPECT_EQ(FailureOf([] { Mapper::ToObject<std::unique_ptr<Dog>>(R"({"$Type":"MapperTest.Bird"})"); }),
              "Can't assign MapperTest.Bird to MapperTest.Dog!");
    Everything everything;
    // Naming exactly the declared type is allowed for a member held by value.
    Mapper::ApplyOnObject(everything, R"({"Kennel":{"$Type":"MapperTest.Dog","Bones":4}})");
    EXPECT_EQ(everything.Kennel.Bones, 4);
    // Only the first member names the type; later it is a member the type lacks.
    Mapper::ApplyOnObject(everything, R"({"Kennel":{"Bones":5,"$Type":"MapperTest.Bird"}})");
    EXPECT_EQ(everything.Kennel.Bones, 5);
    // A record that is not polymorphic skips it.
    FieldAndProperty plain = Mapper::ToObject<FieldAndProperty>(R"({"$Type":"MapperTest.Dog","a":1})");
    EXPECT_EQ(plain.a, 1);
}

TEST_F(MapperImportTest, Dictionaries)
{
    using Map = OrderedMap<std::string, int32_t>;
    Map map = Mapper::ToObject<Map>(R"({"a":1,"b":2})");
    EXPECT_EQ(map, (Map{{"a", 1}, {"b", 2}}));
    // Applying onto a dictionary that holds a key replaces its value; the others stay.
    Mapper::ApplyOnObject(map, R"({"a":3,"c":4,"c":5})");
    EXPECT_EQ(map, (Map{{"a", 3}, {"b", 2}, {"c", 5}}));
    // A dictionary member read anew holds only what the text has.
    Everything everything;
    // The old entry must disappear: a dictionary that is a member is replaced, unlike the one
    // passed directly to ApplyOnObject above.
    everything.Map.Add("old", 1);
    Mapper::ApplyOnObject(everything, R"({"Map":{"new":2},"MapOfLists":{"x":[{"Int":1}]}})");
    EXPECT_EQ(everything.Map, (Map{{"new", 2}}));
    // Ends the test if the key is missing, so the At calls below have something to reach.
    ASSERT_NE(everything.MapOfLists.Find("x"), nullptr);
    EXPECT_EQ(everything.MapOfLists.At("x").at(0).Int, 1);
}

TEST_F(MapperImportTest, NullIntoHoldersAndReferenceKinds)
{
    // Every member that gets null starts with a value, so passing requires null to take effect and
    // not merely to be skipped.
    Everything everything;
    everything.Pet = std::make_unique<Bird>();
    everything.Maybe = 3;
    everything.List = {1};
    everything.Kennel.Bones = 5;
    Mapper::ApplyOnObject(everything,
                          R"({"Pet":null,"Maybe":null,"List":null,"Kennel":null,"Rock":{"Weight":2}})");
    EXPECT_EQ(everything.Pet, nullptr);
    EXPECT_EQ(everything.Maybe, std::nullopt);
    EXPECT_TRUE(everything.List.empty());
    // A Dog held by value cannot be null, so it goes back to its default state and Bones drops
    // from 5 to 0.
    EXPECT_EQ(everything.Kennel.Bones, 0);
    // The pointer was empty before, so reading the object had to create the Stone.
    ASSERT_NE(everything.Rock, nullptr);
    EXPECT_EQ(everything.Rock->Weight, 2);
    // Numbers is held by value like the Dog, yet null is refused for it instead of resetting it.
    EXPECT_EQ(FailureOf([&] { Mapper::ApplyOnObject(everything, R"({"Values":null})"); }),
              "Can't assign null to MapperTest.Numbers");
}

// A value type with a declared conversion from a 32-bit integer, so a bare number in the text can
// become a Meters.
struct Meters
{
    double Value = 0.0;
    Meters() = default;
    explicit Meters(int32_t value) : Value(value) {}

    static void DescribeType(Json::TypeBuilder<Meters>& t)
    {
        // Only int32_t is declared as a source. A fraction arrives as a double and finds no
        // conversion until an importer for it is registered.
        t.Name("MapperTest.Meters").ValueType().ImplicitFrom<int32_t>();
    }
};

// Pairs a member read through the implicit conversion with one that has a built-in importer, so
// that registered importers can be seen to override both.
struct Conversions
{
    Meters Distance;
    uint8_t Small = 0;

    static void DescribeType(Json::TypeBuilder<Conversions>& t)
    {
        t.Field("Distance", &Conversions::Distance).Field("Small", &Conversions::Small);
    }
};

TEST_F(MapperImportTest, ImportersAndImplicitConversions)
{
    Conversions conversions = Mapper::ToObject<Conversions>(R"({"Distance":12})");
    EXPECT_EQ(conversions.Distance.Value, 12.0);
    // This has to run before the registrations below, because one of them makes 1.5 acceptable.
    EXPECT_EQ(FailureOf([] { Mapper::ToObject<Conversions>(R"({"Distance":1.5})"); }),
              "Can't assign System.Double to MapperTest.Meters!");

    // A registered importer comes before the implicit conversion and the built-in importers; the
    // later registration for a pair wins.
    Mapper::RegisterCustomImporter<int32_t, Meters>([](const int32_t& v) { return Meters(v * 2); });
    // The later registration wins, so 12 becomes 36 and not 24; had the implicit conversion run,
    // it would be 12. Exporters keep the first registration instead.
    Mapper::RegisterCustomImporter<int32_t, Meters>([](const int32_t& v) { return Meters(v * 3); });
    Mapper::RegisterCustomImporter<double, Meters>([](const double& v) { return Meters(int32_t(v)); });
    // The built-in importer would refuse 300 for a byte. This one runs in its place and gives 300
    // % 256 = 44.
    Mapper::RegisterCustomImporter<int32_t, uint8_t>([](const int32_t& v) { return uint8_t(v % 256); });
    conversions = Mapper::ToObject<Conversions>(R"({"Distance":12,"Small":300})");
    EXPECT_EQ(conversions.Distance.Value, 36.0);
    EXPECT_EQ(conversions.Small, 44);
    // The importer for doubles cuts 1.5 to the integer 1 before it builds the Meters.
    EXPECT_EQ(Mapper::ToObject<Conversions>(R"({"Distance":1.5})").Distance.Value, 1.0);
}

TEST_F(MapperImportTest, DataReadsAnyValue)
{
    Everything everything;
    Mapper::ApplyOnObject(everything, R"({"Raw":{"x":[1,"two",{"y":null}]}})");
    ASSERT_NE(everything.Raw, nullptr);
    // Writing the data again gives the source text, so member order, value kinds and the nested
    // null all survived the reading.
    EXPECT_EQ(everything.Raw->ToJson(), R"({"x":[1,"two",{"y":null}]})");
}

TEST_F(MapperImportTest, PropertiesAreSetThroughTheirSetters)
{
    struct Counted
    {
        // Counts the setter's calls. A mapper that wrote m_Level directly would get the level
        // right but leave this at 0.
        int32_t Sets = 0;
        int32_t Level() const { return m_Level; }
        void SetLevel(int32_t level)
        {
            m_Level = level;
            ++Sets;
        }
        static void DescribeType(Json::TypeBuilder<Counted>& t)
        {
            // The private setter needs SerializeField to be accepted, and it is then still the
            // setter that gets called.
            t.Property("Level", &Counted::Level, &Counted::SetLevel).PrivateSetter().SerializeField();
        }
        int32_t m_Level = 0;
    };
    Counted counted = Mapper::ToObject<Counted>(R"({"Level":4})");
    EXPECT_EQ(counted.Level(), 4);
    EXPECT_EQ(counted.Sets, 1);
}

// ApplyOnObject can tell which members it skipped: each skipped member of any nested object, with
// the type it was read into; dictionary keys are entries, never unknown.
TEST_F(MapperImportTest, ApplyOnObjectReportsTheMembersItSkips)
{
    std::vector<std::string> skipped;
    Everything everything;
    // "Lsit", "Itn" and "Flga" are near misses of real members at three depths: the record itself,
    // a nested record, and a record in a list within a dictionary. "Extra" holds an "Int" that is
    // not reported, because an unknown member is skipped together with its content. The dictionary
    // keys "any" and "k" are not reported either.
    Mapper::ApplyOnObject(everything,
                          R"({"List":[1],"Lsit":[2],"Values":{"Int":3,"Itn":4},"Map":{"any":5},)"
                          R"("MapOfLists":{"k":[{"Flag":true,"Flga":1}]},"Extra":{"Int":6}})",
                          [&](const Json::TypeDescription& type, std::string_view name)
                          { skipped.push_back(type.FullName() + "." + std::string(name)); });
    // The reports come in the order of the text, each with the type that lacked the member and not
    // the outermost one.
    EXPECT_EQ(skipped, (std::vector<std::string>{"MapperTest.Everything.Lsit", "MapperTest.Numbers.Itn",
                                                 "MapperTest.Numbers.Flga", "MapperTest.Everything.Extra"}));
    // Known members beside the skipped ones are still applied; reporting does not turn a skip into
    // a failure.
    EXPECT_EQ(everything.List, std::vector<int32_t>{1});
    EXPECT_EQ(everything.Values.Int, 3);
    EXPECT_EQ(everything.Map.At("any"), 5);
}

} // namespace
} // namespace MapperTest
