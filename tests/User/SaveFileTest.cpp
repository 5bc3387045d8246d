// The save file container: its byte form field by field, its reading of damaged and hostile
// bytes, its five fragment checks and their messages, and its encrypted and Base64 forms.
#include "Support/UserFixture.h"

#include "Shared/Storage/AesCryptoUtils.h"
#include "Shared/Storage/Base64Storage.h"
#include "Shared/Storage/Crc64.h"
#include "Shared/Storage/GZipStorage.h"
#include "User/Save/SaveMessages.h"

#include <cstring>
#include <functional>

namespace
{

using Ostrel::Crc64;
using Ostrel::Game::SaveCopies;
using Ostrel::Game::SaveFile;
using Ostrel::Game::SaveFragment;
using Bytes = std::vector<uint8_t>;

Bytes ToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

// An independent little-endian writer of the documented layout.
struct Layout
{
    Bytes Out;

    // The width comes from the argument's type, which is why callers cast their constants.
    // Widening to 64 unsigned bits keeps the shift defined for negative values: int32_t(-5)
    // becomes FB FF FF FF.
    template <typename T>
    Layout& Put(T value)
    {
        for (size_t i = 0; i < sizeof(T); ++i)
            Out.push_back(uint8_t(uint64_t(value) >> (8 * i)));
        return *this;
    }
    Layout& Raw(std::initializer_list<uint8_t> bytes)
    {
        Out.insert(Out.end(), bytes);
        return *this;
    }
    Layout& Raw(const Bytes& bytes)
    {
        Out.insert(Out.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // A string whose length fits one 7-bit byte.
    Layout& Text(std::string_view text)
    {
        // The size must stay below 128: from there on the top bit is set, which a reader of 7-bit
        // lengths takes as a sign that another length byte follows.
        Out.push_back(uint8_t(text.size()));
        Out.insert(Out.end(), text.begin(), text.end());
        return *this;
    }
    // The header of the tests' files: counter 7, client time 0x0102030405060708, server time 9,
    // version 1.2.3, user "u", device "d".
    Layout& Header(uint64_t counter = 7)
    {
        // Gives 44 bytes: 4 for the format, 8 for each of the counter and the two times, 12 for
        // the version and 2 for each string.
        return Put(int32_t(1))
            .Put(counter)
            .Put(int64_t(0x0102030405060708))
            .Put(int64_t(9))
            .Put(int32_t(1))
            .Put(int32_t(2))
            .Put(int32_t(3))
            .Text("u")
            .Text("d");
    }
};

// Sets the values that Layout::Header writes, so that a file and a hand-built layout can be
// compared byte for byte. The two must change together.
void SetTestHeader(SaveFile& file)
{
    file.Header.SaveCounter = 7;
    file.Header.ClientSaveTime = 0x0102030405060708;
    file.Header.ServerSaveTime = 9;
    file.Header.DataVersion = {1, 2, 3};
    file.Header.UserID = "u";
    file.Header.DeviceID = "d";
}

class SaveFileTest : public UserTest::UserFixture
{
protected:
    // The plain bytes of a file with one document "A" = "x" (counter 7).
    static Bytes OneDocumentFile()
    {
        // With a single document the file ends with that document's gzip stream, which the tests
        // that count bytes from the end rely on.
        SaveFile file("test");
        SetTestHeader(file);
        file.Write("A", "x");
        return file.ToByteArray();
    }
};

TEST_F(SaveFileTest, TheByteFormIsTheDocumentedLayoutWithSizesBeforeChecksums)
{
    SaveFile file("test");
    SetTestHeader(file);
    file.Write("A", "x");
    file.Write("B", "");
    const SaveFragment& a = *file.Fragments.Find("A");
    const SaveFragment& b = *file.Fragments.Find("B");

    Layout expected;
    expected.Header().Put(int32_t(2));
    for (const SaveFragment* fragment : {&a, &b})
        expected.Text(fragment->Name)
            .Put(fragment->SaveCounter)
            .Put(fragment->SrcSize)
            .Put(fragment->BinSize)
            .Put(fragment->SrcCRC)
            .Put(fragment->BinCRC);
    // The layout goes over the names twice: first the records with sizes and checksums, then a
    // second count and the data, each piece with its name and length.
    expected.Put(int32_t(2));
    for (const SaveFragment* fragment : {&a, &b})
        expected.Text(fragment->Name).Put(int32_t(fragment->Bytes.size())).Raw(fragment->Bytes);
    EXPECT_EQ(file.ToByteArray(), expected.Out);

    EXPECT_EQ(a.SaveCounter, 7u);
    EXPECT_EQ(a.SrcSize, 1);
    EXPECT_EQ(a.SrcCRC, Crc64::Compute(ToBytes("x"), 0));
    EXPECT_EQ(a.BinSize, int32_t(a.Bytes.size()));
    EXPECT_EQ(a.BinCRC, Crc64::Compute(a.Bytes, 0));
    // A standard gzip stream.
    ASSERT_GE(a.Bytes.size(), 2u);
    EXPECT_EQ(a.Bytes[0], 0x1F);
    EXPECT_EQ(a.Bytes[1], 0x8B);
}

TEST_F(SaveFileTest, TheChecksumIsCrc64RedisAndAnEmptyDocumentHasZeroSizeAndChecksum)
{
    SaveFile file("test");
    file.Write("Check", "123456789");
    file.Write("Empty", "");
    // The digits 1 to 9 are the usual check input for checksums. The value is a fixed constant, so
    // a changed polynomial or bit order shows here although every round trip would still pass.
    EXPECT_EQ(file.Fragments.Find("Check")->SrcCRC, 0xE9C6D914C4B8D9CAull);
    const SaveFragment& empty = *file.Fragments.Find("Empty");
    EXPECT_EQ(empty.SrcSize, 0);
    EXPECT_EQ(empty.SrcCRC, 0u);
    // Compressing nothing still gives a gzip header and trailer, so the compressed side is not
    // empty. Validation must not take the zeros of the source side for damage.
    EXPECT_GT(empty.BinSize, 0);
    EXPECT_NE(empty.BinCRC, 0u);
    EXPECT_TRUE(file.Validate(""));
    EXPECT_EQ(file.Read("Empty"), "");
}

TEST_F(SaveFileTest, LongNamesUseSeveralLengthBytes)
{
    SaveFile file("test");
    const std::string name(130, 'n');
    file.Write(name, "{}");
    const Bytes& bytes = file.ToByteArray();
    // After the 50-byte header of two empty strings and the count: 130 = 0x82 0x01.
    const size_t record = 4 + 8 + 8 + 8 + 12 + 1 + 1 + 4;
    ASSERT_GT(bytes.size(), record + 2);
    // 130 is 1 * 128 + 2: the low seven bits, 2, go first with the top bit set to announce another
    // byte, giving 0x82, and the 1 follows.
    EXPECT_EQ(bytes[record], 0x82);
    EXPECT_EQ(bytes[record + 1], 0x01);
    const std::unique_ptr<SaveFile> read = SaveFile::FromByteArray(bytes, "read");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Read(name), "{}");
}

TEST_F(SaveFileTest, AnEmptyFileIsTheHeaderAndTwoZeroCountsAndValidates)
{
    SaveFile file("", 0, "new user");
    EXPECT_EQ(file.FileFormat, 1);
    EXPECT_EQ(file.Header.ServerSaveTime, 0);
    EXPECT_FALSE(file.Header.DeviceID.empty());
    const Bytes& bytes = file.ToByteArray();
    // The client time, version and device are copied from the file because they need not be the
    // same in each run; the other fields are fixed.
    Layout expected;
    expected.Put(int32_t(1))
        .Put(uint64_t(0))
        .Put(file.Header.ClientSaveTime)
        .Put(int64_t(0))
        .Put(file.Header.DataVersion.Major)
        .Put(file.Header.DataVersion.Minor)
        .Put(file.Header.DataVersion.Patch)
        .Text("")
        .Text(file.Header.DeviceID)
        .Put(int32_t(0))
        .Put(int32_t(0));
    EXPECT_EQ(bytes, expected.Out);
    EXPECT_TRUE(file.Validate(""));
    EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(SaveFileTest, ARepeatedNameKeepsTheSecondContentInTheFirstPlace)
{
    SaveFile file("test");
    file.Write("A", "1");
    file.Write("B", "2");
    // A copy, not a reference. It also makes the file build its byte form before the next write,
    // so the later comparison fails if that write leaves the old form in place.
    const Bytes before = file.ToByteArray();
    file.Write("A", "3");
    EXPECT_EQ(file.Fragments.Count(), 2u);
    EXPECT_EQ(file.Fragments.begin()->first, "A");
    EXPECT_EQ(file.Read("A"), "3");
    EXPECT_NE(file.ToByteArray(), before);
    const std::unique_ptr<SaveFile> read = SaveFile::FromByteArray(file.ToByteArray(), "read");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Read("A"), "3");
}

TEST_F(SaveFileTest, ARepeatedRecordInTheBytesReplacesTheEarlierOne)
{
    const Bytes content = SaveFragment::Compress(ToBytes("second"));
    const SaveFragment good = SaveFragment::Create("A", ToBytes("second"), 7);
    Layout bytes;
    bytes.Header().Put(int32_t(2));
    // The first record claims sizes of 99 and the second the true ones. If the first were kept,
    // the length checks in Validate would fail.
    for (int i = 0; i < 2; ++i)
        bytes.Text("A")
            .Put(uint64_t(7))
            .Put(i == 0 ? int32_t(99) : good.SrcSize)
            .Put(i == 0 ? int32_t(99) : good.BinSize)
            .Put(good.SrcCRC)
            .Put(good.BinCRC);
    // The data count is 1, the number of distinct names, though two records came before. Writing
    // this file anew would give one record, so the last check holds because the given bytes are
    // kept.
    bytes.Put(int32_t(1)).Text("A").Put(int32_t(good.Bytes.size())).Raw(good.Bytes);
    std::unique_ptr<SaveFile> file = SaveFile::FromByteArray(bytes.Out, "read");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Fragments.Count(), 1u);
    EXPECT_TRUE(file->Validate(""));
    EXPECT_EQ(file->Read("A"), "second");
    // The given bytes are the cached byte form.
    EXPECT_EQ(file->ToByteArray(), bytes.Out);
}

TEST_F(SaveFileTest, ReadingKeepsEveryStoredValue)
{
    SaveFile file("test");
    SetTestHeader(file);
    file.FileFormat = 5; // not checked: kept as stored
    file.Write("User.Data.json", R"({"Gold":12})");
    const std::unique_ptr<SaveFile> read = SaveFile::FromByteArray(file.ToByteArray(), "local save");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->FileFormat, 5);
    EXPECT_EQ(read->Header, file.Header);
    EXPECT_EQ(read->Source, "local save");
    EXPECT_TRUE(read->Exists("User.Data.json"));
    EXPECT_FALSE(read->Exists("User.World.json"));
    EXPECT_EQ(read->Read("User.Data.json"), R"({"Gold":12})");
    EXPECT_THROW(read->ReadBytes("User.World.json"), Ostrel::Shared::KeyNotFoundException);
    read->Delete("User.Data.json");
    EXPECT_FALSE(read->Exists("User.Data.json"));
}

