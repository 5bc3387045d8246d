#pragma once

#include <string>
#include <utility>

namespace Ostrel::Shared::Json
{

// Marks a field or property of a type description: the member is written and read under Name
// instead of its own name.
struct SerializedAs
{
    explicit SerializedAs(std::string name) : Name(std::move(name)) {}

    std::string Name;
};

// Marks a field or property of a type description that the mapper neither writes nor reads.
struct NonSerialized
{
};

} // namespace Ostrel::Shared::Json
