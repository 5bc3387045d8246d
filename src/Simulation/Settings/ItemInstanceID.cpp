/*
 * Converts an owned item's id to and from its text form and hooks those conversions into the JSON
 * mapper. ToText gives the strict form, KeyText falls back to the bare settings id, and FromText
 * reads either. The exporter and the key conversion both go through KeyText, so saved values and
 * dictionary keys agree.
 */
#include "Simulation/Settings/ItemInstanceID.h"

#include "Shared/Json/Mapper.h"
#include "Shared/StringExtension.h"

#include <utility>

namespace Shared = Ostrel::Shared;
namespace Json = Ostrel::Shared::Json;

const ItemInstanceID ItemInstanceID::None{};

namespace
{

// The index as a signed 32-bit number (blanks and a sign allowed); 0 when it is not one or is
// negative, so indexes above 2147483647 read as 0.
uint32_t ParseIndex(std::string_view text)
{
    const int32_t index = Shared::StringExtension::ParseInt32(text).value_or(0);
    return index < 0 ? 0u : static_cast<uint32_t>(index);
}

} // namespace

ItemInstanceID::ItemInstanceID(Shared::SettingsID baseID, uint32_t index)
    : m_BaseID(std::move(baseID)), m_Index(index)
{
}

// The text takes part in the defaulted ==, so an id built here differs from one built without a
// text, even when both print alike.
ItemInstanceID::ItemInstanceID(Shared::SettingsID baseID, uint32_t index, std::string value)
    : m_BaseID(std::move(baseID)), m_Index(index), m_AsStringCached(std::move(value))
{
}

std::optional<std::string> ItemInstanceID::ToText() const
{
    if (m_AsStringCached)
        return m_AsStringCached;
    if (m_BaseID.IsAbsent() || m_Index == 0)
        return std::nullopt;
    return m_BaseID.ToString() + ":" + std::to_string(m_Index);
}

ItemInstanceID ItemInstanceID::FromText(std::string_view text)
{
    if (text.empty())
        return None;
    // Searching from the end lets a settings id hold colons itself: "A:B:7" gives "A:B" and 7,
    // while ":5" stays whole as a settings id.
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        return ItemInstanceID(Shared::SettingsID(std::string(text)), 0);
    return ItemInstanceID(Shared::SettingsID(std::string(text.substr(0, colon))),
                          ParseIndex(text.substr(colon + 1)));
}

std::string ItemInstanceID::KeyText() const
{
    if (std::optional<std::string> text = ToText())
        return std::move(*text);
    return m_BaseID.ToString();
}

size_t ItemInstanceID::GetHashCode() const
{
    size_t hash = std::hash<Shared::SettingsID>()(m_BaseID);
    hash = hash * 31 + m_Index;
    // Equal ids must hash alike; the text may count here because == compares it too.
    return m_AsStringCached ? hash * 31 + std::hash<std::string>()(*m_AsStringCached) : hash;
}

void ItemInstanceID::DescribeType(Json::TypeBuilder<ItemInstanceID>& t)
{
    t.Name("ItemInstanceID").ValueType().NullAsDefault();
}

void ItemInstanceID::Register_JsonSerialization()
{
    // Written as its key text: an id of index 0 keeps its settings id, where the bare text form
    // (none) would lose it.
    Json::Mapper::RegisterCustomExporter<ItemInstanceID>(
        [](const ItemInstanceID& id, Json::Writer& writer)
        {
            // Null is for an id with neither part: a text given at construction is written even
            // without a settings id.
            if (id.m_BaseID.IsAbsent() && !id.m_AsStringCached)
                writer.Write(static_cast<const char*>(nullptr));
            else
                writer.Write(std::string_view(id.KeyText()));
        });
    Json::Mapper::RegisterCustomImporter<std::string_view, ItemInstanceID>(&ItemInstanceID::FromText);
    Json::Mapper::RegisterCustomImporter<ItemInstanceID, std::string>([](const ItemInstanceID& id)
                                                                      { return id.KeyText(); });
}