TEST_F(SaveFileTest, AFlippedCompressedByteFailsTheDataChecksAndEveryCheckRuns)
{
    Bytes bytes = OneDocumentFile();
    // The last data byte is the end of the gzip trailer's length; the one before it lies inside.
    bytes[bytes.size() - 10] ^= 0x40;
    // The flip leaves every length as it was, so parsing succeeds: FromByteArray judges the
    // structure, and the checksums are left to Validate. The byte lies in the compressed data,
    // just ahead of the 8-byte gzip trailer.
    std::unique_ptr<SaveFile> file = SaveFile::FromByteArray(bytes, "read");
    ASSERT_NE(file, nullptr);
    Log.Clear();
    EXPECT_FALSE(file->Validate(""));
    EXPECT_TRUE(Log.Has("Data CRC chack: expected: "));
    EXPECT_FALSE(Log.Has("SaveCounter chack"));
    EXPECT_FALSE(Log.Has("Data length chack"));
    EXPECT_FALSE(file->IsValid);
}

TEST_F(SaveFileTest, AllFiveChecksLogWithStoredThenFoundValues)
{
    std::unique_ptr<SaveFile> file = SaveFile::FromByteArray(OneDocumentFile(), "read");
    ASSERT_NE(file, nullptr);
    SaveFragment& fragment = *file->Fragments.Find("A");
    const int32_t binSize = fragment.BinSize;
    fragment.SaveCounter = 8;
    // Eight bytes that are no gzip stream. The header and trailer of a real one take 18 bytes, so
    // the stored size cannot also be 8.
    fragment.Bytes.assign({'n', 'o', 't', ' ', 'g', 'z', 'i', 'p'});
    // Drops any plain text the fragment holds, so that the source checks have to inflate the
    // replaced bytes. That fails, and the source then counts as empty, with size 0 and checksum 0.
    fragment.ClearSource();
    Log.Clear();
    EXPECT_FALSE(file->Validate(""));
    const std::vector<std::string> errors = Log.Errors();
    const std::string expected[] = {
        "SaveCounter chack: expected: 7 != real: 8",
        "Data length chack: expected: " + std::to_string(binSize) + " != real: 8",
        "Data CRC chack: expected: " + std::to_string(fragment.BinCRC) +
            " != real: " + std::to_string(Crc64::Compute(fragment.Bytes, 0)),
        "Source length chack: expected: 1 != real: 0",
        "Source CRC chack: expected: " + std::to_string(fragment.SrcCRC) + " != real: 0",
    };
    // Each message must appear exactly once, which shows that no failed check stops the ones after
    // it. Comparing the end of the line allows for text in front.
    for (const std::string& message : expected)
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [&](const std::string& line) { return line.ends_with(message); }),
                  1)
            << message;
    EXPECT_TRUE(Log.Has("Fragment A: the compressed data cannot be read"));
}

