#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Ostrel
{

// The reflected polynomial of CRC-64/REDIS (normal form 0xAD93D23594C935A9).
inline constexpr uint64_t CRC64_POLYNOMIAL = 0x95AC9329AC4BC9B5;

// The byte-wise lookup table of the polynomial.
constexpr std::array<uint64_t, 256> MakeCrc64Table()
{
    std::array<uint64_t, 256> table{};
    for (uint64_t i = 0; i < table.size(); ++i)
    {
        uint64_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) != 0 ? (c >> 1) ^ CRC64_POLYNOMIAL : c >> 1;
        table[i] = c;
    }
    return table;
}

// CRC-64/REDIS with no inversion before or after, so a computation can be continued from an
// earlier result. Stateless; safe from any thread.
struct Crc64
{
    static constexpr std::array<uint64_t, 256> sTable = MakeCrc64Table();

    // The checksum of buffer, continuing from crc (0 for a new computation).
    static uint64_t Compute(std::span<const uint8_t> buffer, uint64_t crc);
};

} // namespace Ostrel
