#include "Shared/Storage/MemoryStorage.h"

#include "Shared/Exceptions.h"
#include "Shared/Storage/Utf8Text.h"

#include <algorithm>

namespace Ostrel::Shared
{
namespace
{

auto NameIs(std::string_view name)
{
    return [name](const MemoryStorage::Entry& entry) { return entry.first == name; };
}

// Visitors that give a content as bytes or as text.
struct AsBytes
{
    std::vector<uint8_t> operator()(const std::vector<uint8_t>& bytes) const { return bytes; }
    std::vector<uint8_t> operator()(const std::string& text) const
    {
        const auto bytes = Utf8Bytes(text);
        return {bytes.begin(), bytes.end()};
    }
};

struct AsText
{
    std::string operator()(const std::vector<uint8_t>& bytes) const { return DecodeUtf8(bytes); }
    std::string operator()(const std::string& text) const { return text; }
};

} // namespace

MemoryStorage::MemoryStorage()
{
    m_Data.reserve(INITIAL_CAPACITY);
}

bool MemoryStorage::Exists(std::string_view name) const
{
    return std::any_of(m_Data.begin(), m_Data.end(), NameIs(name));
}

void MemoryStorage::Write(std::string_view name, std::string_view data)
{
    Store(name, std::string(data));
}

void MemoryStorage::WriteBytes(std::string_view name, std::span<const uint8_t> data)
{
    Store(name, std::vector<uint8_t>(data.begin(), data.end()));
}

std::string MemoryStorage::Read(std::string_view name) const
{
    return std::visit(AsText{}, Find(name));
}

std::vector<uint8_t> MemoryStorage::ReadBytes(std::string_view name) const
{
    return std::visit(AsBytes{}, Find(name));
}

void MemoryStorage::Delete(std::string_view name)
{
    std::erase_if(m_Data, NameIs(name));
}

void MemoryStorage::Store(std::string_view name, Content content)
{
    const auto found = std::find_if(m_Data.begin(), m_Data.end(), NameIs(name));
    if (found != m_Data.end())
        found->second = std::move(content);
    else
        m_Data.emplace_back(std::string(name), std::move(content));
}

const MemoryStorage::Content& MemoryStorage::Find(std::string_view name) const
{
    const auto found = std::find_if(m_Data.begin(), m_Data.end(), NameIs(name));
    if (found == m_Data.end())
        throw KeyNotFoundException("The given key '" + std::string(name) +
                                   "' was not present in the dictionary.");
    return found->second;
}

} // namespace Ostrel::Shared
