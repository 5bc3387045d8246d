#pragma once

namespace Ostrel::Shared::Json
{

// An object that may ask to be written as an empty JSON object, leaving out content that is not
// in use yet.
class ICustomSerialization
{
public:
    virtual ~ICustomSerialization() = default;
    virtual bool SkipWholeContent() const = 0;
};

} // namespace Ostrel::Shared::Json
