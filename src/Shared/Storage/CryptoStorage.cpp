/*
 * Hides storage names behind salted SHA-1 hashes and sets up the encrypted store on a folder. A
 * name is split at each slash, every part is hashed by itself and the results are rejoined, so the
 * folder depth survives.
 */
#include "Shared/Storage/CryptoStorage.h"

#include <array>
#include <openssl/evp.h>

namespace Ostrel::Shared
{
namespace
{

constexpr char SEPARATOR = '/';
constexpr std::string_view EMPTY_PART = "[Empty]";
constexpr size_t FOLDED_LENGTH = 8;

} // namespace

std::string HashedNamePart(std::string_view value, std::string_view salt)
{
    std::string salted;
    salted.reserve(value.size() + salt.size());
    // Stored files are found by this hash, so changing the order or the salt would make existing
    // ones unreachable.
    salted.append(value).append(salt);
    std::array<uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // The folding below reads 16 bytes, so a shorter digest is refused; SHA-1 gives 20, the last
    // four unused.
    if (EVP_Digest(salted.data(), salted.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1 ||
        length < 2 * FOLDED_LENGTH)
        throw CryptographicException("SHA-1 is not available.");
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string hashed;
    hashed.reserve(2 * FOLDED_LENGTH);
    for (size_t i = 0; i < FOLDED_LENGTH; ++i)
    {
        // For example, 0x3A and 0x5C fold to 0x66, written as "66".
        const uint8_t folded = digest[i] ^ digest[i + FOLDED_LENGTH];
        hashed.push_back(HEX[folded >> 4]);
        hashed.push_back(HEX[folded & 0xF]);
    }
    return hashed;
}

std::string HashedFileName(std::string_view filename, std::string_view salt)
{
    std::string hashed;
    size_t start = 0;
    for (;;)
    {
        const size_t end = filename.find(SEPARATOR, start);
        const std::string_view part =
            filename.substr(start, end == std::string_view::npos ? end : end - start);
        // "a//b" has an empty middle part; an empty filename counts as one empty part.
        hashed.append(HashedNamePart(part.empty() ? EMPTY_PART : part, salt));
        if (end == std::string_view::npos)
            return hashed;
        hashed.push_back(SEPARATOR);
        start = end + 1;
    }
}

CryptoFileStorage::CryptoFileStorage(std::string_view root, std::string_view salt, std::string_view desKey,
                                     std::string_view desIV)
    : CryptoStorage<FileStorage>(std::make_shared<FileStorage>(root), salt, desKey, desIV)
{
}

} // namespace Ostrel::Shared
