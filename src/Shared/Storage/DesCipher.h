#pragma once

#include "Shared/Storage/EvpCipher.h"

#include <array>
#include <string_view>

namespace Ostrel::Shared
{

// DES in CBC mode with PKCS#7 filling under a fixed key and vector. Only the older save store
// and the device options file use it, to read and write their existing formats. DES comes from
// OpenSSL's legacy provider, loaded once into a library context of its own so the rest of the
// process keeps its default providers.
class DesCipher
{
public:
    static constexpr size_t KEY_LENGTH = 8;

    // The key and the vector are 8 ASCII characters each, used as their bytes; ArgumentException
    // otherwise.
    DesCipher(std::string_view key, std::string_view iv);

    std::vector<uint8_t> Encrypt(std::span<const uint8_t> plain) const;
    // CryptographicException when the content was not written with this key and vector.
    std::vector<uint8_t> Decrypt(std::span<const uint8_t> crypted) const;
    // Decrypts as far as the content allows, without failing.
    EvpCipher::Recovered DecryptAvailable(std::span<const uint8_t> crypted) const;

private:
    std::array<uint8_t, KEY_LENGTH> m_Key{};
    std::array<uint8_t, KEY_LENGTH> m_IV{};
};

} // namespace Ostrel::Shared
