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

constexpr u128 Max96 = (u128(1) << 96) - 1;

constexpr std::array<u128, 39> MakePowers()
{
    std::array<u128, 39> powers{};
    powers[0] = 1;
    for (size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}
// 10^0 ... 10^38, all that fit into 128 bits.
constexpr std::array<u128, 39> Pow10 = MakePowers();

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

    static U192 From(u128 x) { return U192{{uint64_t(x), uint64_t(x >> 64), 0}}; }
    bool FitsU128() const { return w[2] == 0; }
    u128 Low128() const { return (u128(w[1]) << 64) | w[0]; }
    bool IsZero() const { return (w[0] | w[1] | w[2]) == 0; }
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

U192 AddWide(const U192& a, const U192& b)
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

int CompareWide(const U192& a, const U192& b)
{
    for (int i = 2; i >= 0; --i)
    {
        if (a.w[i] != b.w[i])
            return a.w[i] < b.w[i] ? -1 : 1;
    }
    return 0;
}

// Division by a 64-bit constant through its reciprocal (Moeller and Granlund, "Improved division
// by invariant integers"): two multiplications instead of a hardware division.
struct Reciprocal
{
    uint64_t divisor = 0; // shifted left until its top bit is set
    uint64_t inverse = 0; // floor((2^128 - 1) / divisor) - 2^64
    int32_t shift = 0;
    uint64_t half = 0; // the unshifted divisor / 2 (the divisors used are even)
};

constexpr Reciprocal MakeReciprocal(uint64_t d)
{
    Reciprocal r;
    r.shift = std::countl_zero(d);
    r.divisor = d << r.shift;
    r.inverse = uint64_t(~u128(0) / r.divisor);
    r.half = d / 2;
    return r;
}

constexpr std::array<Reciprocal, 20> MakeReciprocals()
{
    std::array<Reciprocal, 20> table{};
    for (size_t i = 1; i < table.size(); ++i)
        table[i] = MakeReciprocal(uint64_t(Pow10[i]));
    return table;
}
// For 10^1 ... 10^19.
constexpr std::array<Reciprocal, 20> Pow10Reciprocal = MakeReciprocals();

// (u1:u0) / divisor for u1 < divisor (normalised divisor); the remainder goes to rem.
inline uint64_t Divide2By1(uint64_t u1, uint64_t u0, const Reciprocal& r, uint64_t& rem)
{
    const u128 q = u128(r.inverse) * u1 + ((u128(u1) << 64) | u0);
    uint64_t q1 = uint64_t(q >> 64) + 1;
    const uint64_t q0 = uint64_t(q);
    uint64_t rr = u0 - q1 * r.divisor;
    if (rr > q0)
    {
        --q1;
        rr += r.divisor;
    }
    if (rr >= r.divisor) [[unlikely]]
    {
        ++q1;
        rr -= r.divisor;
    }
    rem = rr;
    return q1;
}

// Divides x in place by 10^k (1 <= k <= 19) and returns the remainder.
uint64_t DivideInPlace(U192& x, int32_t k)
{
    const Reciprocal& r = Pow10Reciprocal[size_t(k)];
    const int32_t s = r.shift;
    // The dividend shifted like the divisor; its top limb is below the divisor.
    uint64_t n[4];
    n[0] = x.w[0] << s;
    n[1] = s == 0 ? x.w[1] : (x.w[1] << s) | (x.w[0] >> (64 - s));
    n[2] = s == 0 ? x.w[2] : (x.w[2] << s) | (x.w[1] >> (64 - s));
    n[3] = s == 0 ? 0 : x.w[2] >> (64 - s);
    int32_t top = 3;
    while (top > 0 && n[top] == 0 && n[top - 1] < r.divisor)
    {
        x.w[top - 1] = 0;
        --top;
    }
    uint64_t rem = n[top];
    for (int32_t i = top - 1; i >= 0; --i)
        x.w[i] = Divide2By1(rem, n[i], r, rem);
    return rem >> s;
}

// x / 10^k (1 <= k <= 19) and the remainder, for x below 2^128.
inline u128 DivideByPow10(u128 x, int32_t k, uint64_t& rem)
{
    const Reciprocal& r = Pow10Reciprocal[size_t(k)];
    const int32_t s = r.shift;
    const uint64_t top = s == 0 ? 0 : uint64_t(x >> (128 - s));
    const u128 n = x << s;
    uint64_t r1 = 0;
    const uint64_t q1 = Divide2By1(top, uint64_t(n >> 64), r, r1);
    const uint64_t q0 = Divide2By1(r1, uint64_t(n), r, rem);
    rem >>= s;
    return (u128(q1) << 64) | q0;
}

inline uint64_t DivideInPlace(u128& x, int32_t k)
{
    uint64_t rem = 0;
    x = DivideByPow10(x, k, rem);
    return rem;
}

// x / 10^k truncated, with the rounding information of the dropped part: whether it is above,
// exactly at or below half of 10^k.
template <class T>
struct Quotient
{
    T q;
    int32_t vsHalf = 0; // -1 below half, 0 half, 1 above half
    bool zeroRemainder = true;
};

template <class T>
Quotient<T> DivideByPow10(T x, int32_t k)
{
    bool sticky = false;
    for (; k > 19; k -= 19)
        sticky |= DivideInPlace(x, 19) != 0;
    const uint64_t rem = DivideInPlace(x, k);
    const uint64_t half = Pow10Reciprocal[size_t(k)].half;
    Quotient<T> result{x};
    result.vsHalf = rem > half ? 1 : (rem < half ? -1 : (sticky ? 1 : 0));
    result.zeroRemainder = rem == 0 && !sticky;
    return result;
}

inline bool IsOdd(u128 x)
{
    return (x & 1) != 0;
}
inline bool IsOdd(const U192& x)
{
    return (x.w[0] & 1) != 0;
}
inline u128 PlusOne(u128 x)
{
    return x + 1;
}
inline U192 PlusOne(const U192& x)
{
    return AddWide(x, U192::From(1));
}

// Rounds a quotient to nearest, ties to even.
template <class T>
T Rounded(const Quotient<T>& d)
{
    const bool up = d.vsHalf > 0 || (d.vsHalf == 0 && IsOdd(d.q));
    return up ? PlusOne(d.q) : d.q;
}

constexpr std::array<U192, 58> MakeWidePowers()
{
    std::array<U192, 58> powers{};
    powers[0].w[0] = 1;
    for (size_t i = 1; i < powers.size(); ++i)
    {
        u128 carry = 0;
        for (int j = 0; j < 3; ++j)
        {
            const u128 t = u128(powers[i - 1].w[j]) * 10 + carry;
            powers[i].w[j] = uint64_t(t);
            carry = t >> 64;
        }
    }
    return powers;
}
// 10^0 ... 10^57, all that fit into 192 bits.
constexpr std::array<U192, 58> Pow10Wide = MakeWidePowers();

// The number of decimal digits of x (0 for zero): the bit length gives it up to one.
int32_t DigitCount(const U192& x)
{
    int32_t bits = 0;
    for (int i = 2; i >= 0; --i)
    {
        if (x.w[i] != 0)
        {
            bits = 64 * i + 64 - std::countl_zero(x.w[i]);
            break;
        }
    }
    const int32_t estimate = (bits * 1233) >> 12;
    return CompareWide(x, Pow10Wide[size_t(estimate)]) < 0 ? estimate : estimate + 1;
}

// As for 128 bits, within one: 29 digits may still be too many, 28 always fit.
int32_t DigitsToDrop(const U192& x, int32_t minDrop)
{
    return std::max(minDrop, DigitCount(x) - 29);
}

bool FitsCoefficient(const U192& x)
{
    return x.FitsU128() && x.Low128() <= Max96;
}
bool FitsCoefficient(u128 x)
{
    return x <= Max96;
}

// floor(log10(c)) for c > 0: the bit length gives it up to one.
int32_t BitLength(u128 c)
{
    const uint64_t hi = uint64_t(c >> 64);
    return hi != 0 ? 128 - std::countl_zero(hi) : 64 - std::countl_zero(uint64_t(c));
}

int32_t FloorLog10Of(u128 c)
{
    const int32_t estimate = (BitLength(c) * 1233) >> 12;
    return c < Pow10[size_t(estimate)] ? estimate - 1 : estimate;
}

constexpr std::array<u128, 10> MakeRoundingLimits()
{
    std::array<u128, 10> limits{};
    for (size_t d = 1; d < limits.size(); ++d)
        limits[d] = Max96 * Pow10[d] + Pow10[d] / 2;
    return limits;
}
// x / 10^d rounds to a 96-bit coefficient exactly when x < RoundingLimit[d]; from 10 digits on,
// any 128-bit x does.
constexpr std::array<u128, 10> RoundingLimit = MakeRoundingLimits();

// How many digits to drop from x, at least minDrop (>= 1), so that the rounded rest fits.
int32_t DigitsToDrop(u128 x, int32_t minDrop)
{
    int32_t drop = minDrop;
    while (drop < int32_t(RoundingLimit.size()) && x >= RoundingLimit[size_t(drop)])
        ++drop;
    return drop;
}

} // namespace

