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

namespace
{

namespace Numeric = Ostrel::DecimalInternal;
using Numeric::Max96;
using Numeric::UInt128;
using Ostrel::DecimalAccess;

// The most digits the fused paths drop in one rounding (the small divisors).
constexpr int32_t MaxFusedDrop = int32_t(Numeric::SmallPowersOfTen.size()) - 1;
// The most steps of 1000 an addition aligns by; beyond, the smaller operand counts as zero.
constexpr int64_t MaxAlignSteps = 9;

// Brings x * 10^-scale into a decimal's range as the decimal arithmetic does (dropping digits,
// rounding to nearest, ties to even); false where that needs more than the small divisors or
// would overflow.
[[gnu::always_inline]] inline bool TryFit(UInt128& x, int32_t& scale)
{
    if (x <= Max96 && scale <= Decimal::MaxScale)
        return true;
    const int32_t drop = std::max(scale - Decimal::MaxScale, Numeric::DigitsToFit(x));
    if (drop > MaxFusedDrop || drop > scale)
        return false;
    x = Numeric::DivideRoundedSmall(x, drop);
    scale -= drop;
    return true;
}

// TryFit for a coefficient of at most 96 bits, which only a scale beyond 28 can make round.
[[gnu::always_inline]] inline bool TryFitScale(UInt128& x, int32_t& scale)
{
    const int32_t drop = scale - Decimal::MaxScale;
    if (drop <= 0)
        return true;
    if (drop > MaxFusedDrop)
        return false;
    x = Numeric::DivideRoundedSmall(x, drop);
    scale = Decimal::MaxScale;
    return true;
}

} // namespace

[[gnu::always_inline]] inline LargeNumber LargeNumber::Normalised(UInt128 coefficient, int32_t scale,
                                                                  bool negative, int64_t exponent)
{
    // Normalize for the mantissas at most one step of 1000 from the normal form (every sum and
    // product of normal values): one step up is three more decimals, one step down a product with
    // 1000 (exact, below 2^106), each fitted again. The others take the general path.
    const int32_t log10 = Numeric::FloorLog10Of(coefficient) - scale;
    UInt128 c = coefficient;
    int32_t s = scale;
    int64_t e = exponent;
    bool fast = coefficient != 0 && exponent >= 0;
    if (log10 >= 3)
    {
        s += 3;
        fast &= log10 < 6 && TryFitScale(c, s);
        ++e;
    }
    else if (log10 < 0 && exponent > 0)
    {
        c *= 1000;
        fast &= log10 >= -3 && TryFit(c, s);
        --e;
    }
    if (!fast || e > std::numeric_limits<int32_t>::max())
        return LargeNumber(DecimalAccess::Make(coefficient, scale, negative), exponent);
    return LargeNumber(DecimalAccess::Make(c, s, negative), int32_t(e), Unnormalised{});
}

LargeNumber LargeNumber::AddSub(const LargeNumber& a, const LargeNumber& b, bool subtract)
{
    // The operand at the smaller exponent is aligned to the other's: three more decimals per step,
    // rounded beyond the finest scale. The sum commutes, so the order of the two does not matter.
    const bool swap = a.m_Exponent < b.m_Exponent;
    const LargeNumber& high = swap ? b : a;
    const LargeNumber& low = swap ? a : b;
    const int64_t steps = int64_t(high.m_Exponent) - low.m_Exponent;
    if (steps > MaxAlignSteps)
        return AddSubGeneral(a, b, subtract);
    const Numeric::Parts highParts{DecimalAccess::Coefficient(high.m_Mantissa), high.m_Mantissa.Scale(),
                                   high.m_Mantissa.SignBit() != (swap && subtract)};
    Numeric::Parts lowParts{DecimalAccess::Coefficient(low.m_Mantissa),
                            low.m_Mantissa.Scale() + 3 * int32_t(steps),
                            low.m_Mantissa.SignBit() != (!swap && subtract)};
    Numeric::Parts sum;
    if (lowParts.scale <= Decimal::MaxScale && Numeric::TrySmallSum(highParts, lowParts, sum))
        return Normalised(sum.coefficient, sum.scale, sum.negative, high.m_Exponent);
    // A non-zero operand aligned to nothing is a plain zero in the general path.
    const UInt128 lowCoefficient = lowParts.coefficient;
    if (!TryFitScale(lowParts.coefficient, lowParts.scale) ||
        (lowParts.coefficient == 0 && lowCoefficient != 0) || !Numeric::TrySum(highParts, lowParts, sum) ||
        sum.coefficient == 0 || !TryFit(sum.coefficient, sum.scale))
        return AddSubGeneral(a, b, subtract);
    return Normalised(sum.coefficient, sum.scale, sum.negative, high.m_Exponent);
}

LargeNumber LargeNumber::Multiply(const LargeNumber& a, const LargeNumber& b)
{
    const UInt128 ca = DecimalAccess::Coefficient(a.m_Mantissa),
                  cb = DecimalAccess::Coefficient(b.m_Mantissa);
    const int64_t exponent = int64_t(a.m_Exponent) + b.m_Exponent;
    // Products of up to 128 bits are fitted here; a product too small for the finest scale
    // (a plain zero in the decimal arithmetic) and the wider ones go through the decimal product.
    if (Numeric::BitLength(ca) + Numeric::BitLength(cb) <= 128)
    {
        UInt128 product = ((ca | cb) >> 64) == 0 ? UInt128(uint64_t(ca)) * uint64_t(cb) : ca * cb;
        int32_t scale = a.m_Mantissa.Scale() + b.m_Mantissa.Scale();
        if (TryFit(product, scale) && product != 0)
            return Normalised(product, scale, a.m_Mantissa.SignBit() != b.m_Mantissa.SignBit(), exponent);
    }
    const Decimal product = a.m_Mantissa * b.m_Mantissa;
    return Normalised(DecimalAccess::Coefficient(product), product.Scale(), product.SignBit(), exponent);
}

LargeNumber LargeNumber::AddSubGeneral(const LargeNumber& a, const LargeNumber& b, bool subtract)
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
