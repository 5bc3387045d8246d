/*
 * Checks the two stores that wrap another store, gzip and Base64, and the in-memory store they are
 * often stacked on. Content written through a wrapper is encoded and handed to the inner store,
 * and a read decodes it on the way back, so most tests write through the outer store and then look
 * at the inner one directly. The static encode and decode functions are also fed hand-made,
 * foreign and damaged input, which must end in a FormatException. The JSON tests turn the memory
 * store's entries into one object and, for the feedback chain, decode its members back to the
 * documents.
 */
#include "Shared/Storage/Base64Storage.h"
#include "Shared/Storage/FileStorage.h"
#include "Shared/Storage/GZipStorage.h"
#include "Shared/Storage/MemoryStorage.h"

#include "Shared/Exceptions.h"
#include "Shared/Json/Data.h"
#include "Shared/Json/Mapper.h"
#include "StorageTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <random>
#include <zlib.h>

namespace
{

using namespace Ostrel::Shared;
namespace Json = Ostrel::Shared::Json;
using StorageTests::Bytes;
using StorageTests::ToBytes;

// Takes the low byte of one generator draw per element. The standard fixes the output sequence of
// mt19937 for a given seed, so a failing test sees the same bytes on each run.
Bytes RandomBytes(size_t size, uint32_t seed)
{
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(random());
    return bytes;
}

// A gzip stream made by zlib's own file writer, independent of GZipStorage::Zip.
Bytes ZlibGzip(const Bytes& content, int level)
{
    // The window argument 31 is 15 window bits plus 16, and the added 16 makes zlib write a gzip
    // header and trailer instead of its own.
    z_stream stream{};
    deflateInit2(&stream, level, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    // The buffer has the worst-case size for this stream's settings, so one deflate call with
    // Z_FINISH can complete the stream without a loop. The bound depends on those settings and is
    // therefore asked for after the init.
    Bytes out(deflateBound(&stream, content.size()));
    stream.next_in = const_cast<Bytef*>(content.data());
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer from the upper bound to the bytes really produced. Leftover zeros would
    // otherwise follow the gzip member as foreign data.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// ---- GZipStorage ---------------------------------------------------------------------------

TEST(GZipStorageTest, OverAFileStoreWritesOneGzipMemberAndReadsItBack)
{
    TestSupport::TempDir dir;
    auto files = std::make_shared<FileStorage>(dir.Path().string() + "/");
    GZipStorage storage(files);
    // The contents cover no bytes at all, a short text, random data that hardly compresses and a
    // megabyte of one letter that compresses to very little.
    const Bytes contents[] = {Bytes{}, ToBytes("{\"Coins\":\"12.5K\"}"), RandomBytes(300000, 1),
                              Bytes(1 << 20, 'x')};
    for (const Bytes& content : contents)
    {
        storage.WriteBytes("User.World.json", content);
        const Bytes onDisk = files->ReadBytes("User.World.json");
        // A gzip member has a 10-byte header and an 8-byte trailer, so 18 is the least possible
        // size. This is an ASSERT because the lines below index into the array.
        ASSERT_GE(onDisk.size(), 18u);
        EXPECT_EQ(onDisk[0], 0x1F);
        EXPECT_EQ(onDisk[1], 0x8B);
        EXPECT_EQ(onDisk[2], 8); // deflate
        EXPECT_EQ(onDisk[8], 0); // the compressor's default level
        // The trailer ends with the content length, low byte first, so the fourth byte from the
        // end is the lowest one. For 300000 bytes, which is 0x493E0, it must be 0xE0.
        EXPECT_EQ(onDisk[onDisk.size() - 4], static_cast<uint8_t>(content.size())); // length trailer
        EXPECT_EQ(storage.ReadBytes("User.World.json"), content);
        EXPECT_EQ(GZipStorage::Unzip(onDisk), content);
    }
    storage.Write("Text.json", "gr\xC3\xBC\xC3\x9F");
    EXPECT_EQ(storage.Read("Text.json"), "gr\xC3\xBC\xC3\x9F");
    EXPECT_TRUE(storage.Exists("Text.json"));
    storage.Delete("Text.json");
    // Asks the inner store, which shows that the delete was passed down.
    EXPECT_FALSE(files->Exists("Text.json"));
}

TEST(GZipStorageTest, ReadsStreamsOfOtherWritersAndMembersInARow)
{
    const Bytes first = ToBytes("first part, ");
    const Bytes second = RandomBytes(5000, 2);
    for (const int level : {1, 6, 9})
        EXPECT_EQ(GZipStorage::Unzip(ZlibGzip(second, level)), second);
    // The gzip format lets members follow each other, and the result is their contents joined.
    // Unzip must therefore go on after the first trailer instead of returning just the first 12
    // bytes.
    Bytes joined = GZipStorage::Zip(first);
    const Bytes tail = GZipStorage::Zip(second);
    joined.insert(joined.end(), tail.begin(), tail.end());
    Bytes expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(GZipStorage::Unzip(joined), expected);
}

TEST(GZipStorageTest, DamagedStreamsFailWithAFormatError)
{
    const Bytes good = GZipStorage::Zip(RandomBytes(2000, 3));
    Bytes badCrc = good;
    // The last eight bytes are the CRC and then the length, four bytes each, so the sixth byte
    // from the end lies inside the CRC.
    badCrc[good.size() - 6] ^= 1;
    Bytes badBody = good;
    // Damage in the middle either breaks the compressed stream or changes the output, which the
    // CRC then reveals.
    badBody[good.size() / 2] ^= 0xFF;
    Bytes badMagic = good;
    badMagic[0] = 0x1E;
    // These bytes come after a complete member but do not start another one, so they are refused,
    // unlike the joined members in the test above.
    Bytes trailingGarbage = good;
    trailingGarbage.insert(trailingGarbage.end(), {1, 2, 3});
    const struct
    {
        const char* Label;
        Bytes Data;
    } cases[] = {
        {"empty", Bytes{}},
        {"plain text", ToBytes("{\"not\":\"zipped\"}")},
        {"magic", badMagic},
        {"cut", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
        {"no trailer", Bytes(good.begin(), good.end() - 8)},
        {"crc", badCrc},
        {"body", badBody},
        {"trailing garbage", trailingGarbage},
    };
    for (const auto& c : cases)
        EXPECT_THROW(GZipStorage::Unzip(c.Data), FormatException) << c.Label;
}

TEST(GZipStorageTest, InflatingStopsAtTheLimit)
{
    const Bytes content(100000, 0);
    const Bytes zipped = GZipStorage::Zip(content);
    // The limit is inclusive: 100000 bytes pass a limit of 100000 and fail one of 99999.
    EXPECT_EQ(GZipStorage::Unzip(zipped, content.size()), content);
    EXPECT_THROW(GZipStorage::Unzip(zipped, content.size() - 1), FormatException);
    EXPECT_THROW(GZipStorage::Unzip(zipped, 10), FormatException);

    // A trailer announcing a small size does not get a big payload past the limit.
    Bytes lying = zipped;
    // The last four bytes are the length field. Zeros there announce an empty content, while the
    // body still inflates to 100000 bytes.
    std::fill(lying.end() - 4, lying.end(), 0);
    EXPECT_THROW(GZipStorage::Unzip(lying, 1000), FormatException);

    auto memory = std::make_shared<MemoryStorage>();
    GZipStorage limited(memory, 1000);
    // The limit of 1000 applies to reading alone. The larger content is stored without complaint,
    // and a second store over the same memory, with the default limit, reads it back.
    limited.WriteBytes("Big", content);
    EXPECT_THROW(limited.ReadBytes("Big"), FormatException);
    EXPECT_EQ(GZipStorage(memory).ReadBytes("Big"), content);
    EXPECT_EQ(GZipStorage::DEFAULT_MAX_UNZIPPED_SIZE, 64u * 1024 * 1024);
}

TEST(GZipStorageTest, DecoratorsNeedAnInnerStore)
{
    EXPECT_THROW(GZipStorage(nullptr), ArgumentNullException);
    EXPECT_THROW(Base64Storage(nullptr), ArgumentNullException);
}

// ---- Base64Storage -------------------------------------------------------------------------

TEST(Base64StorageTest, StandardAlphabetWithFillAndNoLineBreaks)
{
    // Plain lengths of one to six bytes show each kind of ending: one byte left over gives two
    // fill signs, two give one and a full group of three gives none. The last row reaches the
    // alphabet's final two signs: FB FF splits into the 6-bit values 62, 63 and 60, written as
    // "+/8" and one fill sign.
    const struct
    {
        const char* Plain;
        const char* Text;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"},
                 {"\xFB\xFF", "+/8="}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(Base64Storage::ToBase64(ToBytes(c.Plain)), c.Text);
        EXPECT_EQ(Base64Storage::FromBase64(c.Text), ToBytes(c.Plain));
    }
    // The 3000 bytes become 4000 characters, far beyond the line length at which MIME encoders
    // insert breaks.
    const std::string long64 = Base64Storage::ToBase64(RandomBytes(3000, 4));
    EXPECT_EQ(long64.find_first_of("\r\n"), std::string::npos);
}

TEST(Base64StorageTest, DecodingSkipsBlanksAndRefusesEverythingElse)
{
    EXPECT_EQ(Base64Storage::FromBase64(" Zm9v\r\nYmFy\t"), ToBytes("foobar"));
    EXPECT_EQ(Base64Storage::FromBase64("Zm 8 ="), ToBytes("fo"));
    // The refused texts have an incomplete group of four, too few or too many fill signs, fill
    // before data, a character outside the alphabet, or more data after the fill has ended the
    // text.
    for (const char* bad :
         {"Zm9", "Zm9vY", "Zg=", "Z===", "====", "Zm=v", "=Zm9", "Zm9v*A==", "Zm9v\x80YQ==", "Zg==Zg=="})
        EXPECT_THROW(Base64Storage::FromBase64(bad), FormatException) << bad;
}

TEST(Base64StorageTest, OverAMemoryStoreKeepsTextAndGivesTheBytesBack)
{
    auto memory = std::make_shared<MemoryStorage>();
    Base64Storage storage(memory);
    const Bytes bytes = RandomBytes(1000, 5);
    storage.WriteBytes("Blob", bytes);
    ASSERT_EQ(memory->Entries().Count(), 1u);
    // get_if gives null when the entry holds the byte alternative, so this proves that the encoded
    // form was stored as text.
    const auto* text = std::get_if<std::string>(memory->Entries().Find("Blob"));
    ASSERT_NE(text, nullptr) << "the memory store must hold text";
    EXPECT_EQ(*text, Base64Storage::ToBase64(bytes));
    EXPECT_EQ(storage.ReadBytes("Blob"), bytes);

    // Written to the inner store directly, past the encoder. The blank would be skipped, but the
    // exclamation mark is not in the alphabet.
    memory->Write("Broken", "not base64!");
    EXPECT_THROW(storage.ReadBytes("Broken"), FormatException);
    storage.Delete("Blob");
    EXPECT_FALSE(storage.Exists("Blob"));
}

// The feedback chain: gzip over Base64 over memory.
TEST(Base64StorageTest, FeedbackChainHoldsBase64OfGzip)
{
    auto memory = std::make_shared<MemoryStorage>();
    GZipStorage storage(std::make_shared<Base64Storage>(memory));
    const std::string json = "{\"Level\":3,\"Name\":\"Harbour\"}";
    storage.Write("User.World.json", json);
    // Undoes the chain by hand from the inside out: Base64 first, because it was applied last,
    // then gzip.
    const Bytes zipped = Base64Storage::FromBase64(memory->Read("User.World.json"));
    EXPECT_EQ(zipped[0], 0x1F);
    EXPECT_EQ(GZipStorage::Unzip(zipped), ToBytes(json));
    EXPECT_EQ(storage.Read("User.World.json"), json);
}

// ---- MemoryStorage -------------------------------------------------------------------------

TEST(MemoryStorageTest, TextAndBytesConvertThroughUtf8)
{
    MemoryStorage storage;
    storage.Write("Text", "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(storage.ReadBytes("Text"), ToBytes("\xC3\xA9t\xC3\xA9"));
    storage.WriteBytes("Bytes", ToBytes("caf\xC3\xA9"));
    EXPECT_EQ(storage.Read("Bytes"), "caf\xC3\xA9");
    // 0xC3 opens a two-byte UTF-8 sequence whose second byte is absent. Read as text, it becomes
    // U+FFFD, the bytes EF BF BD.
    storage.WriteBytes("Broken", Bytes{0xC3});
    EXPECT_EQ(storage.Read("Broken"), "\xEF\xBF\xBD");
    // Reading the entry as text above has not converted it; it is still held as bytes.
    EXPECT_TRUE(std::holds_alternative<std::vector<uint8_t>>(storage.Entries().At("Bytes")));
}

TEST(MemoryStorageTest, KeepsFirstWriteOrderAndReplacesInPlace)
{
    MemoryStorage storage;
    for (const char* name : {"C", "A", "B"})
        storage.Write(name, name);
    storage.WriteBytes("A", ToBytes("again"));
    // A deleted name loses its place, so C moves from first to last when written again, while A
    // stays put although its value changes from text to bytes. Deleting an absent name has no
    // effect.
    storage.Delete("C");
    storage.Delete("Absent");
    storage.Write("C", "new");
    std::vector<std::string> names;
    for (const auto& entry : storage.Entries())
        names.push_back(entry.first);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(storage.Read("A"), "again");
}

// ---- MemoryStorage::ToJsonString ----------------------------------------------------------

// A store with a text, bytes, a text that needs escapes and empty bytes, written in an order that
// is not alphabetical; a replaced name keeps its place, a deleted one goes.
MemoryStorage MixedStore()
{
    MemoryStorage storage;
    storage.Write("User.World.json", "old");
    storage.WriteBytes("Blob", Bytes{0, 127, 255});
    storage.Write("Gone", "x");
    storage.Write("Quote \"q\"", "caf\xC3\xA9\n");
    storage.WriteBytes("Empty", Bytes{});
    storage.Write("User.World.json", "H4sI");
    storage.Delete("Gone");
    return storage;
}

TEST(MemoryStorageJsonTest, WritesOneMemberPerNameInStoreOrder)
{
    // Bytes become an array of numbers, and a non-ASCII character becomes an escape. In the pretty
    // form the colons line up by the length of the unescaped names: Quote "q" counts 9 characters
    // plus 2 quotes and gets 7 blanks, which matches 15 plus 2 and 1 blank for User.World.json.
    const struct
    {
        const char* Label;
        MemoryStorage Storage;
        const char* Compact;
        const char* Pretty;
    } cases[] = {
        {"empty", MemoryStorage(), "{}", "{\n}"},
        {"mixed", MixedStore(),
         R"({"User.World.json":"H4sI","Blob":[0,127,255],"Quote \"q\"":"caf\u00E9\n","Empty":[]})",
         "{\n"
         "    \"User.World.json\" : \"H4sI\",\n"
         "    \"Blob\"            : [\n"
         "        0,\n"
         "        127,\n"
         "        255\n"
         "    ],\n"
         "    \"Quote \\\"q\\\"\"       : \"caf\\u00E9\\n\",\n"
         "    \"Empty\"           : [\n"
         "    ]\n"
         "}"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.Storage.ToJsonString(false), c.Compact) << c.Label;
        EXPECT_EQ(c.Storage.ToJsonString(true), c.Pretty) << c.Label;
    }
}

// Test programs reset the mapper's registered conversions between tests; the store must not depend
// on a registration made before.
TEST(MemoryStorageJsonTest, WritesAfterTheMapperConversionsWereReset)
{
    MemoryStorage storage;
    storage.WriteBytes("Blob", Bytes{1, 2});
    // Settles the expected output before the reset, so a failure further down can be blamed on the
    // reset.
    ASSERT_EQ(storage.ToJsonString(false), R"({"Blob":[1,2]})");
    Json::Mapper::ResetCustomConversions();
    EXPECT_EQ(storage.ToJsonString(false), R"({"Blob":[1,2]})");
}

// The feedback payload: every component saved through gzip over Base64 over memory, then the whole
// map as one object whose members decode back to the documents.
TEST(MemoryStorageJsonTest, FeedbackPayloadDecodesBackToTheDocuments)
{
    auto memory = std::make_shared<MemoryStorage>();
    GZipStorage storage(std::make_shared<Base64Storage>(memory));
    const std::pair<const char*, const char*> documents[] = {{"User.World.json", R"({"Level":3})"},
                                                             {"User.Profile.json", R"({"Name":"Ann"})"}};
    for (const auto& [name, json] : documents)
        storage.Write(name, json);

    const auto payload = Json::Data::FromJson(memory->ToJsonString(false));
    ASSERT_NE(payload, nullptr);
    for (const auto& [name, json] : documents)
    {
        const Json::Data* member = payload->Find(name);
        ASSERT_NE(member, nullptr) << name;
        EXPECT_EQ(GZipStorage::Unzip(Base64Storage::FromBase64(member->AsString())), ToBytes(json));
    }
}

TEST(MemoryStorageTest, AbsentNamesFailWithKeyNotFound)
{
    // Asking for an absent name is a plain false, whereas both ways of reading it throw.
    MemoryStorage storage;
    EXPECT_FALSE(storage.Exists("None"));
    EXPECT_THROW(storage.Read("None"), KeyNotFoundException);
    EXPECT_THROW(storage.ReadBytes("None"), KeyNotFoundException);
}

} // namespace