TEST_F(SaveFileTest, AFileOfAnotherDeviceLogsOnceAndStaysValid)
{
    SaveFile file("", 3, "regular save");
    file.Write("A", "{}");
    // Taken before the identifier changes: the file keeps the device it was made on, while
    // Validate compares with the current one. So "other-device" is the expected side and this
    // value the real one.
    const std::string mine = file.Header.DeviceID;
    Engine::Prefs::SetString("Engine.DeviceUniqueIdentifier", "other-device");
    std::unique_ptr<SaveFile> read = SaveFile::FromByteArray(file.ToByteArray(), "local save");
    ASSERT_NE(read, nullptr);
    Log.Clear();
    // The exact list below also shows that asking for "someone" about a file with an empty user
    // adds no second line.
    EXPECT_TRUE(read->Validate("someone"));
    EXPECT_EQ(Log.Errors(),
              std::vector<std::string>{"Save UserID mishmash: expected other-device != real: " + mine});
}

TEST_F(SaveFileTest, BadBytesAndBadBase64GiveNoFileAndTheMessage)
{
    const std::pair<const char*, std::function<std::unique_ptr<SaveFile>()>> cases[] = {
        {"no bytes", [] { return SaveFile::FromByteArray({}, "x"); }},
        {"a short header",
         [] {
             return SaveFile::FromByteArray({1, 0, 0, 0, 7}, "x");
         }},
        {"not Base64", [] { return SaveFile::FromBase64String("not base64!", "x"); }},
        {"Base64 of nothing", [] { return SaveFile::FromBase64String("", "x"); }},
        {"a cloud text of garbage", [] { return SaveFile::FromCloudData("AAAA", 5); }},
    };
    for (const auto& [label, parse] : cases)
    {
        Log.Clear();
        // Undecodable text and unparsable bytes end alike, with a null pointer and no exception
        // for the caller. "AAAA" is proper Base64 for three zero bytes, too few even for the
        // 4-byte format.
        EXPECT_EQ(parse(), nullptr) << label;
        EXPECT_TRUE(Log.Has("We are not bale to initialize savefile from bytes")) << label;
    }
}

