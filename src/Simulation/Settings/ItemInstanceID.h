#pragma once

#include "Shared/Json/TypeBuilder.h"
#include "Shared/SettingsID.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// One owned instance of a settings object: the settings id of what the item is, plus a running
// index that tells several items of the same settings apart (0: no instance). Its text form is the
// settings id, a colon and the index ("Ship.A:12"); that is how it is saved, as a value and as the
// key of a saved dictionary.
class ItemInstanceID
{
public:
    // No settings id, index 0, no text.
    static const ItemInstanceID None;

    ItemInstanceID() = default;
    ItemInstanceID(Ostrel::Shared::SettingsID baseID, uint32_t index);
    // value becomes the text form, whatever the fields hold.
    ItemInstanceID(Ostrel::Shared::SettingsID baseID, uint32_t index, std::string value);

    const Ostrel::Shared::SettingsID& SettingsID() const { return m_BaseID; }
    uint32_t Index() const { return m_Index; }
    // A settings id is present (an empty text counts) and the index is not 0.
    bool IsValid() const { return !m_BaseID.IsAbsent() && m_Index != 0; }

    // The text given at construction; else "{id}:{index}" for a present id and an index above 0;
    // else none.
    std::optional<std::string> ToText() const;
    // The reading of a text form: the last ':' (not in first place) separates the settings id
    // from the index, which is read as a signed 32-bit number with blanks and a sign allowed;
    // a negative, unusable or larger index (above 2147483647) reads as 0, and a text without such a colon is
    // a bare settings id. An empty text gives None. Never fails.
    static ItemInstanceID FromText(std::string_view text);
    // The text under which the id is saved as a dictionary key, and (when the id has a settings id)
    // as a value: the text form, or for index 0 the bare settings id (which FromText reads back as
    // index 0), or "" for an id without a settings id.
    std::string KeyText() const;

    // Registers the JSON conversions: written as its key text (null without a settings id), read
    // from a string, and the key conversion to text. Runs once at start-up, before any save is read.
    static void Register_JsonSerialization();

    // A value type; a JSON null reads as None, so that a record holding None loads again.
    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<ItemInstanceID>& t);

    friend bool operator==(const ItemInstanceID&, const ItemInstanceID&) = default;
    size_t GetHashCode() const;

private:
    Ostrel::Shared::SettingsID m_BaseID;
    uint32_t m_Index = 0;
    std::optional<std::string> m_AsStringCached;
};

template <>
struct std::hash<ItemInstanceID>
{
    size_t operator()(const ItemInstanceID& id) const { return id.GetHashCode(); }
};
