#pragma once

#include <cstdint>
#include <openssl/types.h>
#include <span>
#include <vector>

namespace Ostrel
{

// Whole-buffer runs of an OpenSSL block cipher in CBC mode with PKCS#7 filling. Every call makes
// and frees its own cipher context, so calls share no state.
class EvpCipher
{
public:
    // What decrypting a possibly damaged cipher text yields: the plain bytes of every block that
    // came before the last, and the last block's too when its filling checked out.
    struct Recovered
    {
        std::vector<uint8_t> Plain;
        bool Complete = false;
    };

    // The cipher text, after prefix when one is given.
    static std::vector<uint8_t> Encrypt(const EVP_CIPHER* cipher, std::span<const uint8_t> key,
                                        std::span<const uint8_t> iv, std::span<const uint8_t> plain,
                                        std::span<const uint8_t> prefix = {});
    // CryptographicException when the cipher text is not whole or its filling is invalid.
    static std::vector<uint8_t> Decrypt(const EVP_CIPHER* cipher, std::span<const uint8_t> key,
                                        std::span<const uint8_t> iv, std::span<const uint8_t> crypted);
    // Decrypts as far as the cipher text allows, as a stream reader would, without failing.
    static Recovered DecryptAvailable(const EVP_CIPHER* cipher, std::span<const uint8_t> key,
                                      std::span<const uint8_t> iv, std::span<const uint8_t> crypted);
};

} // namespace Ostrel
