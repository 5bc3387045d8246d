#pragma once

#include "Shared/LogSink.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace StorageTests
{

using Bytes = std::vector<uint8_t>;

inline Bytes ToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

inline Bytes FromHex(std::string_view hex)
{
    Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

inline Bytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Collects the lines written to the engine's log while it lives.
class LogCapture
{
public:
    LogCapture()
        : m_Handle(Ostrel::Shared::LogSink::Subscribe(
              [this](Ostrel::Shared::LogType type, std::string_view line) {
                  m_Lines.push_back({type, std::string(line)});
              }))
    {
    }
    ~LogCapture() { Ostrel::Shared::LogSink::Unsubscribe(m_Handle); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line
    {
        Ostrel::Shared::LogType Type;
        std::string Text;
    };
    const std::vector<Line>& Lines() const { return m_Lines; }

private:
    std::vector<Line> m_Lines;
    int32_t m_Handle;
};

} // namespace StorageTests
