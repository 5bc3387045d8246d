#pragma once

#include "Shared/Storage/IStorage.h"

#include <utility>
#include <variant>

namespace Ostrel::Shared
{

// Keeps every content in memory, as the text or the bytes it was written as, in the order the
// names were first written.
class MemoryStorage : public IStorage
{
public:
    using Content = std::variant<std::string, std::vector<uint8_t>>;
    using Entry = std::pair<std::string, Content>;

    MemoryStorage();

    bool Exists(std::string_view name) const override;
    void Write(std::string_view name, std::string_view data) override;
    void WriteBytes(std::string_view name, std::span<const uint8_t> data) override;
    std::string Read(std::string_view name) const override;
    std::vector<uint8_t> ReadBytes(std::string_view name) const override;
    void Delete(std::string_view name) override;

    // The stored entries, in the order their names were first written.
    const std::vector<Entry>& Entries() const { return m_Data; }

private:
    static constexpr size_t INITIAL_CAPACITY = 20;

    void Store(std::string_view name, Content content);
    const Content& Find(std::string_view name) const;

    std::vector<Entry> m_Data;
};

} // namespace Ostrel::Shared
