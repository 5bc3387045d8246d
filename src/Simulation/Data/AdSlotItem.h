#pragma once

#include "Shared/DateTime.h"

#include <cstdint>
#include <string>

namespace Ostrel::Shared::Json
{
template <typename T>
class TypeBuilder;
}

namespace Ostrel::Game
{

// The use of one special ad offer.
class AdSlotItem
{
public:
    std::string UID;
    int32_t UseCount = 0;
    Shared::DateTime LastUsed;
    Shared::DateTime BlockedUntil;

    static void DescribeType(Shared::Json::TypeBuilder<AdSlotItem>& t);
};

} // namespace Ostrel::Game
