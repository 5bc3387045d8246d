/*
 * Makes and removes uniquely named folders for tests, and tells where temporary files and fixtures
 * live.
 */
#include "TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace TestSupport
{

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path()) {}

TempDir::TempDir(const std::filesystem::path& parent)
{
    std::string pattern = (parent / "marigold-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a writable string.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    m_Path = pattern;
}

TempDir::~TempDir()
{
    // Failed deletions are ignored, as an exception leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::filesystem::path MemoryTempParent()
{
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    if (std::filesystem::is_directory(memory, error) && access(memory.c_str(), W_OK) == 0)
        return memory;
    return std::filesystem::temp_directory_path();
}

std::filesystem::path FixturesDir()
{
    return MARIGOLD_FIXTURES_DIR;
}

} // namespace TestSupport
