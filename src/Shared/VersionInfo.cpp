#include "Shared/VersionInfo.h"

#include <charconv>
#include <limits>

namespace Ostrel::Shared
{

namespace
{

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The number at the start of one version part: blanks, an optional sign, then digits; anything
// after the digits is ignored. 0 when there are no digits or the value leaves the int32 range.
int32_t ReadLeadingNumber(std::string_view part)
{
    size_t pos = 0;
    while (pos < part.size() && IsBlank(part[pos]))
        ++pos;
    bool negative = false;
    if (pos < part.size() && (part[pos] == '+' || part[pos] == '-'))
        negative = part[pos++] == '-';
    if (pos == part.size() || part[pos] < '0' || part[pos] > '9')
        return 0;
    int64_t value = 0;
    if (std::from_chars(part.data() + pos, part.data() + part.size(), value).ec != std::errc{})
        return 0;
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(value);
}

} // namespace

VersionInfo VersionInfo::FromString(std::string_view text)
{
    int32_t parts[3] = {0, 0, 0};
    for (int32_t index = 0; index < 3 && !text.empty(); ++index)
    {
        const size_t dot = text.find('.');
        parts[index] = ReadLeadingNumber(text.substr(0, dot));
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
