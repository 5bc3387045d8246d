/*
 * Takes an exclusive flock on a file in the data folder without waiting, and keeps it for as long
 * as the returned object lives. An object comes back only with Held; the other two outcomes give
 * null and a message.
 */
#include "DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace App
{

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, Outcome& outcome,
                                                     std::string& message)
{
    const std::filesystem::path path = folder / FILE_NAME;
    // O_CLOEXEC keeps the descriptor out of programs the game executes, which would otherwise
    // share the lock and could hold it after the game ends. O_NOFOLLOW fails the open when the
    // file is a symbolic link.
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor < 0)
    {
        outcome = Outcome::Unavailable;
        message = "the data folder's lock " + path.string() + " cannot be made (" + std::strerror(errno) +
                  "); another game on this folder is not noticed";
        return nullptr;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
    {
        outcome = Outcome::Held;
        return std::unique_ptr<DataFolderLock>(new DataFolderLock(descriptor));
    }
    // Saved first, because close may change errno before it is tested and reported.
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK)
    {
        outcome = Outcome::HeldElsewhere;
        message = "another game is already running on the data folder " + folder.string() +
                  "; only one game at a time may use it (quit the other one, or start this one with "
                  "another --data-dir)";
        return nullptr;
    }
    outcome = Outcome::Unavailable;
    message = "the data folder's lock " + path.string() + " cannot be taken (" + std::strerror(error) +
              "); another game on this folder is not noticed";
    return nullptr;
}

DataFolderLock::~DataFolderLock()
{
    if (m_Descriptor >= 0)
    {
        ::flock(m_Descriptor, LOCK_UN);
        ::close(m_Descriptor);
    }
}

} // namespace App
