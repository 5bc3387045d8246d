#pragma once

#include "Shared/OrderedMap.h"
#include "Shared/Storage/IStorage.h"
#include "Shared/VersionInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Game
{

// The header of a save file.
struct SaveFileInfo
{
    // Number of the save; rises by one with every save pass.
    uint64_t SaveCounter = 0;
    // UTC time at which the file object was created, in 100 ns ticks since 0001-01-01.
    int64_t ClientSaveTime = 0;
    // 0 in every file this device makes; the cloud record's server time for a cloud copy.
    int64_t ServerSaveTime = 0;
    // The signed-in account at creation ("" for none).
    std::string UserID;
    // The device's unique identifier at creation ("" for none).
    std::string DeviceID;
    // The build's version at creation.
    Shared::VersionInfo DataVersion;

    friend bool operator==(const SaveFileInfo&, const SaveFileInfo&) = default;
};

// One document of a save file: its gzip stream as stored, guarded by the lengths and CRC-64
// values of the compressed and of the uncompressed bytes.
class SaveFragment
{
public:
    // Nothing inflates beyond this, so a damaged or hostile stream cannot exhaust memory.
    static constexpr size_t MAX_SOURCE_SIZE = size_t{64} * 1024 * 1024;

    // A fragment of the source bytes: compressed, measured and checksummed, the source cached.
    static SaveFragment Create(std::string name, std::span<const uint8_t> source, uint64_t saveCounter);
    // A gzip stream at deflate level 6.
    static std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);
    // The content of a gzip stream; FormatException for a stream that is damaged or inflates
    // beyond MAX_SOURCE_SIZE.
    static std::vector<uint8_t> Decompress(std::span<const uint8_t> bytes);

    // The uncompressed bytes, inflated on first use and kept; FormatException as Decompress.
    const std::vector<uint8_t>& Value() const;
    // Runs all five checks against the file's counter, logging each failure as an error; the
    // inflated content is kept. True when none failed.
    bool Validate(uint64_t fileSaveCounter) const;
    // Forgets the cached uncompressed bytes (after Bytes changed).
    void ClearSource() const { m_Source.reset(); }

    std::string Name;
    uint64_t SaveCounter = 0;
    uint64_t SrcCRC = 0;
    uint64_t BinCRC = 0;
    int32_t SrcSize = 0;
    int32_t BinSize = 0;
    // The gzip stream as stored.
    std::vector<uint8_t> Bytes;

private:
    mutable std::optional<std::vector<uint8_t>> m_Source;
};

// The whole player in one binary container: a header and one fragment per user-component
// document. During a save pass and a load it is also the store the components write their
// documents into and read them from.
//
// Byte form, little-endian throughout, strings as a 7-bit variable-length byte count and their
// UTF-8 bytes: FileFormat int32; the header (SaveCounter, ClientSaveTime, ServerSaveTime, the
// version's Major, Minor and Patch as int32, UserID, DeviceID); the fragment count; per fragment
// Name, SaveCounter, SrcSize, BinSize, SrcCRC, BinCRC; the count again; per fragment Name, the
// int32 length and the compressed bytes.
//
// Reading from bytes never trusts them: every count and length is checked against the bytes
// that remain before anything is allocated; a negative count or length, a length beyond the end
// and bytes after the last document are errors (a damaged header must not read as a file with
// fewer documents); inflating is capped. Main thread only.
class SaveFile final : public Shared::IStorage
{
public:
    static constexpr int32_t FILE_FORMAT = 1;

    using FragmentMap = Shared::OrderedMap<std::string, SaveFragment>;

    // An empty file with a zero header.
    explicit SaveFile(std::string source);
    // An empty file with a header for this device, this build and now.
    SaveFile(std::string_view userId, uint64_t saveCounter, std::string source);

    uint64_t SaveCounter() const { return Header.SaveCounter; }

    bool Exists(std::string_view name) const override;
    void Write(std::string_view name, std::string_view data) override;
    // Stores a new fragment of the bytes under the name, replacing one of the same name (which
    // keeps its place).
    void WriteBytes(std::string_view name, std::span<const uint8_t> data) override;
    std::string Read(std::string_view name) const override;
    // The fragment's uncompressed bytes; KeyNotFoundException for a name that is not present.
    std::vector<uint8_t> ReadBytes(std::string_view name) const override;
    void Delete(std::string_view name) override;

    // The byte form, made once and kept until the next change.
    const std::vector<uint8_t>& ToByteArray() const;
    // The standard Base64 text of the byte form, kept like it.
    const std::string& ToBase64String() const;

    // A file parsed from the bytes, which become its cached byte form; none, with the parse
    // failure reported, when they are not a save file.
    static std::unique_ptr<SaveFile> FromByteArray(std::vector<uint8_t> bytes, std::string source);
    // The same from Base64 text (text that is not Base64 is such a failure too).
    static std::unique_ptr<SaveFile> FromBase64String(std::string text, std::string source);
    // A cloud copy: source "cloud save", the server time into the header.
    static std::unique_ptr<SaveFile> FromCloudData(std::string text, int64_t timestamp);

    // Checks every fragment against the header's counter (the user id is not compared) and keeps
    // the outcome in IsValid. A file of another device only logs.
    bool Validate(std::string_view userId);

    int32_t FileFormat = FILE_FORMAT;
    SaveFileInfo Header;
    FragmentMap Fragments;
    bool IsValid = false;
    // Where the file came from, for logs only ("regular save", "local save", ...).
    std::string Source;

private:
    void ClearCaches();
    void Load(std::span<const uint8_t> bytes);

    mutable std::optional<std::vector<uint8_t>> m_Bytes;
    mutable std::optional<std::string> m_Base64;
};

} // namespace Ostrel::Game
