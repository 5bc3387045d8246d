/*
 * Reads, replaces and deletes one file together with its companions. Both reads go through
 * ReadWithStandIn, which picks the file to open and passes its descriptor to ReadOpenFile. Write
 * leaves the disk work to AtomicFile, whose error texts Check turns into exceptions, while failed
 * opens, reads and unlinks here throw through ThrowIo with their errno.
 */
#include "Shared/Storage/StorageFile.h"

#include "Shared/Exceptions.h"
#include "Shared/Storage/AtomicFile.h"
#include "Shared/Utf8.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace Ostrel::Shared
{
namespace
{

[[noreturn]] void ThrowIo(const std::string& what, const std::string& path, int error)
{
    throw IOException(what + " '" + path + "': " + std::strerror(error));
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_Fd(fd) {}
    ~FileDescriptor()
    {
        if (m_Fd >= 0)
            ::close(m_Fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_Fd; }

private:
    int m_Fd;
};

bool IsFile(const std::string& path)
{
    struct stat info = {};
    // Any stat failure counts as absent, not only a missing file.
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

template <typename Buffer>
Buffer ReadOpenFile(int fd, const std::string& path)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        ThrowIo("Cannot read", path, errno);
    // Opening a directory read-only succeeds, so it has to be caught here. No call has failed at
    // this point, hence the explicit EISDIR.
    if (S_ISDIR(info.st_mode))
        ThrowIo("Cannot read", path, EISDIR);
    Buffer data(static_cast<size_t>(info.st_size), 0);
    size_t filled = 0;
    for (;;)
    {
        // A read of zero bytes would return 0 and look like the end of the file, so there must be
        // room before each read. With a size of 10, the first read may fill all 10, the buffer
        // grows to 4106, the next read returns 0 and the final resize cuts it back to 10.
        if (filled == data.size())
            data.resize(data.size() + 4096); // the file grew since fstat: keep reading to its end
        const ssize_t got = ::read(fd, data.data() + filled, data.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowIo("Cannot read", path, errno);
        if (got == 0)
            break;
        filled += static_cast<size_t>(got);
    }
    data.resize(filled);
    return data;
}

// Throws what a file step reported, if it failed.
void Check(const std::string& error)
{
    if (!error.empty())
        throw IOException(error);
}

void Unlink(const std::string& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        ThrowIo("Cannot delete", path, errno);
}

// The file's content, else that of its ".temp" stand-in.
template <typename Buffer>
Buffer ReadWithStandIn(const std::string& path)
{
    for (const std::string& candidate : {path, path + StorageFile::TEMP_SUFFIX})
    {
        FileDescriptor file(::open(candidate.c_str(), O_RDONLY | O_CLOEXEC));
        if (file.Get() >= 0)
            return ReadOpenFile<Buffer>(file.Get(), candidate);
        if (errno != ENOENT)
            ThrowIo("Cannot open", candidate, errno);
    }
    throw FileNotFoundException("Could not find file '" + path + "'.");
}

} // namespace

bool StorageFile::Exists(const std::string& path)
{
    return IsFile(path) || IsFile(path + TEMP_SUFFIX);
}

std::vector<uint8_t> StorageFile::ReadBytes(const std::string& path)
{
    return ReadWithStandIn<std::vector<uint8_t>>(path);
}

std::string StorageFile::ReadText(const std::string& path)
{
    return DecodeUtf8(ReadWithStandIn<std::string>(path));
}

void StorageFile::Write(const std::string& path, std::span<const uint8_t> data)
{
    const std::string part = path + PART_SUFFIX;
    const std::string temp = path + TEMP_SUFFIX;
    Check(AtomicFile::WriteStaged(part, temp,
                                  std::string_view(reinterpret_cast<const char*>(data.data()), data.size())));
    Check(AtomicFile::Rename(temp, path));
    Check(AtomicFile::FlushFolder(std::filesystem::path(path).parent_path()));
}

void StorageFile::Delete(const std::string& path)
{
    Unlink(path);
    Unlink(path + TEMP_SUFFIX);
    Unlink(path + PART_SUFFIX);
}

} // namespace Ostrel::Shared
