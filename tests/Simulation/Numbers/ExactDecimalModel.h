#pragma once

// An exact model of the decimal and large-number arithmetic, written straight from their
// definitions on plain big integers (no shortcuts, no shared code with the implementation), to
// check the fast paths of the real types against it.

#include "Simulation/Numbers/LargeNumber.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace NumbersTest
{

using UInt128 = unsigned __int128;

// An unsigned integer of 288 bits in 32-bit limbs, least significant first: room for the product
// of two 96-bit coefficients and for a coefficient times 10^28.
class BigInt
{
public:
    BigInt() = default;
    explicit BigInt(UInt128 x)
    {
        for (size_t i = 0; i < 4; ++i)
            m_Limbs[i] = uint32_t(x >> (32 * i));
    }

    bool IsZero() const
    {
        return std::all_of(m_Limbs.begin(), m_Limbs.end(), [](uint32_t w) { return w == 0; });
    }
    bool IsOdd() const { return (m_Limbs[0] & 1) != 0; }

    friend int Compare(const BigInt& a, const BigInt& b)
    {
        for (size_t i = Size; i-- > 0;)
        {
            if (a.m_Limbs[i] != b.m_Limbs[i])
                return a.m_Limbs[i] < b.m_Limbs[i] ? -1 : 1;
        }
        return 0;
    }

    BigInt& MultiplySmall(uint32_t factor)
    {
        uint64_t carry = 0;
        for (uint32_t& w : m_Limbs)
        {
            const uint64_t t = uint64_t(w) * factor + carry;
            w = uint32_t(t);
            carry = t >> 32;
        }
        return *this;
    }
    BigInt& MultiplyByPowerOfTen(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i)
            MultiplySmall(10);
        return *this;
    }
    // Divides in place and returns the remainder.
    uint32_t DivideSmall(uint32_t divisor)
    {
        uint64_t remainder = 0;
        for (size_t i = Size; i-- > 0;)
        {
            const uint64_t t = (remainder << 32) | m_Limbs[i];
            m_Limbs[i] = uint32_t(t / divisor);
            remainder = t % divisor;
        }
        return uint32_t(remainder);
    }

    friend BigInt operator+(const BigInt& a, const BigInt& b)
    {
        BigInt r;
        uint64_t carry = 0;
        for (size_t i = 0; i < Size; ++i)
        {
            const uint64_t t = uint64_t(a.m_Limbs[i]) + b.m_Limbs[i] + carry;
            r.m_Limbs[i] = uint32_t(t);
            carry = t >> 32;
        }
        return r;
    }
    // a - b for a >= b.
    friend BigInt operator-(const BigInt& a, const BigInt& b)
    {
        BigInt r;
        int64_t borrow = 0;
        for (size_t i = 0; i < Size; ++i)
        {
            const int64_t t = int64_t(a.m_Limbs[i]) - b.m_Limbs[i] - borrow;
            r.m_Limbs[i] = uint32_t(t);
            borrow = t < 0 ? 1 : 0;
        }
        return r;
    }
    friend BigInt operator*(const BigInt& a, const BigInt& b)
    {
        BigInt r;
        for (size_t i = 0; i < Size; ++i)
        {
            uint64_t carry = 0;
            for (size_t j = 0; i + j < Size; ++j)
            {
                const uint64_t t = uint64_t(a.m_Limbs[i]) * b.m_Limbs[j] + r.m_Limbs[i + j] + carry;
                r.m_Limbs[i + j] = uint32_t(t);
                carry = t >> 32;
            }
        }
        return r;
    }

    // The number of decimal digits (0 for zero).
    int32_t DigitCount() const
    {
        BigInt rest = *this;
        int32_t digits = 0;
        for (; !rest.IsZero(); ++digits)
            rest.DivideSmall(10);
        return digits;
    }

    // The value if it fits into 96 bits.
    std::optional<UInt128> To96Bits() const
    {
        if (std::any_of(m_Limbs.begin() + 3, m_Limbs.end(), [](uint32_t w) { return w != 0; }))
            return std::nullopt;
        return UInt128(m_Limbs[0]) | (UInt128(m_Limbs[1]) << 32) | (UInt128(m_Limbs[2]) << 64);
    }

private:
    static constexpr size_t Size = 9;
    std::array<uint32_t, Size> m_Limbs{};
};

// An exact decimal value: (-1 if negative) * coefficient * 10^-scale, any scale >= 0.
struct ExactDecimal
{
    BigInt coefficient;
    int32_t scale = 0;
    bool negative = false;

    static ExactDecimal Of(const Ostrel::Decimal& d)
    {
        const std::array<int32_t, 4> bits = d.GetBits();
        const UInt128 c = UInt128(uint32_t(bits[0])) | (UInt128(uint32_t(bits[1])) << 32) |
                          (UInt128(uint32_t(bits[2])) << 64);
        return ExactDecimal{BigInt(c), d.Scale(), d.SignBit()};
    }
};

