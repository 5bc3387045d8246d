/*
 * Draws everything from one 64-bit Mersenne Twister, seeded from the steady clock on first use
 * until InitState reseeds it. The numeric draws and NewGuid advance the same generator, so adding
 * or reordering calls changes all later results under a fixed seed.
 */
#include "engine/Core/Random.h"

#include <chrono>
#include <cstdio>
#include <random>

namespace Engine
{
namespace
{
std::mt19937_64& Generator()
{
    static std::mt19937_64 generator(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}
} // namespace

void Random::InitState(uint64_t seed)
{
    Generator().seed(seed);
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive)
{
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Widening first keeps the subtraction from overflowing: the full int32 range has a span of
    // 4294967295.
    const uint64_t span = static_cast<uint64_t>(int64_t(maxExclusive) - int64_t(minInclusive));
    return static_cast<int32_t>(int64_t(minInclusive) + int64_t(Generator()() % span));
}

float Random::Range(float minInclusive, float maxInclusive)
{
    // 2^24 + 1 steps so that both ends can be drawn.
    const float t = static_cast<float>(Generator()() % 16777217ull) * (1.0f / 16777216.0f);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::Value()
{
    return Range(0.0f, 1.0f);
}

double Random::NextDouble()
{
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(Generator()() >> 11) * (1.0 / 9007199254740992.0);
}

std::string Random::NewGuid()
{
    // The masks fix the version digit 4 at the start of the third group and 8, 9, a or b at the
    // start of the fourth.
    const uint64_t hi = (Generator()() & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    const uint64_t lo = (Generator()() & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", unsigned(hi >> 32),
                  unsigned((hi >> 16) & 0xFFFF), unsigned(hi & 0xFFFF), unsigned(lo >> 48),
                  static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
    return text;
}

} // namespace Engine
