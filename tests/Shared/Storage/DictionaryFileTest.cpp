/*
 * Tests the encrypted key-value file and the crypto settings it takes its DES key and IV from. A
 * store is saved as four sections, for 32-bit integers, 64-bit integers, floats and texts, each a
 * count followed by key and value pairs, and the bytes are then encrypted. The tests build such
 * bytes by hand, encrypt them, and check what loading keeps when they are cut, damaged or
 * mistyped. The settings are shared by the whole process, so the fixture sets fixed values before
 * each test, and it also removes the files that a test may leave.
 */
#include "Shared/Storage/DictionaryFile.h"

#include "Shared/Exceptions.h"
#include "Shared/Storage/SaveCryptoSettings.h"
#include "StorageTestSupport.h"
#include "support/Globals.h"

#include <bit>
#include <gtest/gtest.h>

namespace
{

namespace fs = std::filesystem;
using namespace Ostrel::Shared;
using StorageTests::Bytes;
using StorageTests::FromHex;
using StorageTests::LogCapture;

// The tests share this one file name, which is why the fixture cleans up both before and after
// each of them.
constexpr const char* NAME = "GameOptions";

// Builds plain section bytes by hand, independent of the section writer.
class Plain
{
public:
    // The calls return the object, so a file can be written down as one chain. The cast to
    // unsigned keeps the bit pattern: -5 becomes 0xFFFFFFFB.
    Plain& Int32(int32_t v) { return Little(static_cast<uint32_t>(v), 4); }
    Plain& Int64(int64_t v) { return Little(static_cast<uint64_t>(v), 8); }
    Plain& Float(float v) { return Little(std::bit_cast<uint32_t>(v), 4); }
    // Writes the length as a single byte, which matches the 7-bit length groups for texts below
    // 128 bytes. Longer texts, and lengths that are wrong on purpose, have to go through Raw.
    Plain& Text(std::string_view text)
    {
        m_Bytes.push_back(static_cast<uint8_t>(text.size()));
        m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
        return *this;
    }
    Plain& Raw(Bytes bytes)
    {
        m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    const Bytes& Get() const { return m_Bytes; }

private:
    // Emits the low byte first by shifting, whatever the byte order of the machine. The value 1 in
    // four bytes becomes 01 00 00 00.
    Plain& Little(uint64_t bits, size_t size)
    {
        for (size_t i = 0; i < size; ++i)
            m_Bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
        return *this;
    }
    Bytes m_Bytes;
};

// The two sections of KeyValueStorage::Entries() compared as text, for readable failures.
std::string Describe(const KeyValueStorage& store)
{
    // Each entry is rendered as key, equals sign, value and semicolon. The type shows in the
    // value: text is quoted, a float ends in f, a 64-bit integer in L, and a 32-bit integer stands
    // bare. A value that came back with another type therefore changes the result, even when the
    // number is equal.
    std::string text;
    for (const auto& [key, value] : store.Entries())
    {
        text += key + "=";
        std::visit(
            [&text](const auto& v)
            {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    text += "'" + v + "'";
                else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
                    text += std::to_string(v) + "f";
                else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int64_t>)
                    text += std::to_string(v) + "L";
                else
                    text += std::to_string(v);
            },
            value);
        text += ";";
    }
    return text;
}

// Gives each test known keys and no files of the shared name. CachePath is the transient variant
// of the path, and WriteEncrypted uses the settings in force when it is called, so a file written
// by it can be loaded until a test changes the key.
class DictionaryFileTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        // Fixed values of the configured forms, so the expected cipher texts hold whatever the
        // built-in ones are.
        SaveCryptoSettings settings;
        settings.OptionsDesKey = "AhQGQRxl";
        settings.OptionsDesIV = "Y5663FP5";
        SaveCryptoSettings::Set(settings);
        Clean();
    }
    void TearDown() override
    {
        Clean();
        GlobalsFixture::TearDown();
    }
    static void Clean()
    {
        // Covers both folders and the temporary names as well. A leftover ".temp" file would stand
        // in for a missing one and give the next test old entries.
        for (const bool transient : {false, true})
        {
            const std::string path = DictionaryFile::GetPath(NAME, transient);
            for (const char* suffix : {"", ".temp", ".temp.part"})
                fs::remove(path + suffix);
        }
    }
    static std::string CachePath() { return DictionaryFile::GetPath(NAME, true); }
    static void WriteEncrypted(const Bytes& plain)
    {
        StorageTests::WriteFile(CachePath(), DictionaryFile::Crypto().Encrypt(plain));
    }
};

