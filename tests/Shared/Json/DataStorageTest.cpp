// A value holds one kind at a time: asking it for another kind gives that kind's empty value, and
// moving it carries its kind and value along.
#include "Shared/CapturedLog.h"
#include "Shared/Json/Data.h"
#include "Shared/Json/Writer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <utility>

namespace
{

using Ostrel::Shared::Json::Data;
using Ostrel::Shared::Json::EType;
using Ostrel::Shared::Json::Writer;

// The value of every kind as text, so that one comparison checks them all.
std::string AllKinds(const Data& data)
{
    // The columns are bool, int, long, unsigned long, double and string, in that order.
    // std::to_string writes a double with six decimals, hence 0.000000 for an empty one.
    return std::to_string(data.AsBool()) + "|" + std::to_string(data.AsInt()) + "|" +
           std::to_string(data.AsLong()) + "|" + std::to_string(data.AsULong()) + "|" +
           std::to_string(data.AsDouble()) + "|" + data.AsString();
}

TEST(DataStorageTest, OtherKindsReadEmpty)
{
    // Numbers are not converted between kinds either: 2^40 stored as a long shows up in the third
    // column and reads 0 as an int, an unsigned long and a double.
    const struct
    {
        Data Value;
        const char* Expected;
    } cases[] = {
        {Data(), "0|0|0|0|0.000000|"},
        {Data(true), "1|0|0|0|0.000000|"},
        {Data(int32_t(-7)), "0|-7|0|0|0.000000|"},
        {Data(int64_t(1) << 40), "0|0|1099511627776|0|0.000000|"},
        {Data(uint64_t(1) << 63), "0|0|0|9223372036854775808|0.000000|"},
        {Data(2.5), "0|0|0|0|2.500000|"},
        {Data("text"), "0|0|0|0|0.000000|text"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AllKinds(c.Value), c.Expected) << static_cast<int32_t>(c.Value.JsonType());
    Data object;
    object.EnsureObject();
    EXPECT_EQ(AllKinds(object), "0|0|0|0|0.000000|");
    EXPECT_EQ(object.Find("x"), nullptr);
    // Looking up a name in a value that is not an object gives null instead of raising, unlike
    // EnsureObject.
    EXPECT_EQ(Data(1).Find("x"), nullptr);
}

TEST(DataStorageTest, MovingCarriesKindAndValue)
{
    // Twenty members are enough for lookup by name to go through an index, so the later search for
    // k17 also shows that names are still found after the move.
    auto large = std::make_unique<Data>();
    for (int32_t i = 0; i < 20; ++i)
        large->Set("k" + std::to_string(i), std::make_unique<Data>(i));
    Data array;
    array.EnsureArray().push_back(std::make_unique<Data>("element"));

    Data movedObject(std::move(*large));
    ASSERT_EQ(movedObject.JsonType(), EType::Object);
    ASSERT_NE(movedObject.Find("k17"), nullptr);
    EXPECT_EQ(movedObject.Find("k17")->AsInt(), 17);

    Data target("old");
    // The target already holds a string; the assignment has to let go of it before the array takes
    // its place.
    target = std::move(array);
    ASSERT_EQ(target.JsonType(), EType::Array);
    EXPECT_EQ(target.EnsureArray()[0]->AsString(), "element");

    // At 100 characters the text is too long for the small buffer inside common std::string
    // implementations, so a self-move that released the old value first would lose it. The
    // reference keeps compilers from warning about the plain self-assignment.
    Data text(std::string(100, 'x'));
    Data& self = text;
    text = std::move(self);
    EXPECT_EQ(text.AsString(), std::string(100, 'x'));

    // The same object has now been a string, an array and a double, so nothing of an earlier kind
    // may show through.
    target = Data(3.5);
    EXPECT_EQ(target.JsonType(), EType::Double);
    EXPECT_EQ(target.AsDouble(), 3.5);
    EXPECT_EQ(target.ToJson(), "3.5");
}

// A value's compact text is written straight into the buffer, not token by token through a
// writer; it is the very text a writer makes of it.
std::unique_ptr<Data> RandomValue(std::mt19937_64& random, int32_t depth)
{
    // Ordinary values are mixed with awkward ones: negative zero, NaN, infinity, the smallest
    // subnormal double, and texts that need escaping.
    static const double DOUBLES[] = {0.0,          -0.0,
                                     1.5,          -2.25e-300,
                                     1e15,         123456.789012345,
                                     1e-5,         3.0,
                                     std::nan(""), std::numeric_limits<double>::infinity(),
                                     4.9e-324,     1.7e308};
    static const char* const TEXTS[] = {"",
                                        "plain",
                                        "q\"b\\s/",
                                        "\n\t\x01\x7F",
                                        "\xC3\xA9\xE2\x82\xAC",
                                        "\xF0\x9F\x98\x80",
                                        "\xED\xA0\x80",
                                        "\xC0\x80\xFF"};
    // Below depth 4 the draw has ten outcomes and the last two make a container. From depth 4 on
    // there are eight, all of them leaves, which is what ends the recursion.
    switch (random() % (depth < 4 ? 10 : 8))
    {
    case 0:
        // A null pointer is a valid child and stands for an absent value; the caller replaces it
        // at the top level, where an object is needed to call ToJson on.
        return nullptr;
    case 1:
        return std::make_unique<Data>();
    case 2:
        return std::make_unique<Data>(random() % 2 == 0);
    case 3:
        return std::make_unique<Data>(static_cast<int32_t>(random()));
    case 4:
        return random() % 2 ? std::make_unique<Data>(static_cast<int64_t>(random()))
                            : std::make_unique<Data>(static_cast<uint64_t>(random()));
    case 5:
        return std::make_unique<Data>(DOUBLES[random() % std::size(DOUBLES)]);
    case 6:
    case 7:
        return std::make_unique<Data>(TEXTS[random() % std::size(TEXTS)]);
    default:
    {
        auto container = std::make_unique<Data>();
        const int32_t count = static_cast<int32_t>(random() % 6);
        if (random() % 2)
        {
            // Called before the loop so that a count of 0 still yields an object.
            container->EnsureObject();
            // The index at the end makes the names distinct, so Set adds a member each time and
            // never replaces one. C++ leaves open which argument is evaluated first, so the trees
            // may differ between compilers even though the seed is fixed.
            for (int32_t i = 0; i < count; ++i)
                container->Set(TEXTS[random() % std::size(TEXTS)] + std::to_string(i),
                               RandomValue(random, depth + 1));
        }
        else
        {
            for (int32_t i = 0; i < count; ++i)
                container->EnsureArray().push_back(RandomValue(random, depth + 1));
        }
        return container;
    }
    }
}

TEST(DataStorageTest, CompactTextIsTheWritersText)
{
    TestSupport::CapturedLog log;
    std::mt19937_64 random(11);
    for (int32_t i = 0; i < 300; ++i)
    {
        std::unique_ptr<Data> value = RandomValue(random, 0);
        if (value == nullptr)
            value = std::make_unique<Data>();
        // Errors are counted as differences because the log gathers entries over all 300 rounds.
        // If the writer logs n errors for a value, the direct way must log n more, which makes 2 *
        // n since this point.
        const int32_t before = log.Count(Ostrel::Shared::LogType::Error, "Json Writer");
        Writer writer(0);
        // With validation on, a writer would not accept a bare value such as a number at the top
        // level.
        writer.SetValidate(false);
        value->ToJson(writer);
        const int32_t byWriter = log.Count(Ostrel::Shared::LogType::Error, "Json Writer") - before;
        // The arguments ask for compact text, written anew and not taken from the value's cache.
        EXPECT_EQ(value->ToJson(false, true), writer.ToString()) << i;
        EXPECT_EQ(log.Count(Ostrel::Shared::LogType::Error, "Json Writer") - before, 2 * byWriter)
            << "each way logs alike";
    }
}

} // namespace
