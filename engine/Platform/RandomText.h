#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine
{

// Texts drawn from the system's random source (not the game's seeded one): account ids, tokens,
// codes and the random part of database keys, which must not repeat between runs or machines.
class RandomText
{
public:
    static constexpr std::string_view Letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

    // length characters, each drawn uniformly from alphabet (which must not be empty).
    static std::string Make(size_t length, std::string_view alphabet = Letters);
};

} // namespace Engine
