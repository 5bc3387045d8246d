/*
 * Wraps the device and build lookups so that a std::exception from either turns into a neutral
 * value, which lets a caller build or compare a save header without handling errors of its own.
 */
#include "User/Save/SaveFileEnvironment.h"

#include "Shared/DateTime.h"
#include "Utils/BuildInfo.h"
#include "engine/Core/Device.h"

#include <exception>

namespace Ostrel::Game
{

std::string SaveFileEnvironment::DeviceID()
{
    try
    {
        return Engine::Device::UniqueIdentifier();
    }
    catch (const std::exception&)
    {
        return {};
    }
}

Shared::VersionInfo SaveFileEnvironment::BuildVersion()
{
    try
    {
        return Shared::BuildInfo::Version();
    }
    catch (const std::exception&)
    {
        return Shared::VersionInfo::Zero;
    }
}

int64_t SaveFileEnvironment::UtcNowTicks()
{
    return Shared::DateTime::UtcNow().Ticks();
}

} // namespace Ostrel::Game
