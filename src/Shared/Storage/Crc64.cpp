#include "Shared/Storage/Crc64.h"

namespace Ostrel
{

uint64_t Crc64::Compute(std::span<const uint8_t> buffer, uint64_t crc)
{
    for (const uint8_t b : buffer)
        crc = sTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc;
}

} // namespace Ostrel
