#pragma once

#include "Shared/VersionInfo.h"

#include <cstdint>
#include <string>

namespace Ostrel::Game
{

// What a new save file's header records of its surroundings, and what validation compares a
// read file with: this device's unique identifier, this build's version and the current UTC time.
// Kept apart from the container so that the container's reading can be built and fuzzed on its
// own. None of them throws: an identifier that cannot be found is "", a version the zero one.
struct SaveFileEnvironment
{
    static std::string DeviceID();
    static Shared::VersionInfo BuildVersion();
    static int64_t UtcNowTicks();
};

} // namespace Ostrel::Game
