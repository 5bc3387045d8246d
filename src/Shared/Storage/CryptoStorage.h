#pragma once

#include "Shared/Exceptions.h"
#include "Shared/Storage/DesCipher.h"
#include "Shared/Storage/FileStorage.h"
#include "Shared/Storage/IStorage.h"
#include "Shared/Utf8.h"

#include <concepts>
#include <memory>

namespace Ostrel::Shared
{

// The salted SHA-1 name of one name part: the digest of the part's UTF-8 bytes followed by the
// salt, folded to 8 bytes (byte i XOR byte i + 8), as 16 upper-case hexadecimal digits.
std::string HashedNamePart(std::string_view value, std::string_view salt);
// Every "/"-separated part of filename hashed alike, empty parts as "[Empty]", joined by "/".
std::string HashedFileName(std::string_view filename, std::string_view salt);

// The older encrypted save store: a decorator that DES-encrypts every content (fixed key and
// vector, so equal contents give equal files) and hides every name part behind a salted hash.
// The save system only reads it, to migrate it to the current format.
template <typename T>
requires std::derived_from<T, IStorage>
class CryptoStorage : public IStorage
{
public:
    CryptoStorage(std::shared_ptr<T> storage, std::string_view salt, std::string_view desKey,
                  std::string_view desIV)
        : m_Storage(std::move(storage)), m_Salt(salt), m_Cipher(desKey, desIV)
    {
        if (!m_Storage)
            throw ArgumentNullException("storage");
    }

    bool Exists(std::string_view name) const override { return m_Storage->Exists(GetHashedFileName(name)); }
    void Write(std::string_view name, std::string_view data) override { WriteBytes(name, Utf8Bytes(data)); }
    void WriteBytes(std::string_view name, std::span<const uint8_t> data) override
    {
        m_Storage->WriteBytes(GetHashedFileName(name), Encrypt(data));
    }
    std::string Read(std::string_view name) const override { return DecodeUtf8(ReadBytes(name)); }
    std::vector<uint8_t> ReadBytes(std::string_view name) const override
    {
        return Decrypt(m_Storage->ReadBytes(GetHashedFileName(name)));
    }
    void Delete(std::string_view name) override { m_Storage->Delete(GetHashedFileName(name)); }

    std::string GetHashedFileName(std::string_view filename) const
    {
        return HashedFileName(filename, m_Salt);
    }
    static std::string SHA1_Hash(std::string_view value, std::string_view salt)
    {
        return HashedNamePart(value, salt);
    }
    std::vector<uint8_t> Encrypt(std::span<const uint8_t> plain) const { return m_Cipher.Encrypt(plain); }
    std::vector<uint8_t> Decrypt(std::span<const uint8_t> crypted) const { return m_Cipher.Decrypt(crypted); }

private:
    std::shared_ptr<T> m_Storage;
    std::string m_Salt;
    DesCipher m_Cipher;
};

// The older encrypted save store on a folder.
class CryptoFileStorage : public CryptoStorage<FileStorage>
{
public:
    CryptoFileStorage(std::string_view root, std::string_view salt, std::string_view desKey,
                      std::string_view desIV);
};

} // namespace Ostrel::Shared
