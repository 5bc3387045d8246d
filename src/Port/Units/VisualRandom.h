#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// The random source of the port's figures (jitter of their places, idle variants, clip start
// times). It is apart from the engine's global source, which the economy draws from, so showing
// or hiding the figures never changes what the economy computes. Main thread only.
class VisualRandom
{
public:
    static constexpr uint64_t DEFAULT_SEED = 0x5eedf1600e5ull;

    static void InitState(uint64_t seed) { State() = seed; }
    // Uniform float in [0, 1].
    static float Value() { return float(Next() >> 40) / float((1u << 24) - 1u); }
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive)
    {
        if (maxExclusive <= minInclusive)
            return minInclusive;
        return minInclusive + int32_t(Next() % uint64_t(int64_t(maxExclusive) - minInclusive));
    }

private:
    static uint64_t& State()
    {
        static uint64_t state = DEFAULT_SEED;
        return state;
    }
    // splitmix64.
    static uint64_t Next()
    {
        uint64_t z = (State() += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
};

} // namespace Ostrel::Game
