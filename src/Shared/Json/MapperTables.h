#pragma once

// The mapper's shared state and the helpers its writing and reading halves share. Internal to
// Mapper*.cpp.

#include "Shared/Json/Mapper.h"
#include "Shared/Json/TypeDescription.h"
#include "Shared/Json/Writer.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace Ostrel::Shared::Json::MapperDetail
{

constexpr size_t PRIMITIVE_COUNT = static_cast<size_t>(PrimitiveType::Count);

struct Tables
{
    Tables();

    // Registered exporters by type id (empty: none).
    std::vector<Mapper::ExporterFunc> CustomExporters;
    // Registered importers by target type id: (source type id, importer).
    std::vector<std::vector<std::pair<uint32_t, Mapper::ImporterFunc>>> CustomImporters;
    // Built-in importers by (source, target) built-in type.
    std::array<std::array<Mapper::ImporterFunc, PRIMITIVE_COUNT>, PRIMITIVE_COUNT> CommonImporters;

    // The one writer of ToJson, reused for every document.
    std::mutex WriterLock;
    Writer SharedWriter{1024};
};

Tables& GetTables();

// The description of the type a value really has; for a polymorphic class that is its runtime
// type, and object moves to the most-derived object. A runtime type without a description fails.
const TypeDescription& RuntimeType(const TypeDescription& declared, const void*& object);

// How a dictionary turns its keys into member names and back (both null for string keys).
struct KeyConverters
{
    const Mapper::ImporterFunc* FromString = nullptr;
    const Mapper::ImporterFunc* ToString = nullptr;
};

// The converters of a dictionary type's key type; "Unsupported key type {0}" when either is missing.
KeyConverters GetKeyConverters(const TypeDescription& dictionary);

// Raised for a record whose type has no description.
[[noreturn]] void ThrowUndescribed(const TypeDescription& type);

} // namespace Ostrel::Shared::Json::MapperDetail