TEST_F(DictionaryFileTest, MissingFileGivesNoneOrAFreshEmptyFile)
{
    // The second argument selects the cache folder, as in GetPath, and the third asks for a
    // missing file to be created. Without it, a missing file gives null and nothing appears on
    // disk.
    EXPECT_EQ(DictionaryFile::Load(NAME, false, false), nullptr);
    EXPECT_FALSE(fs::exists(DictionaryFile::GetPath(NAME, false)));

    const auto created = DictionaryFile::Load(NAME, true, true);
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->Entries().empty());
    EXPECT_EQ(created->FilePath(), CachePath());
    EXPECT_TRUE(fs::is_regular_file(CachePath()));
    EXPECT_EQ(fs::file_size(CachePath()), 0u);
    const auto again = DictionaryFile::Load(NAME, true, false); // a 0-byte file is an empty store
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Entries().empty());
}

TEST_F(DictionaryFileTest, PathsLieInTheCacheOrTheDataFolder)
{
    EXPECT_EQ(fs::path(CachePath()).filename(), NAME);
    EXPECT_NE(DictionaryFile::GetPath(NAME, false), CachePath());
    // One name is absolute and the other climbs out of the folder. GetPath throws for them, while
    // Load turns the same error into null and one log line, even though it was asked to create the
    // file.
    for (const char* bad : {"/tmp/GameOptions", "../GameOptions"})
    {
        EXPECT_THROW(DictionaryFile::GetPath(bad, true), ArgumentException);
        LogCapture log;
        EXPECT_EQ(DictionaryFile::Load(bad, true, true), nullptr);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST_F(DictionaryFileTest, EmptyStoreSavesTo24Bytes)
{
    auto store = DictionaryFile::Load(NAME, true, true);
    ASSERT_TRUE(store->Save());
    // DES-CBC of four zero counts and a whole block of filling.
    EXPECT_EQ(StorageTests::ReadFile(CachePath()),
              FromHex("7b1c9a6ed04e8d226dd6c56edf6182824e11efebc11432d9"));
    // A finished save leaves neither of the temporary names behind.
    EXPECT_FALSE(fs::exists(CachePath() + ".temp"));
    EXPECT_FALSE(fs::exists(CachePath() + ".temp.part"));
    EXPECT_TRUE(DictionaryFile::Load(NAME, true, false)->Entries().empty());
}

TEST_F(DictionaryFileTest, SectionBytesFollowTheFileLayout)
{
    DictionaryFile store(NAME, CachePath());
    store.SetInt("Version", 1);
    Bytes plain;
    DictionaryFile::Save(store, plain);
    // The single integer fills the first section. The other three sections are still written, each
    // as a zero count.
    EXPECT_EQ(plain, Plain().Int32(1).Text("Version").Int32(1).Int32(0).Int32(0).Int32(0).Get());
    // Skips the 4-byte count. The entry takes 12 bytes: the length 7, the seven letters and the
    // 4-byte value, low byte first.
    EXPECT_EQ(Bytes(plain.begin() + 4, plain.begin() + 16),
              (Bytes{0x07, 'V', 'e', 'r', 's', 'i', 'o', 'n', 0x01, 0x00, 0x00, 0x00}));

    // Long texts take several 7-bit length groups.
    DictionaryFile longKey(NAME, CachePath());
    longKey.SetInt(std::string(300, 'k'), -2);
    plain.clear();
    DictionaryFile::Save(longKey, plain);
    EXPECT_EQ(plain[4], 0xAC); // 300 = 0b10'0101100: 0x2C with the high bit, then 0x02
    EXPECT_EQ(plain[5], 0x02);
    DictionaryFile back(NAME, CachePath());
    ASSERT_TRUE(DictionaryFile::Load(back, plain));
    EXPECT_EQ(back.GetInt(std::string(300, 'k'), 0), -2);
}

TEST_F(DictionaryFileTest, OptionsSurviveSaveAndLoadInOrder)
{
    auto store = DictionaryFile::Load(NAME, true, true);
    store->SetInt("Version", 1);
    store->SetInt("Language", 4);
    store->SetBool("SoundsOn", true);
    store->SetBool("MusicOn", false);
    store->SetInt("Language", 2); // keeps its place
    ASSERT_TRUE(store->Save());

    const auto loaded = DictionaryFile::Load(NAME, true, false);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Describe(*loaded), "Version=1;Language=2;SoundsOn=1;MusicOn=0;");
    // A boolean is kept as a 32-bit integer of 0 or 1, so the same entry can be read through
    // either getter.
    EXPECT_EQ(loaded->GetInt("SoundsOn", 0), 1);
    EXPECT_TRUE(loaded->GetBool("SoundsOn", false));
    EXPECT_FALSE(loaded->GetBool("MusicOn", true));
    // The keys from here on were never stored, so the getter returns the default passed by the
    // caller. Both defaults are tried, because a fixed answer would satisfy one of them.
    EXPECT_TRUE(loaded->GetBool("GemConfirm", true));
    EXPECT_FALSE(loaded->GetBool("LowBattery", false));
    EXPECT_EQ(loaded->GetInt("Absent", 77), 77);
}

TEST_F(DictionaryFileTest, ValuesOfOtherTypesSurviveAndReadAsTheDefault)
{
    const float quarter = 0.25f;
    // One entry in each of the first three sections, then two texts, the second of which repeats
    // the key Version from the integer section.
    WriteEncrypted(Plain()
                       .Int32(1)
                       .Text("Version")
                       .Int32(1)
                       .Int32(1)
                       .Text("Big")
                       .Int64(1LL << 40)
                       .Int32(1)
                       .Text("Ratio")
                       .Float(quarter)
                       .Int32(2)
                       .Text("Name")
                       .Text("Kai")
                       .Text("Version")
                       .Text("shadow")
                       .Get());
    auto store = DictionaryFile::Load(NAME, true, false);
    ASSERT_NE(store, nullptr);
    // A later duplicate replaces the earlier value but keeps its place.
    EXPECT_EQ(Describe(*store), "Version='shadow';Big=1099511627776L;Ratio=0.250000f;Name='Kai';");
    {
        LogCapture log;
        // Each getter finds the key with another type, logs an error and returns the default. Four
        // keys with two getters make the eight lines expected below, and Version comes first.
        for (const char* key : {"Version", "Big", "Ratio", "Name"})
        {
            EXPECT_EQ(store->GetInt(key, -9), -9) << key;
            EXPECT_TRUE(store->GetBool(key, true)) << key;
        }
        ASSERT_EQ(log.Lines().size(), 8u);
        EXPECT_EQ(log.Lines()[0].Type, Ostrel::Shared::LogType::Error);
        EXPECT_NE(log.Lines()[0].Text.find("'Version'"), std::string::npos);
    }
    // Setting a value replaces the stored type too: the text becomes an integer again in the same
    // place, and the save then writes it to the integer section.
    store->SetInt("Version", 1);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(Describe(*DictionaryFile::Load(NAME, true, false)),
              "Version=1;Big=1099511627776L;Ratio=0.250000f;Name='Kai';");
}

TEST_F(DictionaryFileTest, CutOrDamagedFilesKeepTheEntriesBeforeTheDamage)
{
    // The offsets add up like this: 4 for the count, 12 for Version and 13 for Language give 29.
    // The second count brings it to 33, and each 64-bit entry adds 10, which gives 43, 53 and 63.
    // The two zero counts end at 71, and one byte of filling makes 72 bytes of cipher text.
    const Bytes plain = Plain()
                            .Int32(2)
                            .Text("Version")
                            .Int32(1)
                            .Text("Language")
                            .Int32(3)
                            .Int32(3)
                            .Text("A")
                            .Int64(10)
                            .Text("B")
                            .Int64(20)
                            .Text("C")
                            .Int64(30)
                            .Int32(0)
                            .Int32(0)
                            .Get();
    const Bytes crypted = DictionaryFile::Crypto().Encrypt(plain);
    const struct
    {
        size_t Keep; // bytes of the cipher text kept
        const char* Entries;
    } cases[] = {
        // The last whole block of a cut file is held back as possible filling, as a stream
        // decryptor does, so 8 bytes fewer than kept are plain. Section 1 ends at plain byte 29,
        // the entries of section 2 at 43, 53 and 63.
        {0, ""}, // an empty file
        {5, ""},
        {16, ""},
        {48, "Version=1;Language=3;"}, // cut inside section 2
        {56, "Version=1;Language=3;A=10L;"},
        {64, "Version=1;Language=3;A=10L;B=20L;"},
        {crypted.size() - 3, "Version=1;Language=3;A=10L;B=20L;C=30L;"}, // the filling block is cut
        {crypted.size(), "Version=1;Language=3;A=10L;B=20L;C=30L;"},
    };
    for (const auto& c : cases)
    {
        // Keeping 56 bytes, for example, yields 48 plain bytes. A ends at 43 and is kept, while B
        // would end at 53 and is dropped.
        StorageTests::WriteFile(CachePath(), std::span(crypted).first(c.Keep));
        LogCapture log;
        const auto store = DictionaryFile::Load(NAME, true, false);
        ASSERT_NE(store, nullptr) << c.Keep;
        EXPECT_EQ(Describe(*store), c.Entries) << c.Keep;
        // An empty file counts as whole, since it is a valid empty store and must not be logged.
        // Each of the other cuts is reported exactly once, and loading still returns a store.
        const bool whole = c.Keep == 0 || c.Keep == crypted.size();
        EXPECT_EQ(log.Lines().size(), whole ? 0u : 1u) << c.Keep;
    }
}

TEST_F(DictionaryFileTest, LengthsAndCountsAreNeverTrusted)
{
    // A count is no promise of data: with INT32_MAX announced, reading ends where the bytes end
    // and keeps A. A negative count is taken as an empty section, so the next one is still read.
    // The length FF FF FF 07 means 16777215 with ten bytes left, and 08 as the fifth group means
    // 2^31, which no signed 32-bit length can hold. In each case the entries completed before the
    // fault stay.
    const struct
    {
        const char* Label;
        Bytes Plain;
        const char* Entries;
    } cases[] = {
        {"huge count", Plain().Int32(INT32_MAX).Text("A").Int32(1).Get(), "A=1;"},
        {"negative count", Plain().Int32(-5).Int32(1).Text("B").Int64(2).Int32(0).Int32(0).Get(), "B=2L;"},
        {"length past the end", Plain().Int32(1).Raw({0xFF, 0xFF, 0xFF, 0x07}).Raw(Bytes(10, 'x')).Get(), ""},
        {"six length groups", Plain().Int32(1).Raw({0x81, 0x80, 0x80, 0x80, 0x80, 0x00}).Get(), ""},
        {"length of 2^31", Plain().Int32(1).Raw({0x80, 0x80, 0x80, 0x80, 0x08}).Get(), ""},
        {"missing value", Plain().Int32(2).Text("A").Int32(1).Text("B").Raw({1, 2}).Get(), "A=1;"},
        {"invalid text bytes", Plain().Int32(0).Int32(0).Int32(0).Int32(1).Text("K").Text("\xFF").Get(),
         "K='\xEF\xBF\xBD';"},
    };
    for (const auto& c : cases)
    {
        DictionaryFile store(NAME, CachePath());
        // This entry must be gone afterwards, which shows that loading replaces the old content
        // even if the input yields no entry at all.
        store.SetInt("Stale", 1);
        DictionaryFile::Load(store, c.Plain);
        EXPECT_EQ(Describe(store), c.Entries) << c.Label;
    }
}

TEST_F(DictionaryFileTest, AFailedSaveIsLoggedWithTheFileNameAndKeepsTheOldFile)
{
    auto store = DictionaryFile::Load(NAME, true, true);
    store->SetInt("Version", 1);
    ASSERT_TRUE(store->Save());
    const Bytes before = StorageTests::ReadFile(CachePath());

    fs::create_directories(CachePath() + ".temp.part"); // the temporary file cannot be made
    store->SetInt("Version", 2);
    LogCapture log;
    EXPECT_FALSE(store->Save());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Type, Ostrel::Shared::LogType::Error);
    EXPECT_NE(log.Lines()[0].Text.find("GameOptions"), std::string::npos);
    // The save failed while making its temporary file, before the real one was touched, so the old
    // bytes are unchanged.
    EXPECT_EQ(StorageTests::ReadFile(CachePath()), before);
    fs::remove(CachePath() + ".temp.part");
}

