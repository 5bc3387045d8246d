#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Ostrel
{

// AES-128 in CBC mode with PKCS#7 filling over a whole byte array. The output is the fresh
// 16-byte initialisation vector followed by the cipher text; nothing else is written. Keeps no
// state, so it may be called from any thread.
class AesCryptoUtils
{
public:
    static constexpr size_t KEY_LENGTH = 16;
    static constexpr size_t IV_LENGTH = 16;

    // ArgumentException "data cannot be empty" for no data, then "key must be length of 16".
    static std::vector<uint8_t> AesEncrypt(std::span<const uint8_t> data, std::span<const uint8_t> key);
    // The same argument checks; ArgumentException when data is shorter than the vector;
    // CryptographicException for a damaged cipher text or a wrong key.
    static std::vector<uint8_t> AesDecrypt(std::span<const uint8_t> data, std::span<const uint8_t> key);
};

} // namespace Ostrel
