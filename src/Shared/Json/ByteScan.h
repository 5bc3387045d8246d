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

// Bytes equal to b.
constexpr uint64_t Equal(uint64_t word, uint8_t b)
{
    const uint64_t x = word ^ (ONES * b);
    return (x - ONES) & ~x & HIGH_BITS;
}

// Bytes below b (b at most 0x80).
constexpr uint64_t Below(uint64_t word, uint8_t b) { return (word - ONES * b) & ~word & HIGH_BITS; }

// Bytes of non-ASCII characters.
constexpr uint64_t NonAscii(uint64_t word) { return word & HIGH_BITS; }

// Index of the first byte flagged in a non-zero result.
inline int32_t First(uint64_t flags) { return std::countr_zero(flags) / 8; }

} // namespace Ostrel::Shared::Json::ByteScan
