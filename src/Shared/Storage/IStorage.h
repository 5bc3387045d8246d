#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Shared
{

// A store of named blobs. A name is a relative path ("User.World.json", "Sub/File.json"); a
// content is a byte array or a text, text being UTF-8 over bytes. Errors reach the caller.
class IStorage
{
public:
    virtual ~IStorage() = default;

    virtual bool Exists(std::string_view name) const = 0;
    virtual void Write(std::string_view name, std::string_view data) = 0;
    virtual void WriteBytes(std::string_view name, std::span<const uint8_t> data) = 0;
    virtual std::string Read(std::string_view name) const = 0;
    virtual std::vector<uint8_t> ReadBytes(std::string_view name) const = 0;
    virtual void Delete(std::string_view name) = 0;
};

// The UTF-8 bytes of a text, as the byte operations take them.
inline std::span<const uint8_t> Utf8Bytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace Ostrel::Shared
