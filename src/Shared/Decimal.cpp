#include "Shared/Decimal.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <utility>

namespace Ostrel
{

namespace
{

using u128 = unsigned __int128;
using DecimalInternal::BitLength;
using DecimalInternal::DivideRoundedSmall;
using DecimalInternal::FloorLog10Of;
using DecimalInternal::Max96;
using DecimalInternal::Pow10;
using DecimalInternal::ReciprocalOf;

constexpr std::array<u128, 29> MakeMax96Quotients()
{
    std::array<u128, 29> quotients{};
    for (size_t i = 0; i < quotients.size(); ++i)
        quotients[i] = Max96 / Pow10[i];
    return quotients;
}
// The largest coefficient that can be multiplied by 10^i and still fit into 96 bits.
constexpr std::array<u128, 29> Max96Over = MakeMax96Quotients();

constexpr std::array<double, 29> Pow10Double = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                                1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                                1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

const char* const OverflowText = "Value was either too large or too small for a Decimal.";
const char* const FormatText = "Input string was not in a correct format.";

// An unsigned integer of 192 bits in three 64-bit limbs, least significant first: wide enough for
// the exact product of two coefficients and for a coefficient scaled by 10^28.
struct U192
{
    uint64_t w[3] = {0, 0, 0};

    static constexpr U192 From(u128 x) { return U192{{uint64_t(x), uint64_t(x >> 64), 0}}; }
    constexpr u128 Low128() const { return (u128(w[1]) << 64) | w[0]; }
    constexpr bool IsZero() const { return (w[0] | w[1] | w[2]) == 0; }
};

// a * b for a, b below 2^128 where the product fits in 192 bits (both below 2^96 in practice).
U192 Multiply(u128 a, u128 b)
{
    const uint64_t a0 = uint64_t(a), a1 = uint64_t(a >> 64);
    const uint64_t b0 = uint64_t(b), b1 = uint64_t(b >> 64);
    const u128 p00 = u128(a0) * b0;
    const u128 p01 = u128(a0) * b1;
    const u128 p10 = u128(a1) * b0;
    const u128 p11 = u128(a1) * b1;
    U192 r;
    r.w[0] = uint64_t(p00);
    const u128 mid = (p00 >> 64) + uint64_t(p01) + uint64_t(p10);
    r.w[1] = uint64_t(mid);
    r.w[2] = uint64_t((mid >> 64) + (p01 >> 64) + (p10 >> 64) + p11);
    return r;
}

constexpr U192 AddWide(const U192& a, const U192& b)
{
    U192 r;
    u128 carry = 0;
    for (int i = 0; i < 3; ++i)
    {
        const u128 s = u128(a.w[i]) + b.w[i] + carry;
        r.w[i] = uint64_t(s);
        carry = s >> 64;
    }
    return r;
}

// a - b for a >= b.
U192 SubtractWide(const U192& a, const U192& b)
{
    U192 r;
    uint64_t borrow = 0;
    for (int i = 0; i < 3; ++i)
    {
        const uint64_t d = a.w[i] - b.w[i];
        const uint64_t next = (a.w[i] < b.w[i]) || (d < borrow) ? 1 : 0;
        r.w[i] = d - borrow;
        borrow = next;
    }
    return r;
}

constexpr int CompareWide(const U192& a, const U192& b)
{
    for (int i = 2; i >= 0; --i)
    {
        if (a.w[i] != b.w[i])
            return a.w[i] < b.w[i] ? -1 : 1;
    }
    return 0;
}

// x / 10^d for 1 <= d <= 29 by multiplication: inverse = floor(2^(128 + shift) / 10^d) with
// shift = floor(log2(10^d)), so that the inverse has its top bit set. For quotients below 2^127
// floor(x * inverse / 2^(128 + shift)) is the quotient or one less (Granlund and Montgomery,
// "Division by invariant integers using multiplication"); one correction step makes it exact.
struct PowerOfTenReciprocal
{
    u128 divisor = 0;
    u128 inverse = 0;
    int32_t shift = 0;
};

// The most digits any rounding drops: a 192-bit value needs at most 29 (a product of two
// coefficients at scale 28 each needs 28 for the scale alone).
constexpr int32_t MaxDrop = 29;

constexpr std::array<PowerOfTenReciprocal, MaxDrop + 1> MakeReciprocals()
{
    std::array<PowerOfTenReciprocal, MaxDrop + 1> table{};
    for (size_t d = 1; d < table.size(); ++d)
    {
        table[d].divisor = Pow10[d];
        table[d].shift = BitLength(Pow10[d]) - 1;
        table[d].inverse = ReciprocalOf(Pow10[d], table[d].shift);
    }
    return table;
}
constexpr std::array<PowerOfTenReciprocal, MaxDrop + 1> Pow10Reciprocal = MakeReciprocals();

// floor(x * m / 2^128) for x = (x2:x1:x0) and a 128-bit m.
inline U192 MultiplyHigh(uint64_t x0, uint64_t x1, uint64_t x2, u128 m)
{
    const uint64_t m0 = uint64_t(m), m1 = uint64_t(m >> 64);
    const u128 p00 = u128(x0) * m0, p01 = u128(x0) * m1, p10 = u128(x1) * m0;
    const u128 p11 = u128(x1) * m1, p20 = u128(x2) * m0, p21 = u128(x2) * m1;
    u128 t = (p00 >> 64) + uint64_t(p01) + uint64_t(p10);
    t = (t >> 64) + (p01 >> 64) + (p10 >> 64) + uint64_t(p11) + uint64_t(p20);
    U192 r;
    r.w[0] = uint64_t(t);
    t = (t >> 64) + (p11 >> 64) + (p20 >> 64) + uint64_t(p21);
    r.w[1] = uint64_t(t);
    r.w[2] = uint64_t((t >> 64) + (p21 >> 64));
    return r;
}
inline U192 MultiplyHigh(u128 x, u128 m)
{
    return MultiplyHigh(uint64_t(x), uint64_t(x >> 64), 0, m);
}
inline U192 MultiplyHigh(const U192& x, u128 m)
{
    return MultiplyHigh(x.w[0], x.w[1], x.w[2], m);
}

inline u128 Low128(u128 x)
{
    return x;
}
inline u128 Low128(const U192& x)
{
    return x.Low128();
}
inline bool IsZero(u128 x)
{
    return x == 0;
}
inline bool IsZero(const U192& x)
{
    return x.IsZero();
}

// x / 10^d (1 <= d <= MaxDrop) rounded to nearest, ties to even, for quotients below 2^127.
template <class T>
u128 DivideRounded(const T& x, int32_t d)
{
    const PowerOfTenReciprocal& r = Pow10Reciprocal[size_t(d)];
    const U192 t = MultiplyHigh(x, r.inverse);
    const u128 high = (u128(t.w[2]) << 64) | t.w[1];
    u128 q = r.shift >= 64 ? high >> (r.shift - 64) : (high << (64 - r.shift)) | (t.w[0] >> r.shift);
    // The remainder is below twice the divisor, so its low 128 bits are all of it.
    u128 rem = Low128(x) - q * r.divisor;
    if (rem >= r.divisor)
    {
        ++q;
        rem -= r.divisor;
    }
    const u128 half = r.divisor >> 1;
    return rem > half || (rem == half && (q & 1) != 0) ? q + 1 : q;
}

// The wide counterpart of DecimalInternal::RoundingLimit: from 29 digits on any 192-bit value fits.
constexpr int32_t AlwaysFitsDrop = 29;

constexpr U192 RoundingLimitOf(int32_t d)
{
    U192 limit = U192::From(Max96);
    for (int32_t i = 0; i < d; ++i)
    {
        u128 carry = 0;
        for (int j = 0; j < 3; ++j)
        {
            const u128 t = u128(limit.w[j]) * 10 + carry;
            limit.w[j] = uint64_t(t);
            carry = t >> 64;
        }
    }
    return d == 0 ? U192::From(Max96 + 1) : AddWide(limit, U192::From(Pow10[size_t(d)] / 2));
}

constexpr std::array<U192, AlwaysFitsDrop> MakeWideRoundingLimits()
{
    std::array<U192, AlwaysFitsDrop> limits{};
    for (int32_t d = 0; d < AlwaysFitsDrop; ++d)
        limits[size_t(d)] = RoundingLimitOf(d);
    return limits;
}
constexpr std::array<U192, AlwaysFitsDrop> WideRoundingLimit = MakeWideRoundingLimits();

// As DecimalInternal::FirstDrop, by bit lengths up to 192.
constexpr std::array<int8_t, 193> MakeWideFirstDrops()
{
    std::array<int8_t, 193> drops{};
    for (int32_t bits = 1; bits <= 192; ++bits)
    {
        U192 low;
        low.w[(bits - 1) / 64] = uint64_t(1) << ((bits - 1) % 64);
        int32_t d = 0;
        while (d < AlwaysFitsDrop && CompareWide(low, WideRoundingLimit[size_t(d)]) >= 0)
            ++d;
        drops[size_t(bits)] = int8_t(d);
    }
    return drops;
}
constexpr std::array<int8_t, 193> WideFirstDrop = MakeWideFirstDrops();

int32_t BitLength(const U192& x)
{
    return x.w[2] != 0 ? 128 + 64 - std::countl_zero(x.w[2]) : BitLength(x.Low128());
}

int32_t DigitsToDrop(u128 x)
{
    return DecimalInternal::DigitsToFit(x);
}

int32_t DigitsToDrop(const U192& x)
{
    const int32_t d = WideFirstDrop[size_t(BitLength(x))];
    return d < AlwaysFitsDrop && CompareWide(x, WideRoundingLimit[size_t(d)]) >= 0 ? d + 1 : d;
}

// x / 10^d rounded (ties to even): the small divisors without a wide product.
u128 DivideRoundedBy(u128 x, int32_t d)
{
    return d < int32_t(DecimalInternal::SmallPowersOfTen.size()) ? DivideRoundedSmall(x, d)
                                                                 : DivideRounded(x, d);
}
u128 DivideRoundedBy(const U192& x, int32_t d)
{
    return DivideRounded(x, d);
}

// The exact value +-x * 10^-scale brought into range: the fewest digits are dropped (rounding to
// nearest, ties to even) that leave a 96-bit coefficient at a scale of at most 28. A non-zero value
// below the finest scale's resolution gives a plain zero (scale 0, no sign).
template <class T>
Decimal RoundToFit(const T& x, int32_t scale, bool negative)
{
    const int32_t drop = std::max(scale - Decimal::MaxScale, DigitsToDrop(x));
    if (drop == 0)
        return DecimalAccess::Make(Low128(x), scale, negative);
    if (drop > scale)
        throw Shared::OverflowException(OverflowText);
    const u128 q = DivideRoundedBy(x, drop);
    if (q == 0 && !IsZero(x))
        return Decimal();
    return DecimalAccess::Make(q, scale - drop, negative);
}

using A = DecimalAccess;

// The magnitudes of a and b compared by value.
int32_t CompareMagnitudes(const Decimal& a, const Decimal& b)
{
    u128 ca = A::Coefficient(a), cb = A::Coefficient(b);
    const int32_t sa = a.Scale(), sb = b.Scale();
    int32_t flip = 1;
    if (sa > sb)
    {
        std::swap(ca, cb);
        flip = -1;
    }
    // ca has the smaller scale: bring it to cb's scale where that still fits.
    const int32_t diff = sa > sb ? sa - sb : sb - sa;
    if (diff > 0)
    {
        if (ca > Max96Over[diff])
            return flip;
        ca *= Pow10[diff];
    }
    return ca == cb ? 0 : (ca < cb ? -flip : flip);
}

} // namespace

Decimal Decimal::MaxValue() noexcept
{
    return A::Make(Max96, 0, false);
}
Decimal Decimal::MinValue() noexcept
{
    return A::Make(Max96, 0, true);
}

std::array<int32_t, 4> Decimal::GetBits() const noexcept
{
    return {int32_t(uint32_t(m_Lo)), int32_t(uint32_t(m_Lo >> 32)), int32_t(m_Hi), int32_t(m_Flags)};
}

bool Decimal::TryFromBits(std::span<const int32_t> bits, Decimal& result) noexcept
{
    if (bits.size() != 4)
        return false;
    const uint32_t flags = uint32_t(bits[3]);
    if ((flags & ~(SignMask | (0xFFu << ScaleShift))) != 0 || ((flags >> ScaleShift) & 0xFFu) > MaxScale)
        return false;
    result.m_Lo = uint64_t(uint32_t(bits[0])) | (uint64_t(uint32_t(bits[1])) << 32);
    result.m_Hi = uint32_t(bits[2]);
    result.m_Flags = flags;
    return true;
}

Decimal Decimal::FromBits(std::span<const int32_t> bits)
{
    Decimal result;
    if (!TryFromBits(bits, result))
        throw Shared::ArgumentException("Decimal byte array constructor requires an array of length four "
                                        "containing valid decimal bytes.");
    return result;
}

Decimal Decimal::Round(u128 x, int32_t scale, bool negative)
{
    return RoundToFit(x, scale, negative);
}

Decimal Decimal::AddGeneral(const Decimal& a, const Decimal& b, bool subtract)
{
    const bool negA = a.SignBit();
    const bool negB = b.SignBit() != subtract;
    const int32_t sa = a.Scale(), sb = b.Scale();
    const int32_t scale = sa > sb ? sa : sb;
    // Both coefficients at the common scale, exactly.
    const U192 xa =
        sa == scale ? U192::From(A::Coefficient(a)) : Multiply(A::Coefficient(a), Pow10[scale - sa]);
    const U192 xb =
        sb == scale ? U192::From(A::Coefficient(b)) : Multiply(A::Coefficient(b), Pow10[scale - sb]);
    if (negA == negB)
        return RoundToFit(AddWide(xa, xb), scale, negA);
    const int order = CompareWide(xa, xb);
    if (order == 0)
        return A::Make(0, scale, false);
    return order > 0 ? RoundToFit(SubtractWide(xa, xb), scale, negA)
                     : RoundToFit(SubtractWide(xb, xa), scale, negB);
}

Decimal Decimal::MultiplyWide(const Decimal& a, const Decimal& b)
{
    return RoundToFit(Multiply(A::Coefficient(a), A::Coefficient(b)), a.Scale() + b.Scale(),
                      a.SignBit() != b.SignBit());
}

Decimal operator/(const Decimal& a, const Decimal& b)
{
    const u128 divisor = A::Coefficient(b);
    if (divisor == 0)
        throw Shared::DivideByZeroException();
    const bool negative = a.SignBit() != b.SignBit();
    int32_t scale = a.Scale() - b.Scale();
    u128 q = A::Coefficient(a) / divisor;
    u128 r = A::Coefficient(a) % divisor;
    // Take further digits while the quotient is inexact (or the scale negative) and they fit.
    while ((r != 0 || scale < 0) && scale < Decimal::MaxScale)
    {
        const u128 next = r * 10;
        const u128 digit = next / divisor;
        if (q > Max96Over[1] || q * 10 + digit > Max96)
            break;
        q = q * 10 + digit;
        r = next % divisor;
        ++scale;
    }
    if (scale < 0)
        throw Shared::OverflowException(OverflowText);
    // Round the last digit taken: compare the remainder with half the divisor.
    if (r != 0 && (r > divisor - r || (r == divisor - r && (q & 1) != 0)))
    {
        if (++q > Max96)
        {
            if (scale == 0)
                throw Shared::OverflowException(OverflowText);
            q = Max96 / 10 + 1;
            --scale;
        }
    }
    return A::Make(q, scale, negative);
}

int32_t Decimal::Compare(const Decimal& a, const Decimal& b) noexcept
{
    const int32_t signA = a.Sign(), signB = b.Sign();
    if (signA != signB)
        return signA < signB ? -1 : 1;
    if (signA == 0)
        return 0;
    const int32_t magnitude = CompareMagnitudes(a, b);
    return signA < 0 ? -magnitude : magnitude;
}

int32_t Decimal::GetHashCode() const noexcept
{
    if (IsZero())
        return 0;
    // The value at the finest scale is unique to the value, whatever the scale it is held at.
    const U192 x = Multiply(A::Coefficient(*this), Pow10[MaxScale - Scale()]);
    uint64_t h = x.w[0] ^ std::rotl(x.w[1], 21) ^ std::rotl(x.w[2], 42);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    const int32_t hash = int32_t(uint32_t(h));
    return SignBit() ? ~hash : hash;
}

namespace
{
// The magnitude truncated to an integer.
u128 TruncatedMagnitude(const Decimal& d)
{
    return A::Coefficient(d) / Pow10[d.Scale()];
}
} // namespace

int32_t Decimal::ToInt32() const
{
    const u128 m = TruncatedMagnitude(*this);
    if (m > (IsNegative() ? u128(1) << 31 : u128(INT32_MAX)))
        throw Shared::OverflowException("Value was either too large or too small for an Int32.");
    return IsNegative() ? int32_t(0u - uint32_t(m)) : int32_t(m);
}

int64_t Decimal::ToInt64() const
{
    const u128 m = TruncatedMagnitude(*this);
    if (m > (IsNegative() ? u128(1) << 63 : u128(INT64_MAX)))
        throw Shared::OverflowException("Value was either too large or too small for an Int64.");
    return IsNegative() ? int64_t(0ull - uint64_t(m)) : int64_t(m);
}

uint64_t Decimal::ToUInt64() const
{
    const u128 m = TruncatedMagnitude(*this);
    if (m > UINT64_MAX || (IsNegative() && m != 0))
        throw Shared::OverflowException("Value was either too large or too small for a UInt64.");
    return uint64_t(m);
}

double Decimal::ToDouble() const noexcept
{
    const double magnitude = double(A::Coefficient(*this)) / Pow10Double[Scale()];
    return SignBit() ? -magnitude : magnitude;
}

Decimal Decimal::FromDouble(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 7.9228162514264338e28)
        throw Shared::OverflowException(OverflowText);
    if (value == 0.0)
        return Decimal();
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    // Fifteen significant digits "d.dddddddddddddde+xx"; where they would need more than 28
    // decimals, the value rounded to 28 decimals instead.
    char text[64];
    auto end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 14).ptr;
    int32_t exponent = 0;
    std::from_chars(text + 18, end, exponent);
    if (text[17] == '-')
        exponent = -exponent;
    int32_t scale = 14 - exponent;
    uint64_t digits = 0;
    if (scale > MaxScale)
    {
        end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed, MaxScale).ptr;
        for (const char* p = text; p < end; ++p)
        {
            if (*p != '.')
                digits = digits * 10 + uint64_t(*p - '0');
        }
        scale = MaxScale;
    }
    else
    {
        digits = uint64_t(text[0] - '0');
        for (int i = 2; i < 16; ++i)
            digits = digits * 10 + uint64_t(text[i] - '0');
    }
    while (scale > 0 && digits % 10 == 0)
    {
        digits /= 10;
        --scale;
    }
    if (digits == 0)
        return Decimal();
    if (scale >= 0)
        return A::Make(digits, scale, negative);
    return RoundToFit(Multiply(digits, Pow10[-scale]), 0, negative);
}

