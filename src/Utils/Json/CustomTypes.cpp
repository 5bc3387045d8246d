/*
 * Gives small value types their JSON form in both directions. Reading goes by the field
 * descriptions of DescribeTypes, while writing goes through the exporters, which share
 * WriteFloats. The two sides name the same members separately, so a name changed on one side must
 * change on the other, or written objects no longer read back.
 */
#include "Utils/Json/CustomTypes.h"

#include "Shared/HashString.h"
#include "Shared/Json/Mapper.h"
#include "Shared/SettingsID.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace Ostrel::Shared::Json
{

namespace
{

// Writes one flat object with the members in the order of the list, so the caller decides the
// order in the text. The names are views and are used only during the call.
void WriteFloats(Writer& writer, std::initializer_list<std::pair<std::string_view, float>> members)
{
    writer.WriteObjectStart();
    for (const auto& [name, value] : members)
    {
        writer.WritePropertyName(name);
        writer.Write(value);
    }
    writer.WriteObjectEnd();
}

} // namespace

void CustomTypes::Register()
{
    DescribeTypes();
    Mapper::RegisterCustomExporter<Engine::Color>(&WriteColor);
    Mapper::RegisterCustomExporter<Engine::Rect>(&WriteRect);
    Mapper::RegisterCustomExporter<Engine::Vector2>(&WriteVector2);
    Mapper::RegisterCustomExporter<Engine::Vector3>(&WriteVector3);
}

void CustomTypes::DescribeTypes()
{
    using Engine::Color, Engine::Rect, Engine::Vector2, Engine::Vector3;
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Describe<Color>(
        [](TypeBuilder<Color>& t)
        {
            t.Name("Engine.Color").ValueType();
            t.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
        });
    registry.Describe<Rect>(
        [](TypeBuilder<Rect>& t)
        {
            t.Name("Engine.Rect").ValueType();
            // Describes the size and not the far corner: a rectangle from x 10 to x 40 has "x" 10
            // and "width" 30.
            t.Field("x", &Rect::x)
                .Field("y", &Rect::y)
                .Field("width", &Rect::width)
                .Field("height", &Rect::height);
        });
    registry.Describe<Vector2>(
        [](TypeBuilder<Vector2>& t)
        { t.Name("Engine.Vector2").ValueType().Field("x", &Vector2::x).Field("y", &Vector2::y); });
    registry.Describe<Vector3>(
        [](TypeBuilder<Vector3>& t)
        {
            t.Name("Engine.Vector3").ValueType();
            t.Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
        });
    // This type and SettingsID get a name but no fields, so these descriptions offer no members to
    // fill one by one.
    registry.Describe<HashString>([](TypeBuilder<HashString>& t)
                                  { t.Name("Ostrel.Shared.HashString").ValueType().NullAsDefault(); });
    registry.Describe<SettingsID>([](TypeBuilder<SettingsID>& t) { t.Name("Ostrel.Shared.SettingsID"); });
}

void CustomTypes::WriteColor(const Engine::Color& value, Writer& writer)
{
    // Alpha is written even when it is 1, so the object always has four members.
    WriteFloats(writer, {{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}});
}

void CustomTypes::WriteRect(const Engine::Rect& value, Writer& writer)
{
    WriteFloats(writer, {{"x", value.x}, {"y", value.y}, {"width", value.width}, {"height", value.height}});
}

void CustomTypes::WriteVector2(const Engine::Vector2& value, Writer& writer)
{
    // A vector of 1.5 and -2 becomes an object with "x" 1.5 and then "y" -2.
    WriteFloats(writer, {{"x", value.x}, {"y", value.y}});
}

void CustomTypes::WriteVector3(const Engine::Vector3& value, Writer& writer)
{
    WriteFloats(writer, {{"x", value.x}, {"y", value.y}, {"z", value.z}});
}

} // namespace Ostrel::Shared::Json
