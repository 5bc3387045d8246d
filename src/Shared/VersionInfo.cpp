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

// One version part read as a whole decimal int32: optional blanks around it, an optional sign,
// then nothing but digits. 0 when the part is not wholly such a number ("3-beta", "x", "") or the
// value leaves the int32 range.
int32_t ReadWholeNumber(std::string_view part)
{
    while (!part.empty() && IsBlank(part.front()))
        part.remove_prefix(1);
    while (!part.empty() && IsBlank(part.back()))
        part.remove_suffix(1);
    bool negative = false;
    if (!part.empty() && (part.front() == '+' || part.front() == '-'))
    {
        negative = part.front() == '-';
        part.remove_prefix(1);
    }
    if (part.empty() || part.front() < '0' || part.front() > '9')
        return 0;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc{} || end != part.data() + part.size())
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
        parts[index] = ReadWholeNumber(text.substr(0, dot));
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