std::string Decimal::ToString() const
{
    char digits[40];
    int32_t count = 0;
    u128 c = A::Coefficient(*this);
    do
    {
        digits[count++] = char('0' + int32_t(c % 10));
        c /= 10;
    } while (c != 0);
    const int32_t scale = Scale();
    while (count <= scale)
        digits[count++] = '0';
    std::string text;
    text.reserve(size_t(count) + 2);
    if (IsNegative())
        text.push_back('-');
    for (int32_t i = count - 1; i >= 0; --i)
    {
        text.push_back(digits[i]);
        if (i == scale && i != 0)
            text.push_back('.');
    }
    return text;
}

namespace
{

bool Has(Decimal::Styles styles, Decimal::Styles flag)
{
    return (uint32_t(styles) & uint32_t(flag)) != 0;
}
bool IsWhite(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The parts of a number text: its significant digits (leading zeros left out, trailing zeros
// kept), the position of the decimal point relative to the first of them, and the sign.
struct ScannedNumber
{
    static constexpr int32_t MaxDigits = 50;
    char digits[MaxDigits] = {};
    int32_t count = 0;
    bool nonZeroTail = false; // a non-zero digit beyond MaxDigits
    int32_t pointPosition = 0;
    bool negative = false;
};

class NumberScanner
{
public:
    NumberScanner(std::string_view text, Decimal::Styles styles) : m_Text(text), m_Styles(styles) {}

    bool Scan(ScannedNumber& number)
    {
        bool sign = false, parentheses = false;
        LeadingPart(number, sign, parentheses);
        if (!Digits(number))
            return false;
        if (Has(m_Styles, Decimal::Styles::AllowExponent))
            Exponent(number);
        return TrailingPart(number, sign, parentheses);
    }

private:
    bool AtEnd() const { return m_Pos >= m_Text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_Text[m_Pos]; }

    void SkipWhite(Decimal::Styles allow)
    {
        if (Has(m_Styles, allow))
        {
            while (!AtEnd() && IsWhite(Peek()))
                ++m_Pos;
        }
    }

    void LeadingPart(ScannedNumber& number, bool& sign, bool& parentheses)
    {
        SkipWhite(Decimal::Styles::AllowLeadingWhite);
        const char c = Peek();
        if ((c == '-' || c == '+') && Has(m_Styles, Decimal::Styles::AllowLeadingSign))
        {
            number.negative = c == '-';
            sign = true;
            ++m_Pos;
        }
        else if (c == '(' && Has(m_Styles, Decimal::Styles::AllowParentheses))
        {
            number.negative = true;
            sign = parentheses = true;
            ++m_Pos;
            SkipWhite(Decimal::Styles::AllowLeadingWhite);
        }
    }

    // Digits with an optional point and group separators; false without a single digit.
    bool Digits(ScannedNumber& number)
    {
        bool anyDigit = false, point = false;
        for (; !AtEnd(); ++m_Pos)
        {
            const char c = Peek();
            if (IsDigit(c))
            {
                anyDigit = true;
                AddDigit(number, c, point);
            }
            else if (c == '.' && !point && Has(m_Styles, Decimal::Styles::AllowDecimalPoint))
                point = true;
            else if (c != ',' || !anyDigit || point || !Has(m_Styles, Decimal::Styles::AllowThousands))
                break;
        }
        return anyDigit;
    }

    static void AddDigit(ScannedNumber& number, char c, bool afterPoint)
    {
        if (number.count == 0 && c == '0')
        {
            if (afterPoint)
                --number.pointPosition;
            return;
        }
        if (number.count < ScannedNumber::MaxDigits)
            number.digits[number.count++] = c;
        else if (c != '0')
            number.nonZeroTail = true;
        if (!afterPoint)
            ++number.pointPosition;
    }

    // "e" or "E", an optional sign and digits; without digits nothing is taken.
    void Exponent(ScannedNumber& number)
    {
        const char c = Peek();
        if (c != 'e' && c != 'E')
            return;
        size_t p = m_Pos + 1;
        bool negative = false;
        if (p < m_Text.size() && (m_Text[p] == '-' || m_Text[p] == '+'))
            negative = m_Text[p++] == '-';
        if (p >= m_Text.size() || !IsDigit(m_Text[p]))
            return;
        int32_t value = 0;
        for (; p < m_Text.size() && IsDigit(m_Text[p]); ++p)
        {
            if (value < 100000)
                value = value * 10 + (m_Text[p] - '0');
        }
        m_Pos = p;
        if (number.count != 0)
            number.pointPosition += negative ? -value : value;
        else if (negative)
            number.pointPosition -= value;
    }

    bool TrailingPart(ScannedNumber& number, bool sign, bool parentheses)
    {
        SkipWhite(Decimal::Styles::AllowTrailingWhite);
        const char c = Peek();
        if (!sign && (c == '-' || c == '+') && Has(m_Styles, Decimal::Styles::AllowTrailingSign))
        {
            number.negative = c == '-';
            ++m_Pos;
            SkipWhite(Decimal::Styles::AllowTrailingWhite);
        }
        else if (parentheses)
        {
            if (c != ')')
                return false;
            ++m_Pos;
            SkipWhite(Decimal::Styles::AllowTrailingWhite);
        }
        while (!AtEnd() && Peek() == '\0')
            ++m_Pos;
        return AtEnd();
    }

    std::string_view m_Text;
    Decimal::Styles m_Styles;
    size_t m_Pos = 0;
};

// The scanned digits as a decimal: as many digits as fit into 96 bits at a scale of at most 28,
// the first digit left out rounding the rest (ties to even). False on overflow.
bool ToDecimal(const ScannedNumber& number, Decimal& result)
{
    int32_t e = number.pointPosition;
    if (number.count == 0)
    {
        result = A::Make(0, std::clamp(-e, 0, Decimal::MaxScale), number.negative);
        return true;
    }
    if (e > 29)
        return false;
    u128 c = 0;
    int32_t next = 0;
    while (e > 0 || (next < number.count && e > -Decimal::MaxScale))
    {
        const int32_t digit = next < number.count ? number.digits[next] - '0' : 0;
        if (c > Max96Over[1] || c * 10 + u128(digit) > Max96)
            break;
        c = c * 10 + u128(digit);
        if (next < number.count)
            ++next;
        --e;
    }
    if (next < number.count && number.digits[next] >= '5')
    {
        bool tie = number.digits[next] == '5' && !number.nonZeroTail;
        for (int32_t i = next + 1; tie && i < number.count; ++i)
            tie = number.digits[i] == '0';
        if (!tie || (c & 1) != 0)
        {
            if (++c > Max96)
            {
                c = Max96 / 10 + 1;
                ++e;
            }
        }
    }
    if (e > 0)
        return false;
    result = e <= -29 ? A::Make(0, Decimal::MaxScale, number.negative) : A::Make(c, -e, number.negative);
    return true;
}

} // namespace

bool Decimal::TryParse(std::string_view text, Decimal& result, Styles styles) noexcept
{
    ScannedNumber number;
    result = Decimal();
    if (!NumberScanner(text, styles).Scan(number))
        return false;
    Decimal value;
    if (!ToDecimal(number, value))
        return false;
    result = value;
    return true;
}

Decimal Decimal::Parse(std::string_view text, Styles styles)
{
    ScannedNumber number;
    if (!NumberScanner(text, styles).Scan(number))
        throw Shared::FormatException(FormatText);
    Decimal value;
    if (!ToDecimal(number, value))
        throw Shared::OverflowException(OverflowText);
    return value;
}

bool TryParseDouble(std::string_view text, double& result, Decimal::Styles styles) noexcept
{
    result = 0;
    ScannedNumber number;
    if (!NumberScanner(text, styles).Scan(number))
        return false;
    if (number.count == 0)
    {
        result = number.negative ? -0.0 : 0.0;
        return true;
    }
    // "0.<digits>e<point>", with a final 1 standing for digits beyond the kept ones.
    char canonical[ScannedNumber::MaxDigits + 24] = "0.";
    char* p = std::copy(number.digits, number.digits + number.count, canonical + 2);
    if (number.nonZeroTail)
        *p++ = '1';
    *p++ = 'e';
    p = std::to_chars(p, canonical + sizeof canonical, number.pointPosition).ptr;
    double magnitude = 0;
    const auto [end, error] = std::from_chars(canonical, p, magnitude);
    if (error == std::errc::result_out_of_range)
        magnitude = number.pointPosition > 0 ? HUGE_VAL : 0.0;
    else if (error != std::errc() || end != p)
        return false;
    result = number.negative ? -magnitude : magnitude;
    return true;
}

} // namespace Ostrel
