#include "Shared/Storage/MemoryStorage.h"

#include "Shared/Exceptions.h"
#include "Shared/Json/Mapper.h"
#include "Shared/Json/TypeBuilder.h"
#include "Shared/Utf8.h"

namespace Ostrel::Shared
{
namespace
{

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

// Writes a content as the mapper writes the value it holds: a text as a JSON string, a byte
// array as an array with one number per byte.
struct AsJson
{
    Json::Writer& Writer;

    void operator()(const std::string& text) const { Writer.Write(std::string_view(text)); }
    void operator()(const std::vector<uint8_t>& bytes) const
    {
        Writer.WriteArrayStart();
        for (const uint8_t b : bytes)
            Writer.Write(int32_t(b));
        Writer.WriteArrayEnd();
    }
};

// The mapper knows no variants, so the content type gets an exporter of its own. It is registered
// on first use, and again whenever the registered conversions were reset since.
void EnsureContentExporter()
{
    using Json::Mapper;
    if (Mapper::GetCustomExporter(Json::TypeRegistry::Instance().Get<MemoryStorage::Content>()) != nullptr)
        return;
    Mapper::RegisterCustomExporter<MemoryStorage::Content>(
        [](const MemoryStorage::Content& content, Json::Writer& writer)
        { std::visit(AsJson{writer}, content); });
}

} // namespace

MemoryStorage::MemoryStorage()
{
    m_Data.Reserve(INITIAL_CAPACITY);
}

bool MemoryStorage::Exists(std::string_view name) const
{
    return m_Data.ContainsKey(name);
}

void MemoryStorage::Write(std::string_view name, std::string_view data)
{
    m_Data.InsertOrAssign(std::string(name), std::string(data));
}

void MemoryStorage::WriteBytes(std::string_view name, std::span<const uint8_t> data)
{
    m_Data.InsertOrAssign(std::string(name), std::vector<uint8_t>(data.begin(), data.end()));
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
    m_Data.Remove(std::string(name));
}

std::string MemoryStorage::ToJsonString(bool prettyPrint) const
{
    EnsureContentExporter();
    return Json::Mapper::ToJson(m_Data, prettyPrint);
}

const MemoryStorage::Content& MemoryStorage::Find(std::string_view name) const
{
    const Content* found = m_Data.Find(name);
    if (found == nullptr)
        throw KeyNotFoundException("The given key '" + std::string(name) +
                                   "' was not present in the dictionary.");
    return *found;
}

} // namespace Ostrel::Shared
