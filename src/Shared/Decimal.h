#pragma once

#include "Shared/Exceptions.h"

#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Ostrel
{

// The integer arithmetic behind Decimal, shared by its inline fast paths and its out-of-line code.
namespace DecimalInternal
{
using UInt128 = unsigned __int128;

// The largest coefficient: 2^96 - 1.
inline constexpr UInt128 Max96 = (UInt128(1) << 96) - 1;

constexpr std::array<UInt128, 39> MakePowersOfTen()
{
    std::array<UInt128, 39> powers{};
    powers[0] = 1;
    for (size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}
// 10^0 ... 10^38, all that fit into 128 bits.
inline constexpr std::array<UInt128, 39> Pow10 = MakePowersOfTen();

constexpr std::array<UInt128, 20> MakeBelow2To126Quotients()
{
    std::array<UInt128, 20> quotients{};
    for (size_t i = 0; i < quotients.size(); ++i)
        quotients[i] = ((UInt128(1) << 126) - 1) / Pow10[i];
    return quotients;
}
// The largest coefficient that stays below 2^126 when multiplied by 10^i (i <= 19, so that
// 10^i fits into 64 bits).
inline constexpr std::array<UInt128, 20> Below2To126Over = MakeBelow2To126Quotients();

// The number of significant bits of c (0 for zero).
constexpr int32_t BitLength(UInt128 c)
{
    const uint64_t hi = uint64_t(c >> 64);
    return hi != 0 ? 128 - std::countl_zero(hi) : 64 - std::countl_zero(uint64_t(c));
}

// floor(log10(c)) for c > 0: the bit length gives it up to one.
constexpr int32_t FloorLog10Of(UInt128 c)
{
    const int32_t estimate = (BitLength(c) * 1233) >> 12;
    return c < Pow10[size_t(estimate)] ? estimate - 1 : estimate;
}

// floor(2^(128 + shift) / divisor) by binary long division (compile time only).
constexpr UInt128 ReciprocalOf(UInt128 divisor, int32_t shift)
{
    UInt128 remainder = 0, quotient = 0;
    for (int32_t bit = 128 + shift; bit >= 0; --bit)
    {
        remainder = remainder * 2 + (bit == 128 + shift ? 1 : 0);
        if (remainder >= divisor)
        {
            remainder -= divisor;
            quotient |= UInt128(1) << bit;
        }
    }
    return quotient;
}

// 10^k (k = 0 ... 18) with inverse = floor(2^(128 + shift) / 10^k), shift = floor(log2(10^k)), and
// for k = 0 inverse = 2^128 - 1, shift = 0. For every x below 2^128, floor(x * inverse /
// 2^(128 + shift)) is then x / 10^k or one less (Granlund and Montgomery, "Division by invariant
// integers using multiplication"), and twice the remainder stays below 2^64.
struct SmallPowerOfTen
{
    uint64_t divisor = 1;
    int32_t shift = 0;
    UInt128 inverse = ~UInt128(0);
};

constexpr std::array<SmallPowerOfTen, 19> MakeSmallPowersOfTen()
{
    std::array<SmallPowerOfTen, 19> table{};
    for (size_t k = 1; k < table.size(); ++k)
    {
        table[k].divisor = uint64_t(Pow10[k]);
        table[k].shift = BitLength(Pow10[k]) - 1;
        table[k].inverse = ReciprocalOf(Pow10[k], table[k].shift);
    }
    return table;
}
inline constexpr std::array<SmallPowerOfTen, 19> SmallPowersOfTen = MakeSmallPowersOfTen();

// x / 10^k rounded to nearest, ties to even, for 0 <= k <= 18: multiplications instead of a
// division, one correction step, no branches.
inline UInt128 DivideRoundedSmall(UInt128 x, int32_t k)
{
    const SmallPowerOfTen& p = SmallPowersOfTen[size_t(k)];
    const uint64_t x0 = uint64_t(x), x1 = uint64_t(x >> 64);
    const uint64_t m0 = uint64_t(p.inverse), m1 = uint64_t(p.inverse >> 64);
    const UInt128 p01 = UInt128(x0) * m1, p10 = UInt128(x1) * m0;
    const UInt128 middle = ((UInt128(x0) * m0) >> 64) + uint64_t(p01) + uint64_t(p10);
    const UInt128 high = UInt128(x1) * m1 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
    UInt128 q = high >> p.shift;
    // The remainder is below twice the divisor: its low 64 bits are all of it.
    uint64_t remainder = x0 - uint64_t(q) * p.divisor;
    const bool under = remainder >= p.divisor;
    q += under;
    remainder -= under ? p.divisor : 0;
    const uint64_t twice = remainder * 2;
    return q + ((twice > p.divisor) | ((twice == p.divisor) & (uint64_t(q) & 1)));
}

// The digits x must lose so that it rounds to a 96-bit coefficient are the first d with
// x < RoundingLimit[d]: 2^96 for d = 0, (2^96 - 1) * 10^d + 10^d / 2 above; from 10 digits on
// every 128-bit value fits.
constexpr std::array<UInt128, 10> MakeRoundingLimits()
{
    std::array<UInt128, 10> limits{};
    limits[0] = Max96 + 1;
    for (size_t d = 1; d < limits.size(); ++d)
        limits[d] = Max96 * Pow10[d] + Pow10[d] / 2;
    return limits;
}
inline constexpr std::array<UInt128, 10> RoundingLimit = MakeRoundingLimits();

// By bit length L: the first d whose limit lies above 2^(L-1). A value of L bits needs d or d + 1
// digits dropped (the limits grow tenfold per digit, values of one bit length only twofold).
constexpr std::array<int8_t, 129> MakeFirstDrops()
{
    std::array<int8_t, 129> drops{};
    for (size_t bits = 1; bits < drops.size(); ++bits)
    {
        size_t d = 0;
        while (d < RoundingLimit.size() && (UInt128(1) << (bits - 1)) >= RoundingLimit[d])
            ++d;
        drops[bits] = int8_t(d);
    }
    return drops;
}
inline constexpr std::array<int8_t, 129> FirstDrop = MakeFirstDrops();

// The number of digits x must lose to round to a 96-bit coefficient (0 ... 10).
inline int32_t DigitsToFit(UInt128 x)
{
    const int32_t d = FirstDrop[size_t(BitLength(x))];
    return d < int32_t(RoundingLimit.size()) && x >= RoundingLimit[size_t(d)] ? d + 1 : d;
}

// A decimal taken apart: value = (-1 if negative) * coefficient * 10^-scale.
struct Parts
{
    UInt128 coefficient = 0;
    int32_t scale = 0;
    bool negative = false;
};

// x * 10^digits for 0 < digits, where that stays below 2^126; false otherwise.
inline bool TryScaleUp(UInt128& x, int32_t digits)
{
    if (digits >= int32_t(Below2To126Over.size()) || x > Below2To126Over[size_t(digits)])
        return false;
    x *= uint64_t(Pow10[size_t(digits)]);
    return true;
}

// a + b, exact, at the larger of the two scales, where the coefficient brought to that scale stays
// below 2^126 (so that the sum stays below 2^127); false otherwise. A zero difference has no sign.
inline bool TrySum(const Parts& a, const Parts& b, Parts& sum)
{
    UInt128 xa = a.coefficient, xb = b.coefficient;
    if (a.scale < b.scale ? !TryScaleUp(xa, b.scale - a.scale)
                          : b.scale < a.scale && !TryScaleUp(xb, a.scale - b.scale))
        return false;
    sum.scale = a.scale > b.scale ? a.scale : b.scale;
    if (a.negative == b.negative)
    {
        sum.coefficient = xa + xb;
        sum.negative = a.negative;
    }
    else
    {
        sum.coefficient = xa > xb ? xa - xb : xb - xa;
        sum.negative = xa > xb ? a.negative : (xa < xb && b.negative);
    }
    return true;
}

// TrySum in 64-bit arithmetic, for coefficients below 2^64 whose sum at the larger scale stays
// below 2^64 and is not zero (amounts made from doubles and most of their sums); false otherwise.
inline bool TrySmallSum(const Parts& a, const Parts& b, Parts& sum)
{
    const bool aCoarser = a.scale < b.scale;
    const int32_t digits = aCoarser ? b.scale - a.scale : a.scale - b.scale;
    if (((a.coefficient | b.coefficient) >> 64) != 0 || digits > 19)
        return false;
    const Parts& coarse = aCoarser ? a : b;
    const uint64_t fine = uint64_t(aCoarser ? b.coefficient : a.coefficient);
    const bool fineNegative = aCoarser ? b.negative : a.negative;
    uint64_t scaled = 0, total = 0;
    bool overflow =
        __builtin_mul_overflow(uint64_t(coarse.coefficient), uint64_t(Pow10[size_t(digits)]), &scaled);
    if (coarse.negative == fineNegative)
    {
        overflow |= __builtin_add_overflow(scaled, fine, &total);
        sum.negative = fineNegative;
    }
    else
    {
        total = scaled > fine ? scaled - fine : fine - scaled;
        sum.negative = scaled > fine ? coarse.negative : fineNegative;
    }
    sum.coefficient = total;
    sum.scale = coarse.scale + digits;
    return !overflow && total != 0;
}
} // namespace DecimalInternal

namespace Shared
{
// Raised by a decimal division or remainder with a zero divisor.
class DivideByZeroException : public SystemException
{
public:
    DivideByZeroException() : SystemException("Attempted to divide by zero.") {}
};
} // namespace Shared

// A decimal floating-point number: a sign, an unsigned 96-bit integer coefficient and a scale of
// 0 to 28, with value = +-coefficient * 10^-scale.
//
// Sums, differences and products are exact whenever the exact result fits into 96 bits at a scale
// of at most 28, and are otherwise rounded to the nearest representable value (ties to even). The
// scale of a sum or difference is the larger of the two scales, that of a product the sum of the
// two (lowered by rounding where needed); a quotient keeps the scale difference when it is exact
// and otherwise takes as many digits as fit. Equality and order compare values: 1.5 == 1.500.
// Results beyond +-79228162514264337593543950335 raise Shared::OverflowException, a zero divisor
// Shared::DivideByZeroException.
//
// The value is a trivially copyable 16-byte value; no operation allocates except ToString.
class Decimal
{
public:
    static constexpr int32_t MaxScale = 28;

    // Number styles accepted by Parse and TryParse (the culture-independent format: "." as the
    // decimal point, "," as the group separator, "-" and "+" as signs, "e" or "E" for exponents).
    enum class Styles : uint32_t
    {
        None = 0,
        AllowLeadingWhite = 1,
        AllowTrailingWhite = 2,
        AllowLeadingSign = 4,
        AllowTrailingSign = 8,
        AllowParentheses = 16,
        AllowDecimalPoint = 32,
        AllowThousands = 64,
        AllowExponent = 128,
        // White space and a leading sign.
        Integer = 7,
        // White space, leading or trailing sign, decimal point and group separators.
        Number = 111,
        // White space, leading sign, decimal point and an exponent.
        Float = 167,
        // Number plus an exponent.
        NumberWithExponent = 239,
    };

    constexpr Decimal() noexcept = default;
    constexpr Decimal(int32_t value) noexcept
        : m_Flags(value < 0 ? SignMask : 0u),
          m_Lo(value < 0 ? 0ull - uint64_t(int64_t(value)) : uint64_t(value))
    {
    }
    constexpr Decimal(uint32_t value) noexcept : m_Lo(value) {}
    constexpr Decimal(int64_t value) noexcept
        : m_Flags(value < 0 ? SignMask : 0u), m_Lo(value < 0 ? 0ull - uint64_t(value) : uint64_t(value))
    {
    }
    constexpr Decimal(uint64_t value) noexcept : m_Lo(value) {}

    // The coefficient from its three 32-bit words (low, middle, high), a sign and a scale of 0 to
    // 28; another scale raises Shared::ArgumentOutOfRangeException.
    constexpr Decimal(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int32_t scale)
        : m_Flags((uint32_t(scale) << ScaleShift) | (negative ? SignMask : 0u)), m_Hi(hi),
          m_Lo(uint64_t(lo) | (uint64_t(mid) << 32))
    {
        if (scale < 0 || scale > MaxScale)
            throw Shared::ArgumentOutOfRangeException(
                "Decimal's scale value must be between 0 and 28, inclusive.");
    }

    // 10^exponent for exponent -28 ... 28: 10^n as an integer (scale 0), 10^-n as 1 at scale n.
    static constexpr Decimal PowerOfTen(int32_t exponent)
    {
        if (exponent < -MaxScale || exponent > MaxScale)
            throw Shared::ArgumentOutOfRangeException("The power of ten is outside -28 ... 28.");
        if (exponent <= 0)
            return Decimal(1u, 0u, 0u, false, -exponent);
        unsigned __int128 power = 1;
        for (int32_t i = 0; i < exponent; ++i)
            power *= 10;
        return Decimal(uint32_t(power), uint32_t(power >> 32), uint32_t(power >> 64), false, 0);
    }

    // The double rounded to 15 significant digits (trailing zeros dropped); magnitudes below
    // 1e-28 give zero. NaN, infinities and magnitudes beyond the decimal range raise
    // Shared::OverflowException.
    static Decimal FromDouble(double value);

    // The four stored words: low, middle and high 32 bits of the coefficient, then the flags word
    // with the sign in bit 31 and the scale in bits 16 to 23, all other bits zero.
    std::array<int32_t, 4> GetBits() const noexcept;
    // The value of four stored words; anything but four words with a valid flags word raises
    // Shared::ArgumentException.
    static Decimal FromBits(std::span<const int32_t> bits);
    // As FromBits, without raising: false (and result untouched) for invalid words.
    static bool TryFromBits(std::span<const int32_t> bits, Decimal& result) noexcept;

    // Conversions truncating toward zero; out-of-range values raise Shared::OverflowException.
    int32_t ToInt32() const;
    int64_t ToInt64() const;
    uint64_t ToUInt64() const;
    // The nearest double to the coefficient divided by 10^scale.
    double ToDouble() const noexcept;

    // The culture-independent text: "-" before negative values, the integer digits and, when the
    // scale is above 0, "." with exactly scale digits, trailing zeros kept ("1.500"). Never an
    // exponent; zero never gets a sign.
    std::string ToString() const;

    // Reads a number in the culture-independent format with the given styles. Digits beyond the
    // 96-bit coefficient are rounded (ties to even). Malformed text raises Shared::FormatException,
    // a value beyond the decimal range Shared::OverflowException.
    static Decimal Parse(std::string_view text, Styles styles = Styles::Number);
    // As Parse, without raising: false (and result zero) for malformed or out-of-range text.
    static bool TryParse(std::string_view text, Decimal& result, Styles styles = Styles::Number) noexcept;

    int32_t Scale() const noexcept { return int32_t((m_Flags >> ScaleShift) & 0xFFu); }
    // The sign bit; a zero may carry it (negative zero), which compares equal to zero.
    bool SignBit() const noexcept { return (m_Flags & SignMask) != 0; }
    bool IsZero() const noexcept { return m_Lo == 0 && m_Hi == 0; }
    // Whether the value is below zero (a negative zero is not).
    bool IsNegative() const noexcept { return SignBit() && !IsZero(); }
    // -1, 0 or 1.
    int32_t Sign() const noexcept { return IsZero() ? 0 : (SignBit() ? -1 : 1); }
    // floor(log10(|value|)): the power of ten of the leading digit (0 for 1 ... 9.99, -1 for
    // 0.1 ... 0.999, 3 for 1000 ...); 0 for zero.
    int32_t FloorLog10() const noexcept
    {
        return IsZero() ? 0 : DecimalInternal::FloorLog10Of(Coefficient()) - Scale();
    }
    // A hash in which equal values (of any scale) hash alike.
    int32_t GetHashCode() const noexcept;

    static constexpr Decimal Zero() noexcept { return Decimal(); }
    static constexpr Decimal One() noexcept { return Decimal(int32_t(1)); }
    static constexpr Decimal MinusOne() noexcept { return Decimal(int32_t(-1)); }
    static Decimal MaxValue() noexcept;
    static Decimal MinValue() noexcept;

    Decimal operator-() const noexcept
    {
        Decimal result = *this;
        result.m_Flags ^= SignMask;
        return result;
    }
    friend Decimal operator+(const Decimal& a, const Decimal& b) { return Add(a, b, false); }
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return Add(a, b, true); }
    friend Decimal operator*(const Decimal& a, const Decimal& b)
    {
        const UInt128 ca = a.Coefficient(), cb = b.Coefficient();
        // Products that fit into 128 bits (the common case: one factor is small) skip the wide path.
        if (DecimalInternal::BitLength(ca) + DecimalInternal::BitLength(cb) <= 128)
            return Fit(ca * cb, a.Scale() + b.Scale(), a.SignBit() != b.SignBit());
        return MultiplyWide(a, b);
    }
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    // -1, 0 or 1 by value.
    static int32_t Compare(const Decimal& a, const Decimal& b) noexcept;
    friend bool operator==(const Decimal& a, const Decimal& b) noexcept { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) noexcept
    {
        return Compare(a, b) <=> 0;
    }

private:
    static constexpr uint32_t SignMask = 0x80000000u;
    static constexpr uint32_t ScaleShift = 16;

    using UInt128 = DecimalInternal::UInt128;
    using Parts = DecimalInternal::Parts;

    UInt128 Coefficient() const noexcept { return (UInt128(m_Hi) << 64) | m_Lo; }
    Parts GetParts() const noexcept { return Parts{Coefficient(), Scale(), SignBit()}; }
    static Decimal Make(UInt128 coefficient, int32_t scale, bool negative) noexcept
    {
        Decimal d;
        d.m_Lo = uint64_t(coefficient);
        d.m_Hi = uint32_t(coefficient >> 64);
        d.m_Flags = (uint32_t(scale) << ScaleShift) | (negative ? SignMask : 0u);
        return d;
    }

    // The exact value +-x * 10^-scale brought into range: digits are dropped (rounding to
    // nearest, ties to even) until the coefficient fits into 96 bits and the scale is at most 28.
    static Decimal Fit(UInt128 x, int32_t scale, bool negative)
    {
        if (x <= DecimalInternal::Max96 && scale <= MaxScale) [[likely]]
            return Make(x, scale, negative);
        return Round(x, scale, negative);
    }
    // Fit for the values that need digits dropped; a non-zero value below the finest scale's
    // resolution gives a plain zero (scale 0, no sign).
    static Decimal Round(UInt128 x, int32_t scale, bool negative);

    static Decimal Add(const Decimal& a, const Decimal& b, bool subtract)
    {
        const Parts pa = a.GetParts(), pb{b.Coefficient(), b.Scale(), b.SignBit() != subtract};
        Parts sum;
        if (DecimalInternal::TrySmallSum(pa, pb, sum))
            return Make(sum.coefficient, sum.scale, sum.negative);
        if (DecimalInternal::TrySum(pa, pb, sum))
            return Fit(sum.coefficient, sum.scale, sum.negative);
        return AddGeneral(a, b, subtract);
    }
    // The general sum of a and b (or difference a - b), for scales far apart or huge coefficients.
    static Decimal AddGeneral(const Decimal& a, const Decimal& b, bool subtract);
    // The general product, for coefficients whose product needs more than 128 bits.
    static Decimal MultiplyWide(const Decimal& a, const Decimal& b);

    friend struct DecimalAccess;

    // Same layout as the stored form's order of meaning: flags, high word, low 64 bits.
    uint32_t m_Flags = 0;
    uint32_t m_Hi = 0;
    uint64_t m_Lo = 0;
};

// Raw access to a decimal's parts, for arithmetic built directly on them (the fused operations of
// the large numbers, the helpers of Decimal.cpp).
struct DecimalAccess
{
    using UInt128 = DecimalInternal::UInt128;

    static UInt128 Coefficient(const Decimal& d) noexcept { return d.Coefficient(); }
    static DecimalInternal::Parts GetParts(const Decimal& d) noexcept { return d.GetParts(); }
    // The decimal of a coefficient of at most 96 bits at a scale of 0 to 28 (not checked).
    static Decimal Make(UInt128 coefficient, int32_t scale, bool negative) noexcept
    {
        return Decimal::Make(coefficient, scale, negative);
    }
    // The decimal of +-x * 10^-scale, rounded where it does not fit (see Decimal::Fit).
    static Decimal Fit(UInt128 x, int32_t scale, bool negative) { return Decimal::Fit(x, scale, negative); }
};

// Reads a double from a number text of the same culture-independent format and styles as
// Decimal::Parse, rounded to the nearest double; magnitudes beyond the double range give
// infinity. False (and result 0) for malformed text.
bool TryParseDouble(std::string_view text, double& result, Decimal::Styles styles) noexcept;

constexpr Decimal::Styles operator|(Decimal::Styles a, Decimal::Styles b) noexcept
{
    return Decimal::Styles(uint32_t(a) | uint32_t(b));
}

} // namespace Ostrel
