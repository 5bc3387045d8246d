/*
 * Keeps a key/value store in one encrypted file and rebuilds it from there. Saving sorts the
 * entries by value type into four sections in memory, encrypts the whole and then replaces the
 * file; loading decrypts what it can and feeds the entries back through SetValue in the same
 * section order. The sections carry no type tags or end marks, so the reading and writing halves
 * have to change together, and existing files become unreadable when the order or a number's width
 * changes.
 */
#include "Shared/Storage/DictionaryFile.h"

#include "Shared/Log.h"
#include "Shared/Paths.h"
#include "Shared/Storage/FileStorage.h"
#include "Shared/Storage/SaveCryptoSettings.h"
#include "Shared/Storage/StorageFile.h"
#include "Shared/Utf8.h"

#include <bit>
#include <cstring>

namespace Ostrel::Shared
{
namespace
{

constexpr int32_t MAX_LENGTH_GROUPS = 5; // a 32-bit length takes at most five 7-bit groups

// Reads little-endian values and texts from the plain bytes, never past their end.
class SectionReader
{
public:
    explicit SectionReader(std::span<const uint8_t> bytes) : m_Bytes(bytes) {}

    bool Read(int32_t& value) { return ReadLittleEndian(value); }
    bool Read(int64_t& value) { return ReadLittleEndian(value); }
    bool Read(float& value)
    {
        uint32_t bits = 0;
        if (!ReadLittleEndian(bits))
            return false;
        value = std::bit_cast<float>(bits);
        return true;
    }
    bool Read(std::string& text)
    {
        uint32_t length = 0;
        // The length is compared with the bytes left first, because subspan past the end is
        // undefined behaviour.
        if (!ReadLength(length) || length > Left())
            return false;
        text = DecodeUtf8(m_Bytes.subspan(m_Position, length));
        m_Position += length;
        return true;
    }

private:
    // Each read checks before it advances, so m_Position never passes the end; otherwise this
    // unsigned difference would wrap to a huge number.
    size_t Left() const { return m_Bytes.size() - m_Position; }

    template <typename T>
    bool ReadLittleEndian(T& value)
    {
        // A number that does not fit leaves both value and position as they were.
        if (Left() < sizeof(T))
            return false;
        std::make_unsigned_t<T> bits = 0;
        // The lowest byte comes first whatever the machine's own order: 2C 01 00 00 gives 0x012C,
        // which is 300.
        for (size_t i = 0; i < sizeof(T); ++i)
            bits |= static_cast<std::make_unsigned_t<T>>(m_Bytes[m_Position + i]) << (8 * i);
        m_Position += sizeof(T);
        value = static_cast<T>(bits);
        return true;
    }

    // A text length; lengths of 2^31 and above, and groups past the fifth, are malformed.
    bool ReadLength(uint32_t& length)
    {
        length = 0;
        for (int32_t group = 0; group < MAX_LENGTH_GROUPS; ++group)
        {
            if (Left() == 0)
                return false;
            const uint8_t b = m_Bytes[m_Position++];
            // The lowest group comes first: AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
            length |= static_cast<uint32_t>(b & 0x7F) << (7 * group);
            // Four groups fill 28 bits, so the fifth may add just three more: FF FF FF FF 07 is
            // 2^31 - 1, while 08 as the fifth byte is refused.
            if ((b & 0x80) == 0)
                return (group < MAX_LENGTH_GROUPS - 1 || b <= 0x07);
        }
        return false;
    }

    std::span<const uint8_t> m_Bytes;
    size_t m_Position = 0;
};

// The counterpart of SectionReader. It appends to a vector it merely refers to, so that vector has
// to outlive the writer.
class SectionWriter
{
public:
    explicit SectionWriter(std::vector<uint8_t>& bytes) : m_Bytes(bytes) {}

