/*
 * Packs named documents into one binary save container and unpacks it again. Writing a document
 * gzips it into a fragment with its sizes, checksums and the header's counter, and serializing
 * lays out the header, then all fragment records, then all compressed data. Parsing walks the same
 * layout through a bounds-checked reader, which throws on malformed input; the factory functions
 * turn such exceptions into a report and a null result. Parsing doesn't verify checksums, so a
 * parsed file has to go through validation before its fragments are known to match their records.
 * Inflated contents, the byte form and the Base64 text are cached in mutable members, even by
 * const methods.
 */
#include "User/Save/SaveFile.h"

#include "Shared/Exceptions.h"
#include "Shared/Log.h"
#include "Shared/Storage/Base64Storage.h"
#include "Shared/Storage/Crc64.h"
#include "Shared/Storage/GZipStorage.h"
#include "Shared/StringFormat.h"
#include "Shared/Utf8.h"
#include "User/Save/SaveFileEnvironment.h"
#include "User/Save/SaveMessages.h"
#include "User/UserServices.h"

#include <algorithm>
#include <limits>

namespace Ostrel::Game
{
namespace
{

using Shared::FormatException;

// The smallest byte count of a fragment record: an empty name (one length byte), the counter,
// the two sizes and the two checksums.
constexpr size_t MIN_RECORD_SIZE = 1 + 8 + 4 + 4 + 8 + 8;
// An empty name and the data length.
constexpr size_t MIN_DATA_RECORD_SIZE = 1 + 4;
// A 7-bit encoded int32 takes at most five bytes.
constexpr int32_t MAX_7BIT_BYTES = 5;

// Create and Validate both compute their checksums here, so they share the start value 0; another
// value would make the checksums in existing saves mismatch.
uint64_t Crc(std::span<const uint8_t> bytes)
{
    return Crc64::Compute(bytes, 0);
}

// Appends little-endian values to a byte array.
class ByteWriter
{
public:
    // Keeps a reference and appends to the caller's vector, which must outlive the writer.
    explicit ByteWriter(std::vector<uint8_t>& out) : m_Out(out) {}

    // Writes the lowest byte first whatever the machine's own byte order: an int32_t of 300
    // becomes 2C 01 00 00. The value is shifted as unsigned, so -1 becomes four FF bytes.
    template <typename T>
    void Put(T value)
    {
        using Unsigned = std::make_unsigned_t<T>;
        Unsigned bits = static_cast<Unsigned>(value);
        for (size_t i = 0; i < sizeof(T); ++i)
        {
            m_Out.push_back(static_cast<uint8_t>(bits & 0xFF));
            bits = static_cast<Unsigned>(bits >> 8);
        }
    }

