#pragma once

#include <cstdint>
#include <string>

namespace Engine
{

// The engine's global seeded random source. All game randomness draws from it, so a test that
// fixes the seed gets a fixed sequence. Main thread only.
class Random
{
public:
    static void InitState(uint64_t seed);
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    static float Value();
    // Uniform double in [0, 1).
    static double NextDouble();
    // A random GUID text in the 8-4-4-4-12 lower-case hexadecimal form (version 4).
    static std::string NewGuid();
};

} // namespace Engine
