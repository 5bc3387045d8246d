// Write -> read -> write over generated value trees gives the same text, compact and pretty.
#include "Shared/CapturedLog.h"
#include "Shared/Json/Data.h"
#include "Shared/Json/Reader.h"
#include "Shared/Json/Writer.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>
#include <string>

namespace
{

using Ostrel::Shared::Json::Data;
using Ostrel::Shared::Json::EType;
using Ostrel::Shared::Json::Reader;

// Random value trees of every kind, with strings of every sort of character.
class TreeGenerator
{
public:
    // One seed gives the same tree on every run with the same build. Other standard libraries may
    // draw other trees, because the standard does not fix how std::uniform_int_distribution
    // computes its results.
    explicit TreeGenerator(uint64_t seed) : m_Random(seed) {}

    std::unique_ptr<Data> Container(int32_t depth)
    {
        auto data = std::make_unique<Data>();
        const int32_t count = Pick(0, 6);
        if (Pick(0, 1) == 0)
        {
            // Called before the loop, so that the kind is chosen even when count is 0 and no
            // member is set.
            data->EnsureObject();
            for (int32_t i = 0; i < count; ++i)
                data->Set(Text(), Value(depth + 1));
        }
        else
        {
            Data::Elements& elements = data->EnsureArray();
            for (int32_t i = 0; i < count; ++i)
                elements.push_back(Value(depth + 1));
        }
        return data;
    }

private:
    int32_t Pick(int32_t low, int32_t high)
    {
        // Both ends can be drawn. Each call moves the shared engine on, so adding or removing one
        // changes everything generated after it.
        return std::uniform_int_distribution<int32_t>(low, high)(m_Random);
    }

    std::unique_ptr<Data> Value(int32_t depth)
    {
        // Choices 9 and 10 make containers and drop out from depth 6 on, which ends the recursion.
        // Above that, a container has 3 children on average, each a container in 2 of 11 cases, so
        // trees stay small.
        switch (Pick(0, depth < 6 ? 10 : 8))
        {
        // An absent child, as opposed to the next case, which is a node that exists but was given
        // no value.
        case 0:
            return nullptr;
        case 1:
            return std::make_unique<Data>();
        case 2:
            return std::make_unique<Data>(Pick(0, 1) == 1);
        case 3:
            // The cast keeps the low 32 bits, so negative numbers come up as well.
            return std::make_unique<Data>(static_cast<int32_t>(m_Random()));
        case 4:
            return std::make_unique<Data>(Long());
        case 5:
            // Setting the top bit makes the number at least 9223372036854775808, one above the
            // largest int64_t. A smaller one would read back as an int or a long.
            return std::make_unique<Data>(m_Random() | (uint64_t(1) << 63));
        case 6:
            return std::make_unique<Data>(Double());
        case 7:
        case 8:
            return std::make_unique<Data>(Text());
        default:
            return Container(depth);
        }
    }

    // Beyond the 32-bit range, so that it reads back as a long.
    int64_t Long()
    {
        // Shifting by at least 1 clears the sign bit, so the value is never negative and can be
        // negated without overflow. Shifts up to 30 vary the number of digits.
        const int64_t value = static_cast<int64_t>(m_Random() >> Pick(1, 30));
        // The rare value that still fits 32 bits is replaced by 1099511627776.
        return value > std::numeric_limits<int32_t>::max() ? (Pick(0, 1) ? value : -value) : INT64_C(1) << 40;
    }