    void Write(int32_t value) { WriteLittleEndian(static_cast<uint32_t>(value)); }
    void Write(int64_t value) { WriteLittleEndian(static_cast<uint64_t>(value)); }
    void Write(float value) { WriteLittleEndian(std::bit_cast<uint32_t>(value)); }
    void Write(const std::string& text)
    {
        uint32_t length = static_cast<uint32_t>(text.size());
        while (length >= 0x80)
        {
            // The cast keeps the low seven bits plus the continuation mark: 300 writes AC, and the
            // remaining 300 >> 7 = 2 is written as 02 after the loop.
            m_Bytes.push_back(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        m_Bytes.push_back(static_cast<uint8_t>(length));
        m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
    }

private:
    template <typename T>
    void WriteLittleEndian(T bits)
    {
        for (size_t i = 0; i < sizeof(T); ++i)
            m_Bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }

    std::vector<uint8_t>& m_Bytes;
};

// Reads one section, handing every whole entry to store; false when the bytes end early.
template <typename T, typename Store>
bool ReadSection(SectionReader& reader, Store&& store)
{
    int32_t count = 0;
    if (!reader.Read(count))
        return false;
    // A zero or negative count runs no iteration, so the section is taken as empty.
    for (int32_t i = 0; i < count; ++i)
    {
        std::string key;
        T value{};
        if (!reader.Read(key) || !reader.Read(value))
            return false;
        store(std::move(key), std::move(value));
    }
    return true;
}

template <typename T>
void WriteSection(SectionWriter& writer, const std::vector<KeyValueStorage::Entry>& entries)
{
    // The count stands in front of the entries, so they are walked twice with the same type test.
    // A store of one int32 and two texts writes an int64 section that is just a zero count.
    int32_t count = 0;
    for (const auto& entry : entries)
        count += std::holds_alternative<T>(entry.second) ? 1 : 0;
    writer.Write(count);
    for (const auto& [key, value] : entries)
    {
        if (const T* typed = std::get_if<T>(&value))
        {
            writer.Write(key);
            writer.Write(*typed);
        }
    }
}

} // namespace

DictionaryFile::DictionaryFile(std::string name, std::string path)
    : m_FileName(std::move(name)), m_FilePath(std::move(path))
{
}

std::string DictionaryFile::GetPath(std::string_view filename, bool transient)
{
    const auto folder = transient ? Paths::TemporaryCachePath() : Paths::PersistentDataPath();
    return FileStorage::GetFullPath(folder.string(), filename);
}

DesCipher DictionaryFile::Crypto()
{
    // The settings are read on each call, and DesCipher copies the bytes, so the returned cipher
    // does not depend on them afterwards.
    const SaveCryptoSettings& settings = SaveCryptoSettings::Current();
    return DesCipher(settings.OptionsDesKey, settings.OptionsDesIV);
}

std::unique_ptr<DictionaryFile> DictionaryFile::Load(std::string_view filename, bool transient, bool create)
{
    std::unique_ptr<DictionaryFile> dictFile;
    try
    {
        const std::string path = GetPath(filename, transient);
        dictFile = std::make_unique<DictionaryFile>(std::string(filename), path);
        if (!StorageFile::Exists(path))
        {
            if (!create)
                return nullptr;
            FileStorage::CheckOrCreateDirectory(path);
            StorageFile::Write(path, {});
            return dictFile;
        }
        const std::vector<uint8_t> crypted = StorageFile::ReadBytes(path);
        // An empty file is what the create branch above leaves behind. A saved store is never
        // empty: even without entries it has four zero counts, 16 bytes that encrypt to 24.
        // Decrypting nothing would be reported as damage.
        if (crypted.empty())
            return dictFile;
        const EvpCipher::Recovered plain = Crypto().DecryptAvailable(crypted);
        // Load has to stand first: with the operands swapped, an incomplete decryption would skip
        // it and lose the entries that can still be read.
        if (!Load(*dictFile, plain.Plain) || !plain.Complete)
        {
            const std::string line = "DictionaryFile: '" + path + "' is damaged; " +
                                     std::to_string(dictFile->Entries().size()) + " entries could be read";
            Log::WarningAlways(std::string_view(line));
        }
    }
    catch (const std::exception& error)
    {
        const std::string line =
            "DictionaryFile: cannot load '" + std::string(filename) + "': " + error.what();
        Log::WarningAlways(std::string_view(line));
    }
    // Null when the error came before the object was made, for example from a name GetPath
    // refuses; after a later error, the store with whatever had been read.
    return dictFile;
}

bool DictionaryFile::Load(DictionaryFile& dictFile, std::span<const uint8_t> reader)
{
    dictFile.Clear();
    SectionReader sections(reader);
    const auto store = [&dictFile](std::string key, auto value) { dictFile.SetValue(key, std::move(value)); };
    // The && chain stops at the first broken section, since the position after it no longer marks
    // the start of the next one.
    return ReadSection<int32_t>(sections, store) && ReadSection<int64_t>(sections, store) &&
           ReadSection<float>(sections, store) && ReadSection<std::string>(sections, store);
}

void DictionaryFile::Save(const DictionaryFile& dictFile, std::vector<uint8_t>& writer)
{
    SectionWriter sections(writer);
    WriteSection<int32_t>(sections, dictFile.Entries());
    WriteSection<int64_t>(sections, dictFile.Entries());
    WriteSection<float>(sections, dictFile.Entries());
    WriteSection<std::string>(sections, dictFile.Entries());
}

bool DictionaryFile::Save()
{
    try
    {
        std::vector<uint8_t> plain;
        Save(*this, plain);
        // Serializing and encrypting finish before Write is entered, so an error in either leaves
        // the file untouched.
        StorageFile::Write(m_FilePath, Crypto().Encrypt(plain));
        return true;
    }
    catch (const std::exception& error)
    {
        const std::string line =
            "DictionaryFile: cannot save '" + m_FileName + "' to '" + m_FilePath + "': " + error.what();
        Log::ErrorAlways(std::string_view(line));
        return false;
    }
}

} // namespace Ostrel::Shared