    void PutString(std::string_view text)
    {
        uint32_t length = static_cast<uint32_t>(text.size());
        // Seven bits go out per byte, lowest group first, with the top bit set while more follow.
        // A length of 300 gives AC (the low bits 2C plus the flag), then 300 >> 7 = 2, so the
        // prefix is AC 02.
        while (length >= 0x80)
        {
            m_Out.push_back(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        m_Out.push_back(static_cast<uint8_t>(length));
        PutBytes(Shared::Utf8Bytes(text));
    }

    void PutBytes(std::span<const uint8_t> bytes) { m_Out.insert(m_Out.end(), bytes.begin(), bytes.end()); }

private:
    std::vector<uint8_t>& m_Out;
};

// Reads little-endian values from a byte array; reading past the end is a FormatException.
class ByteReader
{
public:
    // Borrows the bytes without copying, so they must outlive the reader.
    explicit ByteReader(std::span<const uint8_t> bytes) : m_Bytes(bytes) {}

    // Cannot wrap below zero, because m_Position only advances after Need has confirmed that the
    // bytes are there.
    size_t Remaining() const { return m_Bytes.size() - m_Position; }

    template <typename T>
    T Get()
    {
        Need(sizeof(T));
        std::make_unsigned_t<T> bits = 0;
        // Each byte is widened to 64 bits before the shift, since a shift of up to 56 would
        // overflow the int it is otherwise promoted to. The bytes 2C 01 00 00 give 0x2C + (1 << 8)
        // = 300.
        for (size_t i = 0; i < sizeof(T); ++i)
            bits |= static_cast<std::make_unsigned_t<T>>(uint64_t{m_Bytes[m_Position + i]} << (8 * i));
        m_Position += sizeof(T);
        return static_cast<T>(bits);
    }

    // A length-prefixed UTF-8 string; the length must be a well-formed, non-negative 7-bit
    // number that fits in the bytes that remain.
    std::string GetString()
    {
        uint32_t length = 0;
        for (int32_t i = 0;; ++i)
        {
            // Throws before a sixth byte is read, which also keeps the shift below at 28 or less.
            if (i == MAX_7BIT_BYTES)
                throw FormatException("A string length is not a 7-bit encoded number.");
            const uint8_t part = Get<uint8_t>();
            // Reverses PutString: AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
            length |= uint32_t{part & 0x7Fu} << (7 * i);
            if ((part & 0x80) == 0)
                break;
        }
        if (length > uint32_t{std::numeric_limits<int32_t>::max()})
            throw FormatException("A string length is negative.");
        // Must come before the subspan, whose behaviour is undefined when the range runs past the
        // end.
        Need(length);
        std::string text = Shared::DecodeUtf8(m_Bytes.subspan(m_Position, length));
        m_Position += length;
        return text;
    }

    // A count of items that take at least itemSize bytes each.
    int32_t GetCount(size_t itemSize)
    {
        const int32_t count = Get<int32_t>();
        if (count < 0)
            throw FormatException("A count is negative.");
        // Dividing what remains avoids a product that could overflow. With 100 bytes left and
        // 33-byte records, 100 / 33 = 3, so a count of 4 is refused before the loop starts.
        if (static_cast<size_t>(count) > Remaining() / itemSize)
            throw FormatException("A count is larger than the data that remains.");
        return count;
    }

    // The length of a byte run that follows: not negative and within the data that remains.
    size_t GetDataLength()
    {
        const int32_t length = GetLength();
        if (static_cast<size_t>(length) > Remaining())
            throw FormatException("A length is larger than the data that remains.");
        return static_cast<size_t>(length);
    }

    std::vector<uint8_t> GetBytes(size_t count)
    {
        Need(count);
        std::vector<uint8_t> bytes(m_Bytes.begin() + static_cast<std::ptrdiff_t>(m_Position),
                                   m_Bytes.begin() + static_cast<std::ptrdiff_t>(m_Position + count));
        m_Position += count;
        return bytes;
    }

    // Checks the sign only. SrcSize and BinSize are read this way because they describe data that
    // isn't next in the stream, and an uncompressed size may well exceed the bytes that remain;
    // Validate compares them later.
    int32_t GetLength()
    {
        const int32_t length = Get<int32_t>();
        if (length < 0)
            throw FormatException("A length is negative.");
        return length;
    }

private:
    // Compares with the remainder rather than adding count to the position, so a huge count cannot
    // wrap around and pass.
    void Need(size_t count) const
    {
        if (count > Remaining())
            throw FormatException("The save data ends early.");
    }

    std::span<const uint8_t> m_Bytes;
    size_t m_Position = 0;
};

// Clears valid on failure but never sets it, so one flag can run through a series of checks and
// remember any failure.
void CheckLogged(bool passed, std::string_view message, const auto& expected, const auto& real, bool& valid)
{
    if (passed)
        return;
    valid = false;
    Shared::Log::ErrorAlways(std::string_view(Shared::Format(message, expected, real)));
}

} // namespace

// ---- SaveFragment ----------------------------------------------------------------------------

SaveFragment SaveFragment::Create(std::string name, std::span<const uint8_t> source, uint64_t saveCounter)
{
    // Larger content could not be read back, since Decompress stops at the same limit. The limit
    // also keeps the size casts below within int32_t.
    if (source.size() > MAX_SOURCE_SIZE)
        throw Shared::ArgumentOutOfRangeException("The document " + name + " is too large to be saved.");
    SaveFragment fragment;
    fragment.Name = std::move(name);
    fragment.SaveCounter = saveCounter;
    fragment.Bytes = Compress(source);
    fragment.SrcSize = static_cast<int32_t>(source.size());
    fragment.BinSize = static_cast<int32_t>(fragment.Bytes.size());
    fragment.SrcCRC = Crc(source);
    fragment.BinCRC = Crc(fragment.Bytes);
    // Keeping the source lets a document written during this session be read back without
    // inflating it.
    fragment.m_Source.emplace(source.begin(), source.end());
    return fragment;
}

std::vector<uint8_t> SaveFragment::Compress(std::span<const uint8_t> bytes)
{
    return Shared::GZipStorage::Zip(bytes);
}

std::vector<uint8_t> SaveFragment::Decompress(std::span<const uint8_t> bytes)
{
    return Shared::GZipStorage::Unzip(bytes, MAX_SOURCE_SIZE);
}

const std::vector<uint8_t>& SaveFragment::Value() const
{
    // If inflating throws, the cache stays empty and the next call tries again. The returned
    // reference is good only until the cache is cleared or refilled.
    if (!m_Source)
        m_Source = Decompress(Bytes);
    return *m_Source;
}

bool SaveFragment::Validate(uint64_t fileSaveCounter) const
{
    using namespace SaveMessages;
    bool valid = true;
    CheckLogged(SaveCounter == fileSaveCounter, SaveCounterCheck, fileSaveCounter, SaveCounter, valid);
    const int64_t binLength = static_cast<int64_t>(Bytes.size());
    CheckLogged(BinSize == binLength, DataLengthCheck, BinSize, binLength, valid);
    const uint64_t binCrc = Bytes.empty() ? 0 : Crc(Bytes);
    CheckLogged(BinCRC == binCrc, DataCrcCheck, BinCRC, binCrc, valid);
    // Always inflated, even after an earlier failure, so that every check runs and logs; bytes
    // that do not inflate count as an empty content.
    try
    {
        // Replaces a source that is already cached, so the checks below judge the stored stream
        // and not what was once compressed into it.
        m_Source = Decompress(Bytes);
    }
    catch (const std::exception& error)
    {
        valid = false;
        // The cache now holds an empty content, so a later Value() returns no bytes instead of
        // throwing. The checks below also rely on m_Source being set.
        m_Source.emplace();
        Shared::Log::ErrorAlways(std::string_view(Shared::Format(FragmentNotInflated, Name, error.what())));
    }
    const int64_t srcLength = static_cast<int64_t>(m_Source->size());
    CheckLogged(SrcSize == srcLength, SourceLengthCheck, SrcSize, srcLength, valid);
    const uint64_t srcCrc = m_Source->empty() ? 0 : Crc(*m_Source);
    CheckLogged(SrcCRC == srcCrc, SourceCrcCheck, SrcCRC, srcCrc, valid);
    return valid;
}

// ---- SaveFile --------------------------------------------------------------------------------

SaveFile::SaveFile(std::string source) : Source(std::move(source)) {}

SaveFile::SaveFile(std::string_view userId, uint64_t saveCounter, std::string source)
    : Source(std::move(source))
{
    // Set before any document is written: WriteBytes copies this counter into each fragment, and
    // Validate fails a fragment whose counter differs from the header's.
    Header.SaveCounter = saveCounter;
    Header.ClientSaveTime = SaveFileEnvironment::UtcNowTicks();
    Header.ServerSaveTime = 0;
    Header.UserID = std::string(userId);
    Header.DeviceID = SaveFileEnvironment::DeviceID();
    Header.DataVersion = SaveFileEnvironment::BuildVersion();
}

bool SaveFile::Exists(std::string_view name) const
{
    return Fragments.ContainsKey(name);
}

void SaveFile::Write(std::string_view name, std::string_view data)
{
    WriteBytes(name, Shared::Utf8Bytes(data));
}

void SaveFile::WriteBytes(std::string_view name, std::span<const uint8_t> data)
{
    std::string key(name);
    // Create gets a copy of key, which is still needed for the map entry below.
    SaveFragment fragment = SaveFragment::Create(key, data, Header.SaveCounter);
    Fragments.InsertOrAssign(std::move(key), std::move(fragment));
    ClearCaches();
}

std::string SaveFile::Read(std::string_view name) const
{
    return Shared::DecodeUtf8(ReadBytes(name));
}

// Returns a copy of the fragment's cached content. Inflates on first use, so a damaged stream
// throws here even though the name exists.
std::vector<uint8_t> SaveFile::ReadBytes(std::string_view name) const
{
    const SaveFragment* fragment = Fragments.Find(name);
    if (fragment == nullptr)
        throw Shared::KeyNotFoundException("The save file holds no document " + std::string(name) + ".");
    return fragment->Value();
}

void SaveFile::Delete(std::string_view name)
{
    Fragments.Remove(std::string(name));
    ClearCaches();
}

// Both forms go together, because the Base64 text is derived from the bytes. Assigning to the
// public Header or Fragments directly does not come through here and leaves the cached forms as
// they were.
void SaveFile::ClearCaches()
{
    m_Bytes.reset();
    m_Base64.reset();
}

// The returned reference dies with the next Write or Delete, which resets the cache.
const std::vector<uint8_t>& SaveFile::ToByteArray() const
{
    if (m_Bytes)
        return *m_Bytes;
    std::vector<uint8_t> bytes;
    // Sized generously to avoid regrowth: 64 covers the fixed header fields, both counts and two
    // string prefixes. Per fragment, the name appears twice with a prefix of up to 5 bytes, 32 is
    // the record's counter, sizes and checksums, and 4 is the data length.
    size_t size = 64 + Header.UserID.size() + Header.DeviceID.size();
    for (const auto& [name, fragment] : Fragments)
        size += 2 * (name.size() + 5) + 32 + 4 + fragment.Bytes.size();
    bytes.reserve(size);
    ByteWriter out(bytes);
    // The order of the calls from here on is the file format; Load must read the same fields with
    // the same widths in the same order.
    out.Put(FileFormat);
    out.Put(Header.SaveCounter);
    out.Put(Header.ClientSaveTime);
    out.Put(Header.ServerSaveTime);
    out.Put(Header.DataVersion.Major);
    out.Put(Header.DataVersion.Minor);
    out.Put(Header.DataVersion.Patch);
    out.PutString(Header.UserID);
    out.PutString(Header.DeviceID);
    const int32_t count = static_cast<int32_t>(Fragments.Count());
    out.Put(count);
    for (const auto& [name, fragment] : Fragments)
    {
        out.PutString(fragment.Name);
        out.Put(fragment.SaveCounter);
        out.Put(fragment.SrcSize);
        out.Put(fragment.BinSize);
        out.Put(fragment.SrcCRC);
        out.Put(fragment.BinCRC);
    }
    out.Put(count);
    for (const auto& [name, fragment] : Fragments)
    {
        out.PutString(fragment.Name);
        out.Put(static_cast<int32_t>(fragment.Bytes.size()));
        out.PutBytes(fragment.Bytes);
    }
    m_Bytes = std::move(bytes);
    return *m_Bytes;
}

const std::string& SaveFile::ToBase64String() const
{
    if (!m_Base64)
        m_Base64 = Shared::Base64Storage::ToBase64(ToByteArray());
    return *m_Base64;
}

// Expects a newly made file, as existing fragments are not cleared. A throw leaves the file half
// filled, so FromByteArray discards it.
void SaveFile::Load(std::span<const uint8_t> bytes)
{
    ByteReader in(bytes);
    FileFormat = in.Get<int32_t>();
    Header.SaveCounter = in.Get<uint64_t>();
    Header.ClientSaveTime = in.Get<int64_t>();
    Header.ServerSaveTime = in.Get<int64_t>();
    Header.DataVersion.Major = in.Get<int32_t>();
    Header.DataVersion.Minor = in.Get<int32_t>();
    Header.DataVersion.Patch = in.Get<int32_t>();
    Header.UserID = in.GetString();
    Header.DeviceID = in.GetString();
    const int32_t count = in.GetCount(MIN_RECORD_SIZE);
    for (int32_t i = 0; i < count; ++i)
    {
        SaveFragment fragment;
        fragment.Name = in.GetString();
        fragment.SaveCounter = in.Get<uint64_t>();
        fragment.SrcSize = in.GetLength();
        fragment.BinSize = in.GetLength();
        fragment.SrcCRC = in.Get<uint64_t>();
        fragment.BinCRC = in.Get<uint64_t>();
        // The key is copied first because the fragment, including its Name, is moved in the same
        // call. If a name is repeated, the later record replaces the earlier one.
        std::string key = fragment.Name;
        Fragments.InsertOrAssign(std::move(key), std::move(fragment));
    }
    const int32_t dataCount = in.GetCount(MIN_DATA_RECORD_SIZE);
    for (int32_t i = 0; i < dataCount; ++i)
    {
        const std::string name = in.GetString();
        // Data is matched to its record by name, not by position.
        SaveFragment* fragment = Fragments.Find(name);
        if (fragment == nullptr)
            throw FormatException("The data of " + name + " has no record.");
        fragment->Bytes = in.GetBytes(in.GetDataLength());
        fragment->ClearSource();
    }
    // A file ends with its last document: anything after it means the counts were misread.
    if (in.Remaining() != 0)
        throw FormatException("The save data goes on after its last document.");
}

std::unique_ptr<SaveFile> SaveFile::FromByteArray(std::vector<uint8_t> bytes, std::string source)
{
    try
    {
        auto file = std::make_unique<SaveFile>(std::move(source));
        file->Load(bytes);
        // Moved only after Load has finished reading; the fragments hold their own copies, so
        // nothing points into the vector.
        file->m_Bytes = std::move(bytes);
        return file;
    }
    catch (const std::exception& error)
    {
        UserServices::ReportException(SaveMessages::CannotInitializeFromBytes, error);
        return nullptr;
    }
}

std::unique_ptr<SaveFile> SaveFile::FromBase64String(std::string text, std::string source)
{
    std::vector<uint8_t> bytes;
    try
    {
        // Only the decoding is guarded here, since FromByteArray reports its own failures; a bad
        // text is thus reported once.
        bytes = Shared::Base64Storage::FromBase64(text);
    }
    catch (const std::exception& error)
    {
        UserServices::ReportException(SaveMessages::CannotInitializeFromBytes, error);
        return nullptr;
    }
    std::unique_ptr<SaveFile> file = FromByteArray(std::move(bytes), std::move(source));
    if (file)
        file->m_Base64 = std::move(text);
    return file;
}

std::unique_ptr<SaveFile> SaveFile::FromCloudData(std::string text, int64_t timestamp)
{
    std::unique_ptr<SaveFile> file = FromBase64String(std::move(text), "cloud save");
    // The header only: the cached forms stay those of the cloud's text.
    if (file)
        file->Header.ServerSaveTime = timestamp;
    return file;
}

bool SaveFile::Validate(std::string_view /*userId*/)
{
    const std::string device = SaveFileEnvironment::DeviceID();
    if (Header.DeviceID != device)
        Shared::Log::ErrorAlways(
            std::string_view(Shared::Format(SaveMessages::DeviceMismatch, device, Header.DeviceID)));
    bool valid = true;
    // The call stands before && valid so that it isn't short-circuited: after one bad fragment the
    // others are still checked and logged.
    for (const auto& [name, fragment] : Fragments)
        valid = fragment.Validate(Header.SaveCounter) && valid;
    IsValid = valid;
    return valid;
}

} // namespace Ostrel::Game
