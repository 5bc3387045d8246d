#pragma once

#include "Shared/Json/TypeRegistry.h"
#include "Shared/Json/Writer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Ostrel::Shared::Json
{

// Turns any described value into JSON text and back, by walking its type description (see
// TypeBuilder): lists become arrays, dictionaries objects keyed by their key texts, numbers,
// strings and booleans JSON values, and every other record an object of its members.
//
// Writing takes the value rules in order: the depth limit (100), absent values as null, Data's own
// text, exact strings, doubles, 32- and 64-bit integers and booleans, lists, dictionaries, custom
// exporters (exact type; the first registration wins), the built-in exporters (other integers,
// float, decimal, char, date, time span), enumerations as numbers, records that ask to be skipped
// as {}, and records as objects: "$Type" first when the type is polymorphic, then the members.
// All writing goes through one shared writer under a lock.
//
// Reading takes the JSON value's own type when it fits, then a custom importer for (JSON type,
// target type) (the later registration wins), a built-in importer, enumeration parsing, the
// target's implicit conversions; anything else fails with "Can't assign {0} to {1}!". "$Type" is
// honoured as the first member of an object whose declared type is polymorphic and resolves only
// to registered, concrete types that the declared place can hold.
//
// Every failure is raised to the caller (Json::Exception with the library's texts, or the
// conversion errors of Shared/Exceptions.h); an object being filled keeps what was applied.
class Mapper
{
public:
    static constexpr int32_t MAX_DEPTH = 100;
    static constexpr std::string_view TYPE_MEMBER = "$Type";

    // Writes one JSON value for a value of the registered type.
    using ExporterFunc = std::function<void(const void* value, Writer& writer)>;
    template <typename T>
    using TypedExporterFunc = std::function<void(const T& value, Writer& writer)>;
    // Converts a value into a target of the registered type; a string value arrives as a
    // std::string_view, a string target is a std::string.
    using ImporterFunc = std::function<void(const void* value, void* target)>;
    template <typename Json, typename T>
    using TypedImporterFunc = std::function<T(const Json& value)>;

    // The JSON text of obj; the top-level value must become an object or an array.
    template <typename T>
    static std::string ToJson(const T& obj, bool prettyPrint = false)
    {
        return ToJson(TypeRegistry::Instance().Get<T>(), &obj, prettyPrint);
    }
    static std::string ToJson(const TypeDescription& type, const void* obj, bool prettyPrint);

    // A new value read from json; an empty text gives T's default without reading. A text without
    // a value (blank, or only comments) gives an absent pointer or optional, and fails with
    // "Not proper JSON text!" for every other type.
    template <typename T>
    static T ToObject(std::string_view json)
    {
        T result{};
        if (!json.empty())
            ReadValue(TypeRegistry::Instance().Get<T>(), &result, json);
        return result;
    }

    // Applies the members of a JSON object onto obj, by the description of T (not of the object's
    // own type), and returns obj. The text must start with an object ("Reader not on object start!").
    template <typename T>
    static T& ApplyOnObject(T& obj, std::string_view json)
    {
        ApplyOnObject(TypeRegistry::Instance().Get<T>(), &obj, json);
        return obj;
    }
    static void ApplyOnObject(const TypeDescription& type, void* obj, std::string_view json);

    // Told of every member of a JSON object whose type has no member of that name (the member is
    // skipped as always): the type read into and the member's name. Dictionaries have no unknown
    // members.
    using UnknownMemberFunc = std::function<void(const TypeDescription& type, std::string_view name)>;
    // ApplyOnObject that reports the members it skips.
    template <typename T>
    static T& ApplyOnObject(T& obj, std::string_view json, const UnknownMemberFunc& unknownMember)
    {
        ApplyOnObject(TypeRegistry::Instance().Get<T>(), &obj, json, unknownMember);
        return obj;
    }
    static void ApplyOnObject(const TypeDescription& type, void* obj, std::string_view json,
                              const UnknownMemberFunc& unknownMember);

    // The exporter of values of exactly type T. The first registration for a type wins; later ones
    // are ignored. Never called for strings, doubles, 32- and 64-bit integers, booleans, lists and
    // dictionaries.
    template <typename T>
    static void RegisterCustomExporter(TypedExporterFunc<T> exporter)
    {
        RegisterCustomExporter(TypeRegistry::Instance().Get<T>(),
                               [exporter = std::move(exporter)](const void* value, Writer& writer)
                               { exporter(*static_cast<const T*>(value), writer); });
    }
    static void RegisterCustomExporter(const TypeDescription& type, ExporterFunc exporter);

    // The importer from a JSON value of type Json (bool, int32_t, int64_t, uint64_t, double,
    // std::string or std::string_view) or from a key type into T; the later registration for a pair
    // wins. A pair of importers from string to a key type and back makes the key type usable for
    // dictionaries.
    template <typename Json, typename T>
    static void RegisterCustomImporter(TypedImporterFunc<Json, T> importer)
    {
        RegisterCustomImporter(TypeRegistry::Instance().Get<Detail::SourceType<Json>>(),
                               TypeRegistry::Instance().Get<T>(),
                               [importer = std::move(importer)](const void* value, void* target)
                               { *static_cast<T*>(target) = importer(Detail::SourceValue<Json>(value)); });
    }
    static void RegisterCustomImporter(const TypeDescription& source, const TypeDescription& target,
                                       ImporterFunc importer);

    // The registered exporter of exactly type, or null.
    static const ExporterFunc* GetCustomExporter(const TypeDescription& type);
    // The importer from source to target: a registered one, else a built-in one, else null.
    static const ImporterFunc* GetImporter(const TypeDescription& source, const TypeDescription& target);

    // Forgets the registered exporters and importers (between tests); the built-in ones stay.
    static void ResetCustomConversions();

private:
    static void ReadValue(const TypeDescription& type, void* target, std::string_view json);
};

} // namespace Ostrel::Shared::Json
