#pragma once

// A folder under the system's temporary folder, made empty, that removes itself: a data folder or
// an output folder of one run of the game binary.

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace PlayBench
{

class TempFolder
{
public:
    explicit TempFolder(const std::string& name)
        : m_Path(std::filesystem::temp_directory_path() /
                 (name + std::to_string(::getpid()) + "_" + std::to_string(++s_Count)))
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
        std::filesystem::create_directories(m_Path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return m_Path; }

private:
    static inline int32_t s_Count = 0;
    std::filesystem::path m_Path;
};

} // namespace PlayBench