TEST_F(DictionaryFileTest, AWholeTemporaryFileStandsInForAMissingFile)
{
    DictionaryFile store(NAME, CachePath());
    store.SetInt("Language", 5);
    ASSERT_TRUE(store.Save());
    fs::rename(CachePath(), CachePath() + ".temp"); // as a kill between delete and move left it
    // Creation is not requested here, so a non-null result must come from the ".temp" file.
    const auto loaded = DictionaryFile::Load(NAME, true, false);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetInt("Language", 0), 5);
}

TEST_F(DictionaryFileTest, OtherKeysCannotReadTheFile)
{
    DictionaryFile store(NAME, CachePath());
    store.SetInt("Language", 5);
    store.SetInt("SoundsOn", 1);
    ASSERT_TRUE(store.Save());
    SaveCryptoSettings other = SaveCryptoSettings::Current();
    other.OptionsDesKey = "ZZZZZZZZ";
    // Changed after the save, so the file is encrypted with one key and read with another.
    SaveCryptoSettings::Set(other);
    LogCapture log;
    const auto loaded = DictionaryFile::Load(NAME, true, false);
    ASSERT_NE(loaded, nullptr);
    // Decrypting with a wrong key gives unpredictable bytes, and loading treats them like any
    // damaged file. The test therefore accepts whatever entries result, as long as the saved value
    // does not appear.
    EXPECT_NE(loaded->GetInt("Language", 0), 5);
}

