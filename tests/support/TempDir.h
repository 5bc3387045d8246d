#pragma once

#include <filesystem>

namespace TestSupport
{

// A fresh folder under the system's temporary folder (or under parent), removed with everything
// in it when the object goes away.
class TempDir
{
public:
    TempDir();
    explicit TempDir(const std::filesystem::path& parent);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

// A folder in memory (/dev/shm) when the machine has one, else the system's temporary folder: for
// tests that replace files by the thousand, whose flushes to disk would take most of their time.
std::filesystem::path MemoryTempParent();

// Folder of the shared test fixtures (tests/fixtures).
std::filesystem::path FixturesDir();

} // namespace TestSupport
