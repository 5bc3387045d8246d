#include "TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace TestSupport
{

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "marigold-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    m_Path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::filesystem::path FixturesDir()
{
    return MARIGOLD_FIXTURES_DIR;
}

} // namespace TestSupport
