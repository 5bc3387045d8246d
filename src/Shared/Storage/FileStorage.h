#pragma once

#include "Shared/Storage/IEnumerableStorage.h"
#include "Shared/Storage/IStorage.h"

namespace Ostrel::Shared
{

// Keeps every blob as a file under one folder. Files are replaced crash-safely (see StorageFile):
// a write either leaves the old content or the new one. Names must stay inside the folder: an
// absolute name or one with a ".." part is refused with ArgumentException.
class FileStorage : public IStorage, public IEnumerableStorage
{
public:
    explicit FileStorage(std::string_view root);

    bool Exists(std::string_view name) const override;
    void Write(std::string_view name, std::string_view data) override;
    void WriteBytes(std::string_view name, std::span<const uint8_t> data) override;
    std::string Read(std::string_view name) const override;
    std::vector<uint8_t> ReadBytes(std::string_view name) const override;
    void Delete(std::string_view name) override;
    // Files directly in each folder come first, in listing order; then, with recursive, the
    // sub-folders, depth first, the last-listed first. Names are relative to the root, "/"-joined.
    // Each stored name is listed once, as Exists and Read know it: a ".temp" stand-in left by an
    // interrupted replace is listed under the name it stands for, and ".part" files are not listed.
    NameSequence Iterate(bool recursive) const override;

    const std::string& Root() const { return m_Root; }

    // The root joined with a relative name, made path-safe.
    static std::string GetFullPath(std::string_view root, std::string_view file);
    // The path with every character the platform rejects in paths replaced by "_".
    static std::string GetSafePathName(std::string_view path);
    // Creates the folder that holds path, with any missing parents.
    static void CheckOrCreateDirectory(const std::string& path);

private:
    std::string m_Root;
};

} // namespace Ostrel::Shared
