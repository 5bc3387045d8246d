#pragma once

#include "Shared/Storage/DesCipher.h"
#include "Shared/Storage/KeyValueStorage.h"

#include <memory>
#include <span>

namespace Ostrel::Shared
{

// A KeyValueStorage kept in one DES-encrypted file of the device. The file holds nothing but the
// encryption of four sections, in this order: int32 entries, int64 entries, float entries and
// text entries, each an int32 count followed by that many key/value pairs. Numbers are
// little-endian; a text is its UTF-8 length in 7-bit groups (lowest first, high bit set on all
// but the last) followed by its bytes.
//
// Loading and saving never throw: a missing file gives an empty store, a damaged one the entries
// read before the damage (with a logged warning), and a failed save a logged error naming the
// file, the previous file staying as it was.
class DictionaryFile : public KeyValueStorage
{
public:
    DictionaryFile(std::string name, std::string path);

    const std::string& FilePath() const { return m_FilePath; }

    // The file's full path: in the temporary cache folder (transient) or the persistent data
    // folder. ArgumentException for a name that is absolute or holds a ".." part.
    static std::string GetPath(std::string_view filename, bool transient);
    // The cipher of these files, with the configured key and vector.
    static DesCipher Crypto();
    // The store of that file. With no file: none when create is false; otherwise the folder and
    // an empty file are made and an empty store is returned.
    static std::unique_ptr<DictionaryFile> Load(std::string_view filename, bool transient, bool create);
    // Empties the map and reads the four sections from the plain bytes; false when they end early
    // or hold a malformed text, the entries read before staying. Counts are never trusted: every
    // entry is checked against the bytes left before anything is made for it.
    static bool Load(DictionaryFile& dictFile, std::span<const uint8_t> reader);
    // Appends the plain bytes of the four sections.
    static void Save(const DictionaryFile& dictFile, std::vector<uint8_t>& writer);

    // Writes the store back to its file, replacing it crash-safely; false when that failed.
    bool Save();

private:
    std::string m_FileName;
    std::string m_FilePath;
};

} // namespace Ostrel::Shared
