#pragma once

#include "Shared/OrderedMap.h"
#include "Shared/Storage/IStorage.h"

#include <variant>

namespace Ostrel::Shared
{

// Keeps every content in memory, as the text or the bytes it was written as, in the order the
// names were first written.
class MemoryStorage : public IStorage
{
public:
    using Content = std::variant<std::string, std::vector<uint8_t>>;
    using Map = OrderedMap<std::string, Content>;

    MemoryStorage();

    bool Exists(std::string_view name) const override;
    void Write(std::string_view name, std::string_view data) override;
    void WriteBytes(std::string_view name, std::span<const uint8_t> data) override;
    std::string Read(std::string_view name) const override;
    std::vector<uint8_t> ReadBytes(std::string_view name) const override;
    void Delete(std::string_view name) override;

    // The whole store as one JSON object written by the mapper: one member per name, in the
    // store's order; a text as a JSON string, bytes as an array of numbers.
    std::string ToJsonString(bool prettyPrint) const;

    // The stored entries, in the order their names were first written.
    const Map& Entries() const { return m_Data; }

private:
    static constexpr size_t INITIAL_CAPACITY = 20;

    const Content& Find(std::string_view name) const;

    Map m_Data;
};

} // namespace Ostrel::Shared
