#include "Shared/Storage/Crc64.h"

namespace Ostrel
{
namespace
{

// Slicing by eight: table k gives the checksum of a byte followed by k zero bytes, so eight
// bytes are folded in with eight independent lookups instead of a chain of eight.
constexpr size_t SLICES = 8;

constexpr std::array<std::array<uint64_t, 256>, SLICES> MakeSlicedTables()
{
    std::array<std::array<uint64_t, 256>, SLICES> tables{};
    tables[0] = Crc64::sTable;
    for (size_t k = 1; k < SLICES; ++k)
    {
        for (size_t i = 0; i < 256; ++i)
            tables[k][i] = (tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFF];
    }
    return tables;
}

constexpr std::array<std::array<uint64_t, 256>, SLICES> SLICED = MakeSlicedTables();

uint64_t LoadLittleEndian(const uint8_t* bytes)
{
    uint64_t value = 0;
    for (size_t i = 0; i < SLICES; ++i)
        value |= uint64_t{bytes[i]} << (8 * i);
    return value;
}

} // namespace

uint64_t Crc64::Compute(std::span<const uint8_t> buffer, uint64_t crc)
{
    const uint8_t* bytes = buffer.data();
    size_t left = buffer.size();
    for (; left >= SLICES; left -= SLICES, bytes += SLICES)
    {
        crc ^= LoadLittleEndian(bytes);
        crc = SLICED[7][crc & 0xFF] ^ SLICED[6][(crc >> 8) & 0xFF] ^ SLICED[5][(crc >> 16) & 0xFF] ^
              SLICED[4][(crc >> 24) & 0xFF] ^ SLICED[3][(crc >> 32) & 0xFF] ^ SLICED[2][(crc >> 40) & 0xFF] ^
              SLICED[1][(crc >> 48) & 0xFF] ^ SLICED[0][crc >> 56];
    }
    for (; left > 0; --left, ++bytes)
        crc = sTable[(crc ^ *bytes) & 0xFF] ^ (crc >> 8);
    return crc;
}

} // namespace Ostrel
