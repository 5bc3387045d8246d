// A record holding every member kind, polymorphic ones included, written and read back.
#include "MapperTestTypes.h"

#include <gtest/gtest.h>

namespace MapperTest
{
namespace
{

using Json::Mapper;

// Builds a new record on each call, with many values at or near the edges of their types.
// MaybeText, Wide and Signed64 are left at their defaults, and the round trip expects MaybeText to
// read back empty.
Everything Filled()
{
    Everything e;
    e.Values.Flag = true;
    e.Values.SByte = -3;
    e.Values.Byte = 200;
    e.Values.Short = -2;
    e.Values.UShort = 65535;
    // The smallest int32_t is -2147483648, but the literal 2147483648 does not fit a 32-bit int,
    // so the value is reached by subtracting one from -2147483647.
    e.Values.Int = -2147483647 - 1;
    e.Values.UInt = 4294967295u;
    e.Values.Long = -9000000000000000000;
    e.Values.ULong = 9000000000000000000ull;
    e.Values.Float = 0.1f;
    e.Values.Double = 1e-7;
    e.Values.Decimal = Ostrel::Decimal::Parse("-12.345");
    e.Values.Char = u'\u00e9';
    e.Values.Text = "line\nbreak \xE2\x82\xAC";
    e.Values.Date = Ostrel::Shared::DateTime(2024, 12, 31, 23, 59, 58);
    e.Values.Span = -Ostrel::Shared::TimeSpan(3, 4, 5, 6, 7);
    e.Values.Colour = EColour::Green;
    e.List = {3, 1, 2};
    e.Nested = {{"a", "b"}, {}};
    e.Map.Add("z", 26);
    e.Map.Add("a", 1);
    // Copies e.Values as it stands here, so this must stay below the assignments above; the second
    // element keeps the defaults of Numbers.
    e.MapOfLists.Add("first", {e.Values, Numbers()});
    auto dog = std::make_unique<Dog>();
    dog->SetAge(7);
    dog->SetBarks(true);
    dog->Name = "Rex";
    e.Pet = std::move(dog);
    auto puppy = std::make_unique<Puppy>();
    puppy->Toys = 9;
    e.Zoo.push_back(std::move(puppy));
    // The null must keep its place: three entries read back, with Zoo[1] null and the Bird still
    // at index 2.
    e.Zoo.push_back(nullptr);
    auto bird = std::make_unique<Bird>();
    bird->Wingspan = 0.25f;
    e.Zoo.push_back(std::move(bird));
    e.Rock = std::make_shared<Stone>();
    e.Rock->Weight = 12;
    // An optional that is set but holds zero, which must not read back as an empty one.
    e.Maybe = 0;
    e.Kennel.Bones = 2;
    e.Raw = Json::Data::FromJson(R"({"k":[true,null,1.5]})");
    return e;
}

TEST(MapperRoundTripTest, EveryMemberKindReadsBackAsWritten)
{
    RegisterAnimals();
    const Everything original = Filled();
    const std::string json = Mapper::ToJson(original);
    const Everything read = Mapper::ToObject<Everything>(json);
    // Comparing the two texts covers the members without needing an equality operator on the
    // record. A loss in the first write would show in neither text, so the checks below compare
    // with the original values.
    EXPECT_EQ(Mapper::ToJson(read), json);

    EXPECT_EQ(read.Values.Int, original.Values.Int);
    EXPECT_EQ(read.Values.ULong, original.Values.ULong);
    EXPECT_EQ(read.Values.Decimal.ToString(), "-12.345");
    EXPECT_EQ(read.Values.Char, u'\u00e9');
    EXPECT_EQ(read.Values.Text, original.Values.Text);
    EXPECT_EQ(read.Values.Span, original.Values.Span);
    EXPECT_EQ(read.Map, original.Map);
    // Has to be an ASSERT, because the static_cast on the next line is valid only if Pet really is
    // a Dog.
    ASSERT_NE(dynamic_cast<const Dog*>(read.Pet.get()), nullptr);
    EXPECT_TRUE(static_cast<const Dog&>(*read.Pet).Barks());
    ASSERT_EQ(read.Zoo.size(), 3u);
    EXPECT_EQ(dynamic_cast<const Puppy&>(*read.Zoo[0]).Toys, 9);
    EXPECT_EQ(read.Zoo[1], nullptr);
    EXPECT_EQ(dynamic_cast<const Bird&>(*read.Zoo[2]).Wingspan, 0.25f);
    EXPECT_EQ(read.Rock->Weight, 12);
    EXPECT_EQ(read.Maybe, 0);
    EXPECT_EQ(read.MaybeText, std::nullopt);
    EXPECT_TRUE(read.Raw->Equals(*original.Raw));

    // Pretty printed text reads back the same.
    EXPECT_EQ(Mapper::ToJson(Mapper::ToObject<Everything>(Mapper::ToJson(original, true))), json);
}

TEST(MapperRoundTripTest, DefaultRecordReadsBack)
{
    RegisterAnimals();
    // Here Pet, Rock and Raw are null, the lists and maps are empty and both optionals are unset.
    const std::string json = Mapper::ToJson(Everything());
    EXPECT_EQ(Mapper::ToJson(Mapper::ToObject<Everything>(json)), json);
}

} // namespace
} // namespace MapperTest
