/*
 * Reads whole files and replaces them in one step: Write fills a temporary neighbour, flushes it
 * and renames it over the target, so a reader finds the old content or the new, not a mixture.
 * Failures come back as values, either nullopt or an error text that is empty on success.
 */
#include "engine/Core/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace Engine
{

namespace fs = std::filesystem;

namespace
{
constexpr int32_t kMaxDamagedCopies = 1000;

// Reads errno, so it has to run before a close or unlink can overwrite it.
std::string LastError(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view content)
{
    size_t written = 0;
    while (written < content.size())
    {
        // May take only part: if 4 of 10 bytes go out, the next turn writes the remaining 6. A
        // signal's interruption is retried, and a result of 0 counts as failure rather than
        // looping forever.
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// Flushes a folder's entries (the rename) to disk; failure is harmless for correctness.
void SyncFolder(const fs::path& folder)
{
    // A bare file name has an empty parent path, which means the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

std::optional<std::string> AtomicFile::ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // An empty file gives an empty string, distinct from the nullopt of a failed read.
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return content;
}

std::string AtomicFile::Write(const fs::path& file, std::string_view content)
{
    // In the target's own folder, because rename cannot cross file systems.
    const fs::path temp = fs::path(file.string() + ".temp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return LastError("cannot create " + temp.string());
    // Flushed before the rename, or a crash could leave the final name on incomplete content.
    const bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    const std::string error = ok ? std::string() : LastError("cannot write " + temp.string());
    ::close(fd);
    if (!ok)
    {
        ::unlink(temp.c_str());
        return error;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0)
    {
        const std::string renameError = LastError("cannot rename " + temp.string());
        ::unlink(temp.c_str());
        return renameError;
    }
    SyncFolder(file.parent_path());
    return {};
}

std::optional<fs::path> AtomicFile::KeepDamagedCopy(const fs::path& file)
{
    for (int32_t n = 1; n <= kMaxDamagedCopies; ++n)
    {
        // For save.dat the names run save.dat.damaged, save.dat.damaged-2, save.dat.damaged-3;
        // earlier copies are kept.
        const fs::path copy(file.string() + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n)));
        std::error_code error;
        if (fs::exists(copy, error))
            continue;
        if (fs::copy_file(file, copy, error))
            return copy;
        // A failed copy ends the search, as only a taken name moves on to the next number.
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace Engine