TEST_F(SaveFileTest, TheCloudCopyCarriesTheServerTimeAndThePreferenceCopyDoesNot)
{
    SaveFile file("", 4, "regular save");
    file.Write("A", "{}");
    const std::string text = file.ToBase64String();
    EXPECT_EQ(text, Ostrel::Shared::Base64Storage::ToBase64(file.ToByteArray()));
    const std::unique_ptr<SaveFile> cloud = SaveFile::FromCloudData(text, 638000000000000000);
    const std::unique_ptr<SaveFile> prefs = SaveFile::FromBase64String(text, "playerprefs");
    ASSERT_NE(cloud, nullptr);
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(cloud->Source, "cloud save");
    EXPECT_EQ(cloud->Header.ServerSaveTime, 638000000000000000);
    EXPECT_EQ(prefs->Header.ServerSaveTime, 0);
    EXPECT_EQ(prefs->ToBase64String(), text);
}

// Lengths, counts and string lengths that do not fit the bytes, or are negative.
TEST_F(SaveFileTest, TruncatedHugeAndNegativeLengthsAreRefused)
{
    const Bytes whole = OneDocumentFile();
    const SaveFragment good = SaveFragment::Create("A", ToBytes("x"), 7);
    // The file from its parts, with one part replaced.
    struct Parts
    {
        Bytes UserLength = {1};
        int32_t Count = 1;
        int32_t SrcSize = 1;
        int32_t SecondCount = 1;
        Bytes DataName = {1, 'A'};
        int32_t DataLength = -100; // -100: the true length
    };
    const auto build = [&](const Parts& p)
    {
        Layout bytes;
        bytes.Put(int32_t(1)).Put(uint64_t(7)).Put(int64_t(0x0102030405060708)).Put(int64_t(9));
        bytes.Put(int32_t(1)).Put(int32_t(2)).Put(int32_t(3)).Raw(p.UserLength).Raw({'u'}).Text("d");
        bytes.Put(p.Count)
            .Text("A")
            .Put(uint64_t(7))
            .Put(p.SrcSize)
            .Put(good.BinSize)
            .Put(good.SrcCRC)
            .Put(good.BinCRC);
        bytes.Put(p.SecondCount).Raw(p.DataName);
        bytes.Put(p.DataLength == -100 ? int32_t(good.Bytes.size()) : p.DataLength).Raw(good.Bytes);
        return bytes.Out;
    };
    // With no change the parts must give the true file byte for byte. Otherwise a slip in build
    // could get the cases refused for the wrong reason, and they would still pass.
    ASSERT_EQ(build({}), whole);
    enum Outcome
    {
        Refused, // no file, with the message
        Invalid, // a file that does not validate
    };
    // Each case changes one field. The six-byte length spells the value 1, which is the right
    // length, yet it is refused: five groups of seven bits already cover 32 bits.
    const struct
    {
        const char* Label;
        std::function<void(Parts&)> Change;
        Outcome Expected;
    } cases[] = {
        {"a string length past the end", [](Parts& p) { p.UserLength = {0x7F}; }, Refused},
        {"a huge string length",
         [](Parts& p) {
             // Four groups of seven ones, and 7 shifted left by 28, give 0x7FFFFFFF, the largest
             // signed 32-bit length.
             p.UserLength = {0xFF, 0xFF, 0xFF, 0xFF, 0x07};
         },
         Refused},
        {"a negative string length",
         [](Parts& p) {
             // With 0x0F the last group also sets bit 31, so the value read as a signed 32-bit
             // number is -1.
             p.UserLength = {0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
         },
         Refused},
        {"a string length of six bytes",
         [](Parts& p) { p.UserLength = {0x81, 0x80, 0x80, 0x80, 0x80, 0x00}; }, Refused},
        {"a huge count", [](Parts& p) { p.Count = 0x7FFFFFFF; }, Refused},
        {"a huge second count", [](Parts& p) { p.SecondCount = 0x7FFFFFFF; }, Refused},
        {"a negative second count", [](Parts& p) { p.SecondCount = -5; }, Refused},
        {"no second count", [](Parts& p) { p.SecondCount = 0; }, Refused}, // the data is left over
        {"a negative source size", [](Parts& p) { p.SrcSize = -1; }, Refused},
        {"a wrong source size", [](Parts& p) { p.SrcSize = 1000; }, Invalid},
        {"a negative data length", [](Parts& p) { p.DataLength = -1; }, Refused},
        {"a short data length", [](Parts& p) { p.DataLength = 3; }, Refused}, // the rest is left over
        {"a data length past the end", [&](Parts& p) { p.DataLength = good.BinSize + 1; }, Refused},
        {"a huge data length", [](Parts& p) { p.DataLength = 0x7FFFFFFF; }, Refused},
        {"data without a record",
         [](Parts& p) {
             p.DataName = {1, 'Z'};
         },
         Refused},
    };
    for (const auto& c : cases)
    {
        Parts parts;
        c.Change(parts);
        Log.Clear();
        std::unique_ptr<SaveFile> file = SaveFile::FromByteArray(build(parts), "x");
        // The message must come with a refusal and not without one. A source size of 1000 parses,
        // since nothing in the structure contradicts it; it shows when Validate compares it with
        // the real length 1.
        EXPECT_EQ(file == nullptr, c.Expected == Refused) << c.Label;
        EXPECT_EQ(Log.Has("We are not bale to initialize savefile from bytes"), c.Expected == Refused)
            << c.Label;
        if (file)
        {
            EXPECT_FALSE(file->Validate("")) << c.Label;
        }
    }
    // Every truncation either does not parse or does not validate.
    for (size_t length = 0; length < whole.size(); ++length)
    {
        std::unique_ptr<SaveFile> file =
            SaveFile::FromByteArray(Bytes(whole.begin(), whole.begin() + length), "x");
        EXPECT_TRUE(file == nullptr || !file->Validate("")) << length;
    }
}

// A damaged header can make the counts read from other fields; such a read must never give a
// valid file with fewer documents (an empty player).
TEST_F(SaveFileTest, MisreadCountsAreRefusedNotReadAsFewerDocuments)
{
    // A loop up to a negative count runs zero times, so -1 could pass for no documents. The pair 0
    // and 0 is legal in an empty file; here the four bytes left behind it cause the refusal.
    for (const std::pair<int32_t, int32_t>& counts : {std::pair{-1, -1}, {0, 0}, {-7, 0}})
    {
        Layout bytes;
        bytes.Header().Put(counts.first).Put(counts.second).Raw({1, 2, 3, 4});
        EXPECT_EQ(SaveFile::FromByteArray(bytes.Out, "x"), nullptr) << counts.first << " " << counts.second;
    }
    // Nothing follows the counts here, so the refusal must come from the negative numbers
    // themselves and not from left-over bytes.
    Layout negative;
    negative.Header().Put(int32_t(-1)).Put(int32_t(-1));
    EXPECT_EQ(SaveFile::FromByteArray(negative.Out, "x"), nullptr);
}

TEST_F(SaveFileTest, InflatingIsCapped)
{
    // Gzip members of a megabyte of zeros each, one more than the cap holds.
    const size_t megabyte = 1024 * 1024;
    const Bytes member = Ostrel::Shared::GZipStorage::Zip(Bytes(megabyte, 0));
    Bytes huge;
    // The <= gives the extra member: with a cap of N megabytes, i runs from 0 to N, which makes N
    // + 1 members. Gzip members may follow one another and inflate to one joined output, so a
    // small input passes the cap.
    for (size_t i = 0; i <= SaveFragment::MAX_SOURCE_SIZE / megabyte; ++i)
        huge.insert(huge.end(), member.begin(), member.end());
    EXPECT_THROW(SaveFragment::Decompress(huge), Ostrel::Shared::FormatException);
}

TEST_F(SaveFileTest, TheEncryptedFormIsTheVectorThenAesCbcOfTheBytes)
{
    SaveFile file("", 2, "regular save");
    file.Write("A", "{}");
    const Bytes stored = SaveCopies::Encrypt(file.ToByteArray());
    // The vector takes 16 bytes and the padding adds 1 to 16, so a length that already divides by
    // 16 gains a full block: 100 bytes give 16 + 112 = 128, and 112 bytes give 16 + 128 = 144.
    ASSERT_EQ(stored.size(), 16 + (file.ToByteArray().size() / 16 + 1) * 16);
    EXPECT_EQ(Ostrel::AesCryptoUtils::AesDecrypt(stored, ToBytes("Gv5NcR8wTj2Hd6y-")), file.ToByteArray());

    // Another key from the settings: the old files no longer decrypt, and the key is never logged.
    Ostrel::Shared::SaveCryptoSettings settings;
    settings.SaveFileKey = "0123456789abcdef";
    Ostrel::Shared::SaveCryptoSettings::Set(settings);
    Ostrel::Shared::FileStorage folder = Folder();
    folder.WriteBytes("Save.2", stored);
    const SaveCopies::Loaded loaded = SaveCopies::LoadSaveFileFromStorage(folder, "Save.2", "local save", "");
    EXPECT_EQ(loaded.File, nullptr);
    EXPECT_EQ(loaded.Failure, Ostrel::Game::CopyFailure::Damaged);
    // A wrong key nearly always fails the filling check, which is logged with the file; once in 256
    // keys the filling passes and the bytes fail the file's own check, which logs nothing.
    bool fillingFails = false;
    // Repeats the decryption on the same bytes to learn which of the two outcomes this run has. It
    // can change between runs, because the stored bytes include the time of the save.
    try
    {
        Ostrel::AesCryptoUtils::AesDecrypt(stored, ToBytes("0123456789abcdef"));
    }
    catch (const std::exception&)
    {
        fillingFails = true;
    }
    if (fillingFails)
    {
        EXPECT_TRUE(Log.Has("LoadSaveFileFromStorage: Save.2 - local save - "));
    }
    for (const std::string& line : Log.Errors())
    {
        EXPECT_EQ(line.find("Gv5NcR8wTj2Hd6y-"), std::string::npos);
        EXPECT_EQ(line.find("0123456789abcdef"), std::string::npos);
    }
}

} // namespace