// The decimal arithmetic by its definition: the exact result, then the fewest digits dropped
// (rounding to nearest, ties to even) that leave a 96-bit coefficient at a scale of at most 28;
// nullopt where even scale 0 does not fit (the real type raises).
inline std::optional<Ostrel::Decimal> Fitted(const ExactDecimal& x)
{
    for (int32_t drop = std::max(x.scale - Ostrel::Decimal::MaxScale, 0); drop <= x.scale; ++drop)
    {
        BigInt q = x.coefficient;
        uint32_t digit = 0;
        bool sticky = false;
        for (int32_t i = 0; i < drop; ++i)
        {
            sticky |= digit != 0;
            digit = q.DivideSmall(10);
        }
        if (digit > 5 || (digit == 5 && (sticky || q.IsOdd())))
            q = q + BigInt(1);
        if (const std::optional<UInt128> c = q.To96Bits())
            return Ostrel::Decimal(uint32_t(*c), uint32_t(*c >> 32), uint32_t(*c >> 64), x.negative,
                                   x.scale - drop);
    }
    return std::nullopt;
}

// a + b (or a - b) at the larger scale; a zero difference has no sign.
inline std::optional<Ostrel::Decimal> Sum(const Ostrel::Decimal& a, const Ostrel::Decimal& b, bool subtract)
{
    ExactDecimal x = ExactDecimal::Of(a), y = ExactDecimal::Of(b);
    y.negative = y.negative != subtract;
    const int32_t scale = std::max(x.scale, y.scale);
    x.coefficient.MultiplyByPowerOfTen(scale - x.scale);
    y.coefficient.MultiplyByPowerOfTen(scale - y.scale);
    if (x.negative == y.negative)
        return Fitted(ExactDecimal{x.coefficient + y.coefficient, scale, x.negative});
    const int order = Compare(x.coefficient, y.coefficient);
    if (order == 0)
        return Fitted(ExactDecimal{BigInt(), scale, false});
    return order > 0 ? Fitted(ExactDecimal{x.coefficient - y.coefficient, scale, x.negative})
                     : Fitted(ExactDecimal{y.coefficient - x.coefficient, scale, y.negative});
}

// a * b at the sum of the scales; a non-zero product too small for the finest scale is a plain
// zero (scale 0, no sign).
inline std::optional<Ostrel::Decimal> Product(const Ostrel::Decimal& a, const Ostrel::Decimal& b)
{
    const ExactDecimal x = ExactDecimal::Of(a), y = ExactDecimal::Of(b);
    const BigInt product = x.coefficient * y.coefficient;
    const std::optional<Ostrel::Decimal> result =
        Fitted(ExactDecimal{product, x.scale + y.scale, x.negative != y.negative});
    if (result && result->IsZero() && !product.IsZero())
        return Ostrel::Decimal();
    return result;
}

// A large number as the model works it out.
struct ExactLarge
{
    Ostrel::Decimal mantissa;
    int32_t exponent = 0;
};

// 1000^k for -9 <= k <= 9.
inline Ostrel::Decimal PowerOfThousand(int32_t k)
{
    return Ostrel::Decimal::PowerOfTen(3 * k);
}

// The decimal path of normalisation, step by step as defined.
inline ExactLarge Normalised(Ostrel::Decimal m, int64_t e)
{
    if (!m.IsZero())
    {
        const ExactDecimal x = ExactDecimal::Of(m);
        const int32_t log10 = x.coefficient.DigitCount() - 1 - x.scale;
        int64_t k = std::clamp(log10 >= 0 ? log10 / 3 : -((2 - log10) / 3), -10, 9);
        if (e + k < 0)
        {
            k = -e;
            e = 0;
        }
        else
            e += k;
        // More than nine steps are applied as exactly ten (two of five).
        if (k < -9)
        {
            m = *Product(m, PowerOfThousand(5));
            k = -5;
        }
        else if (k > 9)
        {
            m = *Product(m, PowerOfThousand(-5));
            k = 5;
        }
        if (k != 0)
            m = *Product(m, PowerOfThousand(int32_t(-k)));
    }
    else
        e = 0;
    return ExactLarge{m, int32_t(std::clamp<int64_t>(e, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()))};
}

// The aligned sum (or difference a - b) of two large numbers.
inline ExactLarge SumOf(const LargeNumber& a, const LargeNumber& b, bool subtract)
{
    const auto aligned = [](const Ostrel::Decimal& m, int64_t steps)
    {
        if (steps == 0)
            return m;
        return steps <= 9 ? *Product(m, PowerOfThousand(int32_t(-steps))) : Ostrel::Decimal();
    };
    if (a.Exponent() <= b.Exponent())
        return Normalised(
            *Sum(aligned(a.Mantissa(), int64_t(b.Exponent()) - a.Exponent()), b.Mantissa(), subtract),
            b.Exponent());
    return Normalised(
        *Sum(a.Mantissa(), aligned(b.Mantissa(), int64_t(a.Exponent()) - b.Exponent()), subtract),
        a.Exponent());
}

inline ExactLarge ProductOf(const LargeNumber& a, const LargeNumber& b)
{
    return Normalised(*Product(a.Mantissa(), b.Mantissa()), int64_t(a.Exponent()) + b.Exponent());
}

} // namespace NumbersTest
