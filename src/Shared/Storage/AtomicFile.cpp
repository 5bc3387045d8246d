#include "Shared/Storage/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace Ostrel::Shared
{

namespace fs = std::filesystem;

namespace
{
constexpr int32_t kMaxDamagedCopies = 1000;

// "Cannot <what> '<path>': <reason>", reason an errno value.
std::string Failure(const std::string& what, const fs::path& path, int reason)
{
    return "Cannot " + what + " '" + path.string() + "': " + std::strerror(reason);
}

// Writes all of content; false, with errno set, on failure.
bool WriteAll(int fd, std::string_view content)
{
    size_t written = 0;
    while (written < content.size())
    {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
        {
            errno = EIO; // no progress: report it rather than retry for ever
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

// Creates or truncates file, writes all of content, flushes it to disk and closes it.
std::string WriteFlushed(const fs::path& file, std::string_view content)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Failure("create", file, errno);
    std::string error;
    if (!WriteAll(fd, content))
        error = Failure("write", file, errno);
    else if (::fsync(fd) != 0)
        error = Failure("flush", file, errno);
    if (::close(fd) != 0 && error.empty())
        error = Failure("close", file, errno);
    return error;
}
} // namespace

std::optional<std::string> AtomicFile::ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return content;
}

std::string AtomicFile::Write(const fs::path& file, std::string_view content)
{
    const std::string error = WriteStaged(fs::path(file.string() + ".temp"), file, content);
    // Once the new content is in place, a folder that cannot be flushed only risks the rename's
    // durability, not the file's wholeness: it is no failure of the write.
    if (error.empty())
        FlushFolder(file.parent_path());
    return error;
}

std::string AtomicFile::WriteStaged(const fs::path& staging, const fs::path& target, std::string_view content)
{
    std::string error = WriteFlushed(staging, content);
    if (error.empty())
        error = Rename(staging, target);
    if (!error.empty())
        ::unlink(staging.c_str());
    return error;
}

std::string AtomicFile::Rename(const fs::path& from, const fs::path& to)
{
    if (::rename(from.c_str(), to.c_str()) == 0)
        return {};
    const int reason = errno;
    return Failure("move '" + from.string() + "' to", to, reason);
}

std::string AtomicFile::FlushFolder(const fs::path& folder)
{
    const fs::path target = folder.empty() ? fs::path(".") : folder;
    const int fd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Failure("open folder", target, errno);
    std::string error;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        error = Failure("flush folder", target, errno);
    ::close(fd);
    return error;
}

std::optional<fs::path> AtomicFile::KeepDamagedCopy(const fs::path& file)
{
    for (int32_t n = 1; n <= kMaxDamagedCopies; ++n)
    {
        const fs::path copy(file.string() + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n)));
        std::error_code error;
        if (fs::exists(copy, error))
            continue;
        if (fs::copy_file(file, copy, error))
            return copy;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace Ostrel::Shared
