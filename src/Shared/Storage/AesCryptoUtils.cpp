/*
 * Encrypts and decrypts whole buffers with AES-128-CBC through EvpCipher, after one shared
 * argument check. Encryption draws a random vector that ends up in front of the cipher text, and
 * decryption splits it off again, so both must agree on its length.
 */
#include "Shared/Storage/AesCryptoUtils.h"

#include "Shared/Exceptions.h"
#include "Shared/Storage/EvpCipher.h"

#include <array>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Ostrel
{
namespace
{

using Shared::ArgumentException;

void CheckArguments(std::span<const uint8_t> data, std::span<const uint8_t> key)
{
    if (data.empty())
        throw ArgumentException("data cannot be empty");
    if (key.size() != AesCryptoUtils::KEY_LENGTH)
        throw ArgumentException("key must be length of " + std::to_string(AesCryptoUtils::KEY_LENGTH));
}

} // namespace

std::vector<uint8_t> AesCryptoUtils::AesEncrypt(std::span<const uint8_t> data, std::span<const uint8_t> key)
{
    CheckArguments(data, key);
    std::array<uint8_t, IV_LENGTH> iv{};
    if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1)
        throw Shared::CryptographicException("The secure random source failed.");
    return EvpCipher::Encrypt(EVP_aes_128_cbc(), key, iv, data, iv);
}

std::vector<uint8_t> AesCryptoUtils::AesDecrypt(std::span<const uint8_t> data, std::span<const uint8_t> key)
{
    CheckArguments(data, key);
    // The split below is undefined beyond the span's size, so the length is tested first; exactly
    // 16 bytes pass, with an empty cipher text.
    if (data.size() < IV_LENGTH)
        throw ArgumentException("data is shorter than the initialisation vector");
    return EvpCipher::Decrypt(EVP_aes_128_cbc(), key, data.first(IV_LENGTH), data.subspan(IV_LENGTH));
}

} // namespace Ostrel