// Access to the private representation for the helpers of this file.
struct DecimalAccess
{
    static u128 Coefficient(const Decimal& d) { return (u128(d.m_Hi) << 64) | d.m_Lo; }

    static Decimal Make(u128 coefficient, int32_t scale, bool negative)
    {
        Decimal d;
        d.m_Lo = uint64_t(coefficient);
        d.m_Hi = uint32_t(coefficient >> 64);
        d.m_Flags = (uint32_t(scale) << Decimal::ScaleShift) | (negative ? Decimal::SignMask : 0u);
        return d;
    }

    // The exact value +-x * 10^-scale brought into range: digits are dropped (rounding to
    // nearest, ties to even) until the coefficient fits into 96 bits and the scale is at most 28.
    template <class T>
    static Decimal Fit(const T& x, int32_t scale, bool negative)
    {
        if (scale <= Decimal::MaxScale && FitsCoefficient(x))
            return Make(Low128(x), scale, negative);
        const int32_t drop = DigitsToDrop(x, std::max(scale - Decimal::MaxScale, 1));
        if (drop > scale)
            throw Shared::OverflowException(OverflowText);
        Quotient<T> d = DivideByPow10(x, drop);
        int32_t newScale = scale - drop;
        if (!FitsCoefficient(d.q))
        {
            if (newScale == 0)
                throw Shared::OverflowException(OverflowText);
            // One digit more: the dropped digit and the part below it give the rounding.
            const uint64_t digit = DivideInPlace(d.q, 1);
            d.vsHalf = digit > 5 ? 1 : (digit < 5 ? -1 : (d.zeroRemainder ? 0 : 1));
            --newScale;
        }
        const T q = Rounded(d);
        if (!FitsCoefficient(q))
        {
            // Rounding carried into the 97th bit: the value rounds to 2^96 / 10, up.
            if (newScale == 0)
                throw Shared::OverflowException(OverflowText);
            return Make(Max96 / 10 + 1, newScale - 1, negative);
        }
        return Make(Low128(q), newScale, negative);
    }

