#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace App
{

// Holds the persistent data folder for this process, so that two games never play one player's
// save side by side: an advisory lock (flock) on the file "instance.lock" in the folder. The
// system lets go of it when the process ends, however it ends (a kill, a crash), so a stale lock
// never blocks the next start. A folder where the lock file cannot be made (a read-only folder)
// is not locked: the game still starts and tells the player that it cannot save.
class DataFolderLock
{
public:
    static constexpr const char* FILE_NAME = "instance.lock";

    enum class Outcome
    {
        // This process holds the folder.
        Held,
        // Another process holds it: this one must not start.
        HeldElsewhere,
        // No lock could be made; the start goes on without one.
        Unavailable,
    };

    // Tries to take the folder's lock; message tells why when the outcome is not Held.
    static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder, Outcome& outcome,
                                                std::string& message);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int descriptor) : m_Descriptor(descriptor) {}

    int m_Descriptor = -1;
};

} // namespace App
