#include "Shared/Storage/AesCryptoUtils.h"

#include "Shared/Exceptions.h"
#include "StorageTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using Ostrel::AesCryptoUtils;
using Ostrel::Shared::ArgumentException;
using Ostrel::Shared::CryptographicException;
using StorageTests::Bytes;
using StorageTests::FromHex;

const Bytes KEY = FromHex("2b7e151628aed2a6abf7158809cf4f3c");

TEST(AesCryptoUtilsTest, OutputIsVectorPlusWholeFilledBlocks)
{
    const struct
    {
        size_t Plain;
        size_t Output;
    } cases[] = {{1, 32}, {15, 32}, {16, 48}, {17, 48}, {32, 64}, {1000, 16 + 1008}};
    for (const auto& c : cases)
    {
        const Bytes data(c.Plain, 0x5A);
        const Bytes crypted = AesCryptoUtils::AesEncrypt(data, KEY);
        EXPECT_EQ(crypted.size(), c.Output) << c.Plain;
        EXPECT_EQ(AesCryptoUtils::AesDecrypt(crypted, KEY), data) << c.Plain;
    }
}

TEST(AesCryptoUtilsTest, EveryEncryptionDrawsAFreshVector)
{
    const Bytes data = StorageTests::ToBytes("the same save, twice");
    const Bytes first = AesCryptoUtils::AesEncrypt(data, KEY);
    const Bytes second = AesCryptoUtils::AesEncrypt(data, KEY);
    EXPECT_NE(Bytes(first.begin(), first.begin() + 16), Bytes(second.begin(), second.begin() + 16));
    EXPECT_NE(first, second);
    EXPECT_EQ(AesCryptoUtils::AesDecrypt(first, KEY), data);
    EXPECT_EQ(AesCryptoUtils::AesDecrypt(second, KEY), data);
}

// The first CBC example of NIST SP 800-38A, filled with PKCS#7 (cipher text from the openssl tool).
TEST(AesCryptoUtilsTest, DecryptsTheStandardCbcExample)
{
    const Bytes data = FromHex("000102030405060708090a0b0c0d0e0f"
                               "7649abac8119b246cee98e9b12e9197d8964e0b149c10b7b682e6e39aaeb731c");
    EXPECT_EQ(AesCryptoUtils::AesDecrypt(data, KEY), FromHex("6bc1bee22e409f96e93d7e117393172a"));
}

TEST(AesCryptoUtilsTest, ArgumentChecksComeDataFirst)
{
    const Bytes one(1, 1);
    const Bytes empty;
    const struct
    {
        const Bytes* Data;
        Bytes Key;
        const char* Message;
    } cases[] = {
        {&empty, KEY, "data cannot be empty"},         {&empty, Bytes(3), "data cannot be empty"},
        {&one, Bytes(15), "key must be length of 16"}, {&one, Bytes(32), "key must be length of 16"},
        {&one, Bytes(), "key must be length of 16"},
    };
    for (const auto& c : cases)
    {
        for (const auto operation : {&AesCryptoUtils::AesEncrypt, &AesCryptoUtils::AesDecrypt})
        {
            try
            {
                operation(*c.Data, c.Key);
                ADD_FAILURE() << "no error for " << c.Message;
            }
            catch (const ArgumentException& error)
            {
                EXPECT_STREQ(error.what(), c.Message);
            }
        }
    }
}

TEST(AesCryptoUtilsTest, DamagedCipherTextsFail)
{
    const Bytes crypted = AesCryptoUtils::AesEncrypt(Bytes(40, 7), KEY);
    Bytes wrongKey = KEY;
    wrongKey[0] ^= 1;
    // The last byte of the block before the last one turns the filling byte 8 into 0x88, which no
    // filling can be (a flip in the last block itself leaves a valid filling once in 256 keys).
    Bytes lastByteFlipped = crypted;
    lastByteFlipped[lastByteFlipped.size() - 17] ^= 0x80;
    const Bytes cut(crypted.begin(), crypted.end() - 5);
    const Bytes onlyVector(crypted.begin(), crypted.begin() + 16);

    EXPECT_THROW(AesCryptoUtils::AesDecrypt(Bytes(15, 1), KEY), ArgumentException);
    for (const Bytes* damaged : std::initializer_list<const Bytes*>{&lastByteFlipped, &cut, &onlyVector})
        EXPECT_THROW(AesCryptoUtils::AesDecrypt(*damaged, KEY), CryptographicException);
    // A wrong key passes the filling check only rarely; it never gives the data back.
    try
    {
        EXPECT_NE(AesCryptoUtils::AesDecrypt(crypted, wrongKey), Bytes(40, 7));
    }
    catch (const CryptographicException&)
    {
    }
}

} // namespace
