#pragma once

#include <filesystem>

namespace TestSupport
{

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes away.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

// Folder of the shared test fixtures (tests/fixtures).
std::filesystem::path FixturesDir();

} // namespace TestSupport
