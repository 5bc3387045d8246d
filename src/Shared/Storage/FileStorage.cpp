/*
 * Maps relative names to files under one root folder and leaves the reading, replacing and
 * deleting of single files to StorageFile. Each operation builds its path through GetFullPath,
 * which refuses names that lead outside the root. Iterate works differently: it hands out a
 * factory, and each call of that factory starts a fresh FolderWalk that reads one folder at a time
 * as names are asked for.
 */
#include "Shared/Storage/FileStorage.h"

#include "Shared/Exceptions.h"
#include "Shared/Storage/StorageFile.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>
#include <unordered_set>

namespace Ostrel::Shared
{
namespace fs = std::filesystem;

namespace
{

// The only character a POSIX path cannot hold.
constexpr char INVALID_PATH_CHARACTER = '\0';

// Refuses names that would reach outside the store's folder.
void CheckRelativeName(std::string_view name)
{
    if (!name.empty() && name.front() == '/')
        throw ArgumentException("The name '" + std::string(name) + "' must be relative to the store.");
    size_t start = 0;
    // The test is made on whole parts between slashes: "a/../b" is refused, "a/..b" is accepted.
    // Using <= also ends the loop properly for an empty name, and a missing slash sets start one
    // past the size.
    while (start <= name.size())
    {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..")
            throw ArgumentException("The name '" + std::string(name) + "' must not contain '..'.");
        start = end + 1;
    }
}

// Turns the filesystem library's own exception into the IOException used here; other exceptions
// pass through unchanged.
template <typename Action>
auto TranslateFileSystemErrors(Action&& action)
{
    try
    {
        return action();
    }
    catch (const fs::filesystem_error& error)
    {
        throw IOException(error.what());
    }
}

// One enumeration of Iterate: a stack of folders still to visit and the files of the folder
// being visited.
class FolderWalk
{
public:
    FolderWalk(std::string root, bool recursive) : m_Root(std::move(root)), m_Recursive(recursive)
    {
        std::string folder = m_Root;
        // Trailing slashes go, but a root of "/" alone is kept.
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        std::error_code error;
        // The error_code overload does not throw, so a missing root gives an empty enumeration
        // instead of an error.
        if (!folder.empty() && fs::is_directory(folder, error))
            m_Folders.push_back(folder);
    }

    std::optional<std::string> Next()
    {
        // A loop rather than a single test, because a folder may hold no files, or just
        // sub-folders, and the next one must then be tried.
        while (m_NextFile == m_Files.size())
        {
            if (m_Folders.empty())
                return std::nullopt;
            // Copied and popped before listing, since List puts the sub-folders on top of the same
            // stack; popping afterwards would remove one of those instead.
            const fs::path folder = m_Folders.back();
            m_Folders.pop_back();
            TranslateFileSystemErrors([&] { List(folder); });
        }
        return RelativeName(m_Files[m_NextFile++]);
    }

private:
    void List(const fs::path& folder)
    {
        m_Files.clear();
        m_NextFile = 0;
        std::vector<fs::path> subFolders;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        {
            if (entry.is_directory())
                subFolders.push_back(entry.path());
            else
                m_Files.push_back(entry.path().string());
        }
        if (m_Recursive)
            m_Folders.insert(m_Folders.end(), subFolders.begin(), subFolders.end());
        ListUnderStoredNames();
    }

    // Lists every file under the name the store answers for, once: a whole ".temp" file left by
    // an interrupted replace stands for its missing file (and is left out beside the file itself),
    // and a ".part" file is never a stored file.
    void ListUnderStoredNames()
    {
        // Taken before any name is changed, because the loop below shortens and moves the strings
        // in m_Files.
        const std::unordered_set<std::string> present(m_Files.begin(), m_Files.end());
        std::unordered_set<std::string> listed;
        std::vector<std::string> names;
        names.reserve(m_Files.size());
        for (std::string& file : m_Files)
        {
            if (file.ends_with(StorageFile::PART_SUFFIX))
                continue;
            if (file.ends_with(StorageFile::TEMP_SUFFIX))
            {
                // With "a.sav.temp" alone in the folder, the name becomes "a.sav" and is listed;
                // with "a.sav" beside it, the shortened name is found in present and skipped.
                file.resize(file.size() - std::string_view(StorageFile::TEMP_SUFFIX).size());
                if (present.contains(file))
                    continue;
            }
            // insert copies the string into the set, so moving it into names afterwards is fine.
            if (listed.insert(file).second)
                names.push_back(std::move(file));
        }
        m_Files = std::move(names);
    }

    std::string RelativeName(const std::string& path) const
    {
        std::string name = path.substr(std::min(m_Root.size(), path.size()));
        while (!name.empty() && name.front() == '/')
            name.erase(0, 1);
        return name;
    }

    std::string m_Root;
    bool m_Recursive;
    std::vector<fs::path> m_Folders;
    std::vector<std::string> m_Files;
    size_t m_NextFile = 0;
};

} // namespace

FileStorage::FileStorage(std::string_view root) : m_Root(GetSafePathName(root)) {}

std::string FileStorage::GetSafePathName(std::string_view path)
{
    std::string safe(path);
    std::replace(safe.begin(), safe.end(), INVALID_PATH_CHARACTER, '_');
    return safe;
}

std::string FileStorage::GetFullPath(std::string_view root, std::string_view file)
{
    // Checked before joining, as the root itself may be absolute or contain "..".
    CheckRelativeName(file);
    std::string full(root);
    // An empty root gets no slash, which would turn the relative name into an absolute path.
    if (!full.empty() && full.back() != '/')
        full.push_back('/');
    full.append(file);
    return GetSafePathName(full);
}

void FileStorage::CheckOrCreateDirectory(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    // A bare file name has no folder part, so there is nothing to create.
    if (folder.empty())
        return;
    TranslateFileSystemErrors([&] { fs::create_directories(folder); });
}

bool FileStorage::Exists(std::string_view name) const
{
    return StorageFile::Exists(GetFullPath(m_Root, name));
}

void FileStorage::Write(std::string_view name, std::string_view data)
{
    WriteBytes(name, Utf8Bytes(data));
}

void FileStorage::WriteBytes(std::string_view name, std::span<const uint8_t> data)
{
    const std::string full = GetFullPath(m_Root, name);
    // Names may contain slashes, so the sub-folder may not exist yet when its first file is
    // written.
    CheckOrCreateDirectory(full);
    StorageFile::Write(full, data);
}

std::string FileStorage::Read(std::string_view name) const
{
    return StorageFile::ReadText(GetFullPath(m_Root, name));
}

std::vector<uint8_t> FileStorage::ReadBytes(std::string_view name) const
{
    return StorageFile::ReadBytes(GetFullPath(m_Root, name));
}

void FileStorage::Delete(std::string_view name)
{
    StorageFile::Delete(GetFullPath(m_Root, name));
}

NameSequence FileStorage::Iterate(bool recursive) const
{
    // The root is captured by value, so the sequence does not depend on this object staying alive.
    // The walk is held by shared_ptr, so copies of one Next callable advance the same walk, while
    // each call of the outer lambda starts again from the root.
    return NameSequence(
        [root = m_Root, recursive]() -> NameSequence::Next
        {
            auto walk = std::make_shared<FolderWalk>(root, recursive);
            return [walk] { return walk->Next(); };
        });
}

} // namespace Ostrel::Shared
