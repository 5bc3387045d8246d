#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace Ostrel::Shared::Json::ByteScan
{

// Tests on eight bytes of text at once (little-endian words): each gives the high bit of every
// byte that passes; the lowest such bit is always exact, so countr_zero finds the first byte.

inline constexpr uint64_t ONES = 0x0101010101010101ull;
inline constexpr uint64_t HIGH_BITS = 0x8080808080808080ull;

inline uint64_t Load(const char* p)
{
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// The count (below 8) bytes at p in the low bytes of a word, the others zero, reading nothing
// beyond them: two overlapping loads of the largest size that fits.
inline uint64_t LoadPartial(const char* p, size_t count)
{
    if (count >= 4)
    {
        uint32_t low, high;
        std::memcpy(&low, p, sizeof low);
        std::memcpy(&high, p + count - 4, sizeof high);
        return low | (uint64_t(high) << (8 * (count - 4)));
    }
    if (count >= 2)
    {
        uint16_t low, high;
        std::memcpy(&low, p, sizeof low);
        std::memcpy(&high, p + count - 2, sizeof high);
        return low | (uint64_t(high) << (8 * (count - 2)));
    }
    return count == 1 ? uint8_t(*p) : 0;
}

// The last count (below 8) bytes before end in the low bytes of a word, when at least eight
// bytes of the text end there.
inline uint64_t LoadTail(const char* end, size_t count)
{
    return Load(end - 8) >> (8 * (8 - count));
}

// The flags of the low count bytes only.
constexpr uint64_t LowBytes(uint64_t flags, size_t count)
{
    return count >= 8 ? flags : flags & ((uint64_t(1) << (8 * count)) - 1);
}

// Bytes equal to b.
constexpr uint64_t Equal(uint64_t word, uint8_t b)
{
    const uint64_t x = word ^ (ONES * b);
    return (x - ONES) & ~x & HIGH_BITS;
}

// Bytes below b (b at most 0x80).
constexpr uint64_t Below(uint64_t word, uint8_t b)
{
    return (word - ONES * b) & ~word & HIGH_BITS;
}

// Bytes of non-ASCII characters.
constexpr uint64_t NonAscii(uint64_t word)
{
    return word & HIGH_BITS;
}

// Index of the first byte flagged in a non-zero result.
inline int32_t First(uint64_t flags)
{
    return std::countr_zero(flags) / 8;
}

// The value of a hex digit ('0' to '9', 'A' to 'F', 'a' to 'f'), or -1.
constexpr int32_t HexValue(int32_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The end of the plain characters of a string from p on: the first closing quote, backslash or
// byte of a non-ASCII character, or end. Eight bytes at a time while they last.
inline const char* StringRunEnd(const char* p, const char* end, char quote)
{
    for (; end - p >= 8; p += 8)
    {
        const uint64_t word = Load(p);
        const uint64_t stops = Equal(word, static_cast<uint8_t>(quote)) | Equal(word, '\\') | NonAscii(word);
        if (stops != 0)
            return p + First(stops);
    }
    while (p < end && *p != quote && *p != '\\' && static_cast<uint8_t>(*p) < 0x80)
        ++p;
    return p;
}

// The length of the well-formed UTF-8 character at p (a byte of 0x80 or above, p < end): 2 to 4,
// or 0 for a malformed sequence, an overlong form, a surrogate or a code point above U+10FFFF.
inline uint32_t WellFormedLength(const char* p, const char* end)
{
    const auto lead = static_cast<uint8_t>(p[0]);
    const auto left = end - p;
    auto continues = [p](int32_t i, uint8_t low = 0x80, uint8_t high = 0xBF)
    {
        const auto b = static_cast<uint8_t>(p[i]);
        return b >= low && b <= high;
    };
    if (lead < 0xC2 || lead > 0xF4)
        return 0;
    if (lead < 0xE0)
        return left >= 2 && continues(1) ? 2 : 0;
    if (lead < 0xF0)
    {
        return left >= 3 && continues(1, lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF) &&
                       continues(2)
                   ? 3
                   : 0;
    }
    return left >= 4 && continues(1, lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF) &&
                   continues(2) && continues(3)
               ? 4
               : 0;
}

} // namespace Ostrel::Shared::Json::ByteScan
