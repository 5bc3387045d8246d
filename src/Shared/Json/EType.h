#pragma once

#include <cstdint>

namespace Ostrel::Shared::Json
{

// The kind of a JSON value.
enum class EType : int32_t
{
    None = 0,
    Bool = 1,
    Int = 2,
    Long = 3,
    Double = 4,
    String = 5,
    Object = 6,
    Array = 7,
    // A whole number above the signed 64-bit range, as the reader gives it.
    ULong = 8,
};

} // namespace Ostrel::Shared::Json
