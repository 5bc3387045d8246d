#include "Shared/Storage/StorageFile.h"

#include "Shared/Exceptions.h"
#include "Shared/Storage/Utf8Text.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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
    // Closes now, reporting whether the close succeeded.
    bool Close()
    {
        const int fd = m_Fd;
        m_Fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_Fd;
};

bool IsFile(const std::string& path)
{
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

template <typename Buffer>
Buffer ReadOpenFile(int fd, const std::string& path)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        ThrowIo("Cannot read", path, errno);
    if (S_ISDIR(info.st_mode))
        ThrowIo("Cannot read", path, EISDIR);
    Buffer data(static_cast<size_t>(info.st_size), 0);
    size_t filled = 0;
    for (;;)
    {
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

void WriteAll(int fd, std::span<const uint8_t> data, const std::string& path)
{
    size_t written = 0;
    while (written < data.size())
    {
        const ssize_t put = ::write(fd, data.data() + written, data.size() - written);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            ThrowIo("Cannot write", path, errno);
        written += static_cast<size_t>(put);
    }
}

// Writes and flushes the whole content to a fresh file at path.
void WriteFlushed(const std::string& path, std::span<const uint8_t> data)
{
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0)
        ThrowIo("Cannot create", path, errno);
    WriteAll(file.Get(), data, path);
    if (::fsync(file.Get()) != 0)
        ThrowIo("Cannot flush", path, errno);
    if (!file.Close())
        ThrowIo("Cannot close", path, errno);
}

void Rename(const std::string& from, const std::string& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        ThrowIo("Cannot move '" + from + "' to", to, errno);
}

// Makes the renames in the folder of path durable. Folders that cannot be flushed (some file
// systems refuse) are left as they are.
void FlushFolder(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0)
        ThrowIo("Cannot open folder", folder, errno);
    if (::fsync(dir.Get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        ThrowIo("Cannot flush folder", folder, errno);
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
    try
    {
        WriteFlushed(part, data);
        Rename(part, temp);
    }
    catch (...)
    {
        ::unlink(part.c_str());
        throw;
    }
    Rename(temp, path);
    FlushFolder(path);
}

void StorageFile::Delete(const std::string& path)
{
    Unlink(path);
    Unlink(path + TEMP_SUFFIX);
    Unlink(path + PART_SUFFIX);
}

} // namespace Ostrel::Shared
