#pragma once

#include "Shared/Exceptions.h"

#include <array>
#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Ostrel
{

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
    int32_t FloorLog10() const noexcept;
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
    friend Decimal operator*(const Decimal& a, const Decimal& b);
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

    static Decimal Add(const Decimal& a, const Decimal& b, bool subtract);

    friend struct DecimalAccess;

    // Same layout as the stored form's order of meaning: flags, high word, low 64 bits.
    uint32_t m_Flags = 0;
    uint32_t m_Hi = 0;
    uint64_t m_Lo = 0;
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
