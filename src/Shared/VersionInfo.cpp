/*
 * Parses and prints three-part versions; the ordering itself comes from the defaulted comparison
 * in the struct, which CompareTo maps to an int.
 */
#include "Shared/VersionInfo.h"

#include "Shared/StringExtension.h"

namespace Ostrel::Shared
{

VersionInfo VersionInfo::FromString(std::string_view text)
{
    int32_t parts[3] = {0, 0, 0};
    for (int32_t index = 0; index < 3 && !text.empty(); ++index)
    {
        // Without a dot, substr(0, npos) takes the whole rest as the last part, and the loop ends.
        // "2.5" thus gives 2, 5 and the initial 0.
        const size_t dot = text.find('.');
        // A part that is not wholly a number is 0.
        parts[index] = StringExtension::ParseInt32(text.substr(0, dot)).value_or(0);
        if (dot == std::string_view::npos)
            break;
        text.remove_prefix(dot + 1);
    }
    return VersionInfo(parts[0], parts[1], parts[2]);
}

std::string VersionInfo::ToString() const
{
    return "VersionInfo(" + std::to_string(Major) + "." + std::to_string(Minor) + "." +
           std::to_string(Patch) + ")";
}

int32_t VersionInfo::CompareTo(const VersionInfo& other) const
{
    const std::strong_ordering order = *this <=> other;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace Ostrel::Shared
