#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace Ostrel::Shared
{

// A typed key/value map in memory, keys compared exactly (case-sensitive), entries kept in the
// order their keys were first stored. Values are 32-bit integers (booleans are stored as 1 or 0),
// or 64-bit integers, floats and texts that only come from files and are kept as they are.
class KeyValueStorage
{
public:
    using Value = std::variant<int32_t, int64_t, float, std::string>;
    using Entry = std::pair<std::string, Value>;

    KeyValueStorage() = default;
    virtual ~KeyValueStorage() = default;
    KeyValueStorage(const KeyValueStorage&) = default;
    KeyValueStorage& operator=(const KeyValueStorage&) = default;

    virtual void SetBool(std::string_view key, bool val);
    // Stores val under key, replacing a value of any type (the entry keeps its place).
    virtual void SetInt(std::string_view key, int32_t val);
    virtual bool GetBool(std::string_view key, bool defVal) const;
    // defVal when the key is absent, or, with a logged error, when it holds another type.
    virtual int32_t GetInt(std::string_view key, int32_t defVal) const;

    const std::vector<Entry>& Entries() const { return m_Dictionary; }

protected:
    void SetValue(std::string_view key, Value value);
    void Clear();

private:
    std::vector<Entry> m_Dictionary;
    std::unordered_map<std::string, size_t> m_Index; // key -> position in m_Dictionary
};

} // namespace Ostrel::Shared
