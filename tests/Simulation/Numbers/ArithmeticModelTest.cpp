// The decimal and large-number sums and products, fast paths included, against the exact model
// of their definitions, over many operands of fixed seeds: bit for bit, scale and sign of zero
// included.
#include "ExactDecimalModel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace
{

using NumbersTest::UInt128;
using Ostrel::Decimal;

// Operands as the game meets them and the edges the arithmetic must get right.
class Operands
{
public:
    explicit Operands(uint64_t seed) : m_Random(seed) {}

    uint64_t Next(uint64_t bound) { return m_Random() % bound; }

    // Any coefficient width and scale, with tails that make the roundings tie or nearly tie.
    Decimal NextDecimal()
    {
        // Zero, one, the edges of 64 and 96 bits and a tenth of the largest coefficient.
        static const UInt128 Special[] = {0,
                                          1,
                                          5,
                                          999,
                                          1000,
                                          (UInt128(1) << 64) - 1,
                                          UInt128(1) << 64,
                                          (UInt128(1) << 96) - 1,
                                          ((UInt128(1) << 96) - 1) / 10};
        UInt128 c = 0;
        if (Next(8) == 0)
            c = Special[Next(std::size(Special))];
        else if (const uint64_t bits = Next(97); bits != 0)
            c = ((UInt128(m_Random()) << 64) | m_Random()) >> (128 - bits);
        if (Next(3) == 0)
        {
            // The lowest digits at exactly half, or one off it.
            static const uint64_t Units[] = {10, 100, 1000, 10000};
            const UInt128 unit = Units[Next(std::size(Units))];
            c = c - c % unit + unit / 2 + (Next(3) == 0 ? 1 : 0);
            c &= (UInt128(1) << 96) - 1;
        }
        return Decimal(uint32_t(c), uint32_t(c >> 32), uint32_t(c >> 64), Next(2) == 0, int32_t(Next(29)));
    }

    LargeNumber NextLarge()
    {
        switch (Next(9))
        {
        case 0:
        {
            // An amount made from a double.
            const double magnitude = std::pow(10.0, double(Next(60)) - 20.0 + double(Next(1000)) / 1000.0);
            return LargeNumber(Next(2) == 0 ? magnitude : -magnitude, int32_t(Next(6)));
        }
        case 1:
            // An amount times a frame time or rate, as the simulation forms them.
            return LargeNumber(1.0 + double(Next(999000)) / 1000.0, int32_t(Next(5))) *
                   LargeNumber(float(double(Next(1000000)) / 1e6));
        case 2:
        case 3:
            return LargeNumber(NextDecimal(), int32_t(Next(12)));
        case 4:
        {
            // Kept as stored, outside the normal form.
            Decimal m = NextDecimal();
            if (m.FloorLog10() >= 3)
                m = Decimal(int32_t(Next(999)));
            const std::array<int32_t, 4> words = m.GetBits();
            return LargeNumber::FromStoredWords(words, int32_t(Next(5)));
        }
        case 5:
        {
            static const LargeNumber Edges[] = {
                LargeNumber::ZERO,          -LargeNumber::ZERO,
                LargeNumber::ONE,           LargeNumber::INT_MAX_VALUE,
                LargeNumber::INT_MIN_VALUE, LargeNumber(999.9999999999999),
                LargeNumber(1.0, 10),       LargeNumber(Decimal(5), 2147483647)};
            return Edges[Next(std::size(Edges))];
        }
        default:
            // Results of earlier operations, as balances and counters are.
            return m_Results.empty() ? LargeNumber(7) : m_Results[Next(m_Results.size())];
        }
    }

    void Remember(const LargeNumber& result)
    {
        if (m_Results.size() < 512)
            m_Results.push_back(result);
        else
            m_Results[Next(m_Results.size())] = result;
    }

private:
    std::mt19937_64 m_Random;
    std::vector<LargeNumber> m_Results;
};

std::string Text(const Decimal& d)
{
    const std::array<int32_t, 4> bits = d.GetBits();
    return d.ToString() + " [flags " + std::to_string(uint32_t(bits[3])) + "]";
}

void ExpectSame(const NumbersTest::ExactLarge& expected, const LargeNumber& actual, const std::string& what)
{
    EXPECT_EQ(actual.Mantissa().GetBits(), expected.mantissa.GetBits())
        << what << ": " << Text(actual.Mantissa()) << " instead of " << Text(expected.mantissa);
    EXPECT_EQ(actual.Exponent(), expected.exponent) << what;
}

void ExpectSame(const std::optional<Decimal>& expected, const Decimal& a, char op, const Decimal& b)
{
    const std::string what = Text(a) + " " + op + " " + Text(b);
    if (!expected)
    {
        EXPECT_THROW(op == '+'   ? a + b
                     : op == '-' ? a - b
                                 : a * b,
                     Ostrel::Shared::OverflowException)
            << what;
        return;
    }
    const Decimal actual = op == '+' ? a + b : op == '-' ? a - b : a * b;
    EXPECT_EQ(actual.GetBits(), expected->GetBits())
        << what << ": " << Text(actual) << " instead of " << Text(*expected);
}

TEST(ArithmeticModelTest, DecimalSumsAndProductsMatchTheDefinition)
{
    Operands operands(0x5EED0001);
    for (int32_t i = 0; i < 20000 && !testing::Test::HasFailure(); ++i)
    {
        const Decimal a = operands.NextDecimal();
        // Often a second operand like the first: the same scale, or a short one.
        Decimal b = operands.NextDecimal();
        if (operands.Next(4) == 0)
            b = Decimal(uint32_t(operands.Next(2000)), 0u, 0u, operands.Next(2) == 0, a.Scale());
        ExpectSame(NumbersTest::Sum(a, b, false), a, '+', b);
        ExpectSame(NumbersTest::Sum(a, b, true), a, '-', b);
        ExpectSame(NumbersTest::Product(a, b), a, '*', b);
    }
}

TEST(ArithmeticModelTest, LargeNumberSumsAndProductsMatchTheDefinition)
{
    Operands operands(0x5EED0002);
    for (int32_t i = 0; i < 20000 && !testing::Test::HasFailure(); ++i)
    {
        const LargeNumber a = operands.NextLarge();
        LargeNumber b = operands.NextLarge();
        // Mostly nearby exponents, where the alignment keeps digits of both.
        if (operands.Next(3) != 0)
            b = LargeNumber(b.Mantissa(),
                            int32_t(std::max<int64_t>(0, int64_t(a.Exponent()) - 2 + operands.Next(5))));
        const std::string what = Text(a.Mantissa()) + " e" + std::to_string(a.Exponent()) + " and " +
                                 Text(b.Mantissa()) + " e" + std::to_string(b.Exponent());
        const LargeNumber sum = a + b, product = a * b;
        ExpectSame(NumbersTest::SumOf(a, b, false), sum, what + " (a + b)");
        ExpectSame(NumbersTest::SumOf(a, b, true), a - b, what + " (a - b)");
        ExpectSame(NumbersTest::SumOf(b, a, true), b - a, what + " (b - a)");
        ExpectSame(NumbersTest::ProductOf(a, b), product, what + " (a * b)");
        operands.Remember(operands.Next(2) == 0 ? sum : product);
    }
}

TEST(ArithmeticModelTest, AccumulatedBalancesMatchTheDefinition)
{
    // A balance fed by an income every frame and paid from now and then: full-precision sums of
    // results of earlier operations, at the same or neighbouring exponents.
    Operands operands(0x5EED0003);
    LargeNumber balance(1.0 + double(operands.Next(1000)), int32_t(operands.Next(4)));
    for (int32_t frame = 0; frame < 5000 && !testing::Test::HasFailure(); ++frame)
    {
        const LargeNumber rate(1.0 + double(operands.Next(999000)) / 1000.0, int32_t(operands.Next(4)));
        const LargeNumber frameTime(float(0.0166 + double(operands.Next(100)) / 1e5));
        const LargeNumber income = rate * frameTime;
        ExpectSame(NumbersTest::ProductOf(rate, frameTime), income, "income");
        const bool pay = operands.Next(10) == 0;
        const LargeNumber change = pay ? income * LargeNumber(3) : income;
        const NumbersTest::ExactLarge expected = NumbersTest::SumOf(balance, change, pay);
        balance = pay ? balance - change : balance + change;
        ExpectSame(expected, balance, "frame " + std::to_string(frame));
    }
}

} // namespace
