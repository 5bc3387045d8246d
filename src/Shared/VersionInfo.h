#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Ostrel::Shared
{

// The game's version number, major.minor.patch. Saves record the version that created a player
// and wrote a save; settings gate features by minimal versions. Ordered numerically, part by part.
struct VersionInfo
{
    int32_t Major = 0;
    int32_t Minor = 0;
    int32_t Patch = 0;

    static const VersionInfo Zero;

    constexpr VersionInfo() = default;
    constexpr VersionInfo(int32_t major, int32_t minor, int32_t patch)
        : Major(major), Minor(minor), Patch(patch)
    {
    }

    // Reads "major.minor.patch": each part is read as a whole decimal number (blanks around it and
    // a sign allowed), so "1.2.3-beta" is 1.2.0; a missing part, or one that is not wholly a
    // number, is 0; parts after the third are ignored.
    static VersionInfo FromString(std::string_view text);

    // "VersionInfo(1.2.3)".
    std::string ToString() const;
    // -1, 0 or 1.
    int32_t CompareTo(const VersionInfo& other) const;

    friend constexpr bool operator==(const VersionInfo&, const VersionInfo&) = default;
    friend constexpr std::strong_ordering operator<=>(const VersionInfo&, const VersionInfo&) = default;
};

inline constexpr VersionInfo VersionInfo::Zero{};

} // namespace Ostrel::Shared

template <>
struct std::hash<Ostrel::Shared::VersionInfo>
{
    size_t operator()(const Ostrel::Shared::VersionInfo& v) const noexcept
    {
        const uint64_t packed = (uint64_t(uint32_t(v.Major)) << 42) ^ (uint64_t(uint32_t(v.Minor)) << 21) ^
                                uint64_t(uint32_t(v.Patch));
        return std::hash<uint64_t>{}(packed);
    }
};