    // A double of at most 15 significant digits, which its text holds exactly.
    double Double()
    {
        const int64_t mantissa =
            static_cast<int64_t>(m_Random() % 1'000'000'000'000'000) - 500'000'000'000'000;
        // The mantissa is at most 5e14 in size, so the largest result is about 5e304 and no
        // exponent drawn here can overflow a double.
        const std::string text = std::to_string(mantissa) + "e" + std::to_string(Pick(-320, 290));
        double value = 0;
        // Unlike strtod, std::from_chars ignores the locale, so the result does not depend on the
        // machine's settings.
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }

    std::string Text()
    {
        // Plain, quoted and control characters, UTF-8 sequences of two, three and four bytes, and
        // the three-byte form of the surrogate U+D800. No low surrogate is among them, so that one
        // cannot join a neighbour into a pair when it is read back.
        static const char* const PIECES[] = {"a",
                                             "Z",
                                             "0",
                                             " ",
                                             "\"",
                                             "\\",
                                             "/",
                                             "\n",
                                             "\t",
                                             "\x01",
                                             "\x7F",
                                             "'",
                                             "\xC3\xA9",
                                             "\xE2\x82\xAC",
                                             "\xF0\x9F\x98\x80",
                                             "\xED\xA0\x80",
                                             "{",
                                             "]",
                                             ":",
                                             ","};
        std::string text;
        const int32_t count = Pick(0, 8);
        for (int32_t i = 0; i < count; ++i)
            text += PIECES[Pick(0, std::size(PIECES) - 1)];
        return text;
    }

    std::mt19937_64 m_Random;
};

TEST(RoundTripTest, WriteReadWriteGivesTheSameText)
{
    for (uint64_t seed = 1; seed <= 300; ++seed)
    {
        TreeGenerator generator(seed);
        const std::unique_ptr<Data> tree = generator.Container(0);
        for (bool pretty : {false, true})
        {
            const std::string text = tree->ToJson(pretty, true);
            SCOPED_TRACE(text);
            const std::unique_ptr<Data> read = Data::FromJson(text);
            // Must stop the test here, since the next lines dereference the tree.
            ASSERT_NE(read, nullptr) << text;
            EXPECT_EQ(read->ToJson(pretty, true), text) << "seed " << seed;
            // Compares the trees as well, because a difference that both writings hide would not
            // show in the text.
            EXPECT_TRUE(read->Equals(tree.get())) << "seed " << seed << ": " << text;
        }
    }
}

// The writer's own output for the extreme numbers reads back as the same kinds.
TEST(RoundTripTest, ExtremeNumbersReadBack)
{
    // Each whole number stands at an edge where the kind changes: 9223372036854775807 is still a
    // long and the next number a ulong. The doubles have the 15 significant digits the writer
    // gives, and -0.0 must keep both its sign and its point.
    const char* json =
        "[-2147483648,2147483647,-9223372036854775808,9223372036854775807,9223372036854775808,"
        "18446744073709551615,1.79769313486231E+308,-1.79769313486231E+308,4.94065645841247E-324,"
        "-0.0]";
    const std::unique_ptr<Data> read = Data::FromJson(json);
    ASSERT_NE(read, nullptr);
    // One kind for each element of the text above, in the same order; the loop below indexes both
    // together.
    const EType kinds[] = {EType::Int,   EType::Int,    EType::Long,   EType::Long,   EType::ULong,
                           EType::ULong, EType::Double, EType::Double, EType::Double, EType::Double};
    const auto& elements = read->EnsureArray();
    for (size_t i = 0; i < std::size(kinds); ++i)
        EXPECT_EQ(elements[i]->JsonType(), kinds[i]) << i;
    EXPECT_EQ(elements[5]->AsULong(), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(read->ToJson(), json);
}

// A document holding non-finite numbers is written readable, so the rest of it is not lost.
TEST(RoundTripTest, DocumentWithNonFiniteNumbersReadsBack)
{
    // Must exist before the first ToJson, because the errors counted at the end are logged while
    // writing.
    TestSupport::CapturedLog log;
    Data document;
    document.Set("nan", std::make_unique<Data>(std::nan("")));
    document.Set("inf", std::make_unique<Data>(std::numeric_limits<double>::infinity()));
    document.Set("-inf", std::make_unique<Data>(-std::numeric_limits<double>::infinity()));
    document.Set("name", std::make_unique<Data>("kept"));
    for (bool pretty : {false, true})
    {
        const std::unique_ptr<Data> read = Data::FromJson(document.ToJson(pretty, true));
        ASSERT_NE(read, nullptr);
        // NaN comes back as 0 and the infinities as the largest finite values of 15 digits,
        // because the reader refuses NaN and Infinity as text.
        EXPECT_EQ(read->Find("nan")->AsDouble(), 0.0);
        EXPECT_EQ(read->Find("inf")->AsDouble(), 1.79769313486231e308);
        EXPECT_EQ(read->Find("-inf")->AsDouble(), -1.79769313486231e308);
        EXPECT_EQ(read->Find("name")->AsString(), "kept");
    }
    // Three non-finite numbers, each written once compact and once pretty.
    EXPECT_EQ(log.Count(Ostrel::Shared::LogType::Error, "Json Writer"), 6);
}

// The deepest text the mapper may write (a value at depth 100) reads back.
TEST(RoundTripTest, DeepestWritableNestingReadsBack)
{
    auto tree = std::make_unique<Data>(1);
    // Wraps the value from the inside out. The loop runs once more than the limit, so the 1 ends
    // up inside 101 arrays, the outermost at depth 0 and the innermost at depth 100.
    for (int32_t i = 0; i <= Reader::MAX_NESTING_DEPTH; ++i)
    {
        auto outer = std::make_unique<Data>();
        outer->EnsureArray().push_back(std::move(tree));
        tree = std::move(outer);
    }
    const std::string text = tree->ToJson(false, true);
    const std::unique_ptr<Data> read = Data::FromJson(text);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ToJson(false, true), text);
}

} // namespace
