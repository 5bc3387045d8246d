#pragma once

#include "Shared/Decimal.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

// An amount that can grow without bound: a decimal mantissa times 1000 to a non-negative integer
// exponent. Coin and coal balances, gems, cargo, rates, costs and rewards are all of this type.
//
// Normal form, kept by every constructor and operator: the exponent is at least 0; above 0 the
// mantissa's magnitude lies in [1, 1000); at exponent 0 it lies below 1000 (fractions stay there);
// zero has exponent 0. Values read from stored words keep their mantissa and exponent; any
// operation on them gives normal results.
//
// Operations work on the value only and allocate nothing (only the growth of the unit table and
// the error messages do). Failures never raise: NaN and infinite doubles, division by zero and an
// out-of-range ToInteger give zero and one logged error line.
//
// The display text (ToString) comes from the screen layer's number formatter, reached through
// LargeNumberDisplay (see there).
class LargeNumber
{
public:
    using Decimal = Ostrel::Decimal;

    static const LargeNumber ZERO;
    static const LargeNumber ONE;
    // -2147483648 and 2147483647 as the double constructor builds them (mantissa -2.147483648 and
    // 2.147483647 at exponent 3). Named with a suffix because INT_MIN and INT_MAX are macros.
    static const LargeNumber INT_MIN_VALUE;
    static const LargeNumber INT_MAX_VALUE;
    // 1000^0 ... 1000^9.
    static const std::array<Decimal, 10> MUL_TABLE;
    // 1000^0 ... 1000^-9, then 10^-28.
    static const std::array<Decimal, 11> DIV_TABLE;
    // The stored words of zero.
    static constexpr std::array<int32_t, 4> DECIMAL_0_RAW = {0, 0, 0, 0};

    constexpr LargeNumber() = default;
    // Normalised through double arithmetic, then the mantissa rounded to 15 significant digits.
    LargeNumber(double mantissa, int32_t exponent);
    // Normalised in decimal arithmetic.
    LargeNumber(Decimal mantissa, int32_t exponent) : LargeNumber(mantissa, int64_t(exponent)) {}
    // The implicit conversions of plain numbers, all through the double constructor. There is no
    // conversion from 64-bit integers: convert those to double first.
    LargeNumber(int32_t value) : LargeNumber(double(value), 0) {}
    LargeNumber(float value) : LargeNumber(double(value), 0) {}
    LargeNumber(double value) : LargeNumber(value, 0) {}

    int32_t Exponent() const { return m_Exponent; }
    const Decimal& Mantissa() const { return m_Mantissa; }
    // The mantissa is below zero (the exponent is not looked at).
    bool IsNeg() const { return m_Mantissa.IsNegative(); }
    bool IsZero() const { return m_Mantissa.IsZero(); }
    // Shows as 0 when printed as a whole number: exponent 0 and -1 < mantissa < 1.
    bool IsZeroAsString() const;

    // Mantissa times 1000^exponent; infinity beyond the double range.
    double ToDouble() const;
    explicit operator double() const { return ToDouble(); }
    // The value truncated toward zero; outside the 32-bit range 0 with a logged error.
    int32_t ToInteger() const;
    // The formatter's text: with decimals, without trailing zeros ("1.23 K").
    std::string ToString() const;
    // asInteger: the grouped digits of ToInteger ("1,234"); otherwise as ToString().
    std::string ToString(bool asInteger) const;

    // The unit suffix of an exponent: "" "K" "M" "B" "T", then two letters "AA" ... "AZ" "BA" ...
    static std::string GetUnits(int32_t exponent);

    friend LargeNumber operator+(const LargeNumber& a, const LargeNumber& b) { return AddSub(a, b, false); }
    friend LargeNumber operator-(const LargeNumber& a, const LargeNumber& b) { return AddSub(a, b, true); }
    LargeNumber operator-() const { return LargeNumber(-m_Mantissa, m_Exponent); }
    friend LargeNumber operator*(const LargeNumber& a, const LargeNumber& b) { return Multiply(a, b); }
    // A zero divisor gives ZERO with a logged error.
    friend LargeNumber operator/(const LargeNumber& a, const LargeNumber& b);
    LargeNumber& operator+=(const LargeNumber& other) { return *this = *this + other; }
    LargeNumber& operator-=(const LargeNumber& other) { return *this = *this - other; }
    LargeNumber& operator*=(const LargeNumber& other) { return *this = *this * other; }
    LargeNumber& operator/=(const LargeNumber& other) { return *this = *this / other; }

