#include "Shared/Json/Mapper.h"

#include "Shared/Json/Exception.h"
#include "Shared/Json/MapperTables.h"
#include "Shared/Utf8.h"

#include <string>
#include <utility>

namespace Ostrel::Shared::Json
{

namespace MapperDetail
{
namespace
{

using P = PrimitiveType;

constexpr std::string_view DATE_FORMAT = "MM/dd/yyyy HH:mm:ss";

template <typename Source, typename Target>
Mapper::ImporterFunc Exact()
{
    return [](const void* value, void* target)
    { *static_cast<Target*>(target) = static_cast<Target>(*static_cast<const Source*>(value)); };
}

// A conversion with a range test; what names the target in the overflow message.
template <typename Source, typename Target>
Mapper::ImporterFunc Ranged(const char* what)
{
    return [what](const void* value, void* target)
    {
        const Source number = *static_cast<const Source*>(value);
        if (!std::in_range<Target>(number))
            throw OverflowException(std::string("Value was either too large or too small for ") + what + ".");
        *static_cast<Target*>(target) = static_cast<Target>(number);
    };
}

void StringToChar(const void* value, void* target)
{
    const std::string_view text = *static_cast<const std::string_view*>(value);
    if (text.empty() || Utf8::Utf16Length(text) != 1)
        throw FormatException("String must be exactly one character long.");
    const uint8_t first = static_cast<uint8_t>(text[0]);
    *static_cast<char16_t*>(target) =
        first < 0x80 ? char16_t(first)
                     : char16_t(Utf8::Decode(text.data(), text.data() + text.size(), true).CodePoint);
}

// A text that is not exactly "MM/dd/yyyy HH:mm:ss" gives the zero date.
void StringToDateTime(const void* value, void* target)
{
    DateTime date;
    if (!DateTime::TryParseExact(*static_cast<const std::string_view*>(value), DATE_FORMAT, date))
        date = DateTime();
    *static_cast<DateTime*>(target) = date;
}

// "24:00:00" is one day; an unparsable text gives zero.
void StringToTimeSpan(const void* value, void* target)
{
    TimeSpan span;
    if (!TimeSpan::TryParse(*static_cast<const std::string_view*>(value), span))
        span = TimeSpan();
    *static_cast<TimeSpan*>(target) = span;
}

void DoubleToDecimal(const void* value, void* target)
{
    *static_cast<Decimal*>(target) = Decimal::FromDouble(*static_cast<const double*>(value));
}

} // namespace

Tables::Tables()
{
    auto set = [this](P source, P target, Mapper::ImporterFunc importer)
    { CommonImporters[size_t(source)][size_t(target)] = std::move(importer); };
    set(P::Int32, P::SByte, Ranged<int32_t, int8_t>("a signed byte"));
    set(P::Int32, P::Byte, Ranged<int32_t, uint8_t>("an unsigned byte"));
    set(P::Int32, P::Int16, Ranged<int32_t, int16_t>("an Int16"));
    set(P::Int32, P::UInt16, Ranged<int32_t, uint16_t>("a UInt16"));
    set(P::Int32, P::UInt32, Ranged<int32_t, uint32_t>("a UInt32"));
    set(P::Int32, P::UInt64, Ranged<int32_t, uint64_t>("a UInt64"));
    set(P::Int32, P::Int64, Exact<int32_t, int64_t>());
    set(P::Int32, P::Double, Exact<int32_t, double>());
    set(P::Int32, P::Single, Exact<int32_t, float>());
    set(P::Int32, P::Decimal, Exact<int32_t, Decimal>());
    set(P::Int64, P::UInt32, Ranged<int64_t, uint32_t>("a UInt32"));
    // Unsigned 64-bit values between the 32- and 64-bit signed ranges are written as plain digits
    // and read back as 64-bit numbers; without this they could not be loaded again.
    set(P::Int64, P::UInt64, Ranged<int64_t, uint64_t>("a UInt64"));
    set(P::Int64, P::Decimal, Exact<int64_t, Decimal>());
    set(P::Double, P::Single, Exact<double, float>());
    set(P::Double, P::Decimal, &DoubleToDecimal);
    set(P::String, P::Char, &StringToChar);
    set(P::String, P::DateTime, &StringToDateTime);
    set(P::String, P::TimeSpan, &StringToTimeSpan);
}

Tables& GetTables()
{
    static Tables tables;
    return tables;
}

const TypeDescription& RuntimeType(const TypeDescription& declared, const void*& object)
{
    if (declared.Ops().DynamicType == nullptr)
        return declared;
    const std::type_info& actual = *declared.Ops().DynamicType(object);
    if (actual == declared.CppType())
        return declared;
    const TypeDescription* described = TypeRegistry::Instance().FindType(actual);
    if (described == nullptr || !described->IsComplete())
        throw InvalidOperationException("Type " + TypeNameOf(actual) +
                                        " has no type description; register it at start-up.");
    object = declared.Ops().MostDerived(object);
    return *described;
}

KeyConverters GetKeyConverters(const TypeDescription& dictionary)
{
    const TypeDescription& key = *dictionary.Key();
    if (key.Kind() == TypeKind::Primitive && key.Primitive() == PrimitiveType::String)
        return {};
    const TypeDescription& text = TypeRegistry::Instance().Get<std::string>();
    KeyConverters converters{Mapper::GetImporter(text, key), Mapper::GetImporter(key, text)};
    if (converters.FromString == nullptr || converters.ToString == nullptr)
        throw Exception(FormatMessage(Messages::UnsupportedKeyType, key.FullName()));
    return converters;
}

void ThrowUndescribed(const TypeDescription& type)
{
    throw InvalidOperationException("Type " + type.FullName() + " has no type description.");
}

} // namespace MapperDetail

using MapperDetail::GetTables;

void Mapper::RegisterCustomExporter(const TypeDescription& type, ExporterFunc exporter)
{
    std::vector<ExporterFunc>& exporters = GetTables().CustomExporters;
    if (exporters.size() <= type.Id())
        exporters.resize(type.Id() + 1);
    if (!exporters[type.Id()])
        exporters[type.Id()] = std::move(exporter);
}

void Mapper::RegisterCustomImporter(const TypeDescription& source, const TypeDescription& target,
                                    ImporterFunc importer)
{
    auto& importers = GetTables().CustomImporters;
    if (importers.size() <= target.Id())
        importers.resize(target.Id() + 1);
    for (auto& [sourceId, registered] : importers[target.Id()])
    {
        if (sourceId == source.Id())
        {
            registered = std::move(importer);
            return;
        }
    }
    importers[target.Id()].emplace_back(source.Id(), std::move(importer));
}

const Mapper::ExporterFunc* Mapper::GetCustomExporter(const TypeDescription& type)
{
    const std::vector<ExporterFunc>& exporters = GetTables().CustomExporters;
    return type.Id() < exporters.size() && exporters[type.Id()] ? &exporters[type.Id()] : nullptr;
}

const Mapper::ImporterFunc* Mapper::GetImporter(const TypeDescription& source, const TypeDescription& target)
{
    const MapperDetail::Tables& tables = GetTables();
    if (target.Id() < tables.CustomImporters.size())
    {
        for (const auto& [sourceId, importer] : tables.CustomImporters[target.Id()])
        {
            if (sourceId == source.Id())
                return &importer;
        }
    }
    if (source.Kind() != TypeKind::Primitive || target.Kind() != TypeKind::Primitive)
        return nullptr;
    const ImporterFunc& common =
        tables.CommonImporters[size_t(source.Primitive())][size_t(target.Primitive())];
    return common ? &common : nullptr;
}

void Mapper::ResetCustomConversions()
{
    MapperDetail::Tables& tables = GetTables();
    tables.CustomExporters.clear();
    tables.CustomImporters.clear();
}

} // namespace Ostrel::Shared::Json