    static u128 Low128(u128 x) { return x; }
    static u128 Low128(const U192& x) { return x.Low128(); }
};

namespace
{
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

Decimal Decimal::Add(const Decimal& a, const Decimal& b, bool subtract)
{
    const bool negA = a.SignBit();
    const bool negB = b.SignBit() != subtract;
    const int32_t sa = a.Scale(), sb = b.Scale();
    const int32_t scale = sa > sb ? sa : sb;
    const int32_t diff = scale - std::min(sa, sb);
    const u128 scaled = sa < sb ? A::Coefficient(a) : A::Coefficient(b);
    if (diff <= 19 && BitLength(scaled) + BitLength(Pow10[diff]) <= 126)
    {
        // Both at the common scale stay below 2^126, and so does their sum.
        const u128 xa = A::Coefficient(a) * uint64_t(Pow10[scale - sa]);
        const u128 xb = A::Coefficient(b) * uint64_t(Pow10[scale - sb]);
        if (negA == negB)
            return A::Fit(xa + xb, scale, negA);
        if (xa == xb)
            return A::Make(0, scale, false);
        return xa > xb ? A::Fit(xa - xb, scale, negA) : A::Fit(xb - xa, scale, negB);
    }
    // Both coefficients at the common scale, exactly.
    const U192 xa =
        sa == scale ? U192::From(A::Coefficient(a)) : Multiply(A::Coefficient(a), Pow10[scale - sa]);
    const U192 xb =
        sb == scale ? U192::From(A::Coefficient(b)) : Multiply(A::Coefficient(b), Pow10[scale - sb]);
    if (negA == negB)
        return A::Fit(AddWide(xa, xb), scale, negA);
    const int order = CompareWide(xa, xb);
    if (order == 0)
        return A::Make(0, scale, false);
    return order > 0 ? A::Fit(SubtractWide(xa, xb), scale, negA) : A::Fit(SubtractWide(xb, xa), scale, negB);
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    const bool negative = a.SignBit() != b.SignBit();
    const u128 ca = A::Coefficient(a), cb = A::Coefficient(b);
    const int32_t scale = a.Scale() + b.Scale();
    // Products that fit into 128 bits (the common case: one factor is small) skip the wide path.
    const Decimal result = BitLength(ca) + BitLength(cb) <= 128 ? A::Fit(ca * cb, scale, negative)
                                                                : A::Fit(Multiply(ca, cb), scale, negative);
    // A product too small for the finest scale is plain zero.
    return result.IsZero() && ca != 0 && cb != 0 ? Decimal() : result;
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

int32_t Decimal::FloorLog10() const noexcept
{
    return IsZero() ? 0 : FloorLog10Of(A::Coefficient(*this)) - Scale();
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
    return A::Fit(Multiply(digits, Pow10[-scale]), 0, negative);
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