TEST(SaveCryptoSettingsTest, OnlyValuesOfTheirFormsAreTaken)
{
    // Starts from the built-in values and applies one change, so each set in the list below is
    // wrong in a single field.
    const auto with = [](auto change)
    {
        SaveCryptoSettings settings;
        change(settings);
        return settings;
    };
    // The salts fail for lower-case hex digits and for too few digits. The DES values fail for a
    // wrong length, such as five or nine characters, or for a dash.
    const SaveCryptoSettings bad[] = {
        with([](SaveCryptoSettings& s) { s.OldStoreSalt = "47c431157e6d0556379792d9486d1bae"; }),
        with([](SaveCryptoSettings& s) { s.OldStoreSalt = "47C4"; }),
        with([](SaveCryptoSettings& s) { s.OldStoreDesKey = "short"; }),
        with([](SaveCryptoSettings& s) { s.OldStoreDesIV = "has-dash"; }),
        with([](SaveCryptoSettings& s) { s.OptionsDesKey = "123456789"; }),
        with([](SaveCryptoSettings& s) { s.OptionsDesIV = ""; }),
    };
    for (const SaveCryptoSettings& settings : bad)
        EXPECT_THROW(SaveCryptoSettings::Set(settings), ArgumentException);
    // A refused set leaves the current one alone. This test has no fixture and compares with the
    // built-in values, so they must be in force when it starts.
    EXPECT_EQ(SaveCryptoSettings::Current().OptionsDesKey, SaveCryptoSettings{}.OptionsDesKey);

    SaveCryptoSettings::Set(with([](SaveCryptoSettings& s) { s.OptionsDesKey = "Abc12345"; }));
    EXPECT_EQ(SaveCryptoSettings::Current().OptionsDesKey, "Abc12345");
    // Puts the built-in values back, since the settings would otherwise stay changed for later
    // tests in the same process.
    SaveCryptoSettings::Reset();
    EXPECT_EQ(SaveCryptoSettings::Current().OptionsDesKey, SaveCryptoSettings{}.OptionsDesKey);
}

} // namespace
