#include "Simulation/Numbers/LargeNumber.h"

#include "Shared/Log.h"
#include "Simulation/Numbers/LargeNumberDisplay.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

using Ostrel::Decimal;
using Ostrel::Shared::Log;

namespace
{

int32_t SaturatedExponent(int64_t exponent)
{
    return int32_t(std::clamp<int64_t>(exponent, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

// The whole number of thousands steps from |x| to [1, 1000) for x != 0: floor(log10 |x| / 3),
// limited to -10 ... 9 (the decimal's range needs no more).
int32_t Log1000(const Decimal& x)
{
    const int32_t log10 = x.FloorLog10();
    const int32_t steps = log10 >= 0 ? log10 / 3 : -((2 - log10) / 3);
    return std::clamp(steps, -10, 9);
}

// x * 1000^-n for n >= 0: the operand of an addition aligned to the other's exponent. Ten or more
// steps lie beyond the decimal's resolution and give zero.
Decimal Div1000(const Decimal& x, int64_t n)
{
    if (n == 0)
        return x;
    return n <= 9 ? x * LargeNumber::DIV_TABLE[size_t(n)] : Decimal();
}

// m * 1000^n in double arithmetic; a power of 1000 beyond the double range (possible only for a
// subnormal m) is applied in two halves.
double ScaleByThousands(double m, int64_t n)
{
    if (n >= -100 && n <= 100)
        return m * std::pow(1000.0, double(n));
    const int64_t half = n / 2;
    return m * std::pow(1000.0, double(half)) * std::pow(1000.0, double(n - half));
}

} // namespace

LargeNumber::LargeNumber(Decimal mantissa, int64_t exponent) : m_Mantissa(mantissa)
{
    Normalize(m_Mantissa, exponent);
    m_Exponent = SaturatedExponent(exponent);
}

LargeNumber::LargeNumber(double mantissa, int32_t exponent)
{
    int64_t e = exponent;
    Normalize(mantissa, e);
    m_Mantissa = Decimal::FromDouble(mantissa);
    // The rounding to 15 digits can carry a mantissa just below 1000 up to 1000, and the double
    // logarithm can leave it one step off: one more step keeps the normal form.
    if (m_Mantissa.FloorLog10() >= 3)
    {
        m_Mantissa = Decimal::FromDouble(mantissa / 1000.0);
        ++e;
    }
    else if (e > 0 && m_Mantissa.FloorLog10() < 0)
    {
        m_Mantissa = Decimal::FromDouble(mantissa * 1000.0);
        --e;
    }
    m_Exponent = SaturatedExponent(e);
}

void LargeNumber::Normalize(Decimal& mantissa, int64_t& exponent)
{
    if (mantissa.IsZero())
    {
        exponent = 0;
        return;
    }
    int64_t k = Log1000(mantissa);
    const int64_t shifted = exponent + k;
    if (shifted < 0)
    {
        k = -exponent;
        exponent = 0;
    }
    else
        exponent = shifted;
    if (k < 0)
    {
        if (k < -9)
        {
            mantissa *= MUL_TABLE[5];
            k = -5;
        }
        mantissa *= MUL_TABLE[size_t(-k)];
    }
    else if (k > 0)
    {
        if (k > 9)
        {
            mantissa *= DIV_TABLE[5];
            k = 5;
        }
        mantissa *= DIV_TABLE[size_t(k)];
    }
}

void LargeNumber::Normalize(double& mantissa, int64_t& exponent)
{
    if (std::isnan(mantissa) || std::isinf(mantissa))
    {
        Log::ErrorAlways(std::isnan(mantissa) ? "LargeNumber: replacing incomming 'NaN' by zero!"
                                              : "LargeNumber: replacing incomming 'Inf' by zero!");
        mantissa = 0;
    }
    if (mantissa == 0)
    {
        exponent = 0;
        return;
    }
    int64_t k = int64_t(std::floor(std::log(std::fabs(mantissa)) / std::log(1000.0)));
    const int64_t shifted = exponent + k;
    if (shifted < 0)
    {
        k = -exponent;
        exponent = 0;
    }
    else
        exponent = shifted;
    if (k != 0)
        mantissa = ScaleByThousands(mantissa, -k);
}

LargeNumber LargeNumber::AddSub(const LargeNumber& a, const LargeNumber& b, bool subtract)
{
    if (a.m_Exponent <= b.m_Exponent)
    {
        const Decimal aligned = Div1000(a.m_Mantissa, int64_t(b.m_Exponent) - a.m_Exponent);
        return LargeNumber(subtract ? aligned - b.m_Mantissa : aligned + b.m_Mantissa, int64_t(b.m_Exponent));
    }
    const Decimal aligned = Div1000(b.m_Mantissa, int64_t(a.m_Exponent) - b.m_Exponent);
    return LargeNumber(subtract ? a.m_Mantissa - aligned : a.m_Mantissa + aligned, int64_t(a.m_Exponent));
}

LargeNumber operator/(const LargeNumber& a, const LargeNumber& b)
{
    if (b.IsZero())
    {
        Log::ErrorAlways("LargeNumber: division by zero!");
        return LargeNumber::ZERO;
    }
    const int64_t exponent = int64_t(a.m_Exponent) - b.m_Exponent;
    try
    {
        return LargeNumber(a.m_Mantissa / b.m_Mantissa, exponent);
    }
    catch (const Ostrel::Shared::OverflowException&)
    {
        // A divisor mantissa far below 1 (at exponent 0) can make the plain quotient leave the
        // decimal's range: move the divisor's thousands into the exponent first.
        Decimal divisor = b.m_Mantissa;
        int64_t shift = 0;
        for (; divisor.FloorLog10() < 0; ++shift)
            divisor *= LargeNumber::MUL_TABLE[1];
        return LargeNumber(a.m_Mantissa / divisor, exponent + shift);
    }
}

bool LargeNumber::Less(const LargeNumber& a, const LargeNumber& b, bool orEqual)
{
    const bool negA = a.IsNeg(), negB = b.IsNeg();
    if (negA != negB)
        return negA;
    if (a.m_Exponent != b.m_Exponent)
        return negA ? a.m_Exponent > b.m_Exponent : a.m_Exponent < b.m_Exponent;
    return orEqual ? a.m_Mantissa <= b.m_Mantissa : a.m_Mantissa < b.m_Mantissa;
}

bool LargeNumber::IsZeroAsString() const
{
    return m_Exponent == 0 && m_Mantissa > Decimal::MinusOne() && m_Mantissa < Decimal::One();
}

int32_t LargeNumber::GetHashCode() const
{
    return int32_t((uint32_t(m_Mantissa.GetHashCode()) * 397u) ^ uint32_t(m_Exponent));
}

double LargeNumber::ToDouble() const
{
    return m_Mantissa.ToDouble() * std::pow(1000.0, double(m_Exponent));
}

int32_t LargeNumber::ToInteger() const
{
    // Inside the range the exponent is at most 3.
    if (*this < INT_MIN_VALUE || *this > INT_MAX_VALUE)
    {
        Log::ErrorAlways("LargeNumber: too small or huge for conversion to int!");
        return 0;
    }
    return (m_Mantissa * MUL_TABLE[size_t(m_Exponent)]).ToInt32();
}

std::string LargeNumber::ToString() const
{
    return LargeNumberDisplay::Text(*this);
}

std::string LargeNumber::ToString(bool asInteger) const
{
    return asInteger ? LargeNumberDisplay::Text(int64_t(ToInteger())) : ToString();
}

LargeNumber LargeNumber::FromStoredWords(std::span<const int32_t> words, int32_t exponent)
{
    Decimal mantissa;
    if (words.size() == DECIMAL_0_RAW.size() && !Decimal::TryFromBits(words, mantissa))
        Log::ErrorAlways("LargeNumber: invalid stored mantissa words, reading zero!");
    // What no arithmetic could handle or compare rightly is normalised: mantissas of 1000 or more,
    // negative exponents, zero at an exponent.
    if (mantissa.FloorLog10() >= 3 || exponent < 0 || mantissa.IsZero())
        return LargeNumber(mantissa, exponent);
    return LargeNumber(mantissa, exponent, Unnormalised{});
}

namespace
{

constexpr int32_t FirstTwoLetterExponent = 5;
// The table grows at most through "ZZ"; the codes of larger exponents are made on each request.
constexpr size_t UnitsTableLimit = FirstTwoLetterExponent + 26 * 26;

// Appends the character 'A' + offset as the 16-bit character code it is, in UTF-8 (past "Z" the
// first letter of a code runs on through the following characters).
void AppendCharacterCode(std::string& text, int32_t offset)
{
    uint32_t code = uint16_t('A' + offset);
    if (code >= 0xD800 && code <= 0xDFFF)
        code = 0xFFFD;
    if (code < 0x80)
        text.push_back(char(code));
    else if (code < 0x800)
    {
        text.push_back(char(0xC0 | (code >> 6)));
        text.push_back(char(0x80 | (code & 0x3F)));
    }
    else
    {
        text.push_back(char(0xE0 | (code >> 12)));
        text.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        text.push_back(char(0x80 | (code & 0x3F)));
    }
}

std::string TwoLetterUnits(int32_t exponent)
{
    std::string text;
    AppendCharacterCode(text, (exponent - FirstTwoLetterExponent) / 26);
    AppendCharacterCode(text, (exponent - FirstTwoLetterExponent) % 26);
    return text;
}

// The unit suffixes by exponent: 31 at start, grown on demand; only grows (a deque keeps its
// entries in place while it grows).
std::deque<std::string>& Units()
{
    static std::deque<std::string> units = []
    {
        std::deque<std::string> table = {"", "K", "M", "B", "T"};
        for (int32_t e = FirstTwoLetterExponent; e < 31; ++e)
            table.push_back(TwoLetterUnits(e));
        return table;
    }();
    return units;
}

} // namespace

std::string LargeNumber::GetUnits(int32_t exponent)
{
    if (exponent < 0)
        return std::string();
    std::deque<std::string>& units = Units();
    if (size_t(exponent) >= units.size())
    {
        if (size_t(exponent) >= UnitsTableLimit)
            return TwoLetterUnits(exponent);
        const size_t size = std::min(size_t((exponent + 25) / 26) * 26 + 5, UnitsTableLimit);
        while (units.size() < size)
            units.push_back(TwoLetterUnits(int32_t(units.size())));
    }
    return units[size_t(exponent)];
}
