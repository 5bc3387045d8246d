/*
 * Turns an 8-character key and vector into raw bytes once, at construction, and hands them with
 * the process-wide DES-CBC cipher to EvpCipher for each run. An object holds just those two
 * arrays, which no method changes after the constructor.
 */
#include "Shared/Storage/DesCipher.h"

#include "Shared/Exceptions.h"

#include <algorithm>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <string>

namespace Ostrel::Shared
{
namespace
{

// The DES-CBC cipher of the legacy provider, fetched on first use and kept for the process.
const EVP_CIPHER* DesCbc()
{
    // The lambda runs once, even when several threads arrive together. It returns null on failure
    // instead of throwing, so the failure is stored too and later calls throw without trying
    // again.
    static const EVP_CIPHER* const cipher = []
    {
        OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
        if (context == nullptr || OSSL_PROVIDER_load(context, "legacy") == nullptr)
            return static_cast<EVP_CIPHER*>(nullptr);
        return EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
    }();
    if (cipher == nullptr)
        throw CryptographicException("DES is not available: OpenSSL's legacy provider cannot be loaded.");
    return cipher;
}

void CopyAscii(std::string_view text, std::array<uint8_t, DesCipher::KEY_LENGTH>& bytes, const char* what)
{
    // Both tests are needed: "ä" takes two UTF-8 bytes, so seven characters can fill 8 bytes and
    // pass the size test.
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
    if (text.size() != bytes.size() || !ascii)
        throw ArgumentException(std::string(what) + " must be " + std::to_string(bytes.size()) +
                                " ASCII characters");
    std::copy(text.begin(), text.end(), bytes.begin());
}

} // namespace

DesCipher::DesCipher(std::string_view key, std::string_view iv)
{
    CopyAscii(key, m_Key, "key");
    CopyAscii(iv, m_IV, "iv");
}

std::vector<uint8_t> DesCipher::Encrypt(std::span<const uint8_t> plain) const
{
    return EvpCipher::Encrypt(DesCbc(), m_Key, m_IV, plain);
}

std::vector<uint8_t> DesCipher::Decrypt(std::span<const uint8_t> crypted) const
{
    return EvpCipher::Decrypt(DesCbc(), m_Key, m_IV, crypted);
}

EvpCipher::Recovered DesCipher::DecryptAvailable(std::span<const uint8_t> crypted) const
{
    return EvpCipher::DecryptAvailable(DesCbc(), m_Key, m_IV, crypted);
}

} // namespace Ostrel::Shared
