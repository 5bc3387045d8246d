/*
 * Runs a whole buffer through an OpenSSL cipher in one go. Encrypt, Decrypt and DecryptAvailable
 * share Run, which sets up a context, feeds the input, finishes the last block and trims the
 * output to the bytes really written. They differ in how they treat a failed finish: the first two
 * throw, while DecryptAvailable hands back what was recovered with Complete left false.
 */
#include "Shared/Storage/EvpCipher.h"

#include "Shared/Exceptions.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <openssl/evp.h>

namespace Ostrel
{
namespace
{

using Shared::CryptographicException;

using ContextPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The values are those OpenSSL expects in the last argument of EVP_CipherInit_ex.
enum class Direction
{
    Decrypt = 0,
    Encrypt = 1,
};

ContextPtr Start(const EVP_CIPHER* cipher, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                 Direction direction)
{
    // OpenSSL takes bare pointers and reads as many bytes as the cipher needs, so a shorter span
    // would be read past its end.
    if (key.size() != static_cast<size_t>(EVP_CIPHER_get_key_length(cipher)) ||
        iv.size() != static_cast<size_t>(EVP_CIPHER_get_iv_length(cipher)))
        throw CryptographicException("Specified key or vector is not a valid size for this algorithm.");
    ContextPtr context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(),
                                      static_cast<int>(direction)) != 1)
        throw CryptographicException("The cipher cannot be set up.");
    return context;
}

// Runs the whole input through the context; returns how many output bytes it gave.
size_t Update(EVP_CIPHER_CTX* context, std::span<const uint8_t> input, uint8_t* output)
{
    // OpenSSL counts in int. The margin of one block keeps the output length, which can exceed the
    // input's, within int as well.
    if (input.size() > static_cast<size_t>(INT_MAX) - EVP_MAX_BLOCK_LENGTH)
        throw CryptographicException("The data is too long for one cipher run.");
    int written = 0;
    if (EVP_CipherUpdate(context, output, &written, input.data(), static_cast<int>(input.size())) != 1)
        throw CryptographicException("The cipher failed.");
    return static_cast<size_t>(written);
}

// Finishes the run; false when the last block (and its filling) does not check out.
bool Finish(EVP_CIPHER_CTX* context, uint8_t* output, size_t& length)
{
    int written = 0;
    // On failure length stays unchanged, so the caller keeps the blocks that Update already gave.
    if (EVP_CipherFinal_ex(context, output, &written) != 1)
        return false;
    length += static_cast<size_t>(written);
    return true;
}

// One run over the whole input; the output starts with prefix, so no copy is needed to put
// something in front of it.
EvpCipher::Recovered Run(const EVP_CIPHER* cipher, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                         std::span<const uint8_t> input, Direction direction,
                         std::span<const uint8_t> prefix = {})
{
    ContextPtr context = Start(cipher, key, iv, direction);
    EvpCipher::Recovered result;
    // Room for the prefix, the input and a filling block. Encrypting 16 bytes with 8-byte blocks
    // behind an 8-byte prefix moves length from 8 to 24 in Update and to 32 in Finish; the final
    // resize drops the rest.
    result.Plain.resize(prefix.size() + input.size() + EVP_MAX_BLOCK_LENGTH);
    std::copy(prefix.begin(), prefix.end(), result.Plain.begin());
    size_t length = prefix.size();
    length += Update(context.get(), input, result.Plain.data() + length);
    result.Complete = Finish(context.get(), result.Plain.data() + length, length);
    result.Plain.resize(length);
    return result;
}

} // namespace

std::vector<uint8_t> EvpCipher::Encrypt(const EVP_CIPHER* cipher, std::span<const uint8_t> key,
                                        std::span<const uint8_t> iv, std::span<const uint8_t> plain,
                                        std::span<const uint8_t> prefix)
{
    Recovered result = Run(cipher, key, iv, plain, Direction::Encrypt, prefix);
    if (!result.Complete)
        throw CryptographicException("The cipher failed.");
    // A member of a local is not moved implicitly on return; without std::move the buffer would be
    // copied.
    return std::move(result.Plain);
}

std::vector<uint8_t> EvpCipher::Decrypt(const EVP_CIPHER* cipher, std::span<const uint8_t> key,
                                        std::span<const uint8_t> iv, std::span<const uint8_t> crypted)
{
    const size_t block = static_cast<size_t>(EVP_CIPHER_get_block_size(cipher));
    // Empty input passes this test but fails in Finish, since even empty content is encrypted to
    // one block of filling.
    if (crypted.size() % block != 0)
        throw CryptographicException("The input data is not a complete block.");
    Recovered result = Run(cipher, key, iv, crypted, Direction::Decrypt);
    if (!result.Complete)
        throw CryptographicException("Padding is invalid and cannot be removed.");
    return std::move(result.Plain);
}

EvpCipher::Recovered EvpCipher::DecryptAvailable(const EVP_CIPHER* cipher, std::span<const uint8_t> key,
                                                 std::span<const uint8_t> iv,
                                                 std::span<const uint8_t> crypted)
{
    // With 8-byte blocks, 20 bytes of input give 16 plain bytes and Complete false, because the
    // last 4 form no block.
    return Run(cipher, key, iv, crypted, Direction::Decrypt);
}

} // namespace Ostrel
