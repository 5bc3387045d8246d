#pragma once

#include <string>

namespace Ostrel::Shared::Json
{

class Writer;

// A value that produces its own JSON text.
class IWrapper
{
public:
    virtual ~IWrapper() = default;
    // The value's complete JSON text.
    virtual std::string ToJson() const = 0;
    // Writes the value into a writer that the caller owns.
    virtual void ToJson(Writer& writer) const = 0;
};

} // namespace Ostrel::Shared::Json
