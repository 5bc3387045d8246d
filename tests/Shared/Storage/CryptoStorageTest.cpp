#include "Shared/Storage/CryptoStorage.h"

#include "Shared/Storage/GZipStorage.h"
#include "Shared/Storage/MemoryStorage.h"
#include "StorageTestSupport.h"
#include "support/Globals.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace
{

using namespace Ostrel::Shared;
using StorageTests::Bytes;
using StorageTests::FromHex;
using StorageTests::ToBytes;

// Values of the forms the save system uses; the expected hashes and cipher texts were made with
// Python's hashlib and the openssl tool.
constexpr const char* SALT = "47C431157E6D0556379792D9486D1BAE";
constexpr const char* KEY = "knlCIWUt";
constexpr const char* IV = "F6MT2oeO";

class CryptoStorageTest : public TestSupport::GlobalsFixture
{
protected:
    std::shared_ptr<MemoryStorage> m_Inner = std::make_shared<MemoryStorage>();
    CryptoStorage<MemoryStorage> m_Storage{m_Inner, SALT, KEY, IV};
};

TEST_F(CryptoStorageTest, NamesAreSaltedSha1HashesPerPart)
{
    const struct
    {
        const char* Name;
        const char* Hashed;
    } cases[] = {
        {"User.World.json", "01E2056092170860"},
        {"Sub/User.World.json", "C615AD557A13CFCE/01E2056092170860"},
        {"/User.World.json", "8367481B60E3570D/01E2056092170860"}, // empty first part as "[Empty]"
        {"Sub/", "C615AD557A13CFCE/8367481B60E3570D"},
        {"", "8367481B60E3570D"},
        {"a", "530097B5494AC3B3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_Storage.GetHashedFileName(c.Name), c.Hashed) << c.Name;
    EXPECT_EQ(CryptoStorage<MemoryStorage>::SHA1_Hash("User.World.json", SALT), "01E2056092170860");
    EXPECT_EQ(CryptoStorage<MemoryStorage>::SHA1_Hash("User.World.json", "00000000000000000000000000000000"),
              "55FD1F81769D54B8");
}

TEST_F(CryptoStorageTest, ContentIsDesCbcUnderTheFixedKeyAndVector)
{
    m_Storage.Write("Greeting", "hello");
    EXPECT_EQ(m_Inner->ReadBytes(m_Storage.GetHashedFileName("Greeting")), FromHex("421c3247f6e70a65"));
    m_Storage.WriteBytes("Empty", {});
    const Bytes empty = m_Inner->ReadBytes(m_Storage.GetHashedFileName("Empty"));
    EXPECT_EQ(empty, FromHex("25f8dcdbb7caadba")); // one block of filling
    EXPECT_TRUE(m_Storage.ReadBytes("Empty").empty());
    EXPECT_EQ(m_Storage.Read("Greeting"), "hello");
}

TEST_F(CryptoStorageTest, EqualContentsGiveEqualFiles)
{
    m_Storage.Write("A", "same content");
    m_Storage.Write("B", "same content");
    const Bytes first = m_Inner->ReadBytes(m_Storage.GetHashedFileName("A"));
    m_Storage.Write("A", "same content");
    EXPECT_EQ(m_Inner->ReadBytes(m_Storage.GetHashedFileName("A")), first);
    EXPECT_EQ(m_Inner->ReadBytes(m_Storage.GetHashedFileName("B")), first);
}

TEST_F(CryptoStorageTest, SaltChangesNamesKeyAndVectorChangeOnlyContents)
{
    m_Storage.Write("User.World.json", "{\"Level\":7}");
    const std::string hashed = m_Storage.GetHashedFileName("User.World.json");

    CryptoStorage<MemoryStorage> otherSalt(m_Inner, "00000000000000000000000000000000", KEY, IV);
    EXPECT_NE(otherSalt.GetHashedFileName("User.World.json"), hashed);
    EXPECT_FALSE(otherSalt.Exists("User.World.json"));

    for (const auto& [key, iv] : {std::pair{"AAAAAAAA", IV}, std::pair{KEY, "AAAAAAAA"}})
    {
        CryptoStorage<MemoryStorage> other(m_Inner, SALT, key, iv);
        EXPECT_EQ(other.GetHashedFileName("User.World.json"), hashed);
        EXPECT_TRUE(other.Exists("User.World.json"));
        // A changed key breaks the filling check (rarely it passes, never with the right bytes);
        // a changed vector garbles the first block.
        try
        {
            EXPECT_NE(other.Read("User.World.json"), "{\"Level\":7}");
        }
        catch (const CryptographicException&)
        {
        }
    }
}

TEST_F(CryptoStorageTest, ErrorsReachTheCaller)
{
    EXPECT_THROW(m_Storage.ReadBytes("Missing"), KeyNotFoundException);
    m_Inner->WriteBytes(m_Storage.GetHashedFileName("Odd"), Bytes(13, 1));
    EXPECT_THROW(m_Storage.ReadBytes("Odd"), CryptographicException);
    for (const auto& [key, iv] :
         {std::pair{"short", IV}, std::pair{KEY, "waytoolong"}, std::pair{"k\xC3\xA9yabcd", IV}})
        EXPECT_THROW(CryptoStorage<MemoryStorage>(m_Inner, SALT, key, iv), ArgumentException);
}

TEST_F(CryptoStorageTest, DeleteRemovesTheHashedName)
{
    m_Storage.Write("Gone", "x");
    EXPECT_TRUE(m_Storage.Exists("Gone"));
    m_Storage.Delete("Gone");
    EXPECT_FALSE(m_Storage.Exists("Gone"));
    EXPECT_TRUE(m_Inner->Entries().Empty());
}

// The older save format: gzip over the encrypted file store, files under hashed names.
TEST(CryptoFileStorageTest, ReadsTheOlderSaveFormatFromAFolder)
{
    TestSupport::TempDir dir;
    const std::string root = dir.Path().string() + "/Users/local/";
    auto encrypted = std::make_shared<CryptoFileStorage>(root, SALT, KEY, IV);
    GZipStorage older(encrypted);
    const std::string json = "{\"Coins\":\"1.5M\",\"Towns\":[1,2,3]}";
    older.Write("User.World.json", json);
    older.Write("Towns/Town1.json", "{}");

    EXPECT_TRUE(std::filesystem::is_regular_file(root + "01E2056092170860"));
    EXPECT_TRUE(std::filesystem::is_directory(root + encrypted->GetHashedFileName("Towns")));
    EXPECT_EQ(older.Read("User.World.json"), json);
    EXPECT_EQ(older.Read("Towns/Town1.json"), "{}");
    const Bytes onDisk = StorageTests::ReadFile(root + "01E2056092170860");
    EXPECT_EQ(GZipStorage::Unzip(encrypted->Decrypt(onDisk)), ToBytes(json));
    older.Delete("User.World.json");
    EXPECT_FALSE(older.Exists("User.World.json"));
}

} // namespace
