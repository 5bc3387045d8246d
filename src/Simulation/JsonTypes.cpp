/*
 * Connects the game's value types to the JSON mapper and holds the conversions that are not inline
 * in the header. RegisterJsonTypes runs the whole sequence, with type descriptions first and the
 * settings kinds last, after the conversions for basic values. An exporter writes a value straight
 * to the Writer, while an importer builds one from the text that was read. Colours, rectangles and
 * vectors get only an exporter here; HashString, SettingsID and LargeNumber get both.
 */
#include "Simulation/JsonTypes.h"

#include "Shared/Exceptions.h"
#include "Shared/Json/Mapper.h"
#include "Simulation/Numbers/LargeNumberExtensions.h"
#include "Simulation/Settings/ItemInstanceID.h"
#include "Simulation/Settings/SettingsTypes.h"
#include "Simulation/Stats/Statistics.h"

#include <string>

namespace Ostrel
{

using Shared::HashString;
using Shared::SettingsID;
using Shared::Json::Mapper;
using Shared::Json::Writer;

bool JsonCustomSerialization::m_Initialized = false;

void JsonCustomSerialization::Register()
{
    if (m_Initialized)
        return;
    // Set before the registrations, so a nested call made while they run returns at once.
    m_Initialized = true;
    Mapper::RegisterCustomExporter<Engine::Color>(&WriteColor);
    Mapper::RegisterCustomExporter<Engine::Rect>(&WriteRect);
    Mapper::RegisterCustomExporter<Engine::Vector2>(&WriteVector2);
    Mapper::RegisterCustomExporter<Engine::Vector2Int>(&WriteVector2Int);
    Mapper::RegisterCustomExporter<Engine::Vector3>(&WriteVector3);
    Mapper::RegisterCustomExporter<Engine::Vector3Int>(&WriteVector3Int);
    Mapper::RegisterCustomExporter<HashString>(&WriteHashString);
    Mapper::RegisterCustomImporter<std::string_view, HashString>(&ReadHashString);
    Mapper::RegisterCustomExporter<SettingsID>(&WriteSettingsID);
    Mapper::RegisterCustomImporter<std::string_view, SettingsID>(&ReadSettingsID);
    Mapper::RegisterCustomExporter<LargeNumber>(&WriteLargeNumber);
    Mapper::RegisterCustomImporter<std::string_view, LargeNumber>(&ReadLargeNumber);
}

// Registered like the working exporters, so writing this type ends in the exception instead of
// producing a value.
void JsonCustomSerialization::WriteVector2Int(const Engine::Vector2Int&, Writer&)
{
    throw Shared::NotSupportedException("Vector2Int is not supported for settings");
}

void JsonCustomSerialization::WriteVector3Int(const Engine::Vector3Int&, Writer&)
{
    throw Shared::NotSupportedException("Vector3Int is not supported for settings");
}

void JsonCustomSerialization::WriteHashString(const HashString& value, Writer& writer)
{
    // Only the text is written: a value without one becomes null, whatever else it holds. The cast
    // selects the Writer overload for C strings.
    if (value.HasText())
        writer.Write(std::string_view(value.String()));
    else
        writer.Write(static_cast<const char*>(nullptr));
}

void JsonCustomSerialization::WriteSettingsID(const SettingsID& value, Writer& writer)
{
    // Absent and empty ids stay distinct: the first becomes null, the second a string. DataWorld's
    // LastActiveRegion relies on the difference, as an empty id is the world map and an absent one
    // a new player.
    if (value.IsAbsent())
        writer.Write(static_cast<const char*>(nullptr));
    else
        writer.Write(std::string_view(value.ToString()));
}

void JsonCustomSerialization::WriteLargeNumber(const LargeNumber& value, Writer& writer)
{
    writer.Write(std::string_view(LargeNumberExtensions::ToJson(value)));
}

HashString JsonCustomSerialization::ReadHashString(std::string_view text)
{
    // The view is copied into a string of its own, so the result does not depend on how long the
    // parsed text lives.
    return HashString(std::string(text));
}

SettingsID JsonCustomSerialization::ReadSettingsID(std::string_view text)
{
    return SettingsID(std::string(text));
}

LargeNumber JsonCustomSerialization::ReadLargeNumber(std::string_view text)
{
    return LargeNumberExtensions::FromJson(text);
}

void RegisterJsonTypes()
{
    Shared::Json::CustomTypes::DescribeTypes();
    // Besides its text form, LargeNumber is declared convertible from int32_t and double.
    Shared::Json::TypeRegistry::Instance().Describe<LargeNumber>(
        [](Shared::Json::TypeBuilder<LargeNumber>& t)
        { t.Name("LargeNumber").ValueType().ImplicitFrom<int32_t>().ImplicitFrom<double>(); });
    JsonCustomSerialization::Register();
    ItemInstanceID::Register_JsonSerialization();
    Statistics::Register();
    // Dictionaries keyed by settings ids write the id's text as the member name.
    Mapper::RegisterCustomImporter<SettingsID, std::string>([](const SettingsID& id)
                                                            { return id.ToString(); });
    Game::SettingsTypes::Register();
}

} // namespace Ostrel