    // Sign first (zero counts as not negative), then the exponent, then the mantissas.
    friend bool operator<(const LargeNumber& a, const LargeNumber& b) { return Less(a, b, false); }
    friend bool operator<=(const LargeNumber& a, const LargeNumber& b) { return Less(a, b, true); }
    friend bool operator>(const LargeNumber& a, const LargeNumber& b) { return Less(b, a, false); }
    friend bool operator>=(const LargeNumber& a, const LargeNumber& b) { return Less(b, a, true); }
    // Same exponent and equal mantissa values (1.5 equals 1.500).
    friend bool operator==(const LargeNumber& a, const LargeNumber& b)
    {
        return a.m_Exponent == b.m_Exponent && a.m_Mantissa == b.m_Mantissa;
    }
    bool Equals(const LargeNumber& other) const { return *this == other; }
    // -1, 0 or 1.
    int32_t CompareTo(const LargeNumber& other) const
    {
        return *this < other ? -1 : (*this == other ? 0 : 1);
    }
    // Equal values hash alike.
    int32_t GetHashCode() const;

    // The designer-asset form: the four stored words of the mantissa (the exponent is stored on
    // its own), and the value read back from them. Stored words of the wrong count read as zero;
    // invalid words read as zero with a logged error. The value is kept as stored, except that a
    // mantissa of 1000 or more, a negative exponent and a zero (at any exponent) are normalised.
    std::array<int32_t, 4> StoredWords() const { return m_Mantissa.GetBits(); }
    static LargeNumber FromStoredWords(std::span<const int32_t> words, int32_t exponent);

private:
    struct Unnormalised
    {
    };
    constexpr LargeNumber(Decimal mantissa, int32_t exponent, Unnormalised)
        : m_Exponent(exponent), m_Mantissa(mantissa)
    {
    }

    // Exponents are worked out in 64 bits and end saturated to the 32-bit range, so that no
    // exponent arithmetic can overflow.
    LargeNumber(Decimal mantissa, int64_t exponent);
    static void Normalize(Decimal& mantissa, int64_t& exponent);
    static void Normalize(double& mantissa, int64_t& exponent);
    // Sums and products of normal values take fused paths on the raw coefficients (64-bit
    // arithmetic where the amounts allow it, the small divisors where digits must be dropped); the
    // rest takes the general path, which follows the definition step by step. Both give the same
    // results, bit for bit.
    static LargeNumber AddSub(const LargeNumber& a, const LargeNumber& b, bool subtract);
    static LargeNumber AddSubGeneral(const LargeNumber& a, const LargeNumber& b, bool subtract);
    static LargeNumber Multiply(const LargeNumber& a, const LargeNumber& b);
    // The normal form of a fitted mantissa (+-coefficient * 10^-scale) at an exponent.
    static LargeNumber Normalised(Ostrel::DecimalInternal::UInt128 coefficient, int32_t scale, bool negative,
                                  int64_t exponent);
    static bool Less(const LargeNumber& a, const LargeNumber& b, bool orEqual);

    int32_t m_Exponent = 0;
    Decimal m_Mantissa;
};

inline constexpr LargeNumber LargeNumber::ZERO{};
inline constexpr LargeNumber LargeNumber::ONE{Ostrel::Decimal(int32_t(1)), 0, Unnormalised{}};
inline constexpr LargeNumber LargeNumber::INT_MIN_VALUE{Ostrel::Decimal(2147483648u, 0u, 0u, true, 9), 3,
                                                        Unnormalised{}};
inline constexpr LargeNumber LargeNumber::INT_MAX_VALUE{Ostrel::Decimal(2147483647u, 0u, 0u, false, 9), 3,
                                                        Unnormalised{}};
inline constexpr std::array<Ostrel::Decimal, 10> LargeNumber::MUL_TABLE = {
    Decimal::PowerOfTen(0),  Decimal::PowerOfTen(3),  Decimal::PowerOfTen(6),  Decimal::PowerOfTen(9),
    Decimal::PowerOfTen(12), Decimal::PowerOfTen(15), Decimal::PowerOfTen(18), Decimal::PowerOfTen(21),
    Decimal::PowerOfTen(24), Decimal::PowerOfTen(27)};
inline constexpr std::array<Ostrel::Decimal, 11> LargeNumber::DIV_TABLE = {
    Decimal::PowerOfTen(0),   Decimal::PowerOfTen(-3),  Decimal::PowerOfTen(-6),  Decimal::PowerOfTen(-9),
    Decimal::PowerOfTen(-12), Decimal::PowerOfTen(-15), Decimal::PowerOfTen(-18), Decimal::PowerOfTen(-21),
    Decimal::PowerOfTen(-24), Decimal::PowerOfTen(-27), Decimal::PowerOfTen(-28)};
